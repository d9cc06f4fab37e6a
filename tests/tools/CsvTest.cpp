/*
 * Tests how the "build" subcommand reads a student list from CSV next to the test catalogue and
 * writes a configuration in list mode. bauen writes the CSV into the test's temporary directory
 * and always targets a.vkl there. A test then reads the result back with KonfigurationLesen, or
 * checks that no file was written. The cases cover the same list in three encodings, errors that
 * point to line and column, files refused as a whole, and the school's own student IDs.
 */
#include "Werkzeug.h"

#include "config/Konfiguration.h"
#include "student/Schueler.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

// The two quotation marks get their Windows-1252 bytes. Every other character is cut to its low
// byte, which matches the code page only for Latin-1 characters such as the umlauts.
QByteArray alsWindows1252(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        if (c == u'„')
            bytes += '\x84';
        else if (c == u'“')
            bytes += '\x93';
        else
            bytes += static_cast<char>(c.unicode());
    }
    return bytes;
}

class CsvTest : public ::testing::Test {
protected:
    Lauf bauen(const QByteArray& csv, const QString& name = u"schueler.csv"_s) {
        const QString pfad = ordner.filePath(name);
        werkzeug::schreiben(pfad, csv);
        // The list is always built against the test catalogue, and the output always goes to a.vkl
        // in the same folder.
        return werkzeug::starten({u"build"_s, werkzeug::daten(u"katalog.toml"_s), u"--students"_s, pfad,
                                  u"-o"_s, ordner.filePath(u"a.vkl"_s)});
    }
    QTemporaryDir ordner;
};

} // namespace

TEST_F(CsvTest, UmlautsArriveInEveryEncoding) {
    // Plain UTF-8, UTF-8 with a byte order mark, and Windows-1252 must all produce the same list.
    const QByteArray utf8 = werkzeug::lesen(werkzeug::daten(u"schueler.csv"_s));
    const std::pair<const char*, QByteArray> kodierungen[] = {
        {"UTF-8", utf8},
        {"UTF-8 mit BOM", "\xEF\xBB\xBF" + utf8},
        {"Windows-1252", alsWindows1252(QString::fromUtf8(utf8))},
    };
    for (const auto& [name, bytes] : kodierungen) {
        SCOPED_TRACE(name);
        const Lauf l = bauen(bytes);
        ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
        const Konfiguration k = KonfigurationLesen(werkzeug::lesen(ordner.filePath(u"a.vkl"_s)));
        ASSERT_TRUE(k.mitListe);
        // Max() is the highest index, so 2 means three students.
        ASSERT_EQ(k.dieSchuelerliste->Max(), 2) << "the empty line is no student";
        const Schueler& a = *k.dieSchuelerliste->Zeigen(0);
        EXPECT_EQ(a.Basis.Name, u"Müller „Nina“"_s);
        EXPECT_EQ(a.Basis.Vorname, u"Anna"_s);
        EXPECT_EQ(a.Basis.APOVersion, 1);
        EXPECT_FALSE(a.Neu);
        // A row without an ID gets a generated 17-character GUID.
        EXPECT_EQ(a.GUID.size(), 17);
        ASSERT_EQ(a.Basis.Sprachen->Anzahl(), 2);
        const SprachKurs& f = *a.Basis.Sprachen->ZeigeSprache(2);
        // Both pairs of bounds of the checked language entry run from 6 to 10.
        EXPECT_EQ(std::tuple(f.Fach, f.SIVon, f.SIBis, f.Von, f.Bis), std::tuple(u"F"_s, 6, 10, 6, 10));
        const Schueler& b = *k.dieSchuelerliste->Zeigen(1);
        EXPECT_EQ(b.Basis.Name, u"Öztürk; Ünal"_s);
        EXPECT_EQ(b.Basis.APOVersion, 1) << "an empty version is the standard one";
        ASSERT_EQ(b.Basis.Sprachen->Anzahl(), 2);
        EXPECT_EQ(b.Basis.Sprachen->ZeigeSprache(2)->SIBis, 0) << "«L:7» leaves the last class open";
        const Schueler& c = *k.dieSchuelerliste->Zeigen(2);
        EXPECT_EQ(c.Basis.Name, u"Weiß"_s);
        EXPECT_EQ(c.Basis.Vorname, u"Jörg \"Jo\""_s);
        EXPECT_EQ(c.Basis.APOVersion, 2);
        EXPECT_EQ(c.Basis.Sprachen->Anzahl(), 0);
        // Generated GUIDs differ between students.
        EXPECT_NE(a.GUID, b.GUID);
    }
}

TEST_F(CsvTest, ErrorsNameLineAndColumn) {
    // The header needs the columns Name and Vorname; Familienname is not accepted in place of
    // Name.
    const Lauf ohneKopf = bauen("Familienname;Vorname\nA;B\n");
    EXPECT_EQ(ohneKopf.status, 2);
    EXPECT_TRUE(ohneKopf.fehler.contains(
        u"schueler.csv:1:1: Die Kopfzeile braucht die Spalten „Name“ und „Vorname“"_s))
        << ohneKopf.fehler.toStdString();

    const Lauf l = bauen("Name;Vorname;APOVersion;Sprachen\n"
                         "Abel;;3;E:5-10\n"
                         "Berg;Ida;x;E:5-10 Q:6-10 F6\n");
    EXPECT_EQ(l.status, 2);
    const QString d = ordner.filePath(u"schueler.csv"_s);
    for (const QString& e : QStringList{d + u":2:6: Der Vorname fehlt."_s,
                                        d + u":2:7: Die APO-Version 3 gibt es im Katalog nicht."_s,
                                        d + u":3:10: „x“ ist keine APO-Versionsnummer."_s,
                                        d + u":3:19: Das Fach „Q“ gibt es im Fachkatalog nicht."_s,
                                        d + u":3:26: „F6“ ist keine Sprachangabe"_s})
        EXPECT_TRUE(l.fehler.contains(e)) << e.toStdString() << "\n" << l.fehler.toStdString();
    // A file with errors produces no output file.
    EXPECT_FALSE(QFile::exists(ordner.filePath(u"a.vkl"_s)));
}

// The encoding is decided for the whole file: what does not fit is refused with its line instead
// of turning «Müller» into «MÃ¼ller», an empty file is no student list, and a name never holds a
// control character.
TEST_F(CsvTest, UnclearFilesAndControlCharactersAreRefused) {
    const QString utf16Text = u"Name;Vorname\nA;B\n"_s;
    // Raw UTF-16 code units in the machine's byte order, without a byte order mark.
    const QByteArray utf16(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    // Every case must fail with status 2, and standard error must begin with the path, line and
    // column given.
    const std::pair<QByteArray, QString> faelle[] = {
        {"", u"1:1: Die Datei ist leer"_s},
        {"Name;Vorname\r\n", u"1:1: Die Datei enthält nur die Kopfzeile"_s},
        {"Name;Vorname\nM\xC3\xBCller;Anna\nWei\xDF;Tom\n",
         u"3:1: Die Zeile ist nicht in UTF-8 gespeichert"_s},
        {"\xFF\xFE" + utf16, u"1:1: Die Datei ist in UTF-16 gespeichert"_s},
        {utf16, u"1:1: Die Datei ist in UTF-16 gespeichert"_s},
        {"Name;Vorname\nA\x1B[2J;B\n", u"2:2: Der Nachname enthält ein Steuerzeichen"_s},
        {"Name;Vorname\n\"A\nB\";C\n", u"2:3: Der Nachname enthält ein Steuerzeichen"_s},
        {QByteArray("Name;Vorname\nA;B\0C\n", 19), u"2:4: Der Vorname enthält ein Steuerzeichen"_s},
    };
    const QString d = ordner.filePath(u"schueler.csv"_s);
    for (const auto& [csv, meldung] : faelle) {
        const Lauf l = bauen(csv);
        EXPECT_EQ(l.status, 2) << csv.toStdString();
        EXPECT_TRUE(l.fehler.startsWith(d + u":"_s + meldung)) << l.fehler.toStdString();
    }
}

// The school's own ID stays the student's identifier, so that what comes back from the choice
// files finds its student in the administration software; one ID for two students is refused.
TEST_F(CsvTest, TheSchoolsIdIsKept) {
    // The ID column is also recognised under the header Schüler-ID, and the extra date column is
    // accepted.
    const Lauf l =
        bauen("Nachname;Vorname;Schüler-ID;Geburtsdatum\nAbel;Ida;S-1042;01.02.2009\nBerg;Tom;;\n");
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const Konfiguration k = KonfigurationLesen(werkzeug::lesen(ordner.filePath(u"a.vkl"_s)));
    EXPECT_EQ(k.dieSchuelerliste->Zeigen(0)->GUID, u"S-1042"_s);
    EXPECT_EQ(k.dieSchuelerliste->Zeigen(1)->GUID.size(), 17) << "without an ID a fresh one";

    const Lauf doppelt = bauen("Name;Vorname;ID\nAbel;Ida;7\nBerg;Tom;7\n");
    EXPECT_EQ(doppelt.status, 2);
    EXPECT_TRUE(
        doppelt.fehler.contains(u":3:10: Die Schüler-ID „7“ steht schon bei einem anderen Schüler."_s))
        << doppelt.fehler.toStdString();
}
