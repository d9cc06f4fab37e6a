/*
 * Tests saving a student: KonfigurationSichern writes back the configuration file the program
 * opened, and WahlDateiSichern writes the binary choice file. The Sicherung fixture writes a
 * configuration from a fixture, loads it the way the program starts, and derives Einstellungen
 * from it. Each test then saves through these and reads the result back with KonfigurationLesen or
 * as raw bytes. Dateigrenze lowers the process's file size limit so writes fail part-way, which
 * lets the tests check that old files survive. The last tests check the byte layout of a new
 * choice file, and how suggested file names are cleaned and shortened.
 */
#include "output/Wahlsicherung.h"
#include "config/Einstellungen.h"
#include "config/Konfiguration.h"
#include "config/Konfigurationsdatei.h"
#include "output/Wahldateiname.h"
#include "student/WahlDatei.h"
#include "support/KatalogFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lets no file of this process grow beyond a few bytes, the way a full disk or a quota would stop
// a write half-way. The kernel's signal for it is ignored, so the write just fails.
class Dateigrenze {
public:
    // Saves the old limit and signal handler first so the destructor can restore both. Only the
    // soft limit rlim_cur is lowered, which the process may raise again later, up to the hard
    // limit.
    explicit Dateigrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &zVorher);
        // A write past the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write fails with EFBIG instead.
        zSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = zVorher;
        grenze.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &grenze);
    }
    // The limit is lifted before the handler comes back, so no write in between can raise the
    // signal with its default action in place.
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &zVorher);
        std::signal(SIGXFSZ, zSignal);
    }
    // Copying is deleted so that the old state is restored exactly once.
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit zVorher{};
    void (*zSignal)(int) = nullptr;
};

// A configuration opened and loaded the way the program starts, from a file in a fresh folder.
class Sicherung : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }

    // The file at this path is what KonfigurationSichern later writes back, so tests compare its
    // bytes before and after a save.
    void Oeffnen(const Konfiguration& k) {
        konfiguration = ordner.filePath(u"VORKAlite.vkl"_s);
        Schreiben(konfiguration, KonfigurationSchreiben(k));
        Konfigurationsdatei::Geladen g = Konfigurationsdatei::Laden(konfiguration);
        ASSERT_EQ(g.ergebnis, Konfigurationsdatei::Oeffnen::Ok);
        geladen = std::move(g.konfiguration);
        einstellungen = EinstellungenFuer(*geladen, false);
    }
    // Dereferences without a check, so this is for use only after Oeffnen has loaded a
    // single-student configuration; Listenschueler likewise needs a list.
    Schueler& Einzelschueler() { return *geladen->inhalt.derSchueler; }
    Schueler& Listenschueler(int i) { return *geladen->inhalt.dieSchuelerliste->Zeigen(i); }

    QTemporaryDir ordner;
    QString konfiguration;
    std::unique_ptr<GeladeneKonfiguration> geladen;
    Einstellungen einstellungen;
};

// Adds the subject SP, marks the student changed and saves. The save must clear istGeaendert, and
// the file must read back with the same GUID and surname, FachdatenMax of 4, SP chosen and two
// languages.
TEST_F(Sicherung, ZwischenspeichernSchreibtEineEinzelkonfigurationDieWiederLaedt) {
    Oeffnen(fixture::einzel());
    Schueler& s = Einzelschueler();
    s.Laufbahn.FachdatenAnfuegen(s.Laufbahn.NeuesFach(u"SP"_s));
    s.Geaendert();

    ASSERT_EQ(KonfigurationSichern(einstellungen, s, false).stand, Zwischenstand::Gesichert);
    EXPECT_FALSE(s.istGeaendert);

    const Konfiguration k = KonfigurationLesen(Lesen(konfiguration));
    EXPECT_FALSE(k.mitListe);
    EXPECT_EQ(k.EMailAdresse, u"beratung@schule.example"_s);
    EXPECT_FALSE(k.sprachenKorrekt);
    EXPECT_EQ(k.derSchueler->GUID, s.GUID);
    EXPECT_EQ(k.derSchueler->Basis.Name, u"Müßig"_s);
    EXPECT_EQ(k.derSchueler->Laufbahn.FachdatenMax(), 4);
    EXPECT_TRUE(k.derSchueler->Laufbahn.FachSchonGewaehlt(u"SP"_s));
    EXPECT_EQ(k.derSchueler->Basis.Sprachen->Anzahl(), 2);
}

// With MehrfachNutzung off, saving one list student replaces the list file with a single-student
// configuration for that student, keeping the APO data. The third argument was true here, and
// sprachenKorrekt reads back true.
TEST_F(Sicherung, EineListeOhneGemeinsameNutzungWirdZurKonfigurationDesSchuelers) {
    Konfiguration liste = fixture::liste(3);
    liste.MehrfachNutzung = false;
    Oeffnen(liste);
    Schueler& s = Listenschueler(1);

    ASSERT_EQ(KonfigurationSichern(einstellungen, s, true).stand, Zwischenstand::Gesichert);

    const Konfiguration k = KonfigurationLesen(Lesen(konfiguration));
    EXPECT_FALSE(k.mitListe);
    EXPECT_TRUE(k.sprachenKorrekt);
    EXPECT_EQ(k.derSchueler->Basis.Name, u"Schüler 1"_s);
    EXPECT_EQ(k.APODaten->FaecherMax(), geladen->inhalt.APODaten->FaecherMax());
}

// In a shared list the configuration is not written: the result is GemeinsameNutzung with no
// message, the bytes stay the same, and the student stays changed until the choice file is saved.
TEST_F(Sicherung, InGemeinsamerNutzungBleibtDieKonfigurationUnberuehrt) {
    Oeffnen(fixture::liste(2));
    Schueler& s = Listenschueler(0);
    s.Geaendert();
    const QByteArray vorher = Lesen(konfiguration);

    const Zwischenergebnis e = KonfigurationSichern(einstellungen, s, true);
    EXPECT_EQ(e.stand, Zwischenstand::GemeinsameNutzung);
    EXPECT_TRUE(Meldung(e).isEmpty());
    EXPECT_EQ(Lesen(konfiguration), vorher);
    EXPECT_TRUE(s.istGeaendert);

    // The choice file is still written.
    EXPECT_TRUE(WahlDateiSichern(ordner.filePath(u"wahl.vkw"_s), s, true));
    EXPECT_FALSE(s.istGeaendert);
}

// A configuration deleted after loading gives DateiFehlt with the path in the message, and the
// save does not create a new file there.
TEST_F(Sicherung, EineVerschwundeneKonfigurationWirdNichtNeuAngelegt) {
    Oeffnen(fixture::einzel());
    ASSERT_TRUE(QFile::remove(konfiguration));

    const Zwischenergebnis e = KonfigurationSichern(einstellungen, Einzelschueler(), true);
    EXPECT_EQ(e.stand, Zwischenstand::DateiFehlt);
    EXPECT_EQ(Meldung(e), u"Die Datei konnte nicht angelegt werden.\nDie Datei %1 kann nicht geschrieben "
                          u"werden: Es gibt sie nicht mehr."_s.arg(konfiguration));
    EXPECT_FALSE(QFileInfo::exists(konfiguration));
}

// Both files: a write that stops half-way leaves the old file byte for byte, leaves no temporary
// file behind, keeps the student's unsaved state and tells which file failed and why.
TEST_F(Sicherung, EinAbgebrochenesSchreibenLaesstDieAlteDateiHeil) {
    Oeffnen(fixture::einzel());
    Schueler& s = Einzelschueler();
    const QString wahl = ordner.filePath(u"VORKAlite Muessig,Joerg.vkw"_s);
    Schreiben(wahl, "alte Wahl");
    const QByteArray alteKonfiguration = Lesen(konfiguration);
    s.Geaendert();
    {
        // 16 bytes is less than either file needs, so both writes stop part-way. The limit ends
        // with this block, before the checks that read the files.
        const Dateigrenze grenze(16);
        const Zwischenergebnis k = KonfigurationSichern(einstellungen, s, true);
        EXPECT_EQ(k.stand, Zwischenstand::Fehler);
        EXPECT_EQ(Meldung(k),
                  u"Beim Erzeugen der Datei ist ein Fehler aufgetreten!\nDie Datei %1 kann nicht "
                  u"geschrieben werden: Die Datei ist zu groß für den Datenträger."_s.arg(konfiguration));
        EXPECT_EQ(
            WahlDateiSichern(wahl, s, true).fehler,
            u"Die Datei %1 kann nicht geschrieben werden: Die Datei ist zu groß für den Datenträger."_s.arg(
                wahl));
    }
    EXPECT_EQ(Lesen(konfiguration), alteKonfiguration);
    EXPECT_EQ(Lesen(wahl), QByteArray("alte Wahl"));
    EXPECT_TRUE(s.istGeaendert);
    // Two files are left, the configuration and the old choice file, so neither failed write left
    // a hidden temporary file.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // Without the limit the same calls succeed.
    EXPECT_EQ(KonfigurationSichern(einstellungen, s, true).stand, Zwischenstand::Gesichert);
    EXPECT_TRUE(WahlDateiSichern(wahl, s, true));
    EXPECT_EQ(WahlDateiLesen(Lesen(wahl), s.Katalog()).derSchueler->GUID, s.GUID);
}

// The message names both the file and the missing folder, and the student stays changed.
TEST_F(Sicherung, EineWahldateiInEinemFehlendenOrdnerScheitert) {
    Oeffnen(fixture::einzel());
    Schueler& s = Einzelschueler();
    s.Geaendert();
    EXPECT_EQ(WahlDateiSichern(ordner.filePath(u"fehlt/wahl.vkw"_s), s, true).fehler,
              u"Die Datei %1 kann nicht geschrieben werden: Den Ordner %2 gibt es nicht."_s.arg(
                  ordner.filePath(u"fehlt/wahl.vkw"_s), ordner.filePath(u"fehlt"_s)));
    EXPECT_TRUE(s.istGeaendert);
}

TEST(Wahldatei, EinNeuerSchuelerOhneLaufbahnUndSprachen) {
    QTemporaryDir ordner;
    const auto katalog = fixture::katalog();
    Schueler s(*katalog, 1);
    s.Basis.Name = u"Müller"_s;
    s.Basis.Vorname = u"Jörg"_s;
    s.Geaendert();
    const QString pfad = ordner.filePath(WahlDateiVorschlag(s.Basis));

    // The last argument true asks for the confirmation, which a new student still does not get.
    ASSERT_TRUE(WahlDateiSichern(pfad, s, true));
    EXPECT_FALSE(s.istGeaendert);

    const QByteArray b = Lesen(pfad);
    // Version 12, no list, no confirmation for a new student (whatever the box says), new.
    EXPECT_EQ(b.left(5), QByteArray("\x00\x0C\x00\x00\x01", 5));
    // mid(5, 18) holds one byte of value 17 and then the GUID, so the GUID must be 17 UTF-8 bytes
    // for the slice to match.
    EXPECT_EQ(b.mid(5, 18), QByteArray(1, 17) + s.GUID.toUtf8());
    EXPECT_EQ(b.mid(23, 2), QByteArray("\x00\x01", 2));
    // «Müller» and «Jörg» scrambled, each code point moved up by 3 and its position: «PĀqrlz»,
    // «Múwm» in UTF-8.
    const QByteArray name("P\xC4\x80qrlz", 7);
    const QByteArray vorname("M\xC3\xBAwm", 5);
    // Each name is preceded by its length in bytes, not characters: «PĀqrlz» has 6 characters but
    // 7 bytes, because Ā takes two.
    EXPECT_EQ(b.mid(25), QByteArray(1, char(name.size())) + name + QByteArray(1, char(vorname.size())) +
                             vorname + QByteArray("\x00\x00\xFF\xFF", 4));
}

// Byte 3 of the file is 1 with the box ticked and 0 without it. The second pass overwrites the
// same path.
TEST(Wahldatei, DieSprachbestaetigungFolgtDemHaekchen) {
    QTemporaryDir ordner;
    const auto katalog = fixture::katalog();
    const auto s = fixture::schueler(*katalog);
    for (const bool haekchen : {false, true}) {
        const QString pfad = ordner.filePath(u"wahl.vkw"_s);
        ASSERT_TRUE(WahlDateiSichern(pfad, *s, haekchen));
        EXPECT_EQ(Lesen(pfad).at(3), haekchen ? 1 : 0);
    }
}

// Each suggestion must match exactly and, joined to a folder, must stay in that folder. Slashes,
// backslashes, the colon, * ? " < > |, control characters, NUL and U+202E are dropped, dots stay,
// and ä, ö, ü and ß are spelled out in both names while ë stays.
TEST(Wahldateiname, DerVorschlagIstImmerEinSchlichterDateiname) {
    struct Fall {
        QString name, vorname, erwartet;
    };
    const Fall faelle[] = {
        {u"Müller"_s, u"Jörg"_s, u"VORKAlite Mueller,Joerg.vkw"_s},
        {u"Weiß-Özdemir"_s, u"Zoë Anne"_s, u"VORKAlite Weiss-Oezdemir,Zoë Anne.vkw"_s},
        {u"../../etc/passwd"_s, u"x"_s, u"VORKAlite ....etcpasswd,x.vkw"_s},
        {u"C:\\Temp\\a"_s, u"b*?\"<>|"_s, u"VORKAlite CTempa,b.vkw"_s},
        {u"Zeilen\nUmbruch\r"_s, u"Tab\tNull"_s + QChar(0) + u"\u202Egpj"_s,
         u"VORKAlite ZeilenUmbruch,TabNullgpj.vkw"_s},
    };
    const QDir ordner(u"/tmp/wahl"_s);
    for (const Fall& f : faelle) {
        Basisdaten basis(1);
        basis.Name = f.name;
        basis.Vorname = f.vorname;
        const QString vorschlag = WahlDateiVorschlag(basis);
        EXPECT_EQ(vorschlag, f.erwartet);
        // An absolutePath equal to the folder shows that the name holds no separator that could
        // lead out of it.
        EXPECT_EQ(QFileInfo(ordner.filePath(vorschlag)).absolutePath(), ordner.absolutePath())
            << vorschlag.toStdString();
    }
}

// Names of 141 characters (build accepts them) made a suggestion of 297 bytes, which no file system
// takes. The suggestion is cut to fit, each name keeping its beginning; the file can then be made.
TEST(Wahldateiname, LangeNamenWerdenGekuerztBisDieDateiPasst) {
    struct Fall {
        QString name, vorname, anfang, ende;
    };
    const Fall faelle[] = {
        {u"Müller-"_s.repeated(20) + u"X"_s, u"Jörg-"_s.repeated(28) + u"J"_s,
         u"VORKAlite Mueller-Mueller-"_s, u"….vkw"_s},
        {u"Kurz"_s, u"😀"_s.repeated(100), u"VORKAlite Kurz,😀😀"_s, u"😀….vkw"_s},
        {u"Ä"_s.repeated(200), u"Bo"_s, u"VORKAlite AeAe"_s, u"…,Bo.vkw"_s},
        {u"e\u0301"_s.repeated(150), u"Anna"_s, u"VORKAlite e\u0301"_s, u"e\u0301…,Anna.vkw"_s},
    };
    QTemporaryDir ordner;
    for (const Fall& f : faelle) {
        Basisdaten basis(1);
        basis.Name = f.name;
        basis.Vorname = f.vorname;
        const QString wahl = WahlDateiVorschlag(basis);
        SCOPED_TRACE(wahl.toStdString());
        // Each case keeps the beginning of each name and marks the cut with an ellipsis. The
        // expected ends put each cut after a whole emoji, and after a whole e with its combining
        // accent.
        EXPECT_TRUE(wahl.startsWith(f.anfang) && wahl.endsWith(f.ende));
        for (const QString& vorschlag : {wahl, PdfDateiVorschlag(basis)}) {
            // 255 bytes of UTF-8 is the common name limit of file systems; more than 245 shows
            // little more was cut than needed.
            EXPECT_LE(vorschlag.toUtf8().size(), 255);
            EXPECT_GT(vorschlag.toUtf8().size(), 245) << "no more is cut than needed";
            // The PDF suggestion is checked the same way, and a successful write shows the
            // temporary folder's file system accepts the shortened name.
            EXPECT_TRUE(AtomarSchreiben(ordner.filePath(vorschlag), "x"));
        }
    }
}

} // namespace
