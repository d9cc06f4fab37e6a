#pragma once

#include "tools/jahrgang/Belegung.h"
#include "tools/jahrgang/Fachordnung.h"
#include "tools/jahrgang/Sammeln.h"

#include <QString>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

class APODatei;

// Who takes which course: the year group's course choices student by student and course by course,
// the piece every course plan starts from (course lists, courses that will not run, the conflicts
// of a timetable's blocking, the transfer to the administration software).
//
// How to use it:
//
//     const Jahrgang j = JahrgangLesen(optionen);   // every file read and checked, one per student
//     JahrgangMelden(j);                            // says what does not count, throws if nothing does
//     const Kurswahltabelle t(j.zeilen, *j.konfiguration.APODaten);
//     for (std::size_t k = 0; k < t.kurse().size(); ++k)          // Q1.1 D LK, Q1.1 D GK, ...
//         for (const Kursteilnehmer& s : t.teilnehmer(k))
//             use(t.schueler()[s.schueler]->name, s.schriftlich);
//     const Konflikte q11 = t.konflikte(3);         // students who take both of two Q1.1 courses
//
// Only rows that count (Gezaehlt: read, checked, not replaced by a newer file of the student) are
// students of the table. The table points into the rows; they must outlive it.
//
// A year group too big to keep its careers fills the table while the files are read and keeps
// only the courses:
//
//     Jahrgang j = JahrgangOeffnen(optionen);
//     Kurswahltabelle t(*j.konfiguration.APODaten);
//     JahrgangSammeln(j, optionen, {Umfang::Kurse, [&t](const Uebersichtszeile& z) { t.aufnehmen(z); }});
//     JahrgangMelden(j);
//     t.abschliessen(j.zeilen);

// A course the school forms for one half-year: a subject in one kind of course. How many parallel
// courses it becomes is the course planning's business.
struct Jahrgangskurs {
    QString fach;       // the catalogue's spelling of the code
    int fachstelle = 0; // the subject's place in the catalogue; a subject it lacks comes last
    int halbjahr = 0;   // 1 to H
    Kursart art = Kursart::Grundkurs;
};

// A student in a course.
struct Kursteilnehmer {
    std::uint32_t schueler = 0; // index into Kurswahltabelle::schueler()
    bool schriftlich = false;   // with written exams in this half-year
};

// A course of a student.
struct Kurswahl {
    std::uint32_t kurs = 0; // index into Kurswahltabelle::kurse()
    bool schriftlich = false;
    std::uint8_t abiturfach = 0; // 1 to 4, 0 for no Abitur subject
};

// The courses of one half-year and, for every pair of them, how many students take both.
struct Konflikte {
    std::vector<std::size_t> kurse; // indices into Kurswahltabelle::kurse(), in its order
    std::vector<int> gemeinsam;     // kurse.size() squared, row by row; the diagonal holds the sizes

    int zwischen(std::size_t a, std::size_t b) const { return gemeinsam[a * kurse.size() + b]; }
};

class Kurswahltabelle {
public:
    // aufnehmen() and abschliessen() at once, for rows that keep their career.
    Kurswahltabelle(const std::vector<Uebersichtszeile>& zeilen, const APODatei& katalog);

    // Empty, to be filled while the files are read.
    explicit Kurswahltabelle(const APODatei& katalog);
    // Keeps the courses of a row that was read, in any order, each row once.
    void aufnehmen(const Uebersichtszeile& z);
    // The rows in their order, the same rows as were taken in: those that count become the
    // students, the courses of the others are dropped. The table is complete afterwards.
    void abschliessen(const std::vector<Uebersichtszeile>& zeilen);

    // The counted students, in the order of the rows (collect's order: by surname).
    const std::vector<const Uebersichtszeile*>& schueler() const { return zSchueler; }
    // Every course somebody takes: by half-year, then in the catalogue's subject order, then by
    // kind (GK, LK, ZK, PK, VK).
    const std::vector<Jahrgangskurs>& kurse() const { return zKurse; }
    // The students of course k, in the order of schueler().
    const std::vector<Kursteilnehmer>& teilnehmer(std::size_t k) const { return zTeilnehmer[k]; }
    // The courses of student i, by half-year and subject order.
    const std::vector<Kurswahl>& kurseVon(std::size_t i) const { return zWahlen[i]; }
    int halbjahre() const { return zHalbjahre; }

    Konflikte konflikte(int halbjahr) const;

private:
    // A row's courses are kept at `platz`; abschliessen finds them by the row's file number or,
    // for rows taken in their order, by the row's place.
    void aufnehmenAn(std::size_t platz, const Uebersichtszeile& z);
    void abschliessenNach(const std::vector<Uebersichtszeile>& zeilen, bool nachNummer);

    using Kursschluessel = std::tuple<int, int, Kursart>; // half-year, subject's place, kind

    Fachordnung zOrdnung;
    // Until abschliessen(): the courses in the order they were met, and each row's courses by its
    // file number, pointing into that order.
    std::map<Kursschluessel, std::uint32_t> zGefunden;
    std::vector<std::vector<Kurswahl>> zJeDatei;

    std::vector<const Uebersichtszeile*> zSchueler;
    std::vector<Jahrgangskurs> zKurse;
    std::vector<std::vector<Kursteilnehmer>> zTeilnehmer;
    std::vector<std::vector<Kurswahl>> zWahlen;
    int zHalbjahre = 0;
};

// "Q1.1 D LK": how the tables name a course.
QString Kursname(const Jahrgangskurs& k, const APODatei& katalog);
