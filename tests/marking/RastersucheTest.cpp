#include "marking/Rastersuche.h"
#include "rules/MarkElement.h"
#include "support/KatalogFixture.h"
#include "support/LochmusterFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using lochfixture::muster;

namespace {

class RastersucheTest : public ::testing::Test {
protected:
    std::unique_ptr<APODatei> katalog = fixture::katalog();
    const APOGost& apo = *katalog->APOZeigen(0);
};

// A grid given its own pattern p, judged against the trial w.
struct Fall {
    const char* was;
    QString raster;
    std::vector<std::string> p;
    std::vector<std::string> w;
    bool markierbar, direkt, erfuellt, erledigt, nichtErfuellbar;
};

TEST_F(RastersucheTest, GridAgainstTrial) {
    const std::vector<std::string> vierUndVier = {"111100", "001111", "110000"};
    const Fall faelle[] = {
        {"two subjects with at least four courses, one row short",
         u"(2,4>{1-6,?,?,?})"_s,
         vierUndVier,
         {"111100", "001110", "000000"},
         true,
         true,
         false,
         false,
         false},
        {"two subjects with at least four courses, met", u"(2,4>{1-6,?,?,?})"_s, vierUndVier, vierUndVier,
         true, true, true, true, false},
        {"two subjects asked, one has enough courses",
         u"(2,4>{1-6,?,?,?})"_s,
         {"111100", "000000"},
         {"111100", "000000"},
         false,
         false,
         false,
         false,
         true},
        {"one subject with exactly two, met in a larger row",
         u"(1,2={3-6,?,?,?})"_s,
         {"001111", "001100"},
         {"001100", "000000"},
         true,
         false,
         true,
         false,
         false},
        {"one subject with exactly two, a row of exactly two full",
         u"(1,2={3-6,?,?,?})"_s,
         {"001111", "001100"},
         {"001110", "001100"},
         true,
         false,
         true,
         true,
         false},
        {"one subject with exactly two, the only row overfull",
         u"(1,2={3-6,?,?,?})"_s,
         {"001111"},
         {"001110"},
         true,
         false,
         false,
         false,
         true},
        {"exactly three courses, two chosen",
         u"(0,3={1-6,?,?,?})"_s,
         {"111000"},
         {"110000"},
         true,
         true,
         false,
         false,
         false},
        {"exactly three courses, all chosen",
         u"(0,3={1-6,?,?,?})"_s,
         {"111000"},
         {"111000"},
         true,
         true,
         true,
         true,
         false},
        {"exactly three courses, too few exist",
         u"(0,3={1-6,?,?,?})"_s,
         {"110000"},
         {"000000"},
         false,
         false,
         false,
         false,
         true},
        {"at most two courses, one chosen",
         u"(0,2<{1-6,?,?,?})"_s,
         {"111000"},
         {"100000"},
         true,
         false,
         true,
         false,
         false},
        {"at most two courses, three chosen",
         u"(0,2<{1-6,?,?,?})"_s,
         {"111000"},
         {"111000"},
         true,
         false,
         false,
         false,
         true},
        {"at most five courses of three",
         u"(0,5<{1-6,?,?,?})"_s,
         {"111000"},
         {"000000"},
         true,
         false,
         true,
         true,
         false},
        {"at least two courses",
         u"(0,2>{1-6,?,?,?})"_s,
         {"111000"},
         {"110000"},
         true,
         false,
         true,
         true,
         false},
        {"no comparison character: never met",
         u"(1,5{2,?,?,?})"_s,
         {"110000"},
         {"110000"},
         true,
         false,
         false,
         false,
         false},
    };
    for (const Fall& f : faelle) {
        const MarkElement e(apo, 7, f.raster);
        const Rastersuche g(*e.ZeigeRaster(0), muster(f.p));
        const Lochmuster w = muster(f.w);
        EXPECT_EQ(g.Markierbar(), f.markierbar) << f.was;
        EXPECT_EQ(g.MarkierungDirektMoeglich(), f.direkt) << f.was;
        EXPECT_EQ(g.BedingungErfuellt(w), f.erfuellt) << f.was;
        EXPECT_EQ(g.Erledigt(w), f.erledigt) << f.was;
        EXPECT_EQ(g.BedingungNichtErfuellbar(w), f.nichtErfuellbar) << f.was;
    }
}

TEST_F(RastersucheTest, APatternWithoutEnoughCoursesLeavesNothingToMark) {
    const MarkElement e(apo, 7, u"(1,4>{1-6,?,?,?})"_s);
    const Rastersuche kurz(*e.ZeigeRaster(0), muster({"110000"}));
    EXPECT_FALSE(kurz.Markierbar());
    EXPECT_EQ(kurz.Muster().KursAnzahl(), 0);
    const Rastersuche g(*e.ZeigeRaster(0), muster({"110000", "111100"}));
    EXPECT_TRUE(g.Markierbar());
    EXPECT_EQ(g.Muster().KursAnzahl(), 4);

    Lochmuster w(1, 6);
    g.MarkiereDirekt(w);
    EXPECT_EQ(w.KurszahlZeile(1), 4);
    EXPECT_TRUE(g.LiefereDebugString().endsWith(g.Muster().MusterAusgeben()));
}

} // namespace
