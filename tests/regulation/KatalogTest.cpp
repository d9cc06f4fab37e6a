#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "support/KatalogFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(Katalog, HalfYearsAreOrderedByID) {
    const auto k = fixture::katalog();
    ASSERT_EQ(k->HalbjahrMax(), 6);
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(k->HalbjahrZeigen(i)->ID, i * 10);
    EXPECT_EQ(k->HalbjahrKuerzel(7), u"akt"_s);
    EXPECT_EQ(k->HalbjahrKuerzel(8), QString());
    EXPECT_EQ(k->HalbjahrKuerzel(3), u"Q1.1"_s);
}

TEST(Katalog, SubjectLookupsAndHours) {
    const auto k = fixture::katalog();
    EXPECT_EQ(k->FachNameVonKuerzel(u"d"_s), u"Deutsch"_s);
    EXPECT_EQ(k->FachNameVonKuerzel(u"XY"_s), QString());
    EXPECT_EQ(k->AlleLKFaecher.Ausgeben(), u",D,E,M,PH,"_s);
    struct Fall {
        QString marken;
        int stunden;
    };
    for (const Fall& f : {Fall{u",0,"_s, 3}, Fall{u",1,"_s, 5}, Fall{u",0,1,"_s, 3}, Fall{u",3,"_s, 0}})
        EXPECT_EQ(k->FachStunden(u"D"_s, Menge(f.marken)), f.stunden) << f.marken.toStdString();
    EXPECT_FALSE(k->ErlaubteFaecherOberstufe().Enthalten(u"XX"_s));
    EXPECT_TRUE(k->FachIstNeueFremdsprache(u"F"_s));
    EXPECT_TRUE(k->FachIstFremdsprache(u"L"_s));
}

// The lookup by abbreviation ignores letter case as every comparison of abbreviations does, finds
// the first of two subjects with one abbreviation.
TEST(Katalog, SubjectByAbbreviationFollowsTheList) {
    APODatei k;
    for (const auto& [name, kuerzel] :
         {std::pair{u"Erster"_s, u"ÄB"_s}, std::pair{u"Zweiter"_s, u"äb"_s},
          std::pair{u"Kelvin"_s, u"\u212A1"_s}, std::pair{u"Dritter"_s, u"X"_s}})
        k.FachAnfuegen(std::make_unique<Fach>(name, kuerzel, 0, 3));
    const auto name = [&](const QString& kuerzel) { return k.FachNameVonKuerzel(kuerzel); };
    EXPECT_EQ(name(u"äB"_s), u"Erster"_s);
    EXPECT_EQ(name(u"k1"_s), u"Kelvin"_s);
    EXPECT_EQ(name(u"x"_s), u"Dritter"_s);
    EXPECT_EQ(name(u"Y"_s), QString());
    EXPECT_EQ(k.FachVonKuerzel(u"X"_s), k.FachZeigen(3));
}

TEST(Katalog, FixedMarkDisplays) {
    const auto k = fixture::katalog();
    const auto gk = k->Darstellung(Menge(u",0,"_s));
    ASSERT_TRUE(gk);
    EXPECT_EQ(gk->KursZeichen, u"G"_s);
    EXPECT_FALSE(gk->fett);
    const auto lk2 = k->Darstellung(Menge(u",2,"_s));
    EXPECT_EQ(lk2->FachZeichen, u"2"_s);
    EXPECT_EQ(lk2->KursZeichen, u"L"_s);
    EXPECT_TRUE(lk2->fett);
    const auto lk1 = k->Darstellung(Menge(u",1,5,"_s));
    EXPECT_EQ(lk1->FachZeichen, u"1"_s);
    EXPECT_TRUE(lk1->unterstrichen);
    EXPECT_FALSE(k->Darstellung(Menge(u",7,"_s)));
    EXPECT_FALSE(k->Darstellung(Menge(u",5,"_s)));
}

TEST(Katalog, VersionsAndBaseGroups) {
    const auto k = fixture::katalog();
    const APOGost* apo = k->LiefereAktuelleAPO(1);
    ASSERT_NE(apo, nullptr);
    EXPECT_EQ(k->LiefereAktuelleAPO(9), nullptr);
    EXPECT_EQ(apo->APOFaecher().Ausgeben(), u",D,E,F,L,M,PH,SP,"_s);
    ASSERT_NE(apo->APOAufgabenfeld(0), nullptr);
    EXPECT_EQ(apo->APOAufgabenfeld(1), nullptr);
    EXPECT_EQ(apo->APOAufgabenfeld(2)->Ausgeben(), u",M,PH,"_s);
    EXPECT_EQ(apo->APOFremdsprachenNeu().Ausgeben(), u",F,"_s);
    EXPECT_EQ(apo->ErlaubteFaecherSekundar().Ausgeben(), u",E,F,L,"_s);
    EXPECT_EQ(apo->FachMarkMax(), 0);
    EXPECT_EQ(apo->KursMarkMax(), 1);
    EXPECT_EQ(apo->AllePruefungen().Ausgeben(), u",310,"_s);
    EXPECT_EQ(apo->PrueflistenZeigenByID(4711), nullptr);
}

TEST(Katalog, VersionWithoutAllSubjectsAllowsNothing) {
    APOGost apo(2, u"leer"_s);
    auto g = std::make_unique<Fachgruppe>(1);
    g->Bezeichnung = u"Alle Fächer"_s;
    g->Faecher = Menge(u"D"_s);
    APOGost mitGruppe(3, u"x"_s);
    mitGruppe.BasisFachgruppeAnfuegen(std::move(g));
    const auto k = fixture::katalog();
    apo.SetzeKatalog(k.get());
    mitGruppe.SetzeKatalog(k.get());
    EXPECT_TRUE(apo.ErlaubteFaecherImHalbjahr(1).Leer());
    EXPECT_TRUE(apo.ErlaubteFaecherOberstufe().Leer());
    EXPECT_EQ(mitGruppe.ErlaubteFaecherImHalbjahr(1).Ausgeben(), u",D,"_s);
}
