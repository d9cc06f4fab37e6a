#include "core/Dateipfad.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Whatever bytes a name holds come back unchanged, and what is shown tells the names apart.
TEST(Dateipfad, JedeBytefolgeKommtUnveraendertZurueck) {
    struct Fall {
        QByteArray bytes;
        QString angezeigt;
    };
    const Fall faelle[] = {
        {"VORKAlite Becker,Anna.vkw", u"VORKAlite Becker,Anna.vkw"_s},
        {"B\xC3\xA4"
         "cker.vkw",
         u"Bäcker.vkw"_s},
        {"B\xE4"
         "cker.vkw",
         u"B\\xE4cker.vkw"_s},                 // Latin-1
        {"\xF0\x9F\x98\x80\xE4", u"😀\\xE4"_s}, // a pair, then a raw byte
        {"\xC0\xAF"
         "etc",
         u"\\xC0\\xAFetc"_s},                        // overlong '/'
        {"\xED\xA0\x80", u"\\xED\\xA0\\x80"_s},      // an encoded surrogate
        {"ab\xE2\x82", u"ab\\xE2\\x82"_s},           // cut short at the end
        {"\x1B[31mrot\x07", u"\\x1B[31mrot\\x07"_s}, // valid, but a terminal command
        {"a\xC2\x9B"
         "b",
         u"a\\x9Bb"_s}, // a C1 control character
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bytes.toHex().toStdString());
        const QString pfad = DateipfadAusBytes(f.bytes);
        EXPECT_EQ(DateipfadBytes(pfad), f.bytes);
        EXPECT_EQ(Anzeigbar(pfad), f.angezeigt);
    }
    // Line breaks and tabs of a message stay what they are.
    EXPECT_EQ(Anzeigbar(u"eins\n\tzwei"_s), u"eins\n\tzwei"_s);
}
