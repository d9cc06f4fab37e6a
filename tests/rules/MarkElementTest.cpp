/*
 * Tests how MarkElement decodes marking texts into MarkRaster entries. It also tests Markierung's
 * rules and reading an empty MarkListe from a binary stream. Each bracketed group
 * "(subjects,courses comparison grid)" becomes one raster in text order and carries the element's
 * mark id. A "wenn(...)dann(...)" text keeps its condition apart from the rasters of its "dann"
 * part.
 */
#include "rules/MarkElement.h"
#include "core/BinaryStream.h"
#include "regulation/MarkListe.h"
#include "regulation/Markierung.h"
#include "support/KatalogFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

class MarkElementTest : public ::testing::Test {
protected:
    std::unique_ptr<APODatei> katalog = fixture::katalog();
    const APOGost& apo = *katalog->APOZeigen(0);
};

TEST_F(MarkElementTest, GridsAreDecodedInTextOrder) {
    const MarkElement e(apo, 7, u"(2,4>{1-6,?,?,?})(1,2={1,?,?,?})"_s);
    ASSERT_EQ(e.RasterMax(), 1);
    EXPECT_TRUE(e.Bedingung.isEmpty());
    const MarkRaster* a = e.ZeigeRaster(0);
    EXPECT_EQ(a->zFachZahl, 2);
    EXPECT_EQ(a->zKurszahl, 4);
    EXPECT_EQ(a->zKursVergleich, u">"_s);
    EXPECT_EQ(a->Halbjahre.Ausgeben(), u",1,2,3,4,5,6,"_s);
    EXPECT_EQ(a->MarkID, 7);
    const MarkRaster* b = e.ZeigeRaster(1);
    EXPECT_EQ(b->zFachZahl, 1);
    EXPECT_EQ(b->zKurszahl, 2);
    EXPECT_EQ(b->zKursVergleich, u"="_s);
    EXPECT_EQ(b->Halbjahre.Ausgeben(), u",1,"_s);
}

TEST_F(MarkElementTest, ConditionClause) {
    const MarkElement e(apo, 7, u"wenn({1,?,?,?}<{2,?,?,?})dann(1,1>{1,?,?,?})"_s);
    EXPECT_EQ(e.Bedingung, u"{1,?,?,?}<{2,?,?,?}"_s);
    EXPECT_EQ(e.RasterMax(), 0);
}

TEST_F(MarkElementTest, OddGridTexts) {
    // Without a comparison sign, the character after the subject count is taken as the comparison,
    // and the course count is 0.
    const MarkElement ohneVergleich(apo, 7, u"(3,5{2,?,?,?})"_s);
    EXPECT_EQ(ohneVergleich.ZeigeRaster(0)->zKursVergleich, u"5"_s);
    EXPECT_EQ(ohneVergleich.ZeigeRaster(0)->zKurszahl, 0);
    // An empty text gives no rasters, so RasterMax is -1.
    EXPECT_EQ(MarkElement(apo, 7, u""_s).RasterMax(), -1);
    // Malformed texts only have to be constructed and destroyed; nothing about their content is
    // checked.
    for (const QString& text : {u"(((("_s, u"wenn("_s, u"x"_s, u"(1,{"_s, u"wenn(a)dan"_s})
        MarkElement(apo, 7, text);
}

TEST_F(MarkElementTest, MarkingRules) {
    const Markierung* lk = apo.MarkierungZeigen(1);
    EXPECT_TRUE(lk->FachMoeglich(u"M"_s, *katalog));
    Markierung m3 = *lk;
    m3.ID = 3;
    m3.Faecher.Einfuegen(u"SP"_s);
    auto lkSport = lk->Clone();
    lkSport->Faecher.Einfuegen(u"SP"_s);
    EXPECT_FALSE(lkSport->FachMoeglich(u"SP"_s, *katalog)); // SP has no advanced course
    // The same subject list with ID 3 accepts SP, so the refusal depends on the marking's id.
    EXPECT_TRUE(m3.FachMoeglich(u"SP"_s, *katalog));
    EXPECT_FALSE(lk->Blockiert(Menge()));
    EXPECT_TRUE(lk->HalbjahrMoeglich(3));
    EXPECT_FALSE(lk->HalbjahrMoeglich(2));
}

TEST_F(MarkElementTest, EmptyMarkingListReadsBack) {
    // A list with no elements reads back with MarkElementMax -1 and mark 7.
    BinaryReader in(QByteArray("\x00\x01\x00\x07\x01L\xFF\xFF", 8));
    const MarkListe l(in);
    EXPECT_EQ(l.MarkElementMax(), -1);
    EXPECT_EQ(l.mark, 7);
}
