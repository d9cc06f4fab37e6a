#pragma once

#include <QString>

class FachDaten;
class Schueler;

// What a screen reader says for the cells that show the career, in the words the legend of the
// grid uses for its letters and styles.

// The subject with the hand-set markings it carries: "Mathematik, 1. Leistungsfach".
QString Fachansage(const Schueler& schueler, const FachDaten& fach);
// A course: "Deutsch, Q1.1, Grundkurs mit Klausur"; a half-year without one: "Physik, Q2.2, nicht
// belegt", with ", nicht wählbar" where the catalogue does not offer the subject.
QString Kursansage(const Schueler& schueler, const FachDaten& fach, int halbjahr);
