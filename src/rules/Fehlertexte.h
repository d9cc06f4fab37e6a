#pragma once

#include "core/Menge.h"

#include <QString>

class Schueler;
struct Stundenstatistik;

// Error number x names the check at position x mod 100 of check list x div 100; position 0 is the
// marker of a group of messages and names no check.

// The message of an error number: the check's own message, or one of the two hour messages the
// program computes itself (internal codes 2 and 3). Empty for a group marker, for a number that
// names no check, and for an hour message whose condition is met.
QString FehlerText(Schueler& schueler, int nummer);

// The internal code of the hour message an error number names (2: introductory phase, 3:
// qualification phase), 0 for any other number.
int Stundenkennung(const Schueler& schueler, int nummer);
// How many weekly hours, summed over the half-years of its phase, the career lacks for the hour
// message of that code; 0 when it has enough.
int FehlendeStunden(const Stundenstatistik& stunden, int kennung);

// The error set itself, in the order in which the errors arose.
Menge& Fehlermenge(Schueler& schueler);
Menge& AlleFehler(Schueler& schueler);
void FehlermengeLeeren(Schueler& schueler);

// The error numbers of group a: those behind the group's first number up to the first number of
// another grouped list.
Menge Fehlermenge(const Schueler& schueler, int gruppe);
Menge FehlermengeOhneWarnungen(Schueler& schueler, int gruppe);

inline const QString StundenmeldungEF = QStringLiteral(
    "• Durchschnittlich müssen in der Einführungsphase mindestens 34 Wochenstunden belegt werden.");
inline const QString StundenmeldungQ = QStringLiteral(
    "• Durchschnittlich müssen in der Qualifikationsphase der gymnasialen Oberstufe mindestens 34 "
    "Stunden belegt werden.");
