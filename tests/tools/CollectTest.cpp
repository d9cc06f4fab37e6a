/*
 * Tests the "collect" subcommand, which reads a year group's choice files against one
 * configuration and writes one CSV row per file. SetUp writes the configuration and the folder
 * tree for each test. wahl creates each choice file from the rule fixture's student, with its own
 * name and GUID. Files that cannot be read still become rows and are named on standard error.
 * Results go to standard output, or with -o to a file that starts with a byte order mark. Status 2
 * marks runs with no files, no configuration or no readable file.
 */
#include "Werkzeug.h"

#include "config/Konfiguration.h"
#include "student/WahlDatei.h"
#include "support/RegelFixture.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

// A year group: the rule fixture's student under several names, some with gaps in the career.
class CollectTest : public ::testing::Test {
protected:
    // The nested nachzuegler folder lets a test check that collect also reads files one level
    // down.
    void SetUp() override {
        konfig = ordner.filePath(u"VORKAlite.vkl"_s);
        werkzeug::schreiben(konfig, KonfigurationSchreiben(k));
        QDir(ordner.path()).mkpath(u"jahrgang/nachzuegler"_s);
    }

    // Returns the file's path. ohneSport deletes the student's Sport entry, so the career has
    // errors.
    QString wahl(const QString& datei, const QString& name, const QString& vorname, bool ohneSport = false) {
        auto s = regel::schueler(*k.APODaten);
        s->Basis.Name = name;
        s->Basis.Vorname = vorname;
        // The GUID is the name padded with X and cut to 17 characters; for example, Pabst gives
        // PabstXXXXXXXXXXXX.
        s->GUID = QString(name + u"XXXXXXXXXXXXXXXXX"_s).left(17);
        if (ohneSport)
            s->Laufbahn.FachdatenLoeschen(s->Laufbahn.FindeFachdatenNummer(u"SP"_s));
        const QString pfad = ordner.filePath(u"jahrgang/"_s + datei);
        werkzeug::schreiben(pfad, WahlDateiSchreiben(*s, true));
        return pfad;
    }

    // Declared before the members SetUp fills, and used both for the configuration file and,
    // through its APO data, for every student.
    Konfiguration k = regel::konfiguration();
    QTemporaryDir ordner;
    QString konfig;
};

} // namespace

// Three good files, a truncated one, a text file and a path that does not exist. The text file is
// skipped; the other five become rows.
TEST_F(CollectTest, OneRowPerFileSortedBySurnameWithBrokenFilesAsRows) {
    wahl(u"a.vkw"_s, u"Pabst"_s, u"Ida"_s);
    wahl(u"b.vkw"_s, u"Ober"_s, u"Tom"_s, true);
    // The upper-case extension and the subfolder both still count.
    wahl(u"nachzuegler/c.VKW"_s, u"Öztürk"_s, u"Emre"_s);
    werkzeug::schreiben(ordner.filePath(u"jahrgang/kaputt.vkw"_s),
                        WahlDateiSchreiben(*regel::schueler(*k.APODaten), true).left(30));
    werkzeug::schreiben(ordner.filePath(u"jahrgang/notiz.txt"_s), "keine Wahldatei");

    const Lauf l = werkzeug::starten({u"collect"_s, u"--config"_s, konfig, ordner.filePath(u"jahrgang"_s),
                                      ordner.filePath(u"fehlt.vkw"_s)});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QList<QStringList> t = werkzeug::csvTabelle(l.ausgabe);
    // The header plus five rows; notiz.txt has no row.
    ASSERT_EQ(t.size(), 1 + 5) << l.ausgabe.toStdString();
    const QStringList& kopf = t[0];
    ASSERT_EQ(kopf.size(), 23);
    EXPECT_EQ(kopf.mid(21), (QStringList{u"Stand"_s, u"in der Schülerliste"_s}));
    EXPECT_EQ(kopf.mid(0, 7), (QStringList{u"Name"_s, u"Vorname"_s, u"GUID"_s, u"1. Leistungsfach"_s,
                                           u"2. Leistungsfach"_s, u"3. Abiturfach"_s, u"4. Abiturfach"_s}));
    QStringList namen;
    for (const QStringList& z : t.mid(1))
        namen << z[0];
    // Sorted by surname, with Ö placed between O and P, so the comparison is not plain code-unit
    // order. Unreadable rows have no name and come last.
    EXPECT_EQ(namen, (QStringList{u"Ober"_s, u"Öztürk"_s, u"Pabst"_s, QString(), QString()}));

    const QStringList& pabst = t[3];
    EXPECT_EQ(pabst.mid(1, 6),
              (QStringList{u"Ida"_s, u"PabstXXXXXXXXXXXX"_s, u"E"_s, u"M"_s, u"D"_s, u"PH"_s}));
    // The three averages per phase, each printed with a decimal comma.
    EXPECT_EQ(pabst.mid(7, 3), (QStringList{u"35,0"_s, u"34,0"_s, u"34,0"_s}));
    // Columns 10 to 17 hold eight counts.
    EXPECT_EQ(pabst.mid(10, 8), QStringList(8, u"0"_s)) << "the fixture's student passes every check";
    EXPECT_TRUE(pabst[20].isEmpty());

    const QStringList& ober = t[1];
    int fehler = 0;
    // Sums every second count column, starting at column 10.
    for (int i = 10; i < 18; i += 2)
        fehler += ober[i].toInt();
    EXPECT_GT(fehler, 0) << "without sport the career has errors";
    EXPECT_FALSE(ober[18].isEmpty()) << "and their texts";
    // Without Sport, the first average drops from 35,0 to 32,0.
    EXPECT_EQ(ober[7], u"32,0"_s);

    // The last two rows are the truncated file and the missing one.
    for (const QStringList& z : t.mid(4)) {
        EXPECT_FALSE(z[20].isEmpty()) << z.join(u';').toStdString();
        EXPECT_TRUE(z[10].isEmpty()) << "no counts for a file that was not checked";
    }
    // Either row may hold the missing file, because the test does not pin the order of the two
    // unreadable rows.
    EXPECT_TRUE(t[4][19].endsWith(u"fehlt.vkw"_s) || t[5][19].endsWith(u"fehlt.vkw"_s));
}

// Progress goes to standard error for 51 files but not for a single file.
TEST_F(CollectTest, OutputFileAndProgressForABigYearGroup) {
    for (int i = 0; i < 51; ++i)
        wahl(u"s%1.vkw"_s.arg(i), u"Schüler%1"_s.arg(i, 2, 10, QChar(u'0')), u"=HYPERLINK(1)"_s);
    const QString ziel = ordner.filePath(u"uebersicht.csv"_s);
    const Lauf l = werkzeug::starten(
        {u"collect"_s, u"--config"_s, konfig, u"-o"_s, ziel, ordner.filePath(u"jahrgang"_s)});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.ausgabe.isEmpty());
    EXPECT_TRUE(l.fehler.contains(u"51 von 51 Wahldateien geprüft"_s)) << l.fehler.toStdString();
    const QByteArray csv = werkzeug::lesen(ziel);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "spreadsheet programs need the mark to read UTF-8";
    // The three mark bytes are cut off before parsing.
    const QList<QStringList> t = werkzeug::csvTabelle(csv.mid(3));
    ASSERT_EQ(t.size(), 52);
    EXPECT_EQ(t[1][0], u"Schüler00"_s);
    // The apostrophe in front keeps a spreadsheet from reading the cell as a formula.
    EXPECT_EQ(t[1][1], u"'=HYPERLINK(1)"_s) << "a name must not become a formula";

    const Lauf wenige =
        werkzeug::starten({u"collect"_s, u"--config"_s, konfig, ordner.filePath(u"jahrgang/s1.vkw"_s)});
    EXPECT_TRUE(wenige.fehler.isEmpty()) << "no progress line for a handful of files";
}

// An empty folder and a missing configuration each end with status 2.
TEST_F(CollectTest, NoChoiceFilesOrNoConfigurationIsBadInput) {
    EXPECT_EQ(werkzeug::starten({u"collect"_s, u"--config"_s, konfig, ordner.filePath(u"jahrgang"_s)}).status,
              2);
    wahl(u"a.vkw"_s, u"A"_s, u"B"_s);
    EXPECT_EQ(werkzeug::starten({u"collect"_s, u"--config"_s, ordner.filePath(u"fehlt.vkl"_s),
                                 ordner.filePath(u"jahrgang"_s)})
                  .status,
              2);
}

// Every file that does not count is named on standard error, with the student where the file
// still shows them and a reason a counsellor understands.
TEST_F(CollectTest, UnreadableFilesNamedWithTheStudentAndAReasonInWords) {
    // One readable file keeps the run successful, so only the broken files are reported.
    wahl(u"gut.vkw"_s, u"Gut"_s, u"Gustav"_s);
    // The valid bytes are kept in memory and the file itself is removed, so Lang, Lotte appears
    // only in the broken variants.
    const QByteArray ganz = werkzeug::lesen(wahl(u"ganz.vkw"_s, u"Lang"_s, u"Lotte"_s));
    QFile::remove(ordner.filePath(u"jahrgang/ganz.vkw"_s));
    QByteArray andereVersion = ganz;
    // Changing the second byte alone is enough for the refusal quoted below.
    andereVersion[1] = 11;
    const struct {
        const char16_t* datei;
        QByteArray inhalt;
        const char16_t* erwartet;
    } faelle[] = {
        {u"abgeschnitten.vkw", ganz.left(ganz.size() - 20),
         u"abgeschnitten.vkw (Lang, Lotte): Die Wahldatei ist unvollständig: sie bricht nach"},
        {u"pdf.vkw", QByteArray("%PDF-1.7\n") + ganz,
         u"pdf.vkw: Die Datei ist keine Wahldatei, sondern eine PDF-Datei."},
        {u"alt.vkw", andereVersion, u"alt.vkw: Die Wahldatei stammt aus einer anderen Version des Programms"},
        {u"leer.vkw", QByteArray(), u"leer.vkw: Die Datei ist leer"},
    };
    for (const auto& f : faelle)
        werkzeug::schreiben(ordner.filePath(u"jahrgang/"_s + QString::fromUtf16(f.datei)), f.inhalt);

    const Lauf l = werkzeug::starten({u"collect"_s, u"--config"_s, konfig, ordner.filePath(u"jahrgang"_s)});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    // Each line names the file under its folder, with the student where the file still shows one.
    for (const auto& f : faelle)
        EXPECT_TRUE(l.fehler.contains(u"nicht gezählt: jahrgang/"_s + QString::fromUtf16(f.erwartet)))
            << QString::fromUtf16(f.erwartet).toStdString() << "\n"
            << l.fehler.toStdString();
    EXPECT_FALSE(l.fehler.contains(u"Versionsnummer"_s)) << "no reader's jargon";

    // With the only good file gone, nothing counts: status 2 and no CSV at all.
    QFile::remove(ordner.filePath(u"jahrgang/gut.vkw"_s));
    const Lauf nichts =
        werkzeug::starten({u"collect"_s, u"--config"_s, konfig, ordner.filePath(u"jahrgang"_s)});
    EXPECT_EQ(nichts.status, 2) << "not a single file could be read";
    EXPECT_TRUE(nichts.ausgabe.isEmpty());
}
