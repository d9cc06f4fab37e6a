#pragma once

#include "tools/gemeinsam/Csv.h"
#include "tools/jahrgang/Auswege.h"
#include "tools/jahrgang/Einreichungen.h"
#include "tools/jahrgang/Kursbildung.h"
#include "tools/jahrgang/Kurswahlen.h"
#include "tools/jahrgang/Kurswahltabelle.h"

class APODatei;
struct Jahrgang;

// The tables of `vorka-tool kurse`; the year-group report shows the same columns.

// One row per course (half-year, subject, kind): its students, those with written exams, the
// courses they make at the sizes, and whether the course runs.
Tabelle Kurstabelle(const Kurswahltabelle& t, const APODatei& katalog, const Kursgrenzen& g);
// The heading and the rows of Kurstabelle for the courses of one half-year.
Tabelle KurstabelleDesHalbjahres(const Kurswahltabelle& t, const APODatei& katalog, const Kursgrenzen& g,
                                 int halbjahr);
// Per half-year: the courses to form of each kind, and the courses that will not run.
Tabelle Kurssummentabelle(const Kurswahltabelle& t, const APODatei& katalog, const Kursgrenzen& g);
// Every student of a course below its minimum, with their way out.
Tabelle KleineKurseTabelle(const Kurswahltabelle& t, const APODatei& katalog,
                           const std::vector<Ausweg>& auswege);
// For the courses of one half-year, how many students take both of each pair: a heading of
// the courses and a row per course; the diagonal holds the course's size.
Tabelle Konflikttabelle(const Konflikte& c, const Kurswahltabelle& t, const APODatei& katalog);
Tabelle Abiturfachtabelle(const Kurswahlen& w);
Tabelle Leistungskurstabelle(const Kurswahlen& w);
// The files that were not counted, with the reason: unreadable, or replaced by a newer file of the
// same student.
Tabelle NichtGezaehltTabelle(const std::vector<Uebersichtszeile>& zeilen);
Tabelle OhneAbgabeTabelle(const std::vector<Listenschueler>& ohneAbgabe);
Tabelle NichtInListeTabelle(const std::vector<Uebersichtszeile>& zeilen);

// The hint a course row gives: empty, or why the course does not fit the sizes.
QString Kurshinweis(const Kursbildung& b, int schueler, Kursart art, const Kursgrenzen& g);

// All tables of `kurse`, each under a title line, separated by empty lines.
QString KurswahlenAlsCsv(const Jahrgang& j, const Kursgrenzen& g);
