#include "marking/MarkMenue.h"
#include "regulation/MarkListe.h"
#include "support/MarkierungFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using markfixture::Mark;

namespace {

class MarkierungsabfragenTest : public ::testing::Test {
protected:
    std::unique_ptr<APODatei> katalog = regel::katalog();
    APOGost& apo = markfixture::abiturVersion(*katalog);
};

TEST_F(MarkierungsabfragenTest, Suchen) {
    EXPECT_EQ(apo.MarkierungSuchen(5)->Bezeichnung, u"Schriftlich"_s);
    EXPECT_EQ(apo.MarkierungSuchen(3), nullptr);
    EXPECT_EQ(apo.FachMarkierungSuchen(2)->ID, 2);
    EXPECT_EQ(apo.FachMarkierungSuchen(5), nullptr);
    EXPECT_TRUE(apo.IstFachmarkierung(1));
    EXPECT_FALSE(apo.IstFachmarkierung(5));
    EXPECT_FALSE(apo.IstFachmarkierung(3));
    EXPECT_EQ(apo.MarkIDSuchen(u"schriftlich"_s), 5);
    EXPECT_EQ(apo.MarkIDSuchen(u"Mündlich"_s), 0);
    EXPECT_EQ(apo.MarkierungMax(), 7);
    EXPECT_EQ(apo.FachMarkMax(), 2);
    EXPECT_EQ(apo.KursMarkMax(), 4);
}

TEST_F(MarkierungsabfragenTest, MoeglichNachHalbjahrFachUndBlockade) {
    const Menge grund(u"0"_s);
    struct Fall {
        int id, h;
        QString fach;
        Menge marken;
        bool erwartet;
    };
    const Fall faelle[] = {
        {5, 3, u"D"_s, grund, true},
        {5, 4, u"D"_s, grund, false},
        {5, 3, u"M"_s, grund, false}, // not among the marking's subjects
        {1, 3, u"D"_s, grund, true},
        {1, 3, u"L"_s, grund, false},           // Latin is no advanced-course subject of the catalogue
        {1, 3, u"D"_s, Menge(u"0,2"_s), false}, // blocked by 2
        {8, 1, u"D"_s, Menge(u"6"_s), false},
        {3, 3, u"D"_s, grund, false}, // no such marking
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(apo.MarkierungMoeglich(f.id, f.h, f.fach, f.marken), f.erwartet) << f.id << " " << f.h;
    EXPECT_TRUE(apo.MarkierungMoeglich(1, 3, u"D"_s));
    EXPECT_FALSE(apo.MarkierungMoeglich(1, 3, u"L"_s));
    EXPECT_TRUE(apo.MarkierungMoeglich(1, 3));
    EXPECT_FALSE(apo.MarkierungMoeglich(1, 2));
    EXPECT_TRUE(apo.FachMarkierungMoeglich(1, u"E"_s, Menge()));
    EXPECT_FALSE(apo.FachMarkierungMoeglich(1, u"E"_s, Menge(u"2"_s)));
    EXPECT_FALSE(apo.FachMarkierungMoeglich(5, u"E"_s, Menge()));
}

TEST_F(MarkierungsabfragenTest, MengenDerMoeglichenMarkierungen) {
    EXPECT_EQ(apo.MoeglicheMarkierungen(3, u"D"_s, Menge(u"0,6"_s)).Ausgeben(), u",0,1,2,5,6,7,"_s);
    EXPECT_EQ(apo.MoeglicheMarkierungen(3, u"L"_s, Menge(u"0,1"_s)).Ausgeben(), u",0,5,6,7,8,"_s);
    EXPECT_EQ(apo.MoeglicheFachmarkierungen(u"E"_s, Menge(u"1"_s)).Ausgeben(), u",1,9,"_s);
    EXPECT_EQ(apo.HalbjahrMark(3).Ausgeben(), u",0,1,2,5,6,7,8,"_s);
    EXPECT_EQ(apo.HalbjahrMark(1).Ausgeben(), u",0,6,7,8,"_s);
}

TEST_F(MarkierungsabfragenTest, FolgeUeberUndLoesch) {
    EXPECT_EQ(apo.FolgeMark(1, u"D"_s, 3).Ausgeben(), u",5,"_s);
    EXPECT_EQ(apo.FolgeMark(1, u"D"_s, 4).Ausgeben(), u","_s);
    EXPECT_EQ(apo.FolgeMark(99, u"D"_s, 3).Ausgeben(), u","_s);
    EXPECT_EQ(apo.FolgeMarkZuMenge(Menge(), u"D"_s, 3).Ausgeben(), u",0,"_s);
    EXPECT_EQ(apo.FolgeMarkZuMenge(Menge(u"6,1"_s), u"D"_s, 3).Ausgeben(), u",0,5,7,"_s);
    EXPECT_EQ(apo.FolgeFachMark(1, u"D"_s).Ausgeben(), u",9,"_s);
    EXPECT_EQ(apo.FolgeFachMark(99, u"D"_s).Ausgeben(), u","_s);
    EXPECT_EQ(apo.FolgeFachMarkZuMenge(Menge(), u"D"_s).Ausgeben(), u","_s);
    EXPECT_EQ(apo.FolgeFachMarkZuMenge(Menge(u"2,1"_s), u"D"_s).Ausgeben(), u",9,"_s);
    EXPECT_EQ(apo.MarkUeber(6).Ausgeben(), u",7,0,"_s);
    EXPECT_EQ(apo.MarkUeber(99).Ausgeben(), u","_s);
    EXPECT_EQ(apo.MarkMengeUeber(Menge(u"6,1,99"_s)).Ausgeben(), u",0,7,"_s);
    EXPECT_EQ(apo.MarkLoesch(1).Ausgeben(), u",5,9,"_s);
    EXPECT_EQ(apo.MarkLoesch(99).Ausgeben(), u","_s);
}

TEST(Blockaden, EntfernenFolgtDerReihenfolgeDerMarkierungen) {
    auto katalog = regel::katalog();
    const Mark eins{1, u"eins"_s, false, u"1"_s};
    const Mark zwei{2, u"zwei"_s, false, u"1"_s, {}, u"1"_s};
    const Mark drei{3, u"drei"_s, false, u"1"_s, {}, u"2"_s};
    // 3 is no longer blocked once 2 is gone; when 3 comes first, 2 still blocks it.
    Menge m(u"0,1,2,3"_s);
    markfixture::version(*katalog, 20, {eins, zwei, drei}).BlockadenEntfernen(m);
    EXPECT_EQ(m.Ausgeben(), u",0,1,3,"_s);
    m = Menge(u"0,1,2,3"_s);
    markfixture::version(*katalog, 21, {eins, drei, zwei}).BlockadenEntfernen(m);
    EXPECT_EQ(m.Ausgeben(), u",0,1,"_s);
}

// The const lookup finds the same list as the changeable one, and the first of an identifier.
TEST_F(MarkierungsabfragenTest, MarkListeNachID) {
    apo.MarkListeEintragen(std::make_unique<MarkListe>(4, 7, u"Wertung"_s));
    apo.MarkListeEintragen(std::make_unique<MarkListe>(4, 8, u"Zweite"_s));
    const APOGost& lesend = apo;
    const MarkListe* gefunden = lesend.MarkListeZeigenByID(4);
    ASSERT_NE(gefunden, nullptr);
    EXPECT_EQ(gefunden->mark, 7);
    EXPECT_EQ(apo.MarkListeZeigenByID(4), gefunden);
    EXPECT_EQ(lesend.MarkListeZeigenByID(5), nullptr);
}

TEST_F(MarkierungsabfragenTest, MenueBietetNurHandgesetzteErlaubteFachmarkierungen) {
    FachDaten deutsch(u"D"_s, Menge(u"1"_s), 6);
    MarkMenue menue;
    menue.FachMarkAnpassen(apo, u"D"_s, deutsch.Fachmarkierung, deutsch);
    ASSERT_EQ(menue.Eintraege().size(), 1u);
    EXPECT_EQ(menue.Eintraege()[0].Titel, u"1. Leistungsfach"_s);
    EXPECT_TRUE(menue.Eintraege()[0].markiert);

    MarkMenue frei;
    frei.FachMarkAnpassen1(apo, u"E"_s, Menge());
    ASSERT_EQ(frei.Eintraege().size(), 2u);
    EXPECT_EQ(frei.Eintraege()[1].Titel, u"2. Leistungsfach"_s);
    EXPECT_FALSE(frei.Eintraege()[0].markiert || frei.Eintraege()[1].markiert);

    MarkMenue latein;
    latein.FachMarkAnpassen1(apo, u"L"_s, Menge());
    EXPECT_TRUE(latein.Eintraege().empty());
}

} // namespace
