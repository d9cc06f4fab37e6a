/*
 * Checks reading and writing of the configuration. Single-student and list files round-trip byte
 * for byte, and truncated or damaged bytes give only typed errors. Opening a file through
 * Konfigurationsdatei refuses wrong versions, non-regular files and oversized files, and the file
 * search is covered too. The school's settings section is written only when it is not empty, and
 * only then does the version go from 12 to 13. DateiTest gives each test its own temporary folder.
 */
#include "config/Einstellungen.h"
#include "config/Konfiguration.h"
#include "config/Konfigurationsdatei.h"
#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"
#include "regulation/APODatei.h"
#include "rules/Konfigurationsfehler.h"
#include "student/Schueler.h"
#include "support/KatalogFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using Konfigurationsdatei::Oeffnen;

TEST(Laden, SingleModeRoundTripIsByteIdentical) {
    const QByteArray bytes = KonfigurationSchreiben(fixture::einzel());
    // The file starts with the version, 12, in two bytes.
    EXPECT_EQ(bytes.left(3), QByteArray("\x00\x0C\x00", 3));
    const Konfiguration k = KonfigurationLesen(bytes);
    EXPECT_FALSE(k.mitListe);
    EXPECT_EQ(k.EMailAdresse, u"beratung@schule.example"_s);
    EXPECT_TRUE(k.sprachenKorrekt);
    ASSERT_TRUE(k.derSchueler);
    EXPECT_EQ(k.derSchueler->Basis.Name, u"Müßig"_s);
    // FachdatenMax is the highest index: four entries.
    EXPECT_EQ(k.derSchueler->Laufbahn.FachdatenMax(), 3);
    EXPECT_EQ(k.APODaten->APOZeigen(0)->MarklisteZeigen(0)->MarkElementMax(), 1);
    // Writing what was read gives the same bytes, so reading drops nothing the writer stores.
    EXPECT_EQ(KonfigurationSchreiben(k), bytes);
}

TEST(Laden, ListModeRoundTrip) {
    const QByteArray bytes = KonfigurationSchreiben(fixture::liste(3));
    const Konfiguration k = KonfigurationLesen(bytes);
    EXPECT_TRUE(k.mitListe);
    EXPECT_TRUE(k.MehrfachNutzung);
    EXPECT_TRUE(k.NeueSchuelerMoeglich);
    EXPECT_EQ(k.standardAPOVersion, 1);
    EXPECT_FALSE(k.derSchueler);
    // liste(3) gives three students, indices 0 to 2; index 2 has an empty career, hence -1.
    ASSERT_EQ(k.dieSchuelerliste->Max(), 2);
    const Schueler* s = k.dieSchuelerliste->Zeigen(2);
    EXPECT_EQ(s->Basis.Name, u"Schüler 2"_s);
    EXPECT_EQ(s->Laufbahn.FachdatenMax(), -1);
    EXPECT_FALSE(s->Abitur.LiefereAbiturfach(1).Vorhanden());
    EXPECT_EQ(KonfigurationSchreiben(k), bytes);
    // An empty list round-trips too: Max() is -1.
    EXPECT_EQ(KonfigurationLesen(KonfigurationSchreiben(fixture::liste(0))).dieSchuelerliste->Max(), -1);
}

TEST(Laden, EveryTruncationIsATypedReadError) {
    const QByteArray bytes = KonfigurationSchreiben(fixture::einzel());
    // Every proper prefix, the empty one included, must throw Lesefehler with an offset no larger
    // than the prefix.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        try {
            KonfigurationLesen(bytes.left(n));
            ADD_FAILURE() << "prefix of " << n << " bytes was accepted";
        } catch (const Lesefehler& e) {
            EXPECT_LE(e.offset(), n);
        }
    }
}

// Each damaged byte gives either a whole configuration, one that writes and reads back to the
// same bytes, or a typed refusal; nothing in between. Both outcomes occur.
TEST(Laden, CorruptedBytesNeverCrash) {
    const QByteArray bytes = KonfigurationSchreiben(fixture::einzel());
    int geladen = 0;
    int abgelehnt = 0;
    // Starting at byte 2 leaves the two version bytes whole, so the damage reaches the content;
    // every third byte gets three values each.
    for (qsizetype i = 2; i < bytes.size(); i += 3) {
        for (char wert : {'\xFF', '\x80', '\x7F'}) {
            QByteArray kaputt = bytes;
            kaputt[i] = wert;
            try {
                // A damaged file that loads must be stable after one round: written, read and
                // written again, it gives the same bytes.
                const QByteArray einmal = KonfigurationSchreiben(KonfigurationLesen(kaputt));
                EXPECT_EQ(KonfigurationSchreiben(KonfigurationLesen(einmal)), einmal) << "Byte " << i;
                ++geladen;
            } catch (const Lesefehler&) {
                ++abgelehnt;
            } catch (const Konfigurationsfehler&) {
                ++abgelehnt;
            }
        }
    }
    EXPECT_GT(geladen, 0);
    EXPECT_GT(abgelehnt, 0);
}

class DateiTest : public ::testing::Test {
protected:
    // Writes into the test's temporary folder and returns the path; the QFile closes when it goes
    // out of scope.
    QString schreibe(const QByteArray& bytes, const QString& name = u"VORKAlite.vkl"_s) {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return pfad;
    }

    static Oeffnen ergebnis(const QString& pfad) { return Konfigurationsdatei::Laden(pfad).ergebnis; }

    // QTemporaryDir removes the folder and its files when the fixture ends.
    QTemporaryDir ordner;
};

TEST_F(DateiTest, LoadGivesTheConfigurationWithItsPath) {
    const QString pfad = schreibe(KonfigurationSchreiben(fixture::liste(2)));
    const Konfigurationsdatei::Geladen g = Konfigurationsdatei::Laden(pfad);
    ASSERT_EQ(g.ergebnis, Oeffnen::Ok);
    ASSERT_TRUE(g.konfiguration);
    EXPECT_EQ(g.konfiguration->datei, pfad);
    const Konfiguration& k = g.konfiguration->inhalt;
    EXPECT_TRUE(k.mitListe);
    EXPECT_TRUE(k.MehrfachNutzung);
    EXPECT_FALSE(k.derSchueler);
    EXPECT_EQ(k.dieSchuelerliste->Max(), 1);
}

// The settings a student of the file works with: a new student's languages are never confirmed.
TEST_F(DateiTest, SettingsOfAStudent) {
    Konfiguration einzel = fixture::einzel();
    const GeladeneKonfiguration g{schreibe(KonfigurationSchreiben(einzel)), std::move(einzel)};
    const Einstellungen e = EinstellungenFuer(g, false);
    EXPECT_EQ(e.datei, g.datei);
    EXPECT_EQ(e.eMailAdresse, u"beratung@schule.example"_s);
    EXPECT_FALSE(e.mehrfachNutzung);
    EXPECT_FALSE(e.mitListe);
    EXPECT_TRUE(e.sprachenKorrekt);
    EXPECT_FALSE(EinstellungenFuer(g, true).sprachenKorrekt);
}

TEST_F(DateiTest, StartUpFailures) {
    EXPECT_EQ(ergebnis(ordner.filePath(u"fehlt.vkl"_s)), Oeffnen::NichtLesbar);
    // A version 11 header and a file too short to hold a version are both reported as a wrong
    // version.
    EXPECT_EQ(ergebnis(schreibe(QByteArray("\x00\x0B\x00", 3))), Oeffnen::FalscheVersion);
    EXPECT_EQ(ergebnis(schreibe(QByteArray("\x00", 1))), Oeffnen::FalscheVersion);
    EXPECT_FALSE(Konfigurationsdatei::Laden(ordner.filePath(u"fehlt.vkl"_s)).konfiguration);
    EXPECT_EQ(
        Konfigurationsdatei::Meldung(Oeffnen::FalscheVersion),
        u"Diese Version der Konfigurationsdatei für VORKALite kann von diesem Programm nicht bearbeitet werden."_s);
}

// Opening a FIFO blocks until someone writes into it, /dev/zero never ends, a huge file fills the
// memory: none of them is opened.
TEST_F(DateiTest, OnlyRegularFilesOfSaneSizeAreRead) {
    const QString fifo = ordner.filePath(u"fifo.vkl"_s);
    // mkfifo is POSIX, so this test needs a system that has it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ergebnis(fifo), Oeffnen::KeineDatei);
    EXPECT_EQ(ergebnis(u"/dev/zero"_s), Oeffnen::KeineDatei);
    // A directory, like the FIFO and the character device, is no regular file.
    EXPECT_EQ(ergebnis(ordner.path()), Oeffnen::KeineDatei);
    QFile gross(ordner.filePath(u"gross.vkl"_s));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // The valid version header makes sure the refusal is due to the size alone.
    gross.write(QByteArray("\x00\x0C", 2));
    // The expected message names 16 MB as the bound.
    ASSERT_TRUE(gross.resize(Grenzen::DateiBytes + 1)); // sparse: takes no room on the disk
    gross.close();
    EXPECT_EQ(ergebnis(gross.fileName()), Oeffnen::ZuGross);
    EXPECT_EQ(Konfigurationsdatei::Meldung(Oeffnen::ZuGross),
              u"Die Konfigurationsdatei für VORKALite ist größer als 16 MB und wird nicht gelesen."_s);
}

TEST_F(DateiTest, ABrokenFileThrowsAndGivesNothing) {
    // A truncated file throws Lesefehler out of Laden instead of returning an outcome code.
    const QByteArray kaputt = KonfigurationSchreiben(fixture::liste(2)).chopped(5);
    EXPECT_THROW(Konfigurationsdatei::Laden(schreibe(kaputt, u"kaputt.vkl"_s)), Lesefehler);
}

TEST_F(DateiTest, SearchTakesTheFileNextToTheProgramFirst) {
    using Konfigurationsdatei::Suchen;
    // Before anything is written, the search finds nothing or a file outside the folder.
    EXPECT_TRUE(Suchen(ordner.path()).isEmpty() || !Suchen(ordner.path()).startsWith(ordner.path()));
    // Two header bytes are enough for the search to take the file.
    const QString pfad = schreibe(QByteArray("\x00\x0C", 2));
    EXPECT_EQ(Suchen(ordner.path()), pfad);
    EXPECT_EQ(Konfigurationsdatei::Suchorte(ordner.path()).size(), 3);
}

namespace {

// A list with course sizes and a template of two subjects, the second without its last course.
Konfiguration listeMitVorgaben() {
    Konfiguration k = fixture::liste(2);
    k.vorgaben.kursgroesse = 24;
    k.vorgaben.mindestgroesse = 8;
    k.vorgaben.vorlage = std::make_unique<LaufbahnDaten>(*k.APODaten);
    for (const QString& fach : {u"D"_s, u"M"_s})
        k.vorgaben.vorlage->FachdatenAnfuegen(k.vorgaben.vorlage->NeuesFach(fach));
    // Index 1 is M: it loses its course in the last half-year.
    k.vorgaben.vorlage->FachdatenZeigen(1)->KursAus(k.APODaten->HalbjahrMax());
    return k;
}

} // namespace

// A file written before the school's settings existed loads as it always did and is written back
// byte for byte, in the version older programs read.
TEST(Laden, AListOfTheOldVersionLoadsUnchanged) {
    // VORKA_TESTDATEN is the folder of the test data, given at build time.
    QFile f(QStringLiteral(VORKA_TESTDATEN "/liste-version-12.vkl"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray alt = f.readAll();
    ASSERT_EQ(alt.left(2), QByteArray("\x00\x0C", 2));
    const Konfiguration k = KonfigurationLesen(alt);
    ASSERT_TRUE(k.mitListe);
    ASSERT_EQ(k.dieSchuelerliste->Max(), 0);
    EXPECT_EQ(k.dieSchuelerliste->Zeigen(0)->Basis.Name, u"Müller"_s);
    EXPECT_TRUE(k.vorgaben.Leer());
    // Written back, the old file comes out byte for byte, still version 12.
    EXPECT_EQ(KonfigurationSchreiben(k), alt);
}

TEST(Laden, TheSchoolsSettingsRoundTripInTheirOwnVersion) {
    const Konfiguration k = listeMitVorgaben();
    const QByteArray bytes = KonfigurationSchreiben(k);
    // Settings that are present raise the version to 13.
    EXPECT_EQ(bytes.left(2), QByteArray("\x00\x0D", 2));
    const Konfiguration wieder = KonfigurationLesen(bytes);
    EXPECT_EQ(wieder.vorgaben.kursgroesse, 24);
    EXPECT_EQ(wieder.vorgaben.mindestgroesse, 8);
    EXPECT_EQ(wieder.vorgaben.mindestgroesseLK, 0);
    ASSERT_TRUE(wieder.vorgaben.vorlage);
    EXPECT_TRUE(*wieder.vorgaben.vorlage == *k.vorgaben.vorlage);
    EXPECT_EQ(wieder.dieSchuelerliste->Max(), 1);
    EXPECT_EQ(KonfigurationSchreiben(wieder), bytes);

    // Without them the same list is the file older programs read.
    Konfiguration ohne = listeMitVorgaben();
    // With the default, empty settings the same list is written as version 12.
    ohne.vorgaben = Schulvorgaben();
    EXPECT_EQ(KonfigurationSchreiben(ohne).left(2), QByteArray("\x00\x0C", 2));
}

// The section is read within bounds: a cut anywhere in it is a read error, a size beyond what a
// school sets is refused at its byte, and an unknown version is named.
TEST(Laden, TheSchoolsSettingsAreReadWithinBounds) {
    const QByteArray bytes = KonfigurationSchreiben(listeMitVorgaben());
    // The settings follow the list, so every cut between the plain list's length and the full
    // length falls inside the section.
    const qsizetype ohneVorgaben = KonfigurationSchreiben(fixture::liste(2)).size();
    for (qsizetype n = ohneVorgaben; n < bytes.size(); ++n)
        EXPECT_THROW(KonfigurationLesen(bytes.left(n)), Lesefehler) << n;

    QByteArray zuGross = bytes;
    zuGross[ohneVorgaben] = '\x03';
    // 0x03 and 0xE8 form 1000 as the first field of the section, the course size; the message
    // prints it as "1.000".
    zuGross[ohneVorgaben + 1] = '\xE8'; // 1000
    try {
        KonfigurationLesen(zuGross);
        ADD_FAILURE() << "a course of 1000 students";
    } catch (const Lesefehler& e) {
        EXPECT_TRUE(e.meldung().contains(u"Kursgröße 1.000"_s)) << e.meldung().toStdString();
    }

    QByteArray neuer = bytes;
    // Version 14 is unknown to this reader.
    neuer[1] = '\x0E';
    EXPECT_THROW(KonfigurationLesen(neuer), Lesefehler);
}

// A student who has not chosen anything starts from the template; one with a choice keeps it.
TEST(Laden, ANewStudentStartsFromTheTemplate) {
    const Konfiguration k = listeMitVorgaben();
    Schueler neu(*k.APODaten, 1);
    // A student without any subject takes the whole template, so the career equals it and has
    // hours in half-year 1.
    VorlageAnwenden(k.vorgaben, neu);
    EXPECT_TRUE(neu.Laufbahn == *k.vorgaben.vorlage);
    EXPECT_GT(neu.StundenBerechnen().Stundenzahl.at(1), 0);

    Schueler gewaehlt(*k.APODaten, 1);
    gewaehlt.Laufbahn.FachdatenAnfuegen(gewaehlt.Laufbahn.NeuesFach(u"E"_s));
    // A student who has already chosen is left as is: E stays the only entry.
    VorlageAnwenden(k.vorgaben, gewaehlt);
    ASSERT_EQ(gewaehlt.Laufbahn.FachdatenMax(), 0);
    EXPECT_EQ(gewaehlt.Laufbahn.FachdatenZeigen(0)->Fachkuerzel, u"E"_s);
}
