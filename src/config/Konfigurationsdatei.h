#pragma once

#include <QString>
#include <QStringList>

// Locating, opening, testing and loading the configuration file into the run-wide state (Daten).
namespace Daten {

// KeineDatei (a FIFO, a device, a folder) and ZuGross are never opened: a FIFO would block the
// program, a device or a huge file would fill the memory.
enum class Oeffnen { Ok, NichtGefunden, NichtLesbar, FalscheVersion, KeineDatei, ZuGross };

// Where the configuration is looked for, in this order: next to the program, then the system's
// applications folder (in a folder "VORKAlite", then directly).
QStringList Suchorte(const QString& programmOrdner);
// The first of the places that exists; empty when none does.
QString Suchen(const QString& programmOrdner);

// The three start-up messages.
QString Meldung(Oeffnen ergebnis);

// Reads the file and tests its version; on success the bytes are kept for Laden.
Oeffnen Geoeffnet(const QString& datei);
// Reads the rest of the file opened by Geoeffnet into the run-wide state. Throws Lesefehler; then
// the state is as it was before.
void Laden();
// Drops what Geoeffnet kept (Zuruecksetzen).
void GeoeffneteVergessen();

} // namespace Daten
