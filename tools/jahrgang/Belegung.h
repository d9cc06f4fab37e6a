#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class Schueler;

// What a student's course in one half-year is, as the school's course planning counts it: one bit
// each, 0 where the subject is not taken.
enum Kursmerkmal : std::uint8_t {
    KursBelegt = 1,
    KursLeistungskurs = 2,
    KursSchriftlich = 4,
    KursZusatzkurs = 8,
    KursProjektkurs = 16,
    KursVertiefungskurs = 32,
};

// The kind of course a school forms: every course is exactly one of them.
enum class Kursart : std::uint8_t { Grundkurs, Leistungskurs, Zusatzkurs, Projektkurs, Vertiefungskurs };

// The course a student's course belongs to. Only for a course that is taken (KursBelegt).
Kursart KursartVon(std::uint8_t merkmale);
// "GK", "LK", "ZK", "PK", "VK".
QString Kursartkuerzel(Kursart art);

// One subject of a career: the course of half-year h at index h - 1, 0 where it is not taken.
struct Fachbelegung {
    QString fach;
    std::vector<std::uint8_t> kurse;
    int abiturfach = 0; // 1 to 4 for an Abitur subject, else 0
};

// The courses of the student's career. Advanced courses are those carrying the advanced-course
// markings 1 or 2; written courses and Zusatzkurse carry the markings of those names in the
// student's regulation version; project and deepening courses are the subjects of the version's
// subject groups "Projektkurs" and "Vertiefungskurse".
std::vector<Fachbelegung> Belegung(const Schueler& s);
