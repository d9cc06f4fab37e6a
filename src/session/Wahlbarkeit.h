#pragma once

#include <QString>

class FachDaten;
class Schueler;

// Where the catalogue refuses a click on the career grid before it is made: a course the subject
// is not offered for in that half-year, or, in exam mode, an exam mark the version does not allow
// there. The grid draws such cells hatched and says where the subject can be taken instead.
namespace Wahlbarkeit {

// The click on the course of `halbjahr` would be refused: without exam mode a missing course in a
// half-year the catalogue does not offer the subject in; in exam mode a course whose exam mark the
// version does not allow in that half-year.
bool Gesperrt(const Schueler& schueler, const FachDaten& fach, int halbjahr, bool klausurmodus);

// The half-years where the subject can be taken, or its exam written, as one sentence:
// "Literatur kann nur in Q1.1 und Q1.2 belegt werden."
QString Hinweis(const Schueler& schueler, const FachDaten& fach, bool klausurmodus);

} // namespace Wahlbarkeit
