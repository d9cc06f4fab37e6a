/*
 * Snapshots and compares the parts of a choice that edits change. A Wahlstand copies both names, a
 * clone of the languages, the career, the Abitur data and the confirmation flag. Einsetzen writes
 * them back and clones the languages again, so one snapshot can be put back any number of times by
 * undo and redo. Aenderung::Zwischen compares two snapshots group by group.
 */
#include "session/Wahlstand.h"

#include "student/Schueler.h"

namespace {

bool gleicheFaecher(const LaufbahnDaten& a, const LaufbahnDaten& b) {
    // Same subjects means the same count and the same code at every index; the same subjects in
    // another order count as different.
    if (a.FachdatenMax() != b.FachdatenMax())
        return false;
    for (int i = 0; i <= a.FachdatenMax(); ++i)
        if (a.FachdatenZeigen(i)->Fachkuerzel != b.FachdatenZeigen(i)->Fachkuerzel)
            return false;
    return true;
}

// Two careers of the same subjects: the codes of the entries that differ.
QStringList andereFaecher(const LaufbahnDaten& a, const LaufbahnDaten& b) {
    QStringList kuerzel;
    // This relies on the caller having checked that both careers have the same subjects at every
    // index.
    for (int i = 0; i <= a.FachdatenMax(); ++i)
        if (!(*a.FachdatenZeigen(i) == *b.FachdatenZeigen(i)))
            kuerzel << a.FachdatenZeigen(i)->Fachkuerzel;
    return kuerzel;
}

} // namespace

Wahlstand::Wahlstand(const Wahl& wahl)
    : zName(wahl.schueler.Basis.Name), zVorname(wahl.schueler.Basis.Vorname),
      zSprachen(wahl.schueler.Basis.Sprachen->Clone()), zLaufbahn(wahl.schueler.Laufbahn),
      zAbitur(wahl.schueler.Abitur), zSprachenBestaetigt(wahl.sprachenBestaetigt) {}

Wahlstand::Wahlstand(const Wahlstand& anderer)
    : zName(anderer.zName), zVorname(anderer.zVorname), zSprachen(anderer.zSprachen->Clone()),
      zLaufbahn(anderer.zLaufbahn), zAbitur(anderer.zAbitur),
      zSprachenBestaetigt(anderer.zSprachenBestaetigt) {}

void Wahlstand::Einsetzen(const Wahl& wahl) const {
    Schueler& s = wahl.schueler;
    s.Basis.Name = zName;
    s.Basis.Vorname = zVorname;
    // A fresh clone keeps the snapshot's own languages intact for the next restore.
    s.Basis.Sprachen = zSprachen->Clone();
    s.Laufbahn = zLaufbahn;
    s.Abitur = zAbitur;
    wahl.sprachenBestaetigt = zSprachenBestaetigt;
}

Aenderung Aenderung::Zwischen(const Wahlstand& vorher, const Wahlstand& nachher) {
    Aenderung a;
    a.namen = vorher.zName != nachher.zName || vorher.zVorname != nachher.zVorname;
    a.sprachen = !(*vorher.zSprachen == *nachher.zSprachen) ||
                 vorher.zSprachenBestaetigt != nachher.zSprachenBestaetigt;
    a.faecher = !gleicheFaecher(vorher.zLaufbahn, nachher.zLaufbahn);
    // Entries can be paired by index only when the subject lists match. Otherwise the list stays
    // empty, and kurse is set through faecher.
    if (!a.faecher)
        a.geaenderteFaecher = andereFaecher(vorher.zLaufbahn, nachher.zLaufbahn);
    // Example: marking one subject as LK leaves faecher false, puts that subject's code in
    // geaenderteFaecher, and so sets kurse.
    a.kurse = a.faecher || !a.geaenderteFaecher.isEmpty() || !(vorher.zAbitur == nachher.zAbitur);
    return a;
}
