#pragma once

#include "core/AtomaresSchreiben.h"

#include <QString>

class Schueler;
struct Einstellungen;

// What became of rewriting the configuration file with the student's current state.
enum class Zwischenstand {
    Gesichert,
    GemeinsameNutzung, // shared use: the school's file is never written
    DateiFehlt,        // the file that was opened at start-up is gone
    Fehler,            // it could not be written; the old file is untouched
};

struct Zwischenergebnis {
    Zwischenstand stand;
    QString fehler; // which file and why, when it was not written
};

// Rewrites the configuration the student came from (`einstellungen.datei`) as a single-student
// configuration of this student, so the next start opens their own state. A new student never
// carries a language confirmation. Clears the student's change flag only when the file is written.
Zwischenergebnis KonfigurationSichern(const Einstellungen& einstellungen, Schueler& schueler,
                                      bool sprachenBestaetigt);
// What the student is told; empty when there is nothing to say.
QString Meldung(const Zwischenergebnis& ergebnis);

// Writes the choice file, replacing whatever is at the path only once the new file is complete.
// Clears the student's change flag only when the file is written.
Schreibergebnis WahlDateiSichern(const QString& pfad, Schueler& schueler, bool sprachenBestaetigt);
