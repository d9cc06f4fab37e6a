#include "Handjahrgang.h"

// vorka-tool nachricht: a note to each student with errors, as files or as a table for a mail merge.

using namespace Qt::Literals::StringLiterals;
using jahrgangtest::csvAbschnitte;
using jahrgangtest::Handjahrgang;
using werkzeug::Lauf;

namespace {

// The hand-made year group and one student whose career lacks German in Q1.2, under a name that
// is no file name.
class NachrichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        werkzeug::schreiben(j.pfad(u"koch.vkw"_s), j.wahl(u"../Ko:ch"_s, [](Schueler& s) {
            s.Laufbahn.FindeFachdaten(u"D"_s)->KursAus(4);
        }));
    }
    Handjahrgang j;
};

} // namespace

TEST_F(NachrichtTest, OneTextPerStudentWithErrorsEachErrorOnceWithItsSuggestion) {
    const QString ordner = j.ordner.filePath(u"nachrichten"_s);
    const Lauf l =
        werkzeug::starten({u"nachricht"_s, u"--config"_s, j.konfig(), u"-o"_s, ordner, j.jahrgang()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QStringList dateien = QDir(ordner).entryList(QDir::Files);
    ASSERT_TRUE(dateien.contains(u"Nachricht Beispiel, .. Ko ch.txt"_s))
        << dateien.join(u" / "_s).toStdString();
    EXPECT_EQ(QDir(j.ordner.path()).entryList({u"Ko*"_s}).size(), 0) << "the name is no path";
    const QString text =
        QString::fromUtf8(werkzeug::lesen(QDir(ordner).filePath(u"Nachricht Beispiel, .. Ko ch.txt"_s)));
    EXPECT_TRUE(text.startsWith(u"Hallo ../Ko:ch,\r\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Deutsch musst du bis zur Q2.2 durchgehend belegen. (Seite Laufbahn)"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"Vorschlag: Deutsch in Q1.2 belegen"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"Nach der Einführungsphase kannst du Fächer nur abwählen"_s), 1)
        << "a text that two pages show comes once";

    const QString tabelle = j.ordner.filePath(u"nachrichten.csv"_s);
    const Lauf csv =
        werkzeug::starten({u"nachricht"_s, u"--config"_s, j.konfig(), u"--csv"_s, tabelle, j.jahrgang()});
    ASSERT_EQ(csv.status, 0) << csv.fehler.toStdString();
    const QString inhalt = QString::fromUtf8(werkzeug::lesen(tabelle).mid(3));
    EXPECT_TRUE(inhalt.startsWith(u"Name;Vorname;GUID;Datei;Betreff;Anrede;Fehler;Text\r\n"_s));
    EXPECT_TRUE(inhalt.contains(u"Beispiel;../Ko:ch;"_s)) << inhalt.left(300).toStdString();

    EXPECT_EQ(werkzeug::starten({u"nachricht"_s, u"--config"_s, j.konfig(), j.jahrgang()}).status, 2)
        << "neither a folder nor a table";
}
