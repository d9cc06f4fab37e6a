#include "rules/Auswertung.h"
#include "rules/Laufliste.h"
#include "support/RegelFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Pruefungen = std::vector<std::pair<QString, QString>>;

// Each case adds its own check lists to the fixture version and walks the run list of one of them.
class PruefenTest : public ::testing::Test {
protected:
    std::unique_ptr<APODatei> katalog = regel::katalog();
    std::unique_ptr<Schueler> schueler = regel::schueler(*katalog);
    APOGost& apo = *katalog->APOZeigen(0);

    void liste(int id, bool gruppe, const Pruefungen& pruefungen) {
        regel::liste(apo, id, u"Test"_s, gruppe, pruefungen);
    }

    QString laufen(int start) {
        Menge s;
        s.Einfuegen(start);
        Pruefen(*schueler, *LauflisteBauen(u"Hauptliste"_s, 9999, s, apo));
        return schueler->Basis.Fehlermenge.Ausgeben();
    }
};

TEST_F(PruefenTest, SprungUeberspringtBisZurMarke) {
    liste(61, true,
          {{u"1>2"_s, {}}, {u"sprung(#x)"_s, {}}, {u"1>2"_s, {}}, {u"#X:1>2"_s, {}}, {u"1>2"_s, {}}});
    EXPECT_EQ(laufen(61), u",6100,6101,6104,6105,"_s);
    EXPECT_EQ(schueler->Basis.GeprueftMenge.Ausgeben(), u",61,"_s);
    EXPECT_TRUE(schueler->BasisGeaendert);
    EXPECT_TRUE(BereitsGeprueft(*schueler, 61));
    EXPECT_FALSE(BereitsGeprueft(*schueler, 55));
}

TEST_F(PruefenTest, SprungMitBedingung) {
    // Holds: no jump, nothing recorded. Fails: recorded, and the jump passes over the next check.
    liste(70, false, {{u"sprung(#a;2>1)"_s, {}}, {u"1>2"_s, {}}, {u"#a:2>1"_s, {}}});
    liste(71, false, {{u"sprung(#a;1>2)"_s, {}}, {u"1>2"_s, {}}, {u"#a:1>2"_s, {}}});
    EXPECT_EQ(laufen(70), u",7002,"_s);
    schueler->Basis.Fehlermenge.Leeren();
    EXPECT_EQ(laufen(71), u",7101,7103,"_s);
}

TEST_F(PruefenTest, MarkeOhneZielUebergehtDenRest) {
    liste(69, false, {{u"sprung(#nie)"_s, {}}, {u"1>2"_s, {}}, {u"INTERN"_s, {}}, {u"#nicht:1>2"_s, {}}});
    EXPECT_EQ(laufen(69), u","_s);
}

TEST_F(PruefenTest, InternScheitertImmerUndBeendetBeimSpringenDenBlock) {
    liste(66, false, {{u"INTERN egal"_s, {}}, {u"2>1"_s, {}}});
    // Jumping inside list 68: its INTERN ends the search in that block, so 68's own label is never
    // reached and the walk picks the label up in list 67 behind the block.
    liste(68, false, {{u"sprung(#z)"_s, {}}, {u"INTERN"_s, {}}, {u"#z:1>2"_s, {}}});
    liste(67, false, {{u"PRUEFE!(66)"_s, {}}, {u"PRUEFE!(68)"_s, {}}, {u"#z:2>3"_s, {}}});
    EXPECT_EQ(laufen(67), u",6601,6703,"_s);
}

TEST_F(PruefenTest, AufrufeBeimSpringenWerdenGanzUebersprungen) {
    liste(72, false, {{u"1>2"_s, {}}, {u"#m:1>2"_s, {}}});
    liste(73, false, {{u"sprung(#m)"_s, {}}, {u"PRUEFE!(72)"_s, {}}, {u"#m:2>3"_s, {}}});
    EXPECT_EQ(laufen(73), u",7303,"_s);
}

TEST_F(PruefenTest, GruppierteListeLaeuftMitFrageNurEinmal) {
    liste(63, true, {{u"1>2"_s, {}}});
    liste(62, false,
          {{u"PRUEFE?(63)"_s, {}},
           {u"2>3"_s, {}},
           {u"PRUEFE?(63)"_s, {}},
           {u"PRUEFE!(63)"_s, {}},
           {u"3>4"_s, {}}});
    EXPECT_EQ(laufen(62), u",6300,6301,6202,6205,"_s);
    EXPECT_EQ(schueler->Basis.GeprueftMenge.Ausgeben(), u",63,"_s);
}

TEST_F(PruefenTest, VerschachtelteGruppeSetztIhreMarkeVorIhreFehler) {
    liste(75, true, {{u"1>2"_s, {}}});
    liste(74, true, {{u"1>2"_s, {}}, {u"PRUEFE?(75)"_s, {}}, {u"1>2"_s, {}}});
    EXPECT_EQ(laufen(74), u",7400,7401,7500,7501,7403,"_s);
}

TEST_F(PruefenTest, PruefenLeertNichts) {
    liste(76, false, {{u"1>2"_s, {}}});
    schueler->Basis.Fehlermenge = Menge(u"5"_s);
    EXPECT_EQ(laufen(76), u",5,7601,"_s);
}

TEST_F(PruefenTest, BeispielschuelerBestehtAlleVierListen) {
    // Only the group markers and the two hour checks, which always fail and leave the text to the
    // hour statistics, are recorded.
    const std::pair<int, QString> erwartet[] = {{310, u",31000,2002,"_s},
                                                {311, u",31100,2002,"_s},
                                                {55, u",5500,5509,"_s},
                                                {56, u",5600,5500,5509,"_s}};
    for (const auto& [start, fehler] : erwartet) {
        schueler->Geaendert();
        EXPECT_EQ(laufen(start), fehler) << start;
    }
}

} // namespace
