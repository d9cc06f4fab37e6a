/*
 * Drives the command-line tool's "check" subcommand end to end. Each test builds a configuration
 * in code from the rule fixture, writes it into a temporary directory, runs the tool and inspects
 * the exit status and either the JSON on standard output or the readable text chosen by --text. A
 * clean configuration sets the baseline of four check panels and the hour totals. The student
 * damaged by mitFehlern then drives the messages, suggestions and completion output. The remaining
 * tests cover list files, choice files and a configuration that lacks a check list.
 */
#include "rules/Fehlertexte.h"
#include "student/WahlDatei.h"
#include "support/RegelFixture.h"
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

class CheckCommandTest : public ::testing::Test {
protected:
    // Prepends the subcommand, so each test passes only options and files. The returned Lauf holds
    // the exit status and the captured standard output and standard error.
    Lauf check(const QStringList& argumente) {
        return werkzeug::starten(QStringList{u"check"_s} + argumente);
    }

    // Writes the bytes under the test's temporary directory and returns the full path for use on
    // the command line.
    QString schreibe(const QString& name, const QByteArray& bytes) {
        const QString pfad = ordner.filePath(name);
        werkzeug::schreiben(pfad, bytes);
        return pfad;
    }

    // Without sport and with three subjects that stop after EF.1: errors, a warning and the
    // computed hour message.
    static void mitFehlern(Schueler& s) {
        s.Laufbahn.FachdatenLoeschen(s.Laufbahn.FindeFachdatenNummer(u"SP"_s));
        for (const QString& f : {u"F"_s, u"IF"_s, u"MU"_s})
            regel::belegen(s, f, 1, 1);
        for (const QString& f : {u"CH"_s, u"VM"_s, u"BI"_s})
            s.Laufbahn.FindeFachdaten(f)->KursAus(2);
    }

    // gtest builds a new fixture for every test, so each test gets its own directory.
    // QTemporaryDir removes it, with its contents, when the fixture is destroyed.
    QTemporaryDir ordner;
};

// The unchanged fixture must pass: all four panels come back in a fixed order, each with its Id
// and check set, and none with a message.
TEST_F(CheckCommandTest, BeispielschuelerOhneMeldungen) {
    const Lauf l = check({schreibe(u"a.vkl"_s, KonfigurationSchreiben(regel::konfiguration()))});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QJsonObject o = l.json();
    const QJsonArray panels = o[u"panels"_s].toArray();
    ASSERT_EQ(panels.size(), 4);
    // Each check set is a comma-separated list with a comma at both ends, compared as one string,
    // so the order of the numbers matters too.
    const std::pair<int, QString> erwartet[] = {{310, u",31000,2002,"_s},
                                                {311, u",31100,2002,"_s},
                                                {55, u",5500,5509,"_s},
                                                {56, u",5600,5500,5509,"_s}};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject p = panels.at(i).toObject();
        EXPECT_EQ(p[u"Id"_s].toInt(), erwartet[i].first);
        EXPECT_EQ(p[u"Fehlermenge"_s].toString(), erwartet[i].second);
        EXPECT_TRUE(p[u"messages"_s].toArray().isEmpty());
    }
    // Six per-half-year counts, then one average per phase: EPH (35 + 35) / 2 = 35, Q1 and Q2 each
    // (34 + 34) / 2 = 34. The total of 103 fits 35 + 34 + 34.
    const QJsonObject stunden = o[u"Stunden"_s].toObject();
    EXPECT_EQ(stunden[u"Stundenzahl"_s].toArray(), (QJsonArray{35, 35, 34, 34, 34, 34}));
    EXPECT_DOUBLE_EQ(stunden[u"StundenEPH"_s].toDouble(), 35.0);
    EXPECT_DOUBLE_EQ(stunden[u"StundenQ1"_s].toDouble(), 34.0);
    EXPECT_DOUBLE_EQ(stunden[u"StundenQ2"_s].toDouble(), 34.0);
    EXPECT_DOUBLE_EQ(stunden[u"StundenAlle"_s].toDouble(), 103.0);
}

// With the damaged student, the first panel's set gains 31006 and 31009. Its messages come in a
// fixed order: the Sport error, the computed hour message, then the warning.
TEST_F(CheckCommandTest, MeldungenMitNummerTextUndWarnung) {
    Konfiguration k = regel::konfiguration();
    mitFehlern(*k.derSchueler);
    const Lauf l = check({schreibe(u"a.vkl"_s, KonfigurationSchreiben(k))});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    // Index 0 is the panel with Id 310, per the order the baseline test pins down.
    const QJsonObject faecher = l.json()[u"panels"_s].toArray().at(0).toObject();
    EXPECT_EQ(faecher[u"Fehlermenge"_s].toString(), u",31000,31006,2002,31009,"_s);
    const QJsonArray m = faecher[u"messages"_s].toArray();
    ASSERT_EQ(m.size(), 3);
    // The JSON text keeps the leading "F " of the stored message; the readable output shows
    // "Fehler 31006:" in its place.
    EXPECT_EQ(m.at(0).toObject(),
              (QJsonObject{{u"nummer"_s, 31006},
                           {u"text"_s, u"F Sport muss in der Einführungsphase belegt werden."_s},
                           {u"warnung"_s, false}}));
    // Compared with the constant from the rules' message texts, so only its position among the
    // messages is tested here.
    EXPECT_EQ(m.at(1).toObject()[u"text"_s].toString(), StundenmeldungEF);
    EXPECT_EQ(m.at(2).toObject()[u"nummer"_s].toInt(), 31009);
    EXPECT_TRUE(m.at(2).toObject()[u"warnung"_s].toBool());
    // Index 2 is the panel with Id 55, and its first message must be 5507.
    const QJsonArray laufbahn = l.json()[u"panels"_s].toArray().at(2).toObject()[u"messages"_s].toArray();
    ASSERT_FALSE(laufbahn.isEmpty());
    EXPECT_EQ(laufbahn.at(0).toObject()[u"nummer"_s].toInt(), 5507);
}

// --text switches to lines per panel: a heading with the list's Id, then each message indented by
// two spaces and labelled Fehler or Warnung with its number.
TEST_F(CheckCommandTest, LesbarerText) {
    Konfiguration k = regel::konfiguration();
    mitFehlern(*k.derSchueler);
    const Lauf l = check({u"--text"_s, schreibe(u"a.vkl"_s, KonfigurationSchreiben(k))});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QString text = QString::fromUtf8(l.ausgabe);
    EXPECT_TRUE(
        text.contains(u"Fächerwahl (Prüfliste 310):\n  Fehler 31006: Sport muss in der Einführungsphase "
                      u"belegt werden.\n"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"  Warnung 31009: Du hast in der EF.1 sehr viele Fächer gewählt.\n"_s));
    EXPECT_TRUE(text.contains(u"Schriftliche Fächer (Prüfliste 311):\n"_s));
    // The damaged student's hours per half-year. The EF average 32,5 is (41 + 24) / 2, printed
    // with a decimal comma.
    EXPECT_TRUE(text.contains(u"Wochenstunden: EF.1 41, EF.2 24, Q1.1 31"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Durchschnitt: Einführungsphase 32,5, Q1 31,0"_s)) << text.toStdString();
}

// The missing Sport comes back through the palette, and nothing else is asked for; the same
// suggestion in the JSON and below its message in the text.
TEST_F(CheckCommandTest, VorschlaegeImJsonUndImText) {
    Konfiguration k = regel::konfiguration();
    mitFehlern(*k.derSchueler);
    const QString pfad = schreibe(u"a.vkl"_s, KonfigurationSchreiben(k));
    const Lauf ohne = check({pfad});
    ASSERT_EQ(ohne.status, 0) << ohne.fehler.toStdString();
    // Without --vorschlaege the key is absent altogether, not merely empty.
    EXPECT_FALSE(ohne.json().contains(u"vorschlaege"_s));

    const Lauf json = check({u"--vorschlaege"_s, pfad});
    ASSERT_EQ(json.status, 0) << json.fehler.toStdString();
    const QJsonArray vorschlaege = json.json()[u"vorschlaege"_s].toArray();
    ASSERT_FALSE(vorschlaege.isEmpty());
    // The first suggestion repeats the message number and the stored message text, adds its own
    // text, and lists each change as subject, half-year index and kind.
    EXPECT_EQ(vorschlaege.at(0).toObject(),
              (QJsonObject{{u"nummer"_s, 31006},
                           {u"meldung"_s, u"F Sport muss in der Einführungsphase belegt werden."_s},
                           {u"text"_s, u"Sport von der EF.1 bis zur Q2.2 mündlich belegen"_s},
                           {u"aenderungen"_s,
                            QJsonArray{QJsonObject{
                                {u"fach"_s, u"SP"_s}, {u"halbjahr"_s, 0}, {u"art"_s, u"waehlen"_s}}}}}));
    // Each suggestion must list at least one change.
    for (const QJsonValue& v : vorschlaege)
        EXPECT_FALSE(v.toObject()[u"aenderungen"_s].toArray().isEmpty());

    const Lauf text = check({u"--vorschlaege"_s, u"--text"_s, pfad});
    ASSERT_EQ(text.status, 0) << text.fehler.toStdString();
    // In text mode the suggestion follows its message on the next line, indented by four spaces.
    EXPECT_TRUE(QString::fromUtf8(text.ausgabe)
                    .contains(u"  Fehler 31006: Sport muss in der Einführungsphase belegt werden.\n"
                              u"    Vorschlag: Sport von der EF.1 bis zur Q2.2 mündlich belegen\n"_s))
        << text.ausgabe.toStdString();
}

// The completed career in the JSON: whether it is valid, the changes in the grids' words, and the
// choices it gives up (none here); the same as readable lines in the text.
TEST_F(CheckCommandTest, VervollstaendigungImJsonUndImText) {
    Konfiguration k = regel::konfiguration();
    mitFehlern(*k.derSchueler);
    const QString pfad = schreibe(u"a.vkl"_s, KonfigurationSchreiben(k));
    // Without --vervollstaendigen the key is absent.
    EXPECT_FALSE(check({pfad}).json().contains(u"vervollstaendigung"_s));

    const Lauf json = check({u"--vervollstaendigen"_s, pfad});
    ASSERT_EQ(json.status, 0) << json.fehler.toStdString();
    const QJsonObject v = json.json()[u"vervollstaendigung"_s].toObject();
    // gueltig reports whether the completed career passes the checks; hindernisse stays empty
    // here.
    EXPECT_TRUE(v[u"gueltig"_s].toBool());
    EXPECT_TRUE(v[u"hindernisse"_s].toArray().isEmpty());
    const QJsonArray aenderungen = v[u"aenderungen"_s].toArray();
    ASSERT_FALSE(aenderungen.isEmpty());
    // Checked with contains rather than at a fixed index, because only Sport chosen in half-year 0
    // is required, not its place in the list.
    EXPECT_TRUE(
        aenderungen.contains(QJsonObject{{u"fach"_s, u"SP"_s}, {u"halbjahr"_s, 0}, {u"art"_s, u"waehlen"_s}}))
        << QJsonDocument(aenderungen).toJson().toStdString();
    // No change may be of the kind muendlich.
    for (const QJsonValue& a : aenderungen)
        EXPECT_NE(a.toObject()[u"art"_s].toString(), u"muendlich"_s);

    const Lauf text = check({u"--vervollstaendigen"_s, u"--text"_s, pfad});
    ASSERT_EQ(text.status, 0) << text.fehler.toStdString();
    // Text mode sums the result up in one line.
    EXPECT_TRUE(QString::fromUtf8(text.ausgabe).contains(u"Vervollständigung: eine gültige Laufbahn\n"_s))
        << text.ausgabe.toStdString();
}

// One list file with two students: the fixture's own student, moved out of derSchueler into the
// list, and a fresh one from regel::schueler.
TEST_F(CheckCommandTest, SchuelerAusListeUndWahldatei) {
    Konfiguration liste = regel::konfiguration();
    liste.mitListe = true;
    liste.dieSchuelerliste = std::make_unique<Schuelerliste>();
    liste.dieSchuelerliste->Anfuegen(std::move(liste.derSchueler));
    liste.dieSchuelerliste->Anfuegen(regel::schueler(*liste.APODaten));
    const QString pfad = schreibe(u"liste.vkl"_s, KonfigurationSchreiben(liste));
    // A student of a list has no career yet, so the career checks fail.
    const Lauf zweiter = check({u"--student"_s, u"1"_s, pfad});
    ASSERT_EQ(zweiter.status, 0) << zweiter.fehler.toStdString();
    EXPECT_FALSE(zweiter.json()[u"panels"_s].toArray().at(2).toObject()[u"messages"_s].toArray().isEmpty());
    EXPECT_EQ(zweiter.json()[u"Stunden"_s].toObject()[u"StundenAlle"_s].toDouble(), 0.0);

    // --student is a zero-based index. With two entries, 1 is the last one and 2 is out of range,
    // which fails with status 2 and names the number.
    const Lauf fehlt = check({u"--student"_s, u"2"_s, pfad});
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_TRUE(fehlt.fehler.contains(u"Nummer 2"_s)) << fehlt.fehler.toStdString();

    Konfiguration einzel = regel::konfiguration();
    // The configuration file is written before mitFehlern, so it holds the unchanged student; only
    // the choice file carries the changes.
    const QString konfig = schreibe(u"a.vkl"_s, KonfigurationSchreiben(einzel));
    mitFehlern(*einzel.derSchueler);
    const QString wahl = schreibe(u"w.vkw"_s, WahlDateiSchreiben(*einzel.derSchueler, true));
    // A choice file alone cannot be checked; the tool needs the configuration it belongs to.
    EXPECT_EQ(check({wahl}).status, 2);
    const Lauf mitKonfig = check({u"--config"_s, konfig, wahl});
    ASSERT_EQ(mitKonfig.status, 0) << mitKonfig.fehler.toStdString();
    // This is the same set the damaged student gave earlier, so the check used the choice file's
    // student rather than the one stored in the configuration.
    EXPECT_EQ(mitKonfig.json()[u"panels"_s].toArray().at(0).toObject()[u"Fehlermenge"_s].toString(),
              u",31000,31006,2002,31009,"_s);
    // --student on a file that holds no list is refused.
    EXPECT_EQ(check({u"--student"_s, u"0"_s, konfig}).status, 2);
}

// Deletes check list 56 from the first APO version. The tool must then refuse the configuration
// before printing anything.
TEST_F(CheckCommandTest, FehlendeTafellisteIstEinKonfigurationsfehler) {
    Konfiguration k = regel::konfiguration();
    APOGost& apo = *k.APODaten->APOZeigen(0);
    // Walks from the highest index down, so a deletion never shifts an index still to be visited.
    for (int i = apo.PruefListenMax(); i >= 0; --i)
        if (apo.PrueflistenZeigen(i)->Id == 56)
            apo.PrueflisteLoeschen(i);
    const Lauf l = check({schreibe(u"a.vkl"_s, KonfigurationSchreiben(k))});
    EXPECT_EQ(l.status, 2);
    // No partial JSON is written when the configuration is refused.
    EXPECT_TRUE(l.ausgabe.isEmpty());
    // The first APO version, at index 0, is reported as version 1.
    EXPECT_TRUE(l.fehler.contains(u"Die Prüfliste 56 gibt es in der APO-Version 1 nicht."_s))
        << l.fehler.toStdString();
}

} // namespace
