#include "core/BinaryStream.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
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

TEST(BinaryStream, ListFormsAndImpossibleCounts) {
    EXPECT_EQ(BinaryReader(QByteArray("\xFF\xFF", 2)).readHighestIndex("x"), 0);
    EXPECT_EQ(BinaryReader(QByteArray("\x00\x00z", 3)).readHighestIndex("x"), 1);
    EXPECT_THROW(BinaryReader(QByteArray("\xFF\xFE", 2)).readHighestIndex("x"), Lesefehler);
    EXPECT_THROW(BinaryReader(QByteArray("\xFF\xFF", 2)).readCount("x"), Lesefehler);
    // A count larger than the bytes left could ever hold is refused before anything is allocated.
    EXPECT_THROW(BinaryReader(QByteArray("\x7F\xFF", 2)).readCount("x"), Lesefehler);
}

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
        EXPECT_TRUE(e.meldung().contains(u"Byte 101"_s));
    }
}

TEST(BinaryStream, OverlongValuesAreRefusedOnWriting) {
    EXPECT_THROW(geschrieben([](BinaryWriter& o) { o.writePString(QString(256, u'x')); }), Schreibfehler);
    EXPECT_THROW(geschrieben([](BinaryWriter& o) { o.writeLongText(QString(32768, u'x')); }), Schreibfehler);
    EXPECT_THROW(geschrieben([](BinaryWriter& o) { o.writeInt16(40000); }), Schreibfehler);
    EXPECT_THROW(geschrieben([](BinaryWriter& o) { o.writeInt8(200); }), Schreibfehler);
    EXPECT_NO_THROW(geschrieben([](BinaryWriter& o) { o.writePString(QString(255, u'x')); }));
}
