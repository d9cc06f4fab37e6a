#include "support/LochmusterFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using lochfixture::muster;

std::vector<int> kurszahlen(const Lochmuster& p) {
    std::vector<int> zahlen;
    for (int i = 0; i <= p.FaecherZahl(); ++i)
        zahlen.push_back(p.KurszahlZeile(i));
    return zahlen;
}

TEST(LochmusterTest, HolesAreCountedOnce) {
    Lochmuster p(1, 6);
    p.NeuesLoch(0, 3);
    p.NeuesLoch(0, 3);
    p.LochSchliessen(1, 2);
    EXPECT_TRUE(p.hatLoch(0, 3));
    EXPECT_EQ(p.KurszahlZeile(0), 1);
    EXPECT_EQ(p.KursAnzahl(), 1);
    p.LochSchliessen(0, 3);
    p.LochSchliessen(0, 3);
    EXPECT_EQ(p.KursAnzahl(), 0);
    EXPECT_FALSE(p.hatLoch(0, 3));
}

TEST(LochmusterTest, CellsOutsideTheGridAreNeverHoles) {
    Lochmuster p(1, 6);
    for (auto [i, j] : {std::pair{-1, 1}, {2, 1}, {0, 0}, {0, 7}, {0, -1}})
        p.NeuesLoch(i, j);
    EXPECT_EQ(p.KursAnzahl(), 0);
    EXPECT_FALSE(p.hatLoch(2, 1));
    const Lochmuster leer;
    EXPECT_EQ(leer.FaecherZahl(), -1);
    EXPECT_EQ(leer.KursAnzahl(), 0);
    EXPECT_TRUE(leer.MusterAusgeben().isEmpty());
}

TEST(LochmusterTest, PruefeFachzahlClearsShortRows) {
    Lochmuster p = muster({"1111", "1100", "1110"});
    EXPECT_TRUE(p.PruefeFachzahl(2, 3));
    EXPECT_EQ(kurszahlen(p), (std::vector<int>{4, 0, 3}));
    EXPECT_FALSE(p.hatLoch(1, 1));

    Lochmuster q = muster({"1111", "1100", "0011"});
    EXPECT_FALSE(q.PruefeFachzahl(2, 3));
    EXPECT_EQ(kurszahlen(q), (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(q.KursAnzahl(), 4);
    EXPECT_TRUE(q.PruefeKurszahl(4));
    EXPECT_FALSE(q.PruefeKurszahl(5));
}

TEST(LochmusterTest, MischeKeepsCommonHoles) {
    const Lochmuster p = muster({"110000", "000011"});
    const Lochmuster ohne = p.Mische(muster({"001100", "110000"}));
    EXPECT_EQ(ohne.FaecherZahl(), 1);
    EXPECT_EQ(ohne.HalbjahrMax(), 6);
    EXPECT_EQ(ohne.KursAnzahl(), 0);
    const Lochmuster mit = p.Mische(muster({"011000", "000001"}));
    EXPECT_EQ(kurszahlen(mit), (std::vector<int>{1, 1}));
    EXPECT_TRUE(mit.hatLoch(0, 2));
    EXPECT_TRUE(mit.hatLoch(1, 6));
}

TEST(LochmusterTest, UebernehmenAndMarkiereDirekt) {
    Lochmuster p = muster({"110000", "000011"});
    p.Uebernehmen(Lochmuster(1, 6));
    EXPECT_EQ(kurszahlen(p), (std::vector<int>{0, 0}));
    EXPECT_EQ(p.MusterAusgeben(), QString(u"0 "_s).repeated(14));

    p.Uebernehmen(muster({"101000", "000001"}));
    EXPECT_EQ(kurszahlen(p), (std::vector<int>{2, 1}));
    EXPECT_TRUE(p.hatLoch(0, 3));

    Lochmuster w = muster({"010000", "000000"});
    p.MarkiereDirekt(w);
    EXPECT_EQ(kurszahlen(w), (std::vector<int>{3, 1}));
    EXPECT_EQ(kurszahlen(p), (std::vector<int>{2, 1})); // the grid's own pattern stays
}

TEST(LochmusterTest, MusterAusgebenWritesEveryCellRowByRow) {
    EXPECT_EQ(muster({"01", "10"}, 2).MusterAusgeben(), u"0 0 1 0 1 0 "_s);
}

TEST(LochmusterTest, FachzahlDirektMoeglich) {
    EXPECT_TRUE(muster({"110000", "100000", "000000"}).FachzahlDirektMoeglich(1, 2));
    EXPECT_FALSE(muster({"110000", "011000", "000000"}).FachzahlDirektMoeglich(1, 2));
    EXPECT_FALSE(muster({"111000", "000000", "000000"}).FachzahlDirektMoeglich(1, 2));
    EXPECT_TRUE(muster({"110000", "011000", "000000"}).FachzahlDirektMoeglich(2, 2));
}

// The grid's pattern p against the trial w: per row the holes c and the shared holes s are
//   row 0: c 4, s 3;  row 1: c 4, s 4;  row 2: c 2, s 1;  row 3: c 0, s 0.
// So 10 holes in all, 8 of them shared.
TEST(LochmusterTest, ComparisonsWithATrial) {
    const Lochmuster p = muster({"111100", "001111", "110000", "000000"});
    const Lochmuster w = muster({"111000", "001111", "010001", "100000"});
    struct Fall {
        const char* was;
        bool ergebnis;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"GroesserErledigt 2,3: rows 0 and 1", p.FachzahlGroesserErledigt(w, 2, 3), true},
        {"GroesserErledigt 3,3", p.FachzahlGroesserErledigt(w, 3, 3), false},
        {"GroesserErledigt 4,0: every row", p.FachzahlGroesserErledigt(w, 4, 0), true},
        {"GleichErledigt 1,4: row 1", p.FachzahlGleichErledigt(w, 1, 4), true},
        {"GleichErledigt 2,4", p.FachzahlGleichErledigt(w, 2, 4), false},
        {"GleichErledigt 4,0: every row", p.FachzahlGleichErledigt(w, 4, 0), true},
        {"GleichErfuellt 1,3: row 0", p.FachzahlGleichErfuellt(w, 1, 3), true},
        {"GleichErfuellt 2,3", p.FachzahlGleichErfuellt(w, 2, 3), false},
        {"GleichErfuellt 2,1: row 2 only", p.FachzahlGleichErfuellt(w, 2, 1), false},
        {"KleinerErfuellt 3,3: rows 0, 2, 3", p.FachzahlKleinerErfuellt(w, 3, 3), true},
        {"KleinerErfuellt 4,3", p.FachzahlKleinerErfuellt(w, 4, 3), false},
        {"KleinerErfuellt 1,-1: no row shares at most -1", p.FachzahlKleinerErfuellt(w, 1, -1), false},
        {"KurszahlGroesserErledigt 8", p.KurszahlGroesserErledigt(w, 8), true},
        {"KurszahlGroesserErledigt 9", p.KurszahlGroesserErledigt(w, 9), false},
        {"KurszahlGleichErledigt 8: 10 holes", p.KurszahlGleichErledigt(w, 8), false},
        {"KurszahlGleichErledigt 10: 8 shared", p.KurszahlGleichErledigt(w, 10), false},
        {"KurszahlGleichErledigt 10 against itself", p.KurszahlGleichErledigt(p, 10), true},
        {"KurszahlGleichErfuellt 8", p.KurszahlGleichErfuellt(w, 8), true},
        {"KurszahlGleichErfuellt 7", p.KurszahlGleichErfuellt(w, 7), false},
        {"KurszahlKleinerErfuellt 8", p.KurszahlKleinerErfuellt(w, 8), true},
        {"KurszahlKleinerErfuellt 7", p.KurszahlKleinerErfuellt(w, 7), false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.ergebnis, f.erwartet) << f.was;
}

} // namespace
