/*
 * Tests Pruefe, which evaluates a condition text for a student. It also tests ErmittleMenge and
 * ErmittleZahl, which evaluate a set or number expression from the front of a string and leave the
 * rest. The table runs against the fixture student described below. Further cases cover evaluation
 * stopping early, float arithmetic and rounding, fixed outcomes for malformed text, the nesting
 * bound MaxSchachtelung and Ganzzahl's saturation.
 */
#include "rules/Auswertung.h"
#include "rules/Konfigurationsfehler.h"
#include "support/RegelFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class PruefeTest : public ::testing::Test {
protected:
    std::unique_ptr<APODatei> katalog = regel::katalog();
    std::unique_ptr<Schueler> schueler = regel::schueler(*katalog);
};

// One condition text and its expected outcome for Pruefe.
struct Fall {
    const char16_t* bedingung;
    bool erwartet;
};

// The fixture student: twelve subjects in the introductory phase (D, E, M, PH written), ten of
// them through to the end with E and M as advanced courses, CH and VM in the introductory phase
// only; English from year 5 to 10 and Latin from year 7 to 9 in lower secondary school.
const Fall bedingungen[] = {
    {u"", true},
    {u"nicht()", false},
    {u"mark0 egal", true},
    {u"mark+", true},
    {u"mark-", false},
    {u"{1,?,?,?}<{1-2,?,?,?}", true},
    {u"{3,?,?,?}={1,?,?,?}", false},
    {u"{1,?,?,?}>{3-6,?,?,?}", true},
    {u"{1,?,?,?}#{1,?,?,?}", false},
    {u"{1,?,?,?}", false},
    {u"[{1,?,?,?}]=12", true},
    {u"[{3-6,?,?,?}]=10", true},
    {u"[{1,?,?,?}-{1,?,[5],?}]=8", true},
    {u"[{1,?,?,?}*{3,?,?,?}]=10", true},
    {u"[({1,?,?,?}+{2,?,?,?})*{3,?,?,?}]=10", true},
    // "*" binds tighter: {3} + ({1} * {7}), not ({3} + {1}) * {7}.
    {u"[{3,?,?,?}+{1,?,?,?}*{7,?,?,?}]=10", true},
    {u"[{7,?,?,?}]=0", true},
    // An empty half-year range selects by subject entries alone.
    {u"[{5-2,?,?,?}]=12", true},
    {u"[{?,?,[1],?}]=1", true},
    {u"[{?,?,[1][2],?}]=2", true},
    {u"[{0,?,?,?}]=2", true},
    {u"[{0,?,[5,10],?}]=1", true},
    {u"[{3-6,?,[1,*5],?}]=0", true},
    {u"[{3-6,?,[0,*5],?}]=7", true},
    {u"[{1,10,?,?}]=1", true},
    {u"[{1,?,?,-100}]=12", true},
    {u"[{1,?,?,1:15}]=0", true},
    {u"2+3*4=14", true},
    {u"10-2-3=5", true},
    {u"7/2=4", true},
    {u"7\\2=3", true},
    {u"(1+2)*3=9", true},
    {u"[{1,?,?,?}]*2=24", true},
    {u"1<1", false},
    {u"1<2", true},
    {u"3>2", true},
    {u"5#3", false},
    {u"3.5=3", false},
    {u"1/0=0", true},
    {u"5\\0<1", true},
    {u"3+punkte=6", true},
    {u"punkte=0", true},
    {u"abipunkteS=0", false},
    {u"wenn({1,?,?,?}<{1,?,?,?})dann({1,?,?,?}<{})", false},
    {u"wenn({1,?,?,?}<{1,?,?,?})XXXX({1,?,?,?}<{})", false},
    {u"wenn(1>2)dann(1>2)", true},
    {u"WENN(2>1)DANN(3>2)", true},
    {u"oder(1>2;2>1;{1,?,?,?}<{})", true},
    {u"oder(1>2;2>3)", false},
    {u"und(1>2;2>1)", false},
    {u"und(2>1;3>2;[{1,?,?,?}]>11)", true},
    {u"nicht(1>2)", true},
    {u"nicht(und(2>1;oder(1>2;[{?,?,[3],?}]=1)))", false},
    {u"9999999999*9999999999>0", true},
};

// Example: "[{1,?,?,?}-{1,?,[5],?}]=8" holds because twelve subjects minus the four carrying mark
// 5 leaves the eight printed in the set test below. "/" rounds halves away from zero (7/2 gives
// 4), and a division by zero gives 0.
TEST_F(PruefeTest, BedingungenFuerDenBeispielschueler) {
    for (const Fall& f : bedingungen) {
        const QString text = QString::fromUtf16(f.bedingung);
        EXPECT_EQ(Pruefe(*schueler, text), f.erwartet) << text.toStdString();
    }
}

// Sport ending in Q2.1: a grid over several half-years holds the subjects with a course in each
// of them, the last one included.
TEST_F(PruefeTest, EinFachBisQ21FehltInDenRasternBisQ22) {
    // Switching SP off in half-year 6 removes it from every grid that includes half-year 6. Grids
    // ending at half-year 5 still count ten subjects, and their difference from the 3-6 grid is SP
    // alone.
    schueler->Laufbahn.FindeFachdaten(u"SP"_s)->KursAus(6);
    const Fall bisQ21[] = {
        {u"[{3-6,?,?,?}]=9", true},
        {u"[{3-5,?,?,?}]=10", true},
        {u"[{5-6,?,?,?}]=9", true},
        {u"[{6,?,?,?}]=9", true},
        {u"[{5,?,?,?}]=10", true},
        {u"[{1-6,?,?,?}]=9", true},
        {u"[{1-6,?,?,?}*{3-5,?,?,?}]=9", true},
        {u"[{3-5,?,?,?}-{3-6,?,?,?}]=1", true},
    };
    for (const Fall& f : bisQ21) {
        const QString text = QString::fromUtf16(f.bedingung);
        EXPECT_EQ(Pruefe(*schueler, text), f.erwartet) << text.toStdString();
    }
    QString s = u"{3-6,?,?,?}"_s;
    EXPECT_EQ(ErmittleMenge(*schueler, s).Ausgeben(), u",D,E,KU,GE,SW,KR,M,PH,BI,"_s);
}

TEST_F(PruefeTest, OderUndBrechenNachDemEntscheidendenGliedAb) {
    // The third item names a subject group that does not exist: evaluating it would throw.
    EXPECT_TRUE(Pruefe(*schueler, u"oder(2>1;[{1,99,?,?}]>0)"_s));
    // "und" stops at the first false item, and "wenn" with a false condition skips its "dann"
    // part.
    EXPECT_FALSE(Pruefe(*schueler, u"und(1>2;[{1,99,?,?}]>0)"_s));
    EXPECT_TRUE(Pruefe(*schueler, u"wenn(1>2)dann([{1,99,?,?}]>0)"_s));
    // Here the first item is false, so the second is evaluated and throws.
    EXPECT_THROW(Pruefe(*schueler, u"oder(1>2;[{1,99,?,?}]>0)"_s), Konfigurationsfehler);
}

TEST_F(PruefeTest, MengenausdrueckeLassenDenRestStehen) {
    // The set stops before the comparison sign or the closing bracket, which is left for the
    // caller.
    QString s = u"{1-6,?,?,?}<{1,?,?,?}"_s;
    const Menge m = ErmittleMenge(*schueler, s);
    EXPECT_EQ(m.Ausgeben(), u",D,E,KU,GE,SW,KR,M,PH,BI,SP,"_s);
    EXPECT_EQ(s, u"<{1,?,?,?}"_s);

    s = u"{1,?,?,?}-{1,?,[5],?})"_s;
    EXPECT_EQ(ErmittleMenge(*schueler, s).Ausgeben(), u",KU,GE,SW,KR,CH,BI,SP,VM,"_s);
    EXPECT_EQ(s, u")"_s);
}

TEST_F(PruefeTest, ZahlausdrueckeInEinfacherGenauigkeit) {
    struct Zahl {
        QString text;
        float wert;
        QString rest;
    };
    // A number stops at the first character that is not part of an expression. "=5" reads nothing
    // and gives 0. "\\" divides exactly (7\\2 is 3.5), while "/" rounds.
    const Zahl faelle[] = {
        {u"2+3*4"_s, 14.0f, {}},
        {u"10-2-3"_s, 5.0f, {}},
        {u"7/2"_s, 4.0f, {}},
        {u"-7/2"_s, -4.0f, {}},
        {u"7\\2"_s, 3.5f, {}},
        {u"1\\3"_s, 1.0f / 3.0f, {}},
        {u"5/2"_s, 3.0f, {}},
        {u"3<4"_s, 3.0f, u"<4"_s},
        {u"=5"_s, 0.0f, u"=5"_s},
        {u"(1+2)*3"_s, 9.0f, {}},
        {u"[{1,?,?,?}]*2"_s, 24.0f, {}},
        {u"4/0+1"_s, 1.0f, {}},
        {u"abipunkteM+2"_s, 0.0f, u"M+2"_s},
    };
    for (const Zahl& z : faelle) {
        QString s = z.text;
        EXPECT_FLOAT_EQ(ErmittleZahl(*schueler, s), z.wert) << z.text.toStdString();
        EXPECT_EQ(s, z.rest) << z.text.toStdString();
    }
}

TEST_F(PruefeTest, MissgebildeteTexteEndenMitFestemErgebnis) {
    enum class Ergebnis { Erfuellt, NichtErfuellt, Konfigurationsfehler };
    // Ten thousand opening brackets reach far deeper than the nesting bound tested at the end.
    const QString tief(10000, u'(');
    // What an unfinished item leaves behind counts as an empty condition, which is met; a grid
    // whose subject field is no group number names a missing group, a configuration error.
    const std::pair<QString, Ergebnis> faelle[] = {
        {u"("_s, Ergebnis::NichtErfuellt},
        {u")"_s, Ergebnis::NichtErfuellt},
        {u"oder;;"_s, Ergebnis::Erfuellt},
        {u"und;x;y"_s, Ergebnis::Erfuellt},
        {u"oder(1>2;"_s, Ergebnis::Erfuellt},
        {u"wenn("_s, Ergebnis::Erfuellt},
        {u"wenn(2>1)da"_s, Ergebnis::Erfuellt},
        {u"nicht"_s, Ergebnis::NichtErfuellt},
        {u"{"_s, Ergebnis::NichtErfuellt},
        {u"{1,?,[1,?"_s, Ergebnis::NichtErfuellt},
        {u"{1,?,[,?}<{"_s, Ergebnis::NichtErfuellt},
        {u"[[[[["_s, Ergebnis::Konfigurationsfehler},
        {u"***"_s, Ergebnis::NichtErfuellt},
        {u"1//0<"_s, Ergebnis::NichtErfuellt},
        {u"sprung(#"_s, Ergebnis::NichtErfuellt},
        {u"((((1<2"_s, Ergebnis::NichtErfuellt},
        {tief, Ergebnis::NichtErfuellt},
        {tief + u"1<2"_s, Ergebnis::NichtErfuellt},
        {u"["_s + tief + u"]=0"_s, Ergebnis::NichtErfuellt},
        {u"oder("_s + tief + u")"_s, Ergebnis::NichtErfuellt},
    };
    // Turns the exception into a third outcome, so each case reports its result instead of ending
    // the loop.
    const auto pruefen = [&](const QString& f) {
        try {
            return Pruefe(*schueler, f) ? Ergebnis::Erfuellt : Ergebnis::NichtErfuellt;
        } catch (const Konfigurationsfehler&) {
            return Ergebnis::Konfigurationsfehler;
        }
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(pruefen(text), erwartet) << text.left(40).toStdString();
}

TEST_F(PruefeTest, ZuTiefeKlammernGeltenAlsNichtErfuellt) {
    // Five levels beyond the bound, so the cut-off is reached however MaxSchachtelung is set.
    const int tiefe = MaxSchachtelung + 5;
    QString bedingung;
    for (int i = 0; i < tiefe; ++i)
        bedingung += u"nicht("_s;
    bedingung += u"1<2"_s + QString(tiefe, u')');
    // Within the bound the negations cancel; beyond it the innermost condition counts as not met.
    QString flach = u"nicht(nicht(1<2))"_s;
    EXPECT_TRUE(Pruefe(*schueler, flach));
    EXPECT_FALSE(Pruefe(*schueler, bedingung));

    // A number nested beyond the bound gives 0, while ten levels still give 5.
    QString zahl = QString(tiefe, u'(') + u"5"_s + QString(tiefe, u')');
    EXPECT_FLOAT_EQ(ErmittleZahl(*schueler, zahl), 0.0f);
    QString nah = QString(10, u'(') + u"5"_s + QString(10, u')');
    EXPECT_FLOAT_EQ(ErmittleZahl(*schueler, nah), 5.0f);
}

TEST(Ganzzahl, SchneidetAbUndSaettigt) {
    // Ganzzahl truncates toward zero and saturates at plus or minus the largest int; the negative
    // limit is -max, not min. NaN gives 0.
    EXPECT_EQ(Ganzzahl(3.9f), 3);
    EXPECT_EQ(Ganzzahl(-3.9f), -3);
    EXPECT_EQ(Ganzzahl(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Ganzzahl(-1e20f), -std::numeric_limits<int>::max());
    EXPECT_EQ(Ganzzahl(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Auswertung, SchuelerOhneAPOVersionIstEinKonfigurationsfehler) {
    auto katalog = regel::katalog();
    // The catalogue has no version 42 for this student, so Pruefe throws before evaluating
    // anything.
    Schueler fremd(*katalog, 42);
    EXPECT_THROW(Pruefe(fremd, u"1<2"_s), Konfigurationsfehler);
}

} // namespace
