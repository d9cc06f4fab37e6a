#include "tools/blockung/Blockungssuche.h"
#include "tools/blockung/ExakteBlockung.h"
#include "tools/blockung/Wunschwirkung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

// The search on year groups small enough to know the answer, and against the exact optimum of the
// same model solved by CBC.

namespace {

Blockungsmodell grundkurse(int schienen, int gruppen, std::vector<std::vector<int>> schueler) {
    Blockungsmodell m;
    m.schienenGK = schienen;
    m.gruppen.assign(static_cast<std::size_t>(gruppen), Kursgruppe{false, 1});
    m.schueler = std::move(schueler);
    return m;
}

Suchergebnis blocken(const Blockungsmodell& m, std::uint64_t saat = 1) {
    Suchoptionen o;
    o.saat = saat;
    o.schritte = 100'000;
    return Blocken(m, o);
}

// The rails as sets of courses: blockings that only renumber rails look the same.
std::set<std::set<int>> teilung(const Blockung& b) {
    std::map<int, std::set<int>> schienen;
    for (std::size_t k = 0; k < b.schiene.size(); ++k)
        schienen[b.schiene[k]].insert(static_cast<int>(k));
    std::set<std::set<int>> t;
    for (const auto& [schiene, kurse] : schienen)
        t.insert(kurse);
    return t;
}

// A small year group drawn at random: two of three advanced subjects and a few basic subjects
// each, some subjects with two parallel courses.
Blockungsmodell zufallsjahrgang(std::uint32_t saat) {
    std::mt19937 zufall(saat);
    const auto zahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    Blockungsmodell m;
    m.schienenLK = 2;
    m.schienenGK = 4;
    m.hoechstgroesse = 5 + zahl(2);
    const int lk = 3;
    const int gk = 5 + zahl(2);
    for (int g = 0; g < lk + gk; ++g)
        m.gruppen.push_back({g < lk, 1 + (zahl(3) == 0 ? 1 : 0)});
    const int schueler = 7 + zahl(4);
    for (int s = 0; s < schueler; ++s) {
        const int ohne = zahl(lk);
        std::vector<int> gruppen;
        for (int g = 0; g < lk; ++g)
            if (g != ohne)
                gruppen.push_back(g);
        std::vector<int> grund(static_cast<std::size_t>(gk));
        std::iota(grund.begin(), grund.end(), lk);
        std::shuffle(grund.begin(), grund.end(), zufall);
        const int anzahl = 2 + zahl(2);
        gruppen.insert(gruppen.end(), grund.begin(), grund.begin() + anzahl);
        m.schueler.push_back(gruppen);
    }
    return m;
}

} // namespace

TEST(Blockungssuche, FindsTheOnlyBlockingWithoutCollision) {
    // A, B, C share students pairwise and need three rails; D meets A and B, E meets A and C.
    const Blockungsmodell m = grundkurse(3, 5, {{0, 1}, {1, 2}, {0, 2}, {0, 3}, {1, 3}, {0, 4}, {2, 4}});
    const Suchergebnis e = blocken(m);
    EXPECT_TRUE(Zulaessig(m, e.blockung));
    EXPECT_EQ(e.bewertung, (Blockungsbewertung{0, 0, 0, 0, 3}));
    EXPECT_EQ(teilung(e.blockung), (std::set<std::set<int>>{{0}, {1, 4}, {2, 3}}));
}

TEST(Blockungssuche, ImpossibleYearGroupCollidesAsLittleAsPossible) {
    // Two rails for a triangle of subjects: the pair with the fewest common students shares a
    // rail, and the student with all three collides whatever happens.
    const Blockungsmodell m = grundkurse(2, 3, {{0, 1}, {1, 2}, {1, 2}, {0, 2}, {0, 2}, {0, 1, 2}});
    const Suchergebnis e = blocken(m);
    EXPECT_TRUE(Zulaessig(m, e.blockung));
    EXPECT_EQ(e.bewertung.kollisionen, 2);
    EXPECT_EQ(Kollidierende(m, e.blockung), (std::vector<int>{0, 5}));
    EXPECT_EQ(Untergrenze(m).kollisionen, 1);
}

TEST(Blockungssuche, ParallelCoursesShareTheStudentsEvenly) {
    Blockungsmodell m = grundkurse(3, 2, {});
    m.gruppen[0].kurse = 2;
    m.hoechstgroesse = 3;
    for (int s = 0; s < 6; ++s)
        m.schueler.push_back(s < 2 ? std::vector<int>{0, 1} : std::vector<int>{0});
    const Suchergebnis e = blocken(m);
    EXPECT_EQ(e.bewertung, (Blockungsbewertung{0, 0, 0, 0, 2}));
    const std::vector<int> groessen{
        static_cast<int>(std::count_if(e.blockung.kurs.begin(), e.blockung.kurs.end(),
                                       [](const auto& k) { return k[0] == 0; })),
        static_cast<int>(std::count_if(e.blockung.kurs.begin(), e.blockung.kurs.end(),
                                       [](const auto& k) { return k[0] == 1; }))};
    EXPECT_EQ(groessen, (std::vector<int>{3, 3}));
}

TEST(Blockungssuche, KeepsEveryWish) {
    Blockungsmodell m = zufallsjahrgang(7);
    const int erster = m.ErsteKurse()[3]; // the first basic course
    m.gepinnt = {{0, 1}, {erster, m.schienenLK + 2}};
    m.getrennt = {{erster + 1, erster + 2}};
    m.zusammen = {{erster + 3, erster + 4}};
    m.fest = {{0, m.ErsteKurse()[static_cast<std::size_t>(m.schueler[0].back())]}};
    ASSERT_FALSE(WunschWiderspruch(m));
    for (const std::uint64_t saat : {1, 2, 3}) {
        const Suchergebnis e = blocken(m, saat);
        EXPECT_TRUE(Zulaessig(m, e.blockung)) << "Saat " << saat;
    }
}

TEST(Blockungssuche, SameInputAndSeedGiveTheSameBlocking) {
    // The triangle needs a third rail where the lower bound sees two: the search walks all its
    // moves.
    const Blockungsmodell m = grundkurse(3, 5, {{0, 1}, {1, 2}, {0, 2}, {0, 3}, {1, 3}, {0, 4}, {2, 4}});
    const Suchergebnis a = blocken(m, 5);
    const Suchergebnis b = blocken(m, 5);
    EXPECT_GE(a.schritte, 100'000);
    EXPECT_EQ(a.schritte, b.schritte);
    EXPECT_EQ(a.blockung.schiene, b.blockung.schiene);
    EXPECT_EQ(a.blockung.kurs, b.blockung.kurs);
}

TEST(Blockungssuche, TimeLimitReturnsTheBestBlockingSoFar) {
    const Blockungsmodell m = zufallsjahrgang(3);
    Suchoptionen o;
    o.sekunden = 0;
    const Suchergebnis e = Blocken(m, o);
    EXPECT_TRUE(e.zeitAbgelaufen || e.optimal);
    EXPECT_TRUE(Zulaessig(m, e.blockung));
    EXPECT_EQ(Bewerten(m, e.blockung), e.bewertung);
}

TEST(Blockungssuche, ReachesTheExactOptimumOnSmallYearGroups) {
    int verglichen = 0;
    for (std::uint32_t saat = 1; saat <= 12; ++saat) {
        const Blockungsmodell m = zufallsjahrgang(saat);
        const ExakteBlockung exakt = ExaktBlocken(m, 20);
        ASSERT_TRUE(exakt.blockung) << "Jahrgang " << saat;
        ASSERT_TRUE(Zulaessig(m, *exakt.blockung));
        if (!exakt.bewiesen)
            continue;
        ++verglichen;
        const Suchergebnis e = blocken(m);
        EXPECT_EQ(e.bewertung, exakt.bewertung) << "Jahrgang " << saat;
    }
    EXPECT_GE(verglichen, 10);
}

TEST(Blockungssuche, ExactOptimumOfTheKnownYearGroups) {
    const Blockungsmodell eindeutig =
        grundkurse(3, 5, {{0, 1}, {1, 2}, {0, 2}, {0, 3}, {1, 3}, {0, 4}, {2, 4}});
    EXPECT_EQ(ExaktBlocken(eindeutig, 20).bewertung, (Blockungsbewertung{0, 0, 0, 0, 3}));
    const Blockungsmodell unmoeglich = grundkurse(2, 3, {{0, 1}, {1, 2}, {1, 2}, {0, 2}, {0, 2}, {0, 1, 2}});
    EXPECT_EQ(ExaktBlocken(unmoeglich, 20).bewertung.kollisionen, 2);
}

TEST(Blockungssuche, NamesTheWishesThatForceACollision) {
    // A and B share a student; both pinned to the first rail, a third pin and a fixed student do no
    // harm.
    Blockungsmodell m = grundkurse(3, 3, {{0, 1}, {2}});
    m.gepinnt = {{0, 0}, {2, 2}, {1, 0}};
    m.fest = {{1, 2}};
    const Suchergebnis e = blocken(m);
    ASSERT_EQ(e.bewertung.kollisionen, 1);
    const Wunschwirkung w = WunschwirkungPruefen(m, {1, 10'000, 60}, e.bewertung.kollisionen);
    EXPECT_EQ(w.kollisionenOhneAlle, 0);
    ASSERT_EQ(w.hinderlich.size(), 2u);
    EXPECT_EQ(w.hinderlich[0].index, 0u);
    EXPECT_EQ(w.hinderlich[1].index, 2u);
    EXPECT_EQ(w.hinderlich[1].art, Wunschart::gepinnt);
}

TEST(Blockungssuche, CoursesKeptApartBeyondTheRailsNameTheirWish) {
    Blockungsmodell m = grundkurse(2, 3, {{0}, {1}, {2}});
    m.getrennt = {{0, 1}, {1, 2}, {0, 2}};
    EXPECT_THROW(blocken(m), GetrenntUnmoeglich);
    m.getrennt.clear();
    m.schienenGK = 0;
    EXPECT_THROW(blocken(m), std::invalid_argument);
}

// A half-year carried over from the one before: A1, A2 and B keep their rails (G1, G2, G1), the new
// course C is free. Ida joins B, which lies beside her A1: she moves to A2 rather than collide.
// Jan joins A and goes to A2 without a move; Kai and Lea bring A1 and A2 to the new C, which so
// only fits into G3. Nobody else moves, though A stays uneven.
TEST(Blockungssuche, CarriedHalfYearMovesOnlyToAvoidACollision) {
    Blockungsmodell m = grundkurse(3, 3, {{0, 1}, {0, 1}, {0}, {0, 1}, {0, 2}, {0, 2}});
    m.gruppen[0].kurse = 2; // courses 0, 1: A1, A2; 2: B; 3: C
    m.gepinnt = {{0, 0}, {1, 1}, {2, 0}};
    m.bisher = {{1, 2}, {0, -1}, {0}, {-1, 2}, {0, -1}, {1, -1}};
    const int ida = 1;
    const int jan = 3;
    for (const std::uint64_t saat : {1, 2, 3}) {
        const Suchergebnis e = blocken(m, saat);
        ASSERT_TRUE(Zulaessig(m, e.blockung));
        EXPECT_EQ(e.bewertung.kollisionen, 0) << "Saat " << saat;
        EXPECT_EQ(e.bewertung.wechsel, 1) << "Saat " << saat;
        EXPECT_EQ(e.blockung.kurs[ida][0], 1);
        EXPECT_EQ(e.blockung.kurs[jan][0], 1);
        EXPECT_EQ(e.blockung.schiene[3], 2) << "C beside A1 and A2";
        EXPECT_EQ(e.bewertung, ExaktBlocken(m, 20).bewertung);
    }
}
