#pragma once

#include "student/Schueler.h"

#include <QByteArray>
#include <memory>

// A student's choice file: version, list flag (always false), the language confirmation and the
// student with the career. It carries no catalogue, so it is read with the configuration it was
// written with.
struct WahlDatei {
    bool sprachenKorrekt = false;
    std::unique_ptr<Schueler> derSchueler;
};

// Throws Lesefehler.
WahlDatei WahlDateiLesen(const QByteArray& bytes, const APODatei& katalog);
// A new student never carries a language confirmation. Clears the student's change flag.
QByteArray WahlDateiSchreiben(Schueler& schueler, bool sprachenBestaetigt);
