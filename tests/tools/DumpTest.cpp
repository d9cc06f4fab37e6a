/*
 * Checks the dump command, which prints configuration and choice files as JSON. It covers the
 * fields of a single-student configuration, the need for --config when a choice file is read, and
 * the message for a truncated or missing file. It also checks that the output for a student list
 * equals QJsonDocument's indented form of the same document. DumpTest::schreibe writes bytes into
 * a temporary folder of each test and returns the path.
 */
#include "student/WahlDatei.h"
#include "support/KatalogFixture.h"
#include "tools/Werkzeug.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

// Prepends "dump" to the arguments.
Lauf dump(const QStringList& argumente) {
    return werkzeug::starten(QStringList{u"dump"_s} + argumente);
}

class DumpTest : public ::testing::Test {
protected:
    QString schreibe(const QString& name, const QByteArray& bytes) {
        const QString pfad = ordner.filePath(name);
        werkzeug::schreiben(pfad, bytes);
        return pfad;
    }
    QTemporaryDir ordner;
};

} // namespace

TEST_F(DumpTest, ConfigurationAsJson) {
    const Lauf l = dump({schreibe(u"a.vkl"_s, KonfigurationSchreiben(fixture::einzel()))});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    // Output that is not valid JSON gives an empty object, and the expectations below then fail.
    const QJsonObject o = QJsonDocument::fromJson(l.ausgabe).object();
    EXPECT_EQ(o[u"version"_s].toInt(), 12);
    EXPECT_FALSE(o[u"mitListe"_s].toBool());
    EXPECT_EQ(o[u"EMailAdresse"_s].toString(), u"beratung@schule.example"_s);
    const QJsonObject apo = o[u"APODaten"_s].toObject();
    EXPECT_EQ(apo[u"APOLand"_s].toString(), u"NRW"_s);
    // Walks the first APO version, then its first check list, then that list's first check, down
    // to its ID.
    const QJsonObject version = apo[u"APO"_s].toArray().at(0).toObject();
    EXPECT_EQ(version[u"zPruefliste"_s]
                  .toArray()
                  .at(0)
                  .toObject()[u"zPruefung"_s]
                  .toArray()
                  .at(0)
                  .toObject()[u"ID"_s]
                  .toInt(),
              31001);
    const QJsonObject schueler = o[u"derSchueler"_s].toObject();
    EXPECT_EQ(schueler[u"Basis"_s].toObject()[u"Name"_s].toString(), u"Müßig"_s);
    // The third Laufbahn entry is expected to be the M subject, with six entries in zKurs.
    const QJsonObject mathe = schueler[u"Laufbahn"_s].toArray().at(2).toObject();
    EXPECT_EQ(mathe[u"Fachkuerzel"_s].toString(), u"M"_s);
    EXPECT_EQ(mathe[u"Fachmarkierung"_s].toString(), u",1,"_s);
    EXPECT_EQ(mathe[u"zKurs"_s].toArray().size(), 6);
}

TEST_F(DumpTest, ChoiceFileNeedsItsConfiguration) {
    Konfiguration k = fixture::einzel();
    const QString konfig = schreibe(u"a.vkl"_s, KonfigurationSchreiben(k));
    // The choice file holds the student of the same configuration that is written above.
    const QString wahl = schreibe(u"w.vkw"_s, WahlDateiSchreiben(*k.derSchueler, true));
    const Lauf ohne = dump({wahl});
    EXPECT_EQ(ohne.status, 2);
    EXPECT_TRUE(ohne.fehler.contains(u"--config"_s));
    const Lauf mit = dump({u"--config"_s, konfig, wahl});
    ASSERT_EQ(mit.status, 0) << mit.fehler.toStdString();
    // The matching GUID shows that the dumped student is the one from the choice file.
    EXPECT_EQ(
        QJsonDocument::fromJson(mit.ausgabe).object()[u"derSchueler"_s].toObject()[u"GUID"_s].toString(),
        k.derSchueler->GUID);
}

TEST_F(DumpTest, UnreadableFilesNameTheOffset) {
    const QByteArray bytes = KonfigurationSchreiben(fixture::liste(2));
    // Only the first 40 bytes are kept. The message must name a byte position and stay on one
    // line.
    const Lauf l = dump({schreibe(u"kurz.vkl"_s, bytes.left(40))});
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(l.fehler.contains(u"Byte"_s)) << l.fehler.toStdString();
    EXPECT_EQ(l.fehler.count(u'\n'), 1);
    EXPECT_EQ(dump({ordner.filePath(u"fehlt.vkl"_s)}).status, 2);
}

// A student list is written student by student, so that thousands of students are never held twice
// more in memory; the text is the one the whole document would give.
TEST_F(DumpTest, AStudentListIsWrittenAsOneIndentedDocument) {
    // Zero, one and three students cover the empty list and lists of more than one.
    for (int anzahl : {0, 1, 3}) {
        const Lauf l = dump({schreibe(u"liste.vkl"_s, KonfigurationSchreiben(fixture::liste(anzahl)))});
        ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
        const QJsonDocument d = QJsonDocument::fromJson(l.ausgabe);
        // Parsing the output and writing it again indented must give exactly the same bytes, so
        // the output has to follow QJsonDocument's indented layout.
        EXPECT_EQ(d.toJson(QJsonDocument::Indented), l.ausgabe);
        EXPECT_EQ(d.object()[u"dieSchuelerliste"_s].toArray().size(), anzahl);
    }
}
