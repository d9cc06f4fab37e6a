/*
 * Tests the start-up sequence. It finds or is given a configuration file, loads it, and opens
 * either the wizard for the single student or the student selection window. Each test writes
 * configurations into a temporary folder that Startablauf uses as the program's folder. It then
 * runs Ausfuehren with or without a document path and checks the returned Ergebnis, the messages
 * and file dialogs recorded by SkriptDialoge, and the windows left open. Programmstart goes
 * through the running application object instead, so its start-up path is covered as well.
 */
#include "ui/shell/Startablauf.h"
#include "config/Konfigurationsdatei.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/SkriptDialoge.h"
#include "ui/UiFixture.h"
#include "ui/shell/FileTypes.h"
#include "ui/shell/Schuelerauswahl.h"
#include "ui/shell/VORKAlite.h"
#include "ui/wizard/Assistentneu.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

namespace {

using Ergebnis = Startablauf::Ergebnis;

// Whether the system folders the search also looks in hold a configuration; the tests that need
// the search to come up empty cannot run then.
bool systemHatKonfiguration() {
    // The first search location is the given program folder; a path that does not exist leaves
    // only the system locations after it, which are the ones checked for a file.
    const QStringList orte = Konfigurationsdatei::Suchorte(QStringLiteral("/nonexistent"));
    return std::any_of(orte.begin() + 1, orte.end(), [](const QString& o) { return QFileInfo::exists(o); });
}

class Start : public testing::Test {
protected:
    // A zero splash duration keeps every start from waiting on the splash screen.
    void SetUp() override { ablauf.SplashDauerSetzen(0); }
    void TearDown() override { uifixture::aufraeumen(); }

    // Writes raw bytes, so tests can plant damaged or foreign files; the file is flushed and
    // closed when f goes out of scope.
    QString datei(const QByteArray& inhalt, const QString& name = QStringLiteral("VORKAlite.vkl")) {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    // The session of the one wizard that is open.
    static const Wahlsitzung& sitzung() {
        // EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that
        // returns a value; at(0) still needs exactly one open wizard.
        EXPECT_EQ(uifixture::offeneAssistenten().size(), 1);
        return uifixture::offeneAssistenten().at(0)->Sitzung();
    }

    // Only a visible Schuelerauswahl counts, since a closed one can remain a top-level widget
    // until it is deleted.
    static bool selectionOffen() {
        const QWidgetList fenster = QApplication::topLevelWidgets();
        return std::any_of(fenster.begin(), fenster.end(),
                           [](QWidget* w) { return qobject_cast<Schuelerauswahl*>(w) && w->isVisible(); });
    }

    QTemporaryDir ordner;
    SkriptDialoge dialoge;
    // Declared after ordner, so the temporary folder exists when Startablauf is given its path.
    Startablauf ablauf{ordner.path()};
};

TEST_F(Start, DieDateiNebenDemProgrammOeffnetImEinzelmodusDenAssistenten) {
    uifixture::schreiben(uifixture::einzel(), ordner.path());
    // An empty document path makes Startablauf search, and the file next to the program is found
    // without any file dialog.
    EXPECT_EQ(ablauf.Ausfuehren({}), Ergebnis::Geoeffnet);
    EXPECT_TRUE(dialoge.Warnungen().isEmpty());
    EXPECT_TRUE(dialoge.dateidialoge.empty());
    ASSERT_EQ(uifixture::offeneAssistenten().size(), 1);
    EXPECT_EQ(sitzung().DerSchueler().Basis.Name, QStringLiteral("Müßig"));
    EXPECT_EQ(sitzung().EinstellungenZeigen().datei,
              QFileInfo(ordner.filePath(QStringLiteral("VORKAlite.vkl"))).absoluteFilePath());
    EXPECT_EQ(sitzung().EinstellungenZeigen().eMailAdresse, QStringLiteral("beratung@schule.example"));
    EXPECT_FALSE(selectionOffen());
}

TEST_F(Start, EineListeOeffnetDieAuswahl) {
    uifixture::schreiben(uifixture::liste({QStringLiteral("A")}), ordner.path());
    EXPECT_EQ(ablauf.Ausfuehren({}), Ergebnis::Geoeffnet);
    EXPECT_TRUE(selectionOffen());
    EXPECT_TRUE(uifixture::offeneAssistenten().isEmpty());
}

TEST_F(Start, OhneDateiFragtDerDialogUndAbbrechenBeendet) {
    if (systemHatKonfiguration())
        GTEST_SKIP() << "a configuration lies in the system's applications folder";
    // An empty string is how the scripted file dialog reports cancel.
    dialoge.dateien.push_back(QString());
    EXPECT_EQ(ablauf.Ausfuehren({}), Ergebnis::Beenden);
    ASSERT_EQ(dialoge.dateidialoge.size(), 1u);
    const Dateidialog& d = dialoge.dateidialoge.front();
    EXPECT_EQ(d.titel, QStringLiteral("VORKAlite-Datei öffnen"));
    EXPECT_EQ(d.hinweis, QStringLiteral("Wo ist die Konfigurationsdatei VORKAlite.vkl?"));
    EXPECT_EQ(d.aktion, QStringLiteral("Öffnen"));
    EXPECT_EQ(d.abbrechen, QStringLiteral("Abbrechen"));
    EXPECT_EQ(d.filter, QStringLiteral("VORKALite-Datei (*.vkl)"));
    EXPECT_EQ(dialoge.Warnungen(),
              QStringList{QStringLiteral("Die Konfigurationsdatei für VORKALite wurde nicht gefunden.")});
    EXPECT_TRUE(uifixture::offeneAssistenten().isEmpty());
}

TEST_F(Start, DerDialogFuehrtZuEinerDateiOderInsLeere) {
    if (systemHatKonfiguration())
        GTEST_SKIP() << "a configuration lies in the system's applications folder";
    QTemporaryDir woanders;
    const QString gefunden =
        uifixture::schreiben(uifixture::einzel(), woanders.path(), QStringLiteral("schule.vkl"));

    // A chosen file that does not exist ends the start with the not-found message; the second run
    // shows that the same dialog can lead to a loaded file.
    dialoge.dateien.push_back(woanders.filePath(QStringLiteral("fehlt.vkl")));
    EXPECT_EQ(ablauf.Ausfuehren({}), Ergebnis::Beenden);
    EXPECT_EQ(dialoge.Warnungen(),
              QStringList{QStringLiteral("Die Konfigurationsdatei für VORKALite wurde nicht gefunden.")});

    dialoge.dateien.push_back(gefunden);
    EXPECT_EQ(ablauf.Ausfuehren({}), Ergebnis::Geoeffnet);
    EXPECT_EQ(uifixture::offeneAssistenten().size(), 1);
}

TEST_F(Start, FalscheVersionWirdGemeldet) {
    QByteArray inhalt = KonfigurationSchreiben(uifixture::einzel());
    // Overwrites the second byte of a valid file so that the loader rejects its version, as the
    // expected message requires.
    inhalt[1] = 11;
    datei(inhalt);
    EXPECT_EQ(ablauf.Ausfuehren({}), Ergebnis::Beenden);
    EXPECT_EQ(dialoge.Warnungen(),
              QStringList{QStringLiteral("Diese Version der Konfigurationsdatei für VORKALite kann von "
                                         "diesem Programm nicht bearbeitet werden.")});
    EXPECT_TRUE(uifixture::offeneAssistenten().isEmpty());
}

TEST_F(Start, EineAbgeschnitteneDateiWirdMitIhremNamenGemeldetUndNichtsGeladen) {
    const QByteArray ganz = KonfigurationSchreiben(uifixture::einzel());
    // Half of a valid file makes loading fail partway; the message must name the absolute path and
    // mention a byte.
    const QString pfad = datei(ganz.left(ganz.size() / 2));
    EXPECT_EQ(ablauf.Ausfuehren({}), Ergebnis::Beenden);
    ASSERT_EQ(dialoge.Warnungen().size(), 1);
    EXPECT_TRUE(dialoge.Warnungen().at(0).startsWith(
        QStringLiteral("Die Konfigurationsdatei »%1« kann nicht geladen werden.\n")
            .arg(QFileInfo(pfad).absoluteFilePath())))
        << dialoge.Warnungen().at(0).toStdString();
    EXPECT_TRUE(dialoge.Warnungen().at(0).contains(QStringLiteral("Byte")));
    EXPECT_TRUE(uifixture::offeneAssistenten().isEmpty());
    EXPECT_FALSE(selectionOffen());
}

TEST_F(Start, EinDokumentUeberspringtDieSuche) {
    // A copy next to the program is not looked at when a document is named.
    uifixture::schreiben(uifixture::liste({QStringLiteral("A")}), ordner.path());
    QTemporaryDir woanders;
    const QString dokument =
        uifixture::schreiben(uifixture::einzel(), woanders.path(), QStringLiteral("x.vkl"));
    EXPECT_EQ(ablauf.Ausfuehren(dokument), Ergebnis::Geoeffnet);
    EXPECT_FALSE(selectionOffen());
    ASSERT_EQ(uifixture::offeneAssistenten().size(), 1);
    EXPECT_EQ(sitzung().EinstellungenZeigen().datei, QFileInfo(dokument).absoluteFilePath());
}

TEST_F(Start, EinFehlendesDokumentKannNichtGeoeffnetWerden) {
    // A named document that is missing is reported as not openable, and no file dialog is offered
    // in its place.
    EXPECT_EQ(ablauf.Ausfuehren(ordner.filePath(QStringLiteral("weg.vkl"))), Ergebnis::Beenden);
    EXPECT_EQ(
        dialoge.Warnungen(),
        QStringList{QStringLiteral("Die Konfigurationsdatei für VORKALite konnte nicht geöffnet werden.")});
    EXPECT_TRUE(dialoge.dateidialoge.empty());
}

// A FIFO would block the start for good; a career that does not fit the catalogue would lose its
// courses without a word.
TEST_F(Start, EinePipeUndEineUnpassendeLaufbahnWerdenGemeldet) {
    const QString pipe = ordner.filePath(QStringLiteral("pipe.vkl"));
    // mkfifo creates a named pipe at the path; the start must refuse it as not being a file rather
    // than wait on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(ablauf.Ausfuehren(pipe), Ergebnis::Beenden);
    EXPECT_EQ(dialoge.Warnungen(),
              QStringList{Konfigurationsdatei::Meldung(Konfigurationsdatei::Oeffnen::KeineDatei)});

    Konfiguration k = uifixture::einzel();
    // Appends a subject XY that the catalogue does not know, so loading must stop with a message
    // naming it.
    k.derSchueler->Laufbahn.FachdatenAnfuegen(k.derSchueler->Laufbahn.NeuesFach(QStringLiteral("XY")));
    EXPECT_EQ(ablauf.Ausfuehren(datei(KonfigurationSchreiben(k), QStringLiteral("fremd.vkl"))),
              Ergebnis::Beenden);
    // Warnungen returns all messages so far, so the pipe's message is still the first of the two.
    const QStringList warnungen = dialoge.Warnungen();
    ASSERT_EQ(warnungen.size(), 2);
    EXPECT_TRUE(warnungen.at(1).contains(QStringLiteral("das Fach „XY“, das der Fachkatalog nicht kennt.")))
        << warnungen.at(1).toStdString();
    EXPECT_TRUE(uifixture::offeneAssistenten().isEmpty());
}

TEST_F(Start, EineWahldateiWirdAbgelehnt) {
    // It starts like a configuration; the loader must never see it.
    const QString wahl =
        datei(KonfigurationSchreiben(uifixture::einzel()), QStringLiteral("VORKAlite Müßig,Jörg.VKW"));
    EXPECT_EQ(ablauf.Ausfuehren(wahl), Ergebnis::Beenden);
    ASSERT_EQ(dialoge.Warnungen().size(), 1);
    EXPECT_TRUE(dialoge.Warnungen().at(0).contains(QFileInfo(wahl).absoluteFilePath()));
    EXPECT_TRUE(dialoge.Warnungen().at(0).contains(QStringLiteral("Wahldatei")));
    EXPECT_TRUE(uifixture::offeneAssistenten().isEmpty());
}

TEST_F(Start, FehlendePrueflistenWerdenAlsKonfigurationsfehlerGemeldet) {
    // The plain fixture has no lists 311, 55 and 56.
    uifixture::schreiben(fixture::einzel(), ordner.path());
    EXPECT_EQ(ablauf.Ausfuehren({}), Ergebnis::Beenden);
    ASSERT_EQ(dialoge.Warnungen().size(), 1);
    // The message must name at least list 311.
    EXPECT_TRUE(dialoge.Warnungen().at(0).contains(QStringLiteral("311")))
        << dialoge.Warnungen().at(0).toStdString();
    EXPECT_TRUE(uifixture::offeneAssistenten().isEmpty());
}

TEST_F(Start, EinZweitesDokumentWirdAbgelehntSolangeEinFensterArbeitet) {
    uifixture::schreiben(uifixture::einzel(), ordner.path());
    ASSERT_EQ(ablauf.Ausfuehren({}), Ergebnis::Geoeffnet);
    const Schueler* erster = &sitzung().DerSchueler();
    QTemporaryDir woanders;
    const QString zweites = uifixture::schreiben(uifixture::liste({QStringLiteral("B")}), woanders.path());

    // A second document while a wizard works is refused with one message, and the open wizard
    // keeps its student.
    EXPECT_EQ(ablauf.Ausfuehren(zweites), Ergebnis::Abgelehnt);
    EXPECT_EQ(dialoge.Warnungen().size(), 1);
    EXPECT_EQ(&sitzung().DerSchueler(), erster);
    EXPECT_FALSE(selectionOffen());
}

// Inside the running program the splash screen and the selection window close before the next
// window is there; the program must not take that for its last window closing.
TEST_F(Start, ImLaufendenProgrammBleibtDasNaechsteFensterOffen) {
    uifixture::schreiben(uifixture::liste({QStringLiteral("A")}), ordner.path());
    EXPECT_EQ(uifixture::beendetMit([&] {
                  ASSERT_EQ(ablauf.Ausfuehren({}), Ergebnis::Geoeffnet);
                  // The timer clicks Neuer Schüler after the selection window is up, so that
                  // window closes inside the loop that beendetMit runs.
                  QTimer::singleShot(100, [] {
                      for (QWidget* w : QApplication::topLevelWidgets())
                          if (auto* auswahl = qobject_cast<Schuelerauswahl*>(w);
                              auswahl && auswahl->isVisible())
                              auswahl->NeuButton()->click();
                  });
              }),
              -1);
    ASSERT_EQ(uifixture::offeneAssistenten().size(), 1);
    EXPECT_TRUE(sitzung().DerSchueler().Neu);
    EXPECT_TRUE(dialoge.Warnungen().isEmpty());
}

// The selection window's two ways into the wizard: a student of the list, with the languages the
// file holds confirmed, or a new student, who has confirmed nothing.
TEST_F(Start, DieAuswahlOeffnetDenAssistentenFuerDenGewaehltenOderEinenNeuenSchueler) {
    Konfiguration k = uifixture::liste({QStringLiteral("A"), QStringLiteral("B")});
    // The default APO version that a new student must receive.
    k.standardAPOVersion = 1;
    uifixture::schreiben(k, ordner.path());
    // Both ways run in one test, each from a fresh Ausfuehren; aufraeumen at the end of each pass
    // closes what that pass opened.
    for (const bool neu : {false, true}) {
        SCOPED_TRACE(neu);
        ASSERT_EQ(ablauf.Ausfuehren({}), Ergebnis::Geoeffnet);
        Schuelerauswahl* auswahl = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<Schuelerauswahl*>(w); a && a->isVisible())
                auswahl = a;
        ASSERT_NE(auswahl, nullptr);
        if (neu) {
            auswahl->NeuButton()->click();
        } else {
            auswahl->Liste()->selectRow(1);
            auswahl->WeiterButton()->click();
        }
        const Schueler& s = sitzung().DerSchueler();
        EXPECT_EQ(s.Neu, neu);
        EXPECT_EQ(sitzung().SprachenBestaetigt(), !neu);
        EXPECT_TRUE(sitzung().EinstellungenZeigen().mitListe);
        if (neu) {
            // A new student gets a fresh 17-character identifier, no name, no languages and no
            // changes marked.
            EXPECT_EQ(s.GUID.size(), 17);
            EXPECT_EQ(s.Basis.APOVersion, 1);
            EXPECT_TRUE(s.Basis.Name.isEmpty());
            EXPECT_EQ(s.Basis.Sprachen->Anzahl(), 0);
            EXPECT_FALSE(s.istGeaendert);
        } else {
            EXPECT_EQ(s.Basis.Name, QStringLiteral("B"));
        }
        uifixture::aufraeumen();
    }
}

TEST_F(Start, DieAnwendungNimmtDokumenteAlsOeffnenEreignisEntgegen) {
    // The tests run inside a VORKAlite application, whose own Startablauf receives the open event
    // and needs its splash duration set too.
    auto* app = static_cast<VORKAlite*>(QCoreApplication::instance());
    app->Ablauf().SplashDauerSetzen(0);
    // Two bytes under a .vkw name make a choice file, which must be refused with a message
    // mentioning Wahldatei.
    const QString wahl = datei(QByteArray("\0\x0c", 2), QStringLiteral("x.vkw"));
    EXPECT_EQ(uifixture::beendetMit([&] {
                  QFileOpenEvent ereignis(wahl);
                  QCoreApplication::sendEvent(app, &ereignis);
              }),
              0);
    ASSERT_EQ(dialoge.Warnungen().size(), 1);
    EXPECT_TRUE(dialoge.Warnungen().at(0).contains(QStringLiteral("Wahldatei")));
}

// The program's own start: the document on the command line, an open event that the desktop
// sends before the start-up has run, or the search when neither names a file.
class Programmstart : public Start {
protected:
    void SetUp() override {
        Start::SetUp();
        app->Ablauf().SplashDauerSetzen(0);
    }

    // Runs the event loop until a wizard is open.
    static bool assistentOffen() {
        return QTest::qWaitFor([] { return !uifixture::offeneAssistenten().isEmpty(); }, 5000);
    }

    VORKAlite* app = static_cast<VORKAlite*>(QCoreApplication::instance());
};

TEST_F(Programmstart, DasDokumentDerKommandozeile) {
    const QString dokument =
        uifixture::schreiben(uifixture::einzel(), ordner.path(), QStringLiteral("x.vkl"));
    app->Starten({dokument});
    ASSERT_TRUE(assistentOffen());
    EXPECT_EQ(sitzung().EinstellungenZeigen().datei, QFileInfo(dokument).absoluteFilePath());
    EXPECT_TRUE(dialoge.dateidialoge.empty());
}

TEST_F(Programmstart, EinOeffnenEreignisVorDemStartErsetztDieSuche) {
    const QString dokument =
        uifixture::schreiben(uifixture::einzel(), ordner.path(), QStringLiteral("x.vkl"));
    // The event is posted before Starten, so it is already queued when start-up runs and must
    // replace the search; processEvents afterwards checks that no second wizard follows.
    QCoreApplication::postEvent(app, new QFileOpenEvent(dokument));
    app->Starten({});
    ASSERT_TRUE(assistentOffen());
    QCoreApplication::processEvents();
    EXPECT_EQ(uifixture::offeneAssistenten().size(), 1);
    EXPECT_EQ(sitzung().EinstellungenZeigen().datei, QFileInfo(dokument).absoluteFilePath());
    EXPECT_TRUE(dialoge.dateidialoge.empty());
}

TEST_F(Programmstart, OhneDokumentSuchtDasProgramm) {
    if (systemHatKonfiguration())
        GTEST_SKIP() << "a configuration lies in the system's applications folder";
    const QString gewaehlt =
        uifixture::schreiben(uifixture::einzel(), ordner.path(), QStringLiteral("x.vkl"));
    // The scripted file dialog answers with this file, so the search ends there and the wizard
    // shows its path.
    dialoge.dateien.push_back(gewaehlt);
    app->Starten({});
    ASSERT_TRUE(assistentOffen());
    EXPECT_EQ(dialoge.dateidialoge.size(), 1u);
    EXPECT_EQ(sitzung().EinstellungenZeigen().datei, QFileInfo(gewaehlt).absoluteFilePath());
}

} // namespace
