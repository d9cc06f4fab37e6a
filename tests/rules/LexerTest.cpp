#include "rules/Pruefungen.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace Pruefungen;

TEST(Lexer, Recognisers) {
    struct Fall {
        int (*erkenne)(QString&);
        QString text;
        int code;
        QString rest;
    };
    const Fall faelle[] = {
        {WelcheBedingung, u"WENN(x)dann(y)"_s, 20, u"(x)dann(y)"_s},
        {WelcheBedingung, u"Under"_s, 22, u"er"_s},
        {WelcheBedingung, u"(({1,?,?,?}<{2,?,?,?})"_s, 27, u"(({1,?,?,?}<{2,?,?,?})"_s},
        {WelcheBedingung, u"((3<4)"_s, 28, u"((3<4)"_s},
        {WelcheBedingung, u""_s, 28, u""_s},
        {WelcheBedingung, u"(((("_s, 28, u"(((("_s},
        {WelcherBefehl, u"ende"_s, 31, u"ende"_s},
        {WelcherBefehl, u"sprung(#a)"_s, 35, u"(#a)"_s},
        {WelcherBefehl, u"PRUEFE?(12)"_s, 32, u"(12)"_s},
        {WelcherBefehl, u"pruefe!(12)"_s, 33, u"(12)"_s},
        {WelcherBefehl, u"INTERN"_s, 34, u""_s},
        {WelcherBefehl, u"xyz"_s, 30, u"xyz"_s},
        {WelcheAnweisung, u"abipunkte"_s, 38, u""_s},
        {WelcheAnweisung, u"punkte(1)"_s, 37, u"(1)"_s},
        {WelcheAnweisung, u"{1,?,?,?}"_s, 36, u"{1,?,?,?}"_s},
    };
    for (const Fall& f : faelle) {
        QString s = f.text;
        EXPECT_EQ(f.erkenne(s), f.code) << f.text.toStdString();
        EXPECT_EQ(s, f.rest) << f.text.toStdString();
    }
}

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

    s = u"(a]b"_s;
    EXPECT_TRUE(Eingeklammert(s, teil));
    EXPECT_EQ(teil, u"a"_s);
    EXPECT_EQ(s, u"b"_s);
}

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
    EXPECT_EQ(LiesZahl(s), 12);
    EXPECT_EQ(s, u"ab"_s);
    EXPECT_EQ(LiesZahl(s), 0);
    EXPECT_EQ(s, u"ab"_s);
    EXPECT_EQ(rest(u"1-6,?,?,?"_s), u"?,?,?"_s);
    EXPECT_EQ(rest(u"abc"_s), u"abc"_s);
    EXPECT_TRUE(IstWarnung(u"warnung"_s));
    EXPECT_FALSE(IstWarnung(u""_s));
    EXPECT_EQ(InternKennung(u">x12"_s), 12);
    EXPECT_EQ(InternKennung(u">12"_s), 2);
    EXPECT_EQ(InternKennung(u"12"_s), -1);
    EXPECT_EQ(omit(u"abcdef"_s, 1, 2), u"adef"_s);
    EXPECT_EQ(strPos(u"ab"_s, 1), u"b"_s);
    EXPECT_EQ(strPos(u"ab"_s, 2), QString());
}
