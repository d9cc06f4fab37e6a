#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class FachDaten;
class Menge;
class Schueler;

// What the wizard's pages show of the career, read straight from the student.
namespace Laufbahnansicht {

// The codes of the career's subjects: where a grid's selection starts.
Menge Laufbahnfaecher(const Schueler& schueler);

// The rows of these subjects in a list of the career's subjects.
std::vector<int> Reihen(const Schueler& schueler, const QStringList& kuerzel);

// Whether the exam list shows the subject: courses in both half-years of the first year.
bool InKlausurliste(const FachDaten& fd);

// One row of the exam list.
struct Klausurzeile {
    QString kuerzel;
    QString name;
    // The version allows the exam mark for the subject in half-year 1.
    bool kasten = false;
    // Both courses of the first year carry it.
    bool angehakt = false;
};
std::vector<Klausurzeile> Klausurzeilen(const Schueler& schueler);

// The rows of the first three task fields in a list of the career's subjects, for the separator
// lines between them. `nurKlausurzeilen`: the exam list's rows only.
std::array<int, 3> Aufgabenfeldzeilen(const Schueler& schueler, bool nurKlausurzeilen);

} // namespace Laufbahnansicht
