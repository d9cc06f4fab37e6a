/*
 * Tests for Menge, a set kept as comma-framed text such as ",D,E,". They cover how inserting,
 * removing and intersecting change that text, element access counted from one, comparisons from
 * MengenOperationen, and the stored form of a two-byte length plus UTF-8. A randomised test checks
 * that membership equals a case-insensitive search for the framed element.
 */
#include "core/Menge.h"
#include "core/BinaryStream.h"

#include <QBuffer>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::Literals::StringLiterals;

TEST(Menge, NewSetIsEmpty) {
    const Menge m;
    // Even an empty set keeps a single framing comma.
    EXPECT_EQ(m.Ausgeben(), u","_s);
    EXPECT_EQ(m.Anzahl(), 0);
    EXPECT_TRUE(m.Leer());
}

TEST(Menge, InsertIgnoresCaseAndOuterBlanks) {
    Menge m;
    m.Einfuegen(u"D"_s);
    // " d " is trimmed and matches "D" regardless of case, so it is not added again, and the first
    // spelling stays.
    m.Einfuegen(u" d "_s);
    m.Einfuegen(u"E"_s);
    EXPECT_EQ(m.Ausgeben(), u",D,E,"_s);
    EXPECT_TRUE(m.Enthalten(u"d"_s));
}

TEST(Menge, ElementsCountFromOne) {
    const Menge m(u",D,E,"_s);
    EXPECT_EQ(m.Element(1), u"D"_s);
    EXPECT_EQ(m.Element(2), u"E"_s);
    // Any index outside 1..Anzahl gives a null string.
    EXPECT_EQ(m.Element(0), QString());
    EXPECT_EQ(m.Element(3), QString());
    EXPECT_EQ(m.Element(-1), QString());
}

// Building from text trims blanks and adds the framing commas but, unlike Einfuegen, keeps
// duplicates such as D,D.
TEST(Menge, SetzenNormalisesWithoutRemovingDuplicates) {
    struct Fall {
        QString eingabe, text;
        int anzahl;
    };
    const Fall faelle[] = {{u" D , E "_s, u",D,E,"_s, 2},
                           {u"D,D"_s, u",D,D,"_s, 2},
                           {u""_s, u","_s, 0},
                           {u","_s, u","_s, 0},
                           {u"A, B"_s, u",A,B,"_s, 2}};
    for (const Fall& f : faelle) {
        const Menge m(f.eingabe);
        EXPECT_EQ(m.Ausgeben(), f.text) << f.eingabe.toStdString();
        EXPECT_EQ(m.Anzahl(), f.anzahl) << f.eingabe.toStdString();
    }
}

TEST(Menge, RemoveAndIntersect) {
    Menge m(u",D,E,M,"_s);
    m.Entnehmen(u"E"_s);
    EXPECT_EQ(m.Ausgeben(), u",D,M,"_s);
    m.Entnehmen(u"X"_s);
    EXPECT_EQ(m.Ausgeben(), u",D,M,"_s);

    Menge s(u",M,D,E,"_s);
    // The intersection keeps the order of the left set: ",M,D,E," with ",E,M," leaves ",M,E,".
    s.Schnitt(Menge(u",E,M,"_s));
    EXPECT_EQ(s.Ausgeben(), u",M,E,"_s);
}

TEST(Menge, IntegersAreWholeElements) {
    Menge m;
    m.Einfuegen(5);
    EXPECT_EQ(m.Ausgeben(), u",5,"_s);
    // Membership matches whole elements only, so 5 is not found inside 15 or 25.
    EXPECT_FALSE(Menge(u",15,25,"_s).Enthalten(5));
}

TEST(Menge, CommaInArgumentIsNotSplit) {
    Menge m;
    // The text goes in as it is and so becomes two elements, yet ",A,B," still contains the framed
    // search text.
    m.Einfuegen(u"A,B"_s);
    EXPECT_EQ(m.Ausgeben(), u",A,B,"_s);
    EXPECT_EQ(m.Anzahl(), 2);
    EXPECT_TRUE(m.Enthalten(u"A,B"_s));
}

// Membership is the text «,element,» in the set's text, letter case ignored, whatever the texts.
TEST(Menge, EnthaltenWieDieSucheNachDemUmrahmtenText) {
    // «\u212A» the Kelvin sign and «\u017F» the long s fold to ASCII letters, the Deseret letters
    // to each other.
    const QStringList zeichen{u","_s,      u"a"_s,          u"A"_s,         u"k"_s, u"s"_s,
                              u" "_s,      u"ä"_s,          u"Ä"_s,         u"1"_s, u"\u212A"_s,
                              u"\u017F"_s, u"\U00010400"_s, u"\U00010428"_s};
    // The fixed seed makes the 20000 random cases the same on every run; commas and blanks among
    // the characters produce empty elements and searched texts that contain commas.
    std::mt19937 rng(11);
    const auto text = [&](int laenge) {
        QString t;
        for (int i = std::uniform_int_distribution<int>(0, laenge)(rng); i > 0; --i)
            t += zeichen.at(std::uniform_int_distribution<int>(0, static_cast<int>(zeichen.size()) - 1)(rng));
        return t;
    };
    for (int i = 0; i < 20000; ++i) {
        Menge m(text(12));
        m.Einfuegen(text(3));
        const QString gesucht = text(4);
        EXPECT_EQ(m.Enthalten(gesucht),
                  m.Ausgeben().contains(u","_s + gesucht.trimmed() + u","_s, Qt::CaseInsensitive))
            << m.Ausgeben().toStdString() << " / " << gesucht.toStdString();
        const int zahl = std::uniform_int_distribution<int>(-20, 120)(rng);
        EXPECT_EQ(m.Enthalten(zahl), m.Ausgeben().contains(u","_s + QString::number(zahl) + u","_s));
    }
}

TEST(Menge, Comparisons) {
    using namespace MengenOperationen;
    // The empty set is a subset of any set, and Gleich ignores order.
    EXPECT_TRUE(Teilmenge(Menge(), Menge(u"D"_s)));
    EXPECT_TRUE(Gleich(Menge(u",D,E,"_s), Menge(u",E,D,"_s)));
    EXPECT_FALSE(Gleich(Menge(u",D,"_s), Menge(u",E,D,"_s)));
    EXPECT_FALSE(Disjunkt(Menge(u",D,E,"_s), Menge(u",E,"_s)));
    EXPECT_TRUE(Disjunkt(Menge(), Menge(u",E,"_s)));
}

TEST(Menge, StoredFormIsLengthAndUtf8AndNormalisedOnReading) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    Menge(u",D,Ä,"_s).Speichern(out);
    // 6 is the UTF-8 length of ",D,Ä,", since Ä takes two bytes: 1 + 1 + 1 + 2 + 1.
    EXPECT_EQ(bytes, QByteArray("\x00\x06,D,\xC3\x84,", 8));

    BinaryReader in(QByteArray("\x00\x03"
                               "D,E",
                               5));
    EXPECT_EQ(Menge(in).Ausgeben(), u",D,E,"_s);
}

TEST(Menge, ElementListMatchesElementByIndex) {
    // ",D,,E," holds an empty element; Elemente must agree with Element(i) for every i, that one
    // included.
    for (const QString& text : {u","_s, u",D,"_s, u",D,,E,"_s, u",a b,"_s}) {
        const Menge m(text);
        QStringList einzeln;
        for (int i = 1; i <= m.Anzahl(); ++i)
            einzeln << m.Element(i);
        EXPECT_EQ(m.Elemente(), einzeln) << text.toStdString();
    }
}
