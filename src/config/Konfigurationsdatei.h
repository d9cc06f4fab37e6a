#pragma once

#include "config/Konfiguration.h"

#include <QString>
#include <QStringList>
#include <memory>

// A configuration file as it was loaded: what it holds and where it lives, since the program
// writes a single student's state back there.
struct GeladeneKonfiguration {
    QString datei; // absolute
    Konfiguration inhalt;
};

// Locating, opening, testing and loading the configuration file.
namespace Konfigurationsdatei {

// KeineDatei (a FIFO, a device, a folder) and ZuGross are never opened: a FIFO would block the
// program, a device or a huge file would fill the memory.
enum class Oeffnen { Ok, NichtGefunden, NichtLesbar, FalscheVersion, KeineDatei, ZuGross };

// Where the configuration is looked for, in this order: next to the program, then the system's
// applications folder (in a folder "VORKAlite", then directly).
QStringList Suchorte(const QString& programmOrdner);
// The first of the places that exists; empty when none does.
QString Suchen(const QString& programmOrdner);

// The start-up messages.
QString Meldung(Oeffnen ergebnis);

// What loading a file gave: the configuration, or why the file was not read.
struct Geladen {
    Oeffnen ergebnis = Oeffnen::Ok;
    std::unique_ptr<GeladeneKonfiguration> konfiguration; // only with Oeffnen::Ok
};

// Reads the file once, tests its version and loads it whole. Throws Lesefehler when its content
// is broken; nothing is half-loaded.
Geladen Laden(const QString& datei);

} // namespace Konfigurationsdatei
