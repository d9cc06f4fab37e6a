#include "config/Daten.h"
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

TEST(Laden, SingleModeRoundTripIsByteIdentical) {
    const QByteArray bytes = KonfigurationSchreiben(fixture::einzel());
    EXPECT_EQ(bytes.left(3), QByteArray("\x00\x0C\x00", 3));
    const Konfiguration k = KonfigurationLesen(bytes);
    EXPECT_FALSE(k.mitListe);
    EXPECT_EQ(k.EMailAdresse, u"beratung@schule.example"_s);
    EXPECT_TRUE(k.sprachenKorrekt);
    ASSERT_TRUE(k.derSchueler);
    EXPECT_EQ(k.derSchueler->Basis.Name, u"Müßig"_s);
    EXPECT_EQ(k.derSchueler->Laufbahn.FachdatenMax(), 3);
    EXPECT_EQ(k.APODaten->APOZeigen(0)->MarklisteZeigen(0)->MarkElementMax(), 1);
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
    ASSERT_EQ(k.dieSchuelerliste->Max(), 2);
    const Schueler* s = k.dieSchuelerliste->Zeigen(2);
    EXPECT_EQ(s->Basis.Name, u"Schüler 2"_s);
    EXPECT_EQ(s->Laufbahn.FachdatenMax(), -1);
    EXPECT_FALSE(s->Abitur.LiefereAbiturfach(1).Vorhanden());
    EXPECT_EQ(KonfigurationSchreiben(k), bytes);
    EXPECT_EQ(KonfigurationLesen(KonfigurationSchreiben(fixture::liste(0))).dieSchuelerliste->Max(), -1);
}

TEST(Laden, EveryTruncationIsATypedReadError) {
    const QByteArray bytes = KonfigurationSchreiben(fixture::einzel());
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
    for (qsizetype i = 2; i < bytes.size(); i += 3) {
        for (char wert : {'\xFF', '\x80', '\x7F'}) {
            QByteArray kaputt = bytes;
            kaputt[i] = wert;
            try {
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

class DatenTest : public ::testing::Test {
protected:
    void TearDown() override { Daten::Zuruecksetzen(); }

    QString schreibe(const QByteArray& bytes, const QString& name = u"VORKAlite.vkl"_s) {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return pfad;
    }

    QTemporaryDir ordner;
};

TEST_F(DatenTest, OpenTestAndLoad) {
    const QString pfad = schreibe(KonfigurationSchreiben(fixture::liste(2)));
    ASSERT_EQ(Daten::Geoeffnet(pfad), Daten::Oeffnen::Ok);
    Daten::Laden();
    EXPECT_TRUE(Daten::mitListe);
    EXPECT_TRUE(BasisEinstellungen::MehrfachNutzung);
    EXPECT_EQ(Daten::derSchueler, nullptr);
    EXPECT_EQ(Daten::dieSchuelerliste->Max(), 1);
    EXPECT_EQ(Daten::DatenFolder, pfad);
}

TEST_F(DatenTest, StartUpFailures) {
    EXPECT_EQ(Daten::Geoeffnet(ordner.filePath(u"fehlt.vkl"_s)), Daten::Oeffnen::NichtLesbar);
    EXPECT_EQ(Daten::Geoeffnet(schreibe(QByteArray("\x00\x0B\x00", 3))), Daten::Oeffnen::FalscheVersion);
    EXPECT_EQ(Daten::Geoeffnet(schreibe(QByteArray("\x00", 1))), Daten::Oeffnen::FalscheVersion);
    EXPECT_EQ(
        Daten::Meldung(Daten::Oeffnen::FalscheVersion),
        u"Diese Version der Konfigurationsdatei für VORKALite kann von diesem Programm nicht bearbeitet werden."_s);
}

// Opening a FIFO blocks until someone writes into it, /dev/zero never ends, a huge file fills the
// memory: none of them is opened.
TEST_F(DatenTest, OnlyRegularFilesOfSaneSizeAreRead) {
    const QString fifo = ordner.filePath(u"fifo.vkl"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(Daten::Geoeffnet(fifo), Daten::Oeffnen::KeineDatei);
    EXPECT_EQ(Daten::Geoeffnet(u"/dev/zero"_s), Daten::Oeffnen::KeineDatei);
    EXPECT_EQ(Daten::Geoeffnet(ordner.path()), Daten::Oeffnen::KeineDatei);
    QFile gross(ordner.filePath(u"gross.vkl"_s));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    gross.write(QByteArray("\x00\x0C", 2));
    ASSERT_TRUE(gross.resize(Grenzen::DateiBytes + 1)); // sparse: takes no room on the disk
    gross.close();
    EXPECT_EQ(Daten::Geoeffnet(gross.fileName()), Daten::Oeffnen::ZuGross);
    EXPECT_EQ(Daten::Meldung(Daten::Oeffnen::ZuGross),
              u"Die Konfigurationsdatei für VORKALite ist größer als 16 MB und wird nicht gelesen."_s);
}

TEST_F(DatenTest, FailedLoadKeepsThePreviousState) {
    ASSERT_EQ(Daten::Geoeffnet(schreibe(KonfigurationSchreiben(fixture::einzel()))), Daten::Oeffnen::Ok);
    Daten::Laden();
    const Schueler* vorher = Daten::derSchueler;
    const QByteArray kaputt = KonfigurationSchreiben(fixture::liste(2)).chopped(5);
    ASSERT_EQ(Daten::Geoeffnet(schreibe(kaputt, u"kaputt.vkl"_s)), Daten::Oeffnen::Ok);
    EXPECT_THROW(Daten::Laden(), Lesefehler);
    EXPECT_EQ(Daten::derSchueler, vorher);
    EXPECT_FALSE(Daten::mitListe);
}

TEST_F(DatenTest, SearchTakesTheFileNextToTheProgramFirst) {
    EXPECT_TRUE(Daten::Suchen(ordner.path()).isEmpty() ||
                !Daten::Suchen(ordner.path()).startsWith(ordner.path()));
    const QString pfad = schreibe(QByteArray("\x00\x0C", 2));
    EXPECT_EQ(Daten::Suchen(ordner.path()), pfad);
    EXPECT_EQ(Daten::Suchorte(ordner.path()).size(), 3);
}
