#pragma once

#include "rules/Aktualisieren.h"

#include <QString>
#include <vector>

class Schueler;

// One change of the career, as small as the grids make it: a course, its exam mark, a subject's
// marking, a subject from the palette.
struct Einzelaenderung {
    enum class Art { Belegen, Abwaehlen, Schriftlich, Muendlich, Markieren, Entmarkieren, Waehlen };

    Art art = Art::Belegen;
    QString fach;
    // 1 to 6 for a course; 0 for what concerns the whole subject (a marking, the palette).
    int halbjahr = 0;
    // The subject marking that Markieren and Entmarkieren set or clear.
    int markierung = 0;

    bool operator==(const Einzelaenderung&) const = default;
};

// The name of an art in the tool's output: "belegen", "abwaehlen", "schriftlich", ...
QString Artname(Einzelaenderung::Art art);

// One thing the student would do: a single change, or several that belong together in the
// student's eyes (a subject taken in consecutive half-years, with its exams). `text` says it in
// the student's words ("Geschichte in Q2.1 und Q2.2 belegen").
struct Zug {
    std::vector<Einzelaenderung> aenderungen;
    QString text;
};

// A way out of one error message: one or two steps that remove the message and make no check fail
// that did not fail before. `behoben`: how many errors the steps remove in all; `neueWarnungen`:
// how many warnings they bring; `stunden`: how many weekly hours they change, summed over the
// half-years; `folgen`: what the steps change on
// subjects they do not name themselves (a marking that moves away from another subject), in the
// student's words, empty when nothing.
struct Vorschlag {
    Pruefmeldung meldung;
    std::vector<Zug> zuege;
    int behoben = 0;
    int neueWarnungen = 0;
    int stunden = 0;
    QString folgen;

    QString Text() const;
    std::vector<Einzelaenderung> Aenderungen() const;
};

// Carries out the changes on the student with the engine's own operations, just as the grids do:
// Waehlen brings the subject with a course in every half-year the catalogue allows, as the palette
// does. A change that no longer fits the career (a subject gone, a half-year the catalogue
// refuses) is left out. Marks the student as changed.
void Anwenden(Schueler& schueler, const std::vector<Einzelaenderung>& aenderungen);
