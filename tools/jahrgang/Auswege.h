#pragma once

#include "tools/jahrgang/Kursbildung.h"
#include "tools/jahrgang/Kurswahltabelle.h"

#include <QString>
#include <cstdint>
#include <vector>

struct Konfiguration;

// What a student in a course that will not run does instead. The course is left from its first
// half-year below the minimum on (a subject cannot be taken up again later), and each subject whose
// course does run in those half-years is tried in its place; an advanced course passes its marking
// to another subject of the student. The first replacement after which the plan raises no error it
// did not raise before is the way out; dropping without replacement is tried first.
struct Ausweg {
    std::size_t kurs = 0;       // the course below its minimum (index into Kurswahltabelle::kurse())
    std::uint32_t schueler = 0; // index into Kurswahltabelle::schueler()
    QString text;               // "Französisch ab Q1.1 abwählen und dafür Spanisch belegen"
    bool gefunden = false;      // false: no replacement keeps the plan valid; the text says so
};

// For every student of every course below its minimum. Reads those students' files again; the
// rest of the year group costs nothing.
std::vector<Ausweg> AuswegeSuchen(const Kurswahltabelle& t, const Konfiguration& k, const Kursgrenzen& g);

// Whether course k of the table runs at the sizes: enough students for at least one course.
bool KommtZustande(const Kurswahltabelle& t, std::size_t k, const Kursgrenzen& g);
