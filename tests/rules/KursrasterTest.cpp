/*
 * Tests Kursraster, which decodes a grid code "{half-years,subject group,marking groups,value
 * range}" from the front of a string. The decoded grid tells whether a subject, a course or a
 * lower-secondary language falls within it. decodiert works on a copy, because Decodiere removes
 * what it reads from its argument. The cases fix the defaults for "?", the range forms, the
 * marking rules, and what malformed or cut-short codes decode to.
 */
#include "rules/Kursraster.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "rules/Konfigurationsfehler.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "support/KatalogFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

class KursrasterTest : public ::testing::Test {
protected:
    std::unique_ptr<APODatei> katalog = fixture::katalog();
    const APOGost& apo = *katalog->APOZeigen(0);

    Kursraster decodiert(const QString& code) {
        Kursraster r(apo);
        QString s = code;
        r.Decodiere(s);
        return r;
    }
};

TEST_F(KursrasterTest, Fields) {
    // All "?" gives no half-years, every subject of the fixture catalogue, no markings and the
    // value range -100 to 100.
    const Kursraster alles = decodiert(u"{?,?,?,?}"_s);
    EXPECT_TRUE(alles.Halbjahre.Leer());
    EXPECT_EQ(alles.Faecher.Ausgeben(), u",D,E,F,L,M,PH,SP,"_s);
    EXPECT_TRUE(alles.Mark.empty());
    EXPECT_EQ(alles.MinNote, -100);
    EXPECT_EQ(alles.MaxNote, 100);

    // "2-5" is expanded into each half-year. A reversed range gives nothing. A single number such
    // as 12 is kept without any upper bound.
    EXPECT_EQ(decodiert(u"{2-5,?,?,?}"_s).Halbjahre.Ausgeben(), u",2,3,4,5,"_s);
    EXPECT_TRUE(decodiert(u"{5-2,?,?,?}"_s).Halbjahre.Leer());
    EXPECT_EQ(decodiert(u"{12,?,?,?}"_s).Halbjahre.Ausgeben(), u",12,"_s);
    // "8:15" sets both bounds; a single number sets MinNote alone.
    const Kursraster werte = decodiert(u"{1-6,?,?,8:15}"_s);
    EXPECT_EQ(werte.MinNote, 8);
    EXPECT_EQ(werte.MaxNote, 15);
    EXPECT_EQ(decodiert(u"{1,?,?,11}"_s).MinNote, 11);
    EXPECT_EQ(decodiert(u"{1,10,?,?}"_s).Faecher.Ausgeben(), u",E,F,L,"_s);
    // A parenthesised subject field is stored as text without its outer brackets, for later
    // evaluation.
    EXPECT_EQ(decodiert(u"{1,({1,?,?,?}+{2,?,?,?}),?,?}"_s).Fachbeschreibung, u"{1,?,?,?}+{2,?,?,?}"_s);
}

TEST_F(KursrasterTest, DecodingConsumesOnlyTheCode) {
    Kursraster r(apo);
    QString s = u"{1,?,?,?}*{2,?,?,?}"_s;
    r.Decodiere(s);
    // Only the first braced code is consumed; the operator and the second code are left for the
    // caller.
    EXPECT_EQ(s, u"*{2,?,?,?}"_s);
}

TEST_F(KursrasterTest, MarkingGroups) {
    struct Fall {
        QString code, marken;
        bool ok;
    };
    // Within one bracket, a set holding 3 fails [1,*3] even when it also holds 1, and a set
    // without 1 fails as well. Separate brackets are alternatives, so [1][2] accepts a set with
    // only 2. With no marking field, any set passes.
    const Fall faelle[] = {
        {u"{1,?,[1,*3],?}"_s, u",0,1,"_s, true},  {u"{1,?,[1,*3],?}"_s, u",0,1,3,"_s, false},
        {u"{1,?,[1,*3],?}"_s, u",0,3,"_s, false}, {u"{1,?,[1][2],?}"_s, u",0,2,"_s, true},
        {u"{1,?,[ 1],?}"_s, u",1,"_s, true},      {u"{1,?,?,?}"_s, u",9,"_s, true}};
    for (const Fall& f : faelle)
        EXPECT_EQ(decodiert(f.code).MarkierungOK(Menge(f.marken)), f.ok)
            << f.code.toStdString() << f.marken.toStdString();
}

TEST_F(KursrasterTest, CourseMatching) {
    Kurs kurs;
    // A default Kurs passes the grid; each following line breaks one condition.
    EXPECT_TRUE(decodiert(u"{1,?,[0],?}"_s).KursMoeglich(u"D"_s, &kurs));
    EXPECT_FALSE(decodiert(u"{1,11,?,?}"_s).KursMoeglich(u"D"_s, &kurs));   // D is outside group 11
    EXPECT_FALSE(decodiert(u"{1,?,?,0:15}"_s).KursMoeglich(u"D"_s, &kurs)); // value -100 excluded
    EXPECT_FALSE(decodiert(u"{1,?,?,?}"_s).KursMoeglich(u"D"_s, nullptr));
    kurs.vorhanden = false;
    EXPECT_FALSE(decodiert(u"{1,?,?,?}"_s).KursMoeglich(u"D"_s, &kurs));

    // FachMoeglich tests the subject's own marking set, here {1}, against the bracket field.
    FachDaten fd(u"M"_s, Menge(u"1"_s), 6);
    EXPECT_TRUE(decodiert(u"{?,?,[1],?}"_s).FachMoeglich(fd));
    EXPECT_FALSE(decodiert(u"{?,?,[2],?}"_s).FachMoeglich(fd));
}

TEST_F(KursrasterTest, LowerSecondaryLanguages) {
    // Half-year 0 selects lower secondary school. The cases accept a language that begins no later
    // than 5 and lasts at least to 9.
    const Kursraster r = decodiert(u"{0,?,[5,9],?}"_s);
    auto sprache = [](int von, int bis) {
        SprachKurs s(u"E"_s, 6);
        s.SetzeSIVon(von);
        s.SetzeSIBis(bis);
        return s;
    };
    EXPECT_TRUE(r.SekIKursMoeglich(sprache(5, 10)));
    EXPECT_FALSE(r.SekIKursMoeglich(sprache(7, 10)));
    EXPECT_FALSE(r.SekIKursMoeglich(sprache(5, 8)));
    EXPECT_TRUE(decodiert(u"{0,?,[5,5],?}"_s).SekIKursMoeglich(sprache(5, 6)));
}

TEST_F(KursrasterTest, MissingSubjectGroupIsAConfigurationError) {
    // Group 42 is not in the catalogue, so decoding throws.
    EXPECT_THROW(decodiert(u"{1,42,?,?}"_s), Konfigurationsfehler);
}

// What a malformed code decodes to is the decoder's own choice; it is fixed here so that a change
// shows. An empty field reads as half-year 0; a code cut short after its half-years names no
// subject group and is a configuration error.
TEST_F(KursrasterTest, MalformedCodesTerminate) {
    struct Fall {
        QString code;
        QString halbjahre; // empty: a configuration error
        QString rest;
    };
    const Fall faelle[] = {
        {u"{"_s, u",0,"_s, u""_s},
        {u"{1"_s, u""_s, u""_s},
        {u"{1,?,[1"_s, u",1,"_s, u""_s},
        {u"{1,?,[1,,,"_s, u",1,"_s, u""_s},
        {u"{1,?,]]],?}"_s, u",1,"_s, u"]],?}"_s},
        {u"{,,,}"_s, u",0,"_s, u""_s},
        {u"{1,?,[*],?}"_s, u",1,"_s, u""_s},
        {u"{9-9,?,[[[[,?}"_s, u",9,"_s, u""_s},
        {u""_s, u",0,"_s, u""_s},
        {u"{99999999999,?,?,?}"_s, u",2147483647,"_s, u""_s},
    };
    for (const Fall& f : faelle) {
        Kursraster r(apo);
        QString rest = f.code;
        // An empty halbjahre in a case means that decoding is expected to throw.
        if (f.halbjahre.isEmpty()) {
            EXPECT_THROW(r.Decodiere(rest), Konfigurationsfehler) << f.code.toStdString();
            continue;
        }
        // Each case shows that decoding finishes and reports how much text is left; "]]],?}" shows
        // that decoding can stop in the middle. The overlong number saturates at the largest int
        // rather than wrapping.
        ASSERT_NO_THROW(r.Decodiere(rest)) << f.code.toStdString();
        EXPECT_EQ(r.Halbjahre.Ausgeben(), f.halbjahre) << f.code.toStdString();
        EXPECT_EQ(rest, f.rest) << f.code.toStdString();
    }
}
