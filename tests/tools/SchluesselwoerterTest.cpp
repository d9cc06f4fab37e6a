#include "rules/Programmauswertung.h"
#include "rules/Pruefungen.h"
#include "rules/Regelprogramm.h"
#include "rules/Textauswertung.h"
#include "support/RegelFixture.h"
#include "tools/quelle/Regelgrammatik.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace Pruefungen;

namespace {

// The language's table with one line more: "falls" means what "wenn" means.
std::vector<Schluesselwort> mitFalls() {
    std::vector<Schluesselwort> woerter(Schluesselwoerter.begin(), Schluesselwoerter.end());
    woerter.push_back({u"falls", Wortart::Bedingung, BedWenn});
    return woerter;
}

// A word added to a table reaches every reader of rule texts through that table alone: the lexer,
// the compiler, the evaluator that reads the text, and the source tool's grammar.
TEST(Schluesselwoerter, EinNeuesWortErreichtAlleLeser) {
    const std::vector<Schluesselwort> woerter = mitFalls();
    auto katalog = regel::katalog();
    auto schueler = regel::schueler(*katalog);
    const APOGost& version = *schueler->AktuelleAPO();
    const std::pair<QString, bool> faelle[] = {
        {u"falls(1<2)dann(3<2)"_s, false},
        {u"FALLS(1<2)dann(2<3)"_s, true},
        {u"falls(2<1)dann(3<2)"_s, true},
        {u"nicht(falls(1<2)dann(3<2))"_s, true},
    };
    Regeltexte texte;
    for (const auto& [text, wert] : faelle)
        texte.bedingungen.push_back(text);
    const Regelprogramm programm(version, texte, woerter);

    QString gelesen = u"Falls(1<2)dann(3<2)"_s;
    EXPECT_EQ(WelcheBedingung(gelesen, woerter), BedWenn);
    EXPECT_EQ(gelesen, u"(1<2)dann(3<2)"_s);

    for (const auto& [text, wert] : faelle) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Textauswertung::Pruefe(*schueler, text, woerter), wert);
        const int knoten = programm.Bedingung(text);
        ASSERT_GE(knoten, 0);
        EXPECT_EQ(MitAuswertung(programm, *schueler, [&](auto& a) { return a.bedingung(knoten); }), wert);

        std::vector<Regelproblem> probleme;
        BedingungPruefen(text, 0, static_cast<int>(text.size()), probleme, woerter);
        EXPECT_TRUE(probleme.empty()) << probleme.front().meldung.toStdString();
    }
}

// Without the line the word is none of the language's, and the grammar says so.
TEST(Schluesselwoerter, DieSpracheSelbstKenntEsNicht) {
    const QString text = u"falls(1<2)dann(3<2)"_s;
    QString gelesen = text;
    EXPECT_EQ(WelcheBedingung(gelesen), BedZahlenVergleich);
    EXPECT_EQ(gelesen, text);
    std::vector<Regelproblem> probleme;
    BedingungPruefen(text, 0, static_cast<int>(text.size()), probleme);
    ASSERT_EQ(probleme.size(), 1u);
    EXPECT_EQ(probleme.front().meldung, u"Unbekanntes Schlüsselwort „falls“."_s);
}

} // namespace
