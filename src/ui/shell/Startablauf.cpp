#include "ui/shell/Startablauf.h"

#include "config/Einstellungen.h"
#include "config/Konfigurationsdatei.h"
#include "core/BinaryStream.h"
#include "output/CurlMailversand.h"
#include "rules/Konfigurationsfehler.h"
#include "student/Schueler.h"
#include "ui/shell/FileTypes.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schuelerauswahl.h"
#include "ui/shell/SplashScreen.h"
#include "ui/wizard/Assistentneu.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using Ergebnis = Startablauf::Ergebnis;

Ergebnis melden(const QString& text) {
    Modales::Warnung(text);
    return Ergebnis::Beenden;
}

QString anzeigePfad(const QString& datei) {
    return QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath());
}

// One document at a time: a second configuration is refused while a window works on the first.
bool arbeitsfensterOffen() {
    const QWidgetList fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.begin(), fenster.end(), [](const QWidget* w) {
        return w->isVisible() &&
               (qobject_cast<const Schuelerauswahl*>(w) || qobject_cast<const Assistentneu*>(w));
    });
}

} // namespace

// A loaded configuration, and the new student a list-mode file may have been given.
struct Startablauf::Dokument {
    std::unique_ptr<GeladeneKonfiguration> konfiguration;
    std::unique_ptr<Schueler> neuerSchueler;

    // The student at `nummer` of the list, or a new one (Schuelerauswahl::Neu) kept here; one who
    // has not chosen anything yet starts from the school's template.
    Schueler& Gewaehlt(int nummer) {
        const Konfiguration& k = konfiguration->inhalt;
        Schueler* s = nullptr;
        if (nummer != Schuelerauswahl::Neu) {
            s = k.dieSchuelerliste->Zeigen(nummer);
        } else {
            neuerSchueler = std::make_unique<Schueler>(*k.APODaten, k.standardAPOVersion);
            s = neuerSchueler.get();
        }
        VorlageAnwenden(k.vorgaben, *s);
        return *s;
    }
};

Startablauf::Startablauf(QString programmOrdner)
    : zProgrammOrdner(std::move(programmOrdner)), zSplashDauer(SplashScreen::Dauer) {}

Startablauf::~Startablauf() = default;

Ergebnis Startablauf::Ausfuehren(const QString& datei) {
    if (arbeitsfensterOffen()) {
        Modales::Warnung(u"VORKAlite arbeitet bereits mit einer Konfigurationsdatei. Beende das Programm, "
                         u"bevor du eine andere Datei öffnest."_s);
        return Ergebnis::Abgelehnt;
    }
    SplashScreen(zSplashDauer).exec();
    const QString pfad = datei.isEmpty() ? Suchen() : datei;
    if (pfad.isEmpty())
        return melden(Konfigurationsdatei::Meldung(Konfigurationsdatei::Oeffnen::NichtGefunden));
    return Laden(pfad);
}

QString Startablauf::Suchen() const {
    QString gefunden = Konfigurationsdatei::Suchen(zProgrammOrdner);
    if (!gefunden.isEmpty())
        return gefunden;
    Dateidialog dialog;
    dialog.titel = u"VORKAlite-Datei öffnen"_s;
    dialog.hinweis = u"Wo ist die Konfigurationsdatei VORKAlite.vkl?"_s;
    dialog.aktion = u"Öffnen"_s;
    dialog.abbrechen = u"Abbrechen"_s;
    dialog.filter = FileTypes::VORKAlite().Filter();
    dialog.ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString gewaehlt = Modales::DateiOeffnen(dialog);
    return QFileInfo(gewaehlt).isFile() ? gewaehlt : QString();
}

Ergebnis Startablauf::Laden(const QString& datei) {
    if (FileTypes::VORKAWahlDatei().Passt(datei))
        return melden(u"Die Datei »%1« ist eine Wahldatei und keine Konfigurationsdatei. VORKAlite kann nur "
                      u"die Konfigurationsdatei VORKAlite.vkl öffnen."_s.arg(anzeigePfad(datei)));
    auto dokument = std::make_unique<Dokument>();
    try {
        Konfigurationsdatei::Geladen geladen = Konfigurationsdatei::Laden(datei);
        if (geladen.ergebnis != Konfigurationsdatei::Oeffnen::Ok)
            return melden(Konfigurationsdatei::Meldung(geladen.ergebnis));
        dokument->konfiguration = std::move(geladen.konfiguration);
    } catch (const Lesefehler& e) {
        return melden(u"Die Konfigurationsdatei »%1« kann nicht geladen werden.\n"_s.arg(anzeigePfad(datei)) +
                      e.meldung());
    } catch (const Konfigurationsfehler& e) {
        return melden(u"Die Konfigurationsdatei »%1« enthält einen Fehler.\n"_s.arg(anzeigePfad(datei)) +
                      e.meldung());
    }
    zDokumente.push_back(std::move(dokument));
    return NaechstesFenster(*zDokumente.back());
}

Ergebnis Startablauf::NaechstesFenster(Dokument& dokument) {
    const GeladeneKonfiguration& geladen = *dokument.konfiguration;
    const Konfiguration& k = geladen.inhalt;
    if (!k.mitListe)
        return AssistentOeffnen(*k.derSchueler, EinstellungenFuer(geladen, false));
    auto* auswahl = new Schuelerauswahl(*k.dieSchuelerliste, [&dokument](int nummer) {
        const Einstellungen einstellungen =
            EinstellungenFuer(*dokument.konfiguration, nummer == Schuelerauswahl::Neu);
        if (AssistentOeffnen(dokument.Gewaehlt(nummer), einstellungen) == Ergebnis::Beenden)
            QCoreApplication::exit(0);
    });
    auswahl->show();
    return Ergebnis::Geoeffnet;
}

Ergebnis Startablauf::AssistentOeffnen(Schueler& schueler, const Einstellungen& einstellungen) {
    try {
        auto versand = std::make_unique<CurlMailversand>();
        auto* assistent = new Assistentneu(schueler, einstellungen, *versand);
        // The sender lives as long as the window it sends for.
        versand.release()->setParent(assistent);
        assistent->show();
        return Ergebnis::Geoeffnet;
    } catch (const Konfigurationsfehler& e) {
        return melden(
            u"Die Konfigurationsdatei »%1« enthält einen Fehler.\n"_s.arg(anzeigePfad(einstellungen.datei)) +
            e.meldung());
    }
}
