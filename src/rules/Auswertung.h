#pragma once

#include "core/Dateigrenzen.h"
#include "core/Menge.h"

#include <QString>

class APOGost;
class Kursraster;
class Pruefliste;
class Schueler;

// The regulation's expressions and checks evaluated against one student and the student's
// regulation version. A student whose version the catalogue lacks cannot be evaluated: every
// function then throws Konfigurationsfehler, as it does for a grid code naming a missing subject
// group.
//
// Rule texts are data and may be malformed. Every evaluator consumes its text from the front and
// always terminates; brackets nested deeper than MaxSchachtelung are not evaluated and count as
// the empty set, the number 0 and a condition that does not hold.
//
// The rules of a version are read once, on first use, into a prepared form (Regelprogramm) that
// evaluates without reading the text again; texts that are none of the version's rules are read
// as they are evaluated (Textauswertung). Both give the same results.

// The student's regulation version; Konfigurationsfehler when the catalogue lacks it.
const APOGost& VersionVon(const Schueler& schueler);

// The subjects that one decoded course-grid code selects for the student.
Menge FachMenge(const Schueler& schueler, const Kursraster& raster);
// A set expression at the front of `ausdruck`; the text keeps what follows the expression.
Menge ErmittleMenge(const Schueler& schueler, QString& ausdruck);
// A number expression at the front of `ausdruck`, in single precision. A division by 0 gives 0.
float ErmittleZahl(const Schueler& schueler, QString& ausdruck);

// Truncates toward zero, as conditions and statistics read numbers; values beyond the integer
// range saturate and NaN gives 0.
int Ganzzahl(float x);
// One step of a number term: "*" multiplies; "/" divides and rounds half away from zero, "\\"
// divides without rounding, both in double precision; a division by 0 gives 0.
float Verknuepfen(QChar op, float links, float rechts);

bool BereitsGeprueft(const Schueler& schueler, int liste);
bool Pruefe(const Schueler& schueler, QString bedingung);
// Walks a run list and adds the failed checks and the group markers to the student's error set.
// Empties nothing; see Aktualisieren for the refresh of a check panel. The run list is prepared on
// its first walk and kept with it (Laufprogramm).
void Pruefen(Schueler& schueler, const Pruefliste& laufliste);
