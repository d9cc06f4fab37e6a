#include "config/Konfiguration.h"
#include "core/Dateigrenzen.h"
#include "student/WahlDatei.h"
#include "support/KatalogFixture.h"
#include "support/RegelFixture.h"
#include "tools/Werkzeug.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

// Files from strangers, as schools pass them around by mail and USB stick. Every run ends with
// status 0 or 2 and a short message, under a 1 MB stack and 2 GB of memory: never a signal, a hang,
// a replaced special file or an overwritten input.
namespace {

class FeindlicheEingaben : public ::testing::Test {
protected:
    QString datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner.filePath(name);
        QDir().mkpath(QFileInfo(pfad).path());
        werkzeug::schreiben(pfad, inhalt);
        return pfad;
    }

    QString fifo(const QString& name) {
        const QString pfad = ordner.filePath(name);
        EXPECT_EQ(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        return pfad;
    }

    // A file bigger than any real one; sparse, so it takes no room on the disk.
    QString riesig(const QString& name) {
        QFile f(ordner.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(Grenzen::DateiBytes + 1));
        return f.fileName();
    }

    // The small test catalogue with more text behind it (an [[APO...]] table goes to its last version).
    QString quelle(const QString& name, const QString& anhang) {
        return datei(name, werkzeug::lesen(werkzeug::daten(u"katalog.toml"_s)) + anhang.toUtf8());
    }

    Lauf bauen(const QString& quelle, const QStringList& weitere = {}) {
        return werkzeug::startenEng(QStringList{u"build"_s, quelle} + weitere +
                                    QStringList{u"-o"_s, ordner.filePath(u"neu.vkl"_s)});
    }

    // The path of a name in the folder, as bytes that need not be UTF-8.
    QByteArray rohPfad(const QByteArray& name) const { return QFile::encodeName(ordner.path()) + '/' + name; }

    void rohDatei(const QByteArray& name, const QByteArray& inhalt) {
        const QByteArray pfad = rohPfad(name);
        const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, inhalt.constData(), static_cast<size_t>(inhalt.size())), inhalt.size());
        ::close(fd);
    }

    bool gibtEs(const QByteArray& name) const {
        struct stat info {};
        return ::lstat(rohPfad(name).constData(), &info) == 0;
    }

    // The folder is read as somebody else in some cases (startenEngOhneRechte).
    void fuerAlleLesbar() { ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 0755), 0); }

    static int zeileVon(const QByteArray& text, const QByteArray& stelle) {
        return static_cast<int>(text.left(text.indexOf(stelle)).count('\n')) + 1;
    }

    QTemporaryDir ordner;
    Konfiguration klein = fixture::einzel();
    const QString konfig = datei(u"VORKAlite.vkl"_s, KonfigurationSchreiben(klein));
};

} // namespace

TEST_F(FeindlicheEingaben, FifosDevicesAndHugeFilesAreRefusedUnread) {
    const QString pipe = fifo(u"pipe.vkw"_s);
    for (const QStringList& aufruf :
         {QStringList{u"check"_s, u"--config"_s, konfig, pipe}, QStringList{u"dump"_s, u"/dev/zero"_s},
          QStringList{u"check"_s, u"--config"_s, konfig, riesig(u"gross.vkw"_s)},
          QStringList{u"build"_s, pipe, u"-o"_s, ordner.filePath(u"x.vkl"_s)}}) {
        const Lauf l = werkzeug::startenEng(aufruf);
        EXPECT_EQ(l.status, 2) << aufruf.join(u' ').toStdString();
        EXPECT_EQ(l.fehler.count(u'\n'), 1) << l.fehler.toStdString();
    }
    EXPECT_TRUE(werkzeug::startenEng({u"dump"_s, u"--config"_s, konfig, pipe})
                    .fehler.contains(u"keine gewöhnliche Datei"_s));

    // A folder of choice files holds a huge one; the FIFO is named on the command line.
    datei(u"jahrgang/a.vkw"_s, WahlDateiSchreiben(*klein.derSchueler, true));
    riesig(u"jahrgang/gross.vkw"_s);
    const Lauf l =
        werkzeug::startenEng({u"collect"_s, u"--config"_s, konfig, ordner.filePath(u"jahrgang"_s), pipe});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(l.ausgabe).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_TRUE(zeilen[1].startsWith(u"Müßig;"_s));
    EXPECT_TRUE(zeilen.filter(u"größer als 16 MB"_s).size() == 1 && zeilen.filter(u"Pipe"_s).size() == 1)
        << l.ausgabe.toStdString();
}

TEST_F(FeindlicheEingaben, OutputsNeverReplaceASpecialFileOrAnInput) {
    const QString quelleToml = datei(u"q.toml"_s, werkzeug::lesen(werkzeug::daten(u"katalog.toml"_s)));
    const QString pipe = fifo(u"pipe"_s);
    EXPECT_TRUE(QFile::link(quelleToml, ordner.filePath(u"verweis.toml"_s)));
    ASSERT_EQ(link(QFile::encodeName(quelleToml).constData(),
                   QFile::encodeName(ordner.filePath(u"hart.toml"_s)).constData()),
              0);
    const QByteArray vorher = werkzeug::lesen(quelleToml);
    for (const QString& ziel : {pipe, quelleToml, ordner.filePath(u"verweis.toml"_s),
                                ordner.filePath(u"hart.toml"_s), ordner.path()}) {
        const Lauf l = werkzeug::startenEng({u"build"_s, quelleToml, u"-o"_s, ziel});
        EXPECT_EQ(l.status, 2) << ziel.toStdString() << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.contains(u"wird nicht überschrieben"_s) ||
                    l.fehler.contains(u"nichts geschrieben"_s))
            << l.fehler.toStdString();
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the FIFO is still a FIFO";
    EXPECT_EQ(werkzeug::lesen(quelleToml), vorher);

    const QByteArray konfigVorher = werkzeug::lesen(konfig);
    EXPECT_EQ(werkzeug::startenEng({u"decompile"_s, konfig, u"-o"_s, konfig}).status, 2);
    const QString liste = datei(u"liste.vkl"_s, KonfigurationSchreiben(fixture::liste(2)));
    EXPECT_EQ(werkzeug::startenEng({u"decompile"_s, liste, u"-o"_s, ordner.filePath(u"s.toml"_s),
                                    u"--students-out"_s, ordner.filePath(u"./s.toml"_s)})
                  .status,
              2);
    const QString wahl = datei(u"w.vkw"_s, WahlDateiSchreiben(*klein.derSchueler, true));
    EXPECT_EQ(werkzeug::startenEng({u"collect"_s, u"--config"_s, konfig, u"-o"_s, wahl, wahl}).status, 2);
    EXPECT_EQ(werkzeug::lesen(konfig), konfigVorher);
    EXPECT_FALSE(QFile::exists(ordner.filePath(u"s.toml"_s)));
}

// The demo career checked with a catalogue that lacks half of its subjects used to give «keine
// Meldungen».
TEST_F(FeindlicheEingaben, AChoiceFileThatDoesNotFitItsConfigurationIsReported) {
    const Konfiguration gross = regel::konfiguration();
    const QString wahl = datei(u"w.vkw"_s, WahlDateiSchreiben(*gross.derSchueler, true));
    const QString erwartet = u"Die Wahldatei %1 kann nicht gelesen werden: Bei Byte "_s.arg(wahl);
    for (const QString& befehl : {u"check"_s, u"mark"_s}) {
        QStringList aufruf{befehl, u"--config"_s, konfig, wahl};
        if (befehl == u"mark"_s)
            aufruf << u"--liste"_s << u"1"_s;
        const Lauf l = werkzeug::startenEng(aufruf);
        EXPECT_EQ(l.status, 2) << befehl.toStdString();
        EXPECT_TRUE(l.fehler.contains(erwartet) && l.fehler.contains(u"das der Fachkatalog nicht kennt."_s))
            << l.fehler.toStdString();
    }
    const Lauf l = werkzeug::startenEng({u"collect"_s, u"--config"_s, konfig, wahl});
    EXPECT_EQ(l.status, 2) << "nothing could be read";
    EXPECT_TRUE(l.fehler.contains(u"passt nicht zu dieser Konfiguration"_s) &&
                l.fehler.contains(u"das der Fachkatalog nicht kennt)."_s))
        << l.fehler.toStdString();
}

TEST_F(FeindlicheEingaben, TheBrokenOneOfTwoFilesIsNamed) {
    const QByteArray wahl = WahlDateiSchreiben(*klein.derSchueler, true);
    const QString gut = datei(u"gut.vkw"_s, wahl);
    const QString kaputt = datei(u"kaputt.vkw"_s, wahl.left(40));
    const QString kaputteKonfig = datei(u"kaputt.vkl"_s, KonfigurationSchreiben(klein).left(49));
    const Lauf l1 = werkzeug::startenEng({u"check"_s, u"--config"_s, kaputteKonfig, gut});
    EXPECT_TRUE(
        l1.fehler.startsWith(u"vorka-tool: Die Konfigurationsdatei %1 kann nicht gelesen werden: Die Datei "
                             u"endet bei Byte 49, erwartet wurde"_s.arg(kaputteKonfig)))
        << l1.fehler.toStdString();
    EXPECT_EQ(l1.fehler.count(u'\n'), 1);
    const Lauf l2 = werkzeug::startenEng({u"dump"_s, u"--config"_s, konfig, kaputt});
    EXPECT_TRUE(l2.fehler.startsWith(
        u"vorka-tool: Die Wahldatei %1 kann nicht gelesen werden: Die Datei endet bei Byte 40, "_s.arg(
            kaputt)))
        << l2.fehler.toStdString();
    EXPECT_EQ(l2.status, 2);
}

// A rule text full of brackets used to give one message per bracket, each quoting the rest of the
// text: 270 MB of messages from 35 KB.
TEST_F(FeindlicheEingaben, BrokenRuleTextsGiveFewShortMessages) {
    const QString flut =
        quelle(u"flut.toml"_s,
               u"[[APO.Pruefliste]]\nId = 20\n[[APO.Pruefliste.Pruefung]]\nPruefbedingung = '%1'\n"
               u"[[APO.Pruefliste.Pruefung]]\nPruefbedingung = '%2'\n"_s.arg(
                   QString(16000, u'{') + QString(16000, u'}'), u"[{1,xyz,?,?}]+"_s.repeated(2000) + u"1"_s));
    const Lauf l = bauen(flut);
    EXPECT_EQ(l.status, 2);
    EXPECT_LT(l.fehler.size(), 20000) << "at most 50 short messages and a summary";
    EXPECT_TRUE(l.fehler.contains(u"Die Klammern sind hier tiefer als 100 Ebenen geschachtelt"_s));
    EXPECT_TRUE(l.fehler.contains(u"weitere Fehler, die nicht einzeln gezeigt werden."_s))
        << l.fehler.right(500).toStdString();
    EXPECT_LE(l.fehler.count(u'\n'), 50 + 2);
}

// The program expands every call and stops past a million checks; a configuration that makes it
// stop there is refused where the growth starts.
TEST_F(FeindlicheEingaben, RunListsTheProgramWouldCutOffAreRefused) {
    const auto verdoppelnd = [&](int stufen) {
        QString anhang;
        for (int i = 0; i < stufen; ++i)
            anhang +=
                u"[[APO.Pruefliste]]\nId = %1\n"_s.arg(100 + i) +
                u"[[APO.Pruefliste.Pruefung]]\nPruefbedingung = 'PRUEFE?(%1)'\n"_s.arg(101 + i).repeated(2);
        anhang += u"[[APO.Pruefliste]]\nId = %1\n[[APO.Pruefliste.Pruefung]]\nPruefbedingung = '1<2'\n"_s.arg(
            100 + stufen);
        return quelle(u"stufen%1.toml"_s.arg(stufen), anhang);
    };
    EXPECT_EQ(bauen(verdoppelnd(12)).status, 0);
    const Lauf l = bauen(verdoppelnd(24));
    EXPECT_EQ(l.status, 2);
    EXPECT_EQ(l.fehler.count(u"ergibt mit ihren Aufrufen mehr als 1.000.000 Prüfungen"_s), 1)
        << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"Die Prüfliste 106 ergibt"_s)) << l.fehler.toStdString();
}

// More than a real file holds used to fail only when writing, without a position (and a catalogue of
// thousands of half-years took gigabytes on loading).
TEST_F(FeindlicheEingaben, CountsBeyondTheBoundsAreRefusedAtTheirLine) {
    QString halbjahre;
    for (int id = 10; id < 20; ++id)
        halbjahre += u"[[Halbjahr]]\nID = %1\n"_s.arg(id);
    const QString q = quelle(u"halbjahre.toml"_s, halbjahre);
    const Lauf l = bauen(q);
    EXPECT_EQ(l.status, 2);
    const int zeile = zeileVon(werkzeug::lesen(q), "ID = 19") - 1;
    EXPECT_TRUE(l.fehler.contains(
        u"%1:%2:1: Eintrag 17 ist zu viel: erlaubt sind höchstens 16 Halbjahre."_s.arg(q).arg(zeile)))
        << l.fehler.toStdString();

    QByteArray csv = "Name;Vorname\n";
    for (int i = 0; i <= Grenzen::Schueler.hoechstens; ++i)
        csv += "N;V\n";
    const QString schueler = datei(u"schueler.csv"_s, csv);
    const Lauf s = bauen(werkzeug::daten(u"katalog.toml"_s), {u"--students"_s, schueler});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.fehler.contains(
        u"%1:32769:1: Eintrag 32.768 ist zu viel: erlaubt sind höchstens 32.767 Schüler."_s.arg(schueler)))
        << s.fehler.left(500).toStdString();
}

// Nesting up to the evaluator's bound is walked through; deeper TOML is the parser's to refuse.
TEST_F(FeindlicheEingaben, ASmallStackIsEnough) {
    const QString tief = u"nicht("_s.repeated(99) + u"{1,?,?,?}<{2,?,?,?}"_s + QString(99, u')');
    const Lauf l = bauen(quelle(u"tief.toml"_s, u"[[APO.Pruefliste]]\nId = 20\n[[APO.Pruefliste.Pruefung]]\n"
                                                u"Pruefbedingung = '%1'\n"_s.arg(tief)));
    EXPECT_EQ(l.status, 0) << l.fehler.toStdString();
    const Lauf toml =
        bauen(datei(u"arrays.toml"_s, "x = " + QByteArray(300, '[') + QByteArray(300, ']') + "\n"));
    EXPECT_EQ(toml.status, 2);
    EXPECT_TRUE(toml.fehler.contains(u"kein gültiges TOML"_s)) << toml.fehler.toStdString();
}

// One hostile input a row: what a stranger hands the tool, and the short message it ends with (status
// 2, never a signal under the small stack and the memory limit). After each run nothing may have
// been written where it says.
TEST_F(FeindlicheEingaben, JedeFeindlicheEingabeEndetMitIhrerMeldung) {
    struct Fall {
        const char* was;
        std::function<QStringList()> aufruf;
        QString meldung;
        bool ohneRechte = false;
    };
    const QString katalog = werkzeug::daten(u"katalog.toml"_s);
    const QString liste = datei(u"liste.vkl"_s, KonfigurationSchreiben(fixture::liste(2)));
    const auto tief = [](const QByteArray& teil, int mal) { return QByteArray("a" + teil.repeated(mal)); };
    const std::vector<Fall> faelle{
        {"a key of 20,000 dotted parts",
         [&] {
             return QStringList{u"build"_s, datei(u"schluessel.toml"_s, tief(".a", 20000) + " = 1\n")};
         },
         u"schluessel.toml:1:"_s},
        {"a table header of 6,000 parts",
         [&] {
             return QStringList{u"build"_s, datei(u"kopf.toml"_s, "[" + tief(".a", 6000) + "]\n")};
         },
         u"kopf.toml:1:"_s},
        {"dotted keys in nested inline tables",
         [&] {
             return QStringList{u"build"_s,
                                datei(u"zeilen.toml"_s, "x = " + QByteArray("{a.a.a = ").repeated(100) + "1" +
                                                            QByteArray(100, '}') + "\n")};
         },
         u"zeilen.toml:1:"_s},
        {"a deep key in the student list",
         [&] {
             return QStringList{
                 u"build"_s, katalog, u"--students"_s,
                 datei(u"schuelerliste.toml"_s, "[[Schueler]]\n" + tief(".a", 20000) + " = 1\n")};
         },
         u"schuelerliste.toml:2:"_s},
        {"the student list, a dangling link to the source about to be written",
         [&] {
             EXPECT_EQ(::symlink("quelle.toml", rohPfad("schueler.toml").constData()), 0);
             return QStringList{u"decompile"_s,
                                liste,
                                u"-o"_s,
                                ordner.filePath(u"quelle.toml"_s),
                                u"--students-out"_s,
                                ordner.filePath(u"schueler.toml"_s)};
         },
         u"-o und --students-out nennen dieselbe Datei"_s},
        {"a year-group folder that may not be read",
         [&] {
             EXPECT_TRUE(QDir(ordner.path()).mkpath(u"gesperrt"_s));
             EXPECT_EQ(::chmod(QFile::encodeName(ordner.filePath(u"gesperrt"_s)).constData(), 0), 0);
             return QStringList{u"kurse"_s, u"--config"_s, konfig, ordner.filePath(u"gesperrt"_s)};
         },
         u"Der Ordner kann nicht durchsucht werden: Die Leseberechtigung fehlt."_s, true},
    };
    fuerAlleLesbar();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QStringList aufruf = f.aufruf();
        if (aufruf.front() == u"build"_s)
            aufruf << u"-o"_s << ordner.filePath(u"neu.vkl"_s);
        const Lauf l = f.ohneRechte ? werkzeug::startenEngOhneRechte(aufruf) : werkzeug::startenEng(aufruf);
        EXPECT_EQ(l.status, 2);
        EXPECT_TRUE(l.fehler.contains(f.meldung)) << l.fehler.left(2000).toStdString();
        EXPECT_LE(l.fehler.count(u'\n'), 3) << l.fehler.left(2000).toStdString();
        EXPECT_FALSE(QFile::exists(ordner.filePath(u"neu.vkl"_s)));
        EXPECT_FALSE(QFile::exists(ordner.filePath(u"quelle.toml"_s)));
    }
}

// A Latin-1 name from a Windows share or a zip: found in a folder, read when named, written under
// exactly its bytes, and shown with the byte that is not UTF-8 as «\xE4». A folder beside it that
// may not be read is named, not skipped.
TEST_F(FeindlicheEingaben, NamenDieKeinUtf8SindBleibenIhreBytes) {
    ASSERT_TRUE(QDir(ordner.path()).mkpath(u"jahrgang/gesperrt"_s));
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.filePath(u"jahrgang/gesperrt"_s)).constData(), 0), 0);
    rohDatei("jahrgang/B\xE4"
             "cker.vkw",
             WahlDateiSchreiben(*klein.derSchueler, true));
    rohDatei("K\xE4"
             "putt.vkw",
             "kaputt");
    fuerAlleLesbar();

    const Lauf c =
        werkzeug::startenEngOhneRechte({u"collect"_s, u"--config"_s, konfig, ordner.filePath(u"jahrgang"_s)});
    ASSERT_EQ(c.status, 0) << c.fehler.toStdString();
    const QString tabelle = QString::fromUtf8(c.ausgabe);
    EXPECT_TRUE(tabelle.contains(u"\nMüßig;"_s)) << tabelle.toStdString();
    EXPECT_TRUE(tabelle.contains(u"/jahrgang/B\\xE4cker.vkw;"_s)) << tabelle.toStdString();
    EXPECT_TRUE(
        tabelle.contains(u"/jahrgang/gesperrt;Der Ordner kann nicht durchsucht werden: Die Leseberechtigung "
                         u"fehlt."_s))
        << tabelle.toStdString();

    // Named on the command line, as a shell passes the bytes on.
    const auto roh = [&](const QString& skript) {
        return werkzeug::ausfuehren(
            u"/bin/sh"_s, {u"-c"_s, skript, QString::fromUtf8(VORKA_TOOL_PATH), konfig, ordner.path()});
    };
    const Lauf gelesen = roh(u"\"$0\" dump --config \"$1\" \"$2/jahrgang/$(printf 'B\\344cker.vkw')\""_s);
    EXPECT_EQ(gelesen.status, 0) << gelesen.fehler.toStdString();
    const Lauf kaputt = roh(u"\"$0\" dump --config \"$1\" \"$2/$(printf 'K\\344putt.vkw')\""_s);
    EXPECT_EQ(kaputt.status, 2);
    EXPECT_TRUE(kaputt.fehler.startsWith(
        u"vorka-tool: Die Wahldatei %1/K\\xE4putt.vkw kann nicht gelesen werden: "_s.arg(ordner.path())))
        << kaputt.fehler.toStdString();
    const Lauf geschrieben =
        roh(u"\"$0\" collect --config \"$1\" -o \"$2/$(printf '\\334bersicht.csv')\" \"$2/jahrgang\""_s);
    EXPECT_EQ(geschrieben.status, 0) << geschrieben.fehler.toStdString();
    EXPECT_TRUE(gibtEs("\xDC"
                       "bersicht.csv"));
    EXPECT_FALSE(QFile::exists(ordner.filePath(u"\uFFFDbersicht.csv"_s)));
    for (const QByteArray& name : {QByteArray("jahrgang/B\xE4"
                                              "cker.vkw"),
                                   QByteArray("K\xE4"
                                              "putt.vkw"),
                                   QByteArray("\xDC"
                                              "bersicht.csv")})
        ::unlink(rohPfad(name).constData()); // QTemporaryDir cannot name them
}

// A full disk and a write-protected stick, as the system reports them (on a small file system of
// the test's own): the old file stays, and the message names the file and the cause in German.
TEST_F(FeindlicheEingaben, EinVollerUndEinSchreibgeschuetzterDatentraeger) {
    if (werkzeug::ausfuehren(u"unshare"_s, {u"-rm"_s, u"true"_s}).status != 0)
        GTEST_SKIP() << "no user namespaces here to mount a small file system in";
    const QString quelleToml = werkzeug::daten(u"katalog.toml"_s);
    const QString ziel = ordner.filePath(u"stick"_s);
    ASSERT_TRUE(QDir(ordner.path()).mkpath(u"stick"_s));
    struct Fall {
        const char* vorbereitung; // with the old file in place
        QString grund;
    };
    const Fall faelle[] = {
        {"head -c 1048576 /dev/zero > \"$1/fuellung\" 2>/dev/null;",
         u"Auf dem Datenträger ist kein Platz mehr frei."_s},
        {"mount -o remount,ro \"$1\" &&", u"Der Datenträger ist schreibgeschützt."_s},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorbereitung);
        const QString skript =
            u"mount -t tmpfs -o size=64k tmpfs \"$1\" && printf alt > \"$1/neu.vkl\" && %1 "
            u"\"$0\" build \"$2\" -o \"$1/neu.vkl\"; status=$?; cat \"$1/neu.vkl\"; ls -A \"$1\" >&2; exit $status"_s
                .arg(QString::fromLatin1(f.vorbereitung));
        const Lauf l =
            werkzeug::ausfuehren(u"unshare"_s, {u"-rm"_s, u"/bin/sh"_s, u"-c"_s, skript,
                                                QString::fromUtf8(VORKA_TOOL_PATH), ziel, quelleToml});
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.ausgabe, QByteArray("alt"));
        EXPECT_TRUE(l.fehler.startsWith(
            u"vorka-tool: Die Datei %1/neu.vkl kann nicht geschrieben werden: %2\n"_s.arg(ziel, f.grund)))
            << l.fehler.toStdString();
        EXPECT_FALSE(l.fehler.contains(u".vorka-"_s)) << "no temporary file is left behind";
    }
}
