#pragma once

#include "config/Einstellungen.h"
#include "config/Konfigurationsdatei.h"
#include "support/KatalogFixture.h"

#include <QString>
#include <functional>
#include <memory>

class Assistentneu;

// Configurations for the windows: the catalogue fixture plus the check lists the wizard's run
// lists start from, written to real files and loaded the way the start-up loads them.
namespace uifixture {

// Adds empty check lists 311, 55 and 56 next to the fixture's 310.
Konfiguration mitLauflisten(Konfiguration k);
Konfiguration einzel();
Konfiguration liste(const QStringList& namen);

// Writes the configuration as `ordner`/`name`; returns the path.
QString schreiben(const Konfiguration& k, const QString& ordner,
                  const QString& name = QStringLiteral("VORKAlite.vkl"));
// A configuration loaded as the program loads it, with the student the wizard works on and the
// settings it gets for them: the single student, or the list's first as if the selection window
// had picked them.
struct Geladen {
    std::unique_ptr<GeladeneKonfiguration> konfiguration;
    std::unique_ptr<Schueler> neuer;
    Schueler* schueler = nullptr;
    Einstellungen einstellungen;

    // The wizard's student becomes a new one, as the selection window makes it.
    void NeuerSchueler();
};
// Loads the file through the loader.
Geladen laden(const QString& datei);
// Writes the configuration to a file of its own and loads it.
Geladen laden(const Konfiguration& k);
// Closes every window.
void aufraeumen();
// Runs `aktion` inside the application's event loop and returns the code the program quit with;
// -1 when it did not quit within two seconds.
int beendetMit(const std::function<void()>& aktion);
// The wizard windows that are open.
QList<Assistentneu*> offeneAssistenten();

} // namespace uifixture
