#pragma once

#include "session/Bearbeitung.h"

class Menge;
class Schueler;
struct Vervollstaendigung;
struct Vorschlag;

// The edits the wizard's pages offer. Each is built against the student as it is now, which names
// it ("Deutsch als 1. Leistungsfach"), and finds its subject again by the code when applied, so it
// works on a copy of the student just as well. A subject the career lacks is left alone.
namespace Bearbeitungen {

// A click on the course of `halbjahr`: in exam mode the course's exam mark switches, otherwise the
// course switches off, or on where the catalogue allows the subject in that half-year, and else
// the student is told why not. The student counts as changed in every case.
Bearbeitung Kursklick(const Schueler& schueler, const QString& kuerzel, int halbjahr, bool klausurmodus);

// A box of the exam list: ticking sets the exam mark on every course of the subject where the
// version allows it; clearing removes it from all six, those of the qualification phase too.
Bearbeitung Klausuren(const Schueler& schueler, const QString& kuerzel, bool angehakt);

// Switches the subject marking with that name on the subject, with everything its rules bring
// along or take away.
Bearbeitung Fachmarkierung(const Schueler& schueler, const QString& kuerzel, const QString& bezeichnung);

// Carries a grid's selection into the career for every subject of `quelle`: a selected subject
// that the career lacks comes in with its courses, a career subject no longer selected goes with
// all its courses and marks. Subjects outside `quelle` stay as they are.
Bearbeitung FaecherUebernehmen(const Schueler& schueler, const Menge& quelle, const Menge& auswahl);

// The languages of lower secondary school; languages count from 1.
Bearbeitung SpracheAnfuegen(const Schueler& schueler, const QString& kuerzel);
Bearbeitung SpracheVon(const Schueler& schueler, int sprache, int klasse);
Bearbeitung SpracheBis(const Schueler& schueler, int sprache, int klasse);
Bearbeitung SpracheLoeschen(const Schueler& schueler, int sprache);
// The check box "Die Fremdsprachendaten sind korrekt!". `zuruecknehmen`: the student's corrections
// give way to the languages the school entered.
Bearbeitung SprachenBestaetigen(bool bestaetigt, bool zuruecknehmen);

// Every change of a suggestion, as one edit named with the suggestion's text.
Bearbeitung VorschlagAnnehmen(const Vorschlag& vorschlag);

// The completed career in place of the student's, as one edit.
Bearbeitung VervollstaendigungUebernehmen(const Vervollstaendigung& vervollstaendigung);

// A new student's names, keystroke by keystroke.
Bearbeitung Name(const QString& name);
Bearbeitung Vorname(const QString& vorname);

} // namespace Bearbeitungen
