#include "support/MarkierungFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// German as a subject of the marking fixture: 1 and 2 are its advanced-course markings (written
// in Q1.1 by their follower 5, subject follower 9), 6 brings 7 and replaces it together with 0,
// and 8 is blocked by 6.
class FachDatenMarkierungTest : public ::testing::Test {
protected:
    std::unique_ptr<APODatei> katalog = regel::katalog();
    const APOGost& apo = markfixture::abiturVersion(*katalog);

    // A subject with a course in every half-year, taken in half-years von to bis.
    static FachDaten fach(const QString& kuerzel, int von = 1, int bis = 6) {
        FachDaten fd(kuerzel, Menge(), 6);
        for (int h = 1; h <= 6; ++h) {
            fd.KursEintragen(h, std::make_unique<Kurs>());
            fd.KursZeigen(h)->vorhanden = h >= von && h <= bis;
        }
        return fd;
    }

    static QString kurse(const FachDaten& fd) {
        QStringList s;
        for (int h = 1; h <= 6; ++h)
            s << fd.KursZeigen(h)->Markierung.Ausgeben();
        return s.join(u' ');
    }
};

TEST_F(FachDatenMarkierungTest, KursMarkierungSetzenUndLoeschen) {
    struct Fall {
        const char* was;
        QString vorher;
        int h, m;
        bool setzen;
        QString nachher;
    };
    const Fall faelle[] = {
        // Follower first, then the replaced markings go: 0 goes, 5 stays.
        {"LK in Q1.1", u"0"_s, 3, 1, true, u",1,5,"_s},
        {"LK in Q1.2 ohne Folge", u"0"_s, 4, 1, true, u",1,"_s},
        {"LK in der EF nicht erlaubt", u"0"_s, 1, 1, true, u",0,"_s},
        {"blockiert", u"0,2"_s, 3, 1, true, u",0,2,"_s},
        // 6 brings 7, but 7 is also among what 6 replaces: it goes again; 8 is blocked by 6.
        {"Folge vor Ueber, dann Blockaden", u"0,7,8"_s, 3, 6, true, u",6,"_s},
        {"loesch nimmt die Folge mit", u"1,5"_s, 3, 1, false, u",0,"_s},
        // Removing 5 while 1 is there brings 5 back as 1's follower, together with 0.
        {"Folge des Verbleibenden kommt zurueck", u"1,5"_s, 3, 5, false, u",1,0,5,"_s},
        {"einzige Markierung", u"7"_s, 2, 7, false, u",0,"_s},
        {"nicht vorhandene Markierung", u"0"_s, 2, 7, false, u",0,"_s},
    };
    for (const Fall& f : faelle) {
        FachDaten fd = fach(u"D"_s);
        fd.KursZeigen(f.h)->Markierung = Menge(f.vorher);
        if (f.setzen)
            fd.KursMarkierungSetzen(f.h, f.m, apo);
        else
            fd.KursMarkierungLoeschen(f.h, f.m, apo);
        EXPECT_EQ(fd.KursZeigen(f.h)->Markierung.Ausgeben(), f.nachher) << f.was;
    }
}

TEST_F(FachDatenMarkierungTest, SwitchenNurBeiBelegtemKurs) {
    FachDaten fd = fach(u"D"_s, 1, 2);
    fd.KursMarkierungSwitchen(3, 1, apo);
    EXPECT_EQ(fd.KursZeigen(3)->Markierung.Ausgeben(), u",0,"_s);
    fd.KursMarkierungSwitchen(2, 6, apo);
    EXPECT_EQ(fd.KursZeigen(2)->Markierung.Ausgeben(), u",6,"_s);
    fd.KursMarkierungSwitchen(2, 6, apo);
    EXPECT_EQ(fd.KursZeigen(2)->Markierung.Ausgeben(), u",0,"_s);
    // A half-year without course is left alone.
    FachDaten leer(u"D"_s, Menge(), 6);
    leer.KursMarkierungSetzen(3, 1, apo);
    leer.KursMarkierungSwitchen(3, 1, apo);
    EXPECT_EQ(leer.KursZeigen(3), nullptr);
}

TEST_F(FachDatenMarkierungTest, FachmarkierungSetzenUndWiederLoeschen) {
    FachDaten fd = fach(u"D"_s);
    const QString ohne = kurse(fd);
    fd.FachmarkierungSwitchen(1, apo);
    EXPECT_EQ(fd.Fachmarkierung.Ausgeben(), u",1,9,"_s);
    EXPECT_EQ(kurse(fd), u",0, ,0, ,1,5, ,1, ,1, ,1,"_s);
    EXPECT_EQ(fd.MarkierteAnzahl(1), 4);

    // 2 is blocked by 1: neither the subject nor its courses change.
    fd.FachmarkierungSetzen(2, apo);
    EXPECT_EQ(fd.Fachmarkierung.Ausgeben(), u",1,9,"_s);
    EXPECT_EQ(fd.MarkierteAnzahl(2), 0);

    fd.FachmarkierungSwitchen(1, apo);
    EXPECT_EQ(fd.Fachmarkierung.Ausgeben(), u","_s);
    EXPECT_EQ(kurse(fd), ohne);
}

TEST_F(FachDatenMarkierungTest, FolgeDesVerbleibendenFachsKommtZurueck) {
    FachDaten fd = fach(u"D"_s);
    fd.FachmarkierungSetzen(1, apo);
    fd.FachmarkierungLoeschen(9, apo);
    EXPECT_EQ(fd.Fachmarkierung.Ausgeben(), u",1,9,"_s);
}

TEST_F(FachDatenMarkierungTest, FachmarkierungNurWennEinBelegterKursSieTraegt) {
    // Taken only in the introductory phase: the courses of Q1 and Q2 are offered the marking
    // although they are not taken, but the subject does not get it.
    FachDaten ef = fach(u"D"_s, 1, 2);
    ef.FachmarkierungSetzen(1, apo);
    EXPECT_EQ(ef.Fachmarkierung.Ausgeben(), u","_s);
    EXPECT_EQ(kurse(ef), u",0, ,0, ,1,5, ,1, ,1, ,1,"_s);

    FachDaten latein = fach(u"L"_s);
    latein.FachmarkierungSetzen(1, apo);
    EXPECT_EQ(latein.Fachmarkierung.Ausgeben(), u","_s);
    EXPECT_EQ(latein.MarkierteAnzahl(1), 0);
}

TEST_F(FachDatenMarkierungTest, KursmarkierungUeberDasFachUmschalten) {
    // 5 is no subject marking: the subject toggles it on its courses, where it is allowed (Q1.1).
    FachDaten fd = fach(u"D"_s);
    fd.FachmarkierungSwitchen(5, apo);
    EXPECT_EQ(fd.Fachmarkierung.Ausgeben(), u","_s);
    EXPECT_EQ(kurse(fd), u",0, ,0, ,0,5, ,0, ,0, ,0,"_s);
    fd.FachmarkierungSwitchen(5, apo);
    EXPECT_EQ(kurse(fd), u",0, ,0, ,0, ,0, ,0, ,0,"_s);
}

TEST_F(FachDatenMarkierungTest, AlleKursMarkierungenLoeschenNurWoSieStehen) {
    FachDaten fd = fach(u"D"_s, 1, 2);
    fd.KursZeigen(5)->Markierung = Menge(u"6"_s);
    fd.KursZeigen(1)->Markierung = Menge(u"6,7"_s);
    fd.AlleKursMarkierungenLoeschen(6, apo);
    EXPECT_EQ(kurse(fd), u",7,0, ,0, ,0, ,0, ,0, ,0,"_s);
}

} // namespace
