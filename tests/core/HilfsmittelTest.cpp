/*
 * Tests for the small text helpers of Hilfsmittel, for a scrambler that must restore any text it
 * scrambled, and for the generator of random 17-character IDs.
 */
#include "core/Hilfsmittel.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace Hilfsmittel;

TEST(Hilfsmittel, SmallTextHelpers) {
    EXPECT_EQ(BoolToStr(true), u"1"_s);
    EXPECT_EQ(BoolToStr(false), u"0"_s);
    EXPECT_EQ(KommaVorneKommaHinten(u""_s), u","_s);
    EXPECT_EQ(KommaVorneKommaHinten(u"D"_s), u",D,"_s);
    EXPECT_EQ(KommaVorneKommaHinten(u" A , B "_s), u",A,B,"_s);
    EXPECT_EQ(NoSpace(u"E 5 "_s), u"E5"_s);
    // Only spaces are removed; a tab stays.
    EXPECT_EQ(NoSpace(u"E\t5"_s), u"E\t5"_s);
    // The leading whole number is taken after blanks, reading stops at '.', and text without
    // digits gives 0.
    EXPECT_EQ(ZahlWert(u" -12.7x"_s), -12);
    EXPECT_EQ(ZahlWert(u"x"_s), 0);
}

TEST(Hilfsmittel, ScramblerShiftsByPositionAndRestores) {
    EXPECT_EQ(Chiffre(u""_s), QString());
    EXPECT_EQ(DeChiffre(u""_s), QString());
    // The shift grows with the position: the first 'A' moves 3 to 'D', the second moves 4 to 'E'.
    EXPECT_EQ(Chiffre(u"AA"_s), u"DE"_s);
    for (const QString& s :
         {u"Müßig"_s, u"beratung@schule.de"_s, u"José Ñandú 😀"_s, QString(300, QChar(0xD7F0))})
        EXPECT_EQ(DeChiffre(Chiffre(s)), s);
}

TEST(Hilfsmittel, UnscramblingCorruptDataGivesReplacementCharacter) {
    // A character that no scrambling could have produced comes back as U+FFFD.
    EXPECT_EQ(DeChiffre(QString(QChar(1))), QString(QChar(0xFFFD)));
}

TEST(Hilfsmittel, NeueIDHas17AlphabetCharacters) {
    QSet<QString> gesehen;
    for (int i = 0; i < 200; ++i) {
        const QString id = NeueID();
        ASSERT_EQ(id.size(), 17);
        for (QChar c : id)
            EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'));
        gesehen.insert(id);
    }
    // All 200 IDs must be distinct.
    EXPECT_EQ(gesehen.size(), 200);
}
