#pragma once

#include "support/KatalogFixture.h"

#include <QString>
#include <functional>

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
// Loads it into the run-wide state through the loader.
void laden(const Konfiguration& k);
// Closes every window and empties the run-wide state.
void aufraeumen();
// Runs `aktion` inside the application's event loop and returns the code the program quit with;
// -1 when it did not quit within two seconds.
int beendetMit(const std::function<void()>& aktion);
// The wizard windows that are open.
QList<Assistentneu*> offeneAssistenten();

} // namespace uifixture
