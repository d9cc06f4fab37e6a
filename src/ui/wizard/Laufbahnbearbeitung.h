#pragma once

#include <QString>
#include <array>
#include <vector>

class APOGost;
class FachDaten;
class Menge;
class Schueler;

// What the wizard's pages do to the student's career when the student clicks. No widget lives
// here: the pages show the outcome and refresh their panels.
namespace Laufbahnbearbeitung {

// The codes of the career's subjects: where a grid's selection starts.
Menge Laufbahnfaecher(const Schueler& schueler);

// Carries a grid's selection into the career for every subject of `quelle`: a selected subject
// that the career lacks comes in with its courses, a career subject no longer selected goes with
// all its courses and marks. Subjects outside `quelle` stay as they are. True when the career
// changed.
bool FaecherUebernehmen(Schueler& schueler, const Menge& quelle, const Menge& auswahl);

// A click on the course of `halbjahr` of a subject: in exam mode the course's exam mark switches,
// otherwise the course switches off, or on where the catalogue allows the subject in that
// half-year. Returns the refusal for a half-year the catalogue does not allow, else empty. The
// student counts as changed in every case.
QString KursKlick(Schueler& schueler, FachDaten& fach, int halbjahr, bool klausurmodus);

// One row of the exam list: a subject with courses in both half-years of the first year.
struct Klausurzeile {
    QString kuerzel;
    QString name;
    // The version allows the exam mark for the subject in half-year 1.
    bool kasten = false;
    // Both courses of the first year carry it.
    bool angehakt = false;
};
std::vector<Klausurzeile> Klausurzeilen(const Schueler& schueler);
// Ticking sets the exam mark on every course of the subject where the version allows it;
// clearing removes it from all six, those of the qualification phase too.
void KlausurenSetzen(Schueler& schueler, const QString& kuerzel, bool angehakt);

// Switches the subject marking with that name on the subject and recounts the hours.
void FachmarkierungWaehlen(Schueler& schueler, FachDaten& fach, const QString& bezeichnung);

// The rows of the first three task fields in a list of the career's subjects, for the separator
// lines between them. `nurKlausurzeilen`: the exam list's rows only.
std::array<int, 3> Aufgabenfeldzeilen(const Schueler& schueler, bool nurKlausurzeilen);

} // namespace Laufbahnbearbeitung
