/*
 * Tests the lexer helpers of Pruefungen: recognisers that take a keyword off the front of a
 * string, lookup in the keyword table, bracket splitting with Eingeklammert, and small number and
 * string helpers. A recogniser gets the string by reference together with the table. It returns a
 * Kennung and removes only the matched word; for unmatched text it returns a fallback kind and
 * leaves the text as it was.
 */
#include "rules/Pruefungen.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace Pruefungen;

TEST(Lexer, Recognisers) {
    struct Fall {
        Kennung (*erkenne)(QString&, Wortschatz);
        QString text;
        Kennung kennung;
        QString rest;
    };
    // Matching is by prefix, without a word boundary, so "Under" gives BedUnd and leaves "er".
    // Empty, unknown or bracketed text falls back to BedZahlenVergleich; a text containing braces
    // gives BedMengenVergleich. "wenn" is a condition word, not a command, so WelcherBefehl reads
    // it as a plain check.
    const Fall faelle[] = {
        {WelcheBedingung, u"WENN(x)dann(y)"_s, BedWenn, u"(x)dann(y)"_s},
        {WelcheBedingung, u"Under"_s, BedUnd, u"er"_s},
        {WelcheBedingung, u"(({1,?,?,?}<{2,?,?,?})"_s, BedMengenVergleich, u"(({1,?,?,?}<{2,?,?,?})"_s},
        {WelcheBedingung, u"((3<4)"_s, BedZahlenVergleich, u"((3<4)"_s},
        {WelcheBedingung, u""_s, BedZahlenVergleich, u""_s},
        {WelcheBedingung, u"(((("_s, BedZahlenVergleich, u"(((("_s},
        {WelcheBedingung, u"dann(x)"_s, BedZahlenVergleich, u"dann(x)"_s},
        {WelcherBefehl, u"ende"_s, BefEnde, u""_s},
        {WelcherBefehl, u"sprung(#a)"_s, BefSprung, u"(#a)"_s},
        {WelcherBefehl, u"PRUEFE?(12)"_s, BefPruefeFrage, u"(12)"_s},
        {WelcherBefehl, u"pruefe!(12)"_s, BefPruefeAusruf, u"(12)"_s},
        {WelcherBefehl, u"INTERN"_s, BefIntern, u""_s},
        {WelcherBefehl, u"xyz"_s, BefPruefung, u"xyz"_s},
        {WelcherBefehl, u"wenn(1<2)dann(2<3)"_s, BefPruefung, u"wenn(1<2)dann(2<3)"_s},
        {WelcheAnweisung, u"abipunkte"_s, AnwAbipunkte, u""_s},
        {WelcheAnweisung, u"punkte(1)"_s, AnwPunkte, u"(1)"_s},
        {WelcheAnweisung, u"{1,?,?,?}"_s, AnwKeine, u"{1,?,?,?}"_s},
    };
    for (const Fall& f : faelle) {
        QString s = f.text;
        EXPECT_EQ(f.erkenne(s, Schluesselwoerter), f.kennung) << f.text.toStdString();
        EXPECT_EQ(s, f.rest) << f.text.toStdString();
    }
}

// Every word of the table is found in any letter case, means what its line says, and no earlier
// word of its kind hides it.
TEST(Lexer, JedesWortDerTabelle) {
    // Each word is tried with "(7)" behind it, so the match has to stop at the word's end. Wort
    // must map the Kennung back to the same table word.
    for (const Schluesselwort& w : Schluesselwoerter) {
        for (const QString& text :
             {w.wort.toString(), w.wort.toString().toUpper(), w.wort.toString().toLower()}) {
            SCOPED_TRACE(text.toStdString());
            const QString folge = text + u"(7)"_s;
            const Schluesselwort* gefunden = WortAmAnfang(folge, w.art);
            ASSERT_NE(gefunden, nullptr);
            EXPECT_EQ(gefunden->kennung, w.kennung);
            EXPECT_EQ(Wort(w.kennung), w.wort);
        }
    }
}

// Eingeklammert returns false when an item ends at ";", leaving the rest reopened as "(d)x", and
// true at the closing bracket. Inner brackets stay inside the item.
TEST(Lexer, EingeklammertWalksAList) {
    QString s = u"(a(b;c);d)x"_s;
    QString teil;
    EXPECT_FALSE(Eingeklammert(s, teil));
    EXPECT_EQ(teil, u"a(b;c)"_s);
    EXPECT_EQ(s, u"(d)x"_s);
    EXPECT_TRUE(Eingeklammert(s, teil));
    EXPECT_EQ(teil, u"d"_s);
    EXPECT_EQ(s, u"x"_s);

    s = u"{1,2,?,?}+{3,?,?,?}"_s;
    EXPECT_TRUE(Eingeklammert(s, teil));
    EXPECT_EQ(teil, u"1,2,?,?"_s);
    EXPECT_EQ(s, u"+{3,?,?,?}"_s);

    // Any closing bracket ends the item, even one that does not match the opening bracket.
    s = u"(a]b"_s;
    EXPECT_TRUE(Eingeklammert(s, teil));
    EXPECT_EQ(teil, u"a"_s);
    EXPECT_EQ(s, u"b"_s);
}

// Unclosed text yields all that remains. Other texts always lose at least one character, so loops
// over Eingeklammert end.
TEST(Lexer, EingeklammertOnUnclosedOrUnbracketedText) {
    QString s = u"(abc"_s;
    QString teil;
    EXPECT_TRUE(Eingeklammert(s, teil));
    EXPECT_EQ(teil, u"abc"_s);
    EXPECT_TRUE(s.isEmpty());

    for (const QString& text : {u"xy"_s, u";(a)"_s, u")a"_s}) {
        s = text;
        Eingeklammert(s, teil);
        EXPECT_LT(s.size(), text.size()) << text.toStdString(); // always consumes something
    }
}

TEST(Lexer, NumbersAndSmallHelpers) {
    QString s = u"12ab"_s;
    // LiesZahl reads leading digits. Without any it returns 0 and leaves the string unchanged.
    EXPECT_EQ(LiesZahl(s), 12);
    EXPECT_EQ(s, u"ab"_s);
    EXPECT_EQ(LiesZahl(s), 0);
    EXPECT_EQ(s, u"ab"_s);
    // rest drops everything up to the first comma and returns text without a comma unchanged.
    EXPECT_EQ(rest(u"1-6,?,?,?"_s), u"?,?,?"_s);
    EXPECT_EQ(rest(u"abc"_s), u"abc"_s);
    EXPECT_TRUE(IstWarnung(u"warnung"_s));
    EXPECT_FALSE(IstWarnung(u""_s));
    // The character after ">" belongs to the marker, so ">12" reads 2. Text without ">" gives -1.
    EXPECT_EQ(InternKennung(u">x12"_s), 12);
    EXPECT_EQ(InternKennung(u">12"_s), 2);
    EXPECT_EQ(InternKennung(u"12"_s), -1);
    // omit removes two characters starting at index 1; strPos past the end gives a null string.
    EXPECT_EQ(omit(u"abcdef"_s, 1, 2), u"adef"_s);
    EXPECT_EQ(strPos(u"ab"_s, 1), u"b"_s);
    EXPECT_EQ(strPos(u"ab"_s, 2), QString());
}
