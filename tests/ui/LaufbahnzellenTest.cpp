/*
 * Checks how Kursbild and Fachbild turn one MarkDarstellung into a Zellbild: which sign it shows,
 * with which style flags and in which colour.
 */
#include "ui/wizard/Laufbahnzellen.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(Laufbahnzellen, DerKursZeigtSeinZeichenNurWennDieDarstellungEsZeigt) {
    struct Fall {
        bool kurse, zeichen, klammer;
        const char16_t* erwartet;
    };
    // The sign is the course letter only when both KurseDarstellen and KursZeichenAnzeigen are
    // set. geklammert puts parentheses around whatever is left, so the last case gives "()" with
    // no letter at all.
    for (const Fall& f :
         {Fall{true, true, false, u"L"}, Fall{true, false, false, u""}, Fall{false, true, false, u""},
          Fall{true, true, true, u"(L)"}, Fall{false, false, true, u"()"}}) {
        MarkDarstellung d(1, u"1. Leistungsfach"_s);
        d.KurseDarstellen = f.kurse;
        d.KursZeichenAnzeigen = f.zeichen;
        d.KursZeichen = u"L"_s;
        d.FachZeichen = u"1"_s;
        d.geklammert = f.klammer;
        EXPECT_EQ(Kursbild(d).zeichen, QString::fromUtf16(f.erwartet)) << f.kurse << f.zeichen << f.klammer;
    }
}

TEST(Laufbahnzellen, StilUndFarbeKommenAusDerDarstellung) {
    MarkDarstellung d(3, u"3. Abiturfach"_s);
    d.fett = true;
    d.kursiv = true;
    d.unterstrichen = true;
    d.Farbe = 0xFFE0C0;
    d.FarbeAnzeigen = false; // the fill uses the colour whatever this flag says
    d.FachDarstellen = true;
    d.FachZeichenAnzeigen = true;
    d.FachZeichen = u"3"_s;
    // Both images take fett, kursiv, unterstrichen and Farbe straight from the same description.
    for (const Zellbild& b : {Kursbild(d), Fachbild(d)}) {
        EXPECT_TRUE(b.fett);
        EXPECT_TRUE(b.kursiv);
        EXPECT_TRUE(b.unterstrichen);
        EXPECT_EQ(b.farbe, 0xFFE0C0u);
    }
    EXPECT_EQ(Fachbild(d).zeichen, u"3"_s);
    // Fachbild shows FachZeichen only while FachDarstellen is set.
    d.FachDarstellen = false;
    EXPECT_TRUE(Fachbild(d).zeichen.isEmpty());
    // Parentheses belong to the course letter only.
    d.geklammert = true;
    d.FachDarstellen = true;
    EXPECT_EQ(Fachbild(d).zeichen, u"3"_s);
}

} // namespace
