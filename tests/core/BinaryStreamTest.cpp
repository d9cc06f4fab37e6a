/*
 * Tests for the binary reader and writer. Numbers are written big-endian. A short text is one
 * length byte followed by its UTF-8 bytes. Counts and highest indices are checked against the
 * limits of a Listenart. Each refusal while reading is a Lesefehler carrying a German sentence
 * with a byte offset, and the writer throws Schreibfehler for values that do not fit.
 */
#include "core/BinaryStream.h"

#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// Runs the given writes against a writer on an in-memory QBuffer and returns the bytes it
// collected.
QByteArray geschrieben(const std::function<void(BinaryWriter&)>& schreibe) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    schreibe(out);
    return bytes;
}
} // namespace

TEST(BinaryStream, PrimitivesAreBigEndian) {
    const QByteArray b = geschrieben([](BinaryWriter& out) {
        out.writeInt16(12);
        out.writeInt16(-1);
        out.writeBoolean(true);
        out.writeInt8(-2);
        out.writePString(u"ä"_s);
    });
    // 12 is 00 0C, -1 is FF FF, true is 01, -2 is FE, and "ä" is length 02 followed by the two
    // UTF-8 bytes C3 A4, so nine bytes in all.
    EXPECT_EQ(b, QByteArray("\x00\x0C\xFF\xFF\x01\xFE\x02\xC3\xA4", 9));
    BinaryReader in(b);
    EXPECT_EQ(in.readInt16(), 12);
    EXPECT_EQ(in.readInt16(), -1);
    EXPECT_TRUE(in.readBoolean());
    EXPECT_EQ(in.readInt8(), -2);
    EXPECT_EQ(in.readPString(), u"ä"_s);
    EXPECT_TRUE(in.atEnd());
}

TEST(BinaryStream, AnyNonZeroByteIsTrue) {
    BinaryReader in(QByteArray("\x07\x00", 2));
    EXPECT_TRUE(in.readBoolean());
    EXPECT_FALSE(in.readBoolean());
}

namespace {
// 3000 is the largest count allowed, as the refusal of 5.000 Kurse below shows; the two texts are
// the singular and plural used in the sentences.
constexpr Listenart Kurse{u"Kurs", u"Kurse", 1, 3000};
} // namespace

TEST(BinaryStream, ListFormsAndImpossibleCounts) {
    // The highest index is the count minus one: -1 (FF FF) gives 0 elements, 0 gives 1, and the
    // trailing 'z' is never read. -2 is refused, and so is a count of -1.
    EXPECT_EQ(BinaryReader(QByteArray("\xFF\xFF", 2)).readHighestIndex(Kurse), 0);
    EXPECT_EQ(BinaryReader(QByteArray("\x00\x00z", 3)).readHighestIndex(Kurse), 1);
    EXPECT_THROW(BinaryReader(QByteArray("\xFF\xFE", 2)).readHighestIndex(Kurse), Lesefehler);
    EXPECT_THROW(BinaryReader(QByteArray("\xFF\xFF", 2)).readCount(Kurse), Lesefehler);
    // A count larger than the bytes left could ever hold is refused before anything is allocated.
    EXPECT_THROW(BinaryReader(QByteArray("\x7F\xFF", 2)).readCount(Kurse), Lesefehler);
}

// Every refusal is one German sentence with the byte offset, numbers written the German way.
TEST(BinaryStream, RefusalsAreGermanSentences) {
    // The reader starts at offset 47, so every offset in a message counts from there; if nothing
    // is thrown, the marker "(angenommen)" comes back instead.
    const auto meldung = [](const QByteArray& bytes, const std::function<void(BinaryReader&)>& lesen) {
        BinaryReader in(bytes, 47);
        try {
            lesen(in);
        } catch (const Lesefehler& e) {
            return e.meldung();
        }
        return u"(angenommen)"_s;
    };
    const auto anzahl = [](BinaryReader& in) { in.readCount(Kurse); };
    // 0x0A01 is 2561, which stays under the limit, but after the two count bytes the reader is at
    // 49 and nothing is left; the number is written as 2.561.
    EXPECT_EQ(meldung(QByteArray("\x0A\x01", 2), anzahl),
              u"Die Datei endet bei Byte 49, erwartet wurden noch 2.561 Kurse."_s);
    EXPECT_EQ(meldung(QByteArray("\x00\x01", 2), anzahl),
              u"Die Datei endet bei Byte 49, erwartet wurden noch 1 Kurs."_s);
    // 0x1388 is 5000; a count that is too large names offset 47, where the count begins, not where
    // it ends.
    EXPECT_EQ(meldung(QByteArray("\x13\x88", 2), anzahl),
              u"Bei Byte 47 stehen 5.000 Kurse, erlaubt sind höchstens 3.000."_s);
    EXPECT_EQ(meldung(QByteArray("\xFF\xFB", 2), anzahl),
              u"Bei Byte 47 ist die Anzahl der Kurse negativ (-5)."_s);
    EXPECT_EQ(meldung(QByteArray("\xFF\xFB", 2), [](BinaryReader& in) { in.readHighestIndex(Kurse); }),
              u"Bei Byte 47 ist der höchste Index der Kurse kleiner als -1 (-5)."_s);
    EXPECT_EQ(meldung(QByteArray("\x00", 1), [](BinaryReader& in) { in.readInt16(); }),
              u"Die Datei endet bei Byte 48, erwartet wurde noch eine Zahl."_s);
    // The length says 5 but only "ab" follows, so the file ends at 47 + 2 + 2 = 51.
    EXPECT_EQ(meldung(QByteArray("\x00\x05"
                                 "ab",
                                 4),
                      [](BinaryReader& in) { in.readLongText(u"eine Formel"); }),
              u"Die Datei endet bei Byte 51, erwartet wurde noch eine Formel von 5 Byte."_s);
    // "(((x)))" nests three deep, one more than the 2 allowed; the sentence names offset 47, where
    // the text begins.
    EXPECT_EQ(meldung(QByteArray("\x00\x07(((x)))", 9),
                      [](BinaryReader& in) { in.readRegeltext(u"eine Formel", 2); }),
              u"Bei Byte 47 beginnt eine Formel, deren Klammern mehr als 2 Ebenen tief geschachtelt sind."_s);
    // Depth 1 is enough for "(x)]", and the unmatched ']' is not refused.
    EXPECT_EQ(
        meldung(QByteArray("\x00\x04(x)]", 6), [](BinaryReader& in) { in.readRegeltext(u"eine Formel", 1); }),
        u"(angenommen)"_s);
}

TEST(BinaryStream, AFileOfTwoCanBeNamed) {
    Lesefehler e(47, u"Die Datei endet bei Byte 49, erwartet wurde noch eine Zahl."_s);
    e.DateiNennen(u"Die Wahldatei „a.vkw“"_s);
    EXPECT_EQ(e.meldung(), u"Die Wahldatei „a.vkw“ kann nicht gelesen werden: Die Datei endet bei Byte 49, "
                           u"erwartet wurde noch eine Zahl."_s);
}

// The length byte sits at 100 and the text would start at 101; offset() reports 101, while the
// message names 103, where the two bytes that are there run out.
TEST(BinaryStream, ShortReadsNameTheOffset) {
    BinaryReader in(QByteArray("\x05"
                               "ab",
                               3),
                    100);
    try {
        in.readPString();
        FAIL();
    } catch (const Lesefehler& e) {
        EXPECT_EQ(e.offset(), 101);
        EXPECT_TRUE(e.meldung().contains(u"Byte 103"_s));
    }
}

TEST(BinaryStream, OverlongValuesAreRefusedOnWriting) {
    // 255 is the most a one-byte length can hold, so 256 is refused; 32768 bytes overflow a signed
    // 16-bit length; 40000 and 200 exceed int16 and int8.
    EXPECT_THROW(geschrieben([](BinaryWriter& o) { o.writePString(QString(256, u'x')); }), Schreibfehler);
    EXPECT_THROW(geschrieben([](BinaryWriter& o) { o.writeLongText(QString(32768, u'x')); }), Schreibfehler);
    EXPECT_THROW(geschrieben([](BinaryWriter& o) { o.writeInt16(40000); }), Schreibfehler);
    EXPECT_THROW(geschrieben([](BinaryWriter& o) { o.writeInt8(200); }), Schreibfehler);
    EXPECT_NO_THROW(geschrieben([](BinaryWriter& o) { o.writePString(QString(255, u'x')); }));
}
