#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// A year group reduced to what blocking needs, in numbers only: course groups (one subject taught
// as advanced or as basic course) with the number of parallel courses each opens, the rails, each
// student's groups, and the counsellor's wishes. Names stay with the caller, so the search and the
// exact model see exactly the same problem.
//
// Courses are numbered group after group: the courses of group 0 first, then those of group 1.
// Rails 0 .. schienenLK-1 take advanced courses, the rails after them basic courses.
struct Kursgruppe {
    bool leistungskurs = false;
    int kurse = 1;
};

struct Kurspaar {
    int a = 0;
    int b = 0;
};

struct Blockungsmodell {
    int schienenLK = 0;
    int schienenGK = 0;
    int hoechstgroesse = 0; // the most students a course should take; 0 for no bound
    std::vector<Kursgruppe> gruppen;
    std::vector<std::vector<int>> schueler; // each student's groups, each group once
    // Per student and group, in the order of `schueler`: the course the student stays in from the
    // half-year before, or -1 for a group they join. Empty when nothing is carried over. Leaving
    // that course is a move.
    std::vector<std::vector<int>> bisher;

    // The counsellor's wishes.
    std::vector<std::pair<int, int>> gepinnt; // course, rail
    std::vector<Kurspaar> getrennt;           // never in one rail
    std::vector<Kurspaar> zusammen;           // always in one rail
    std::vector<std::pair<int, int>> fest;    // student, course

    int Schienen() const { return schienenLK + schienenGK; }
    int Kursanzahl() const;
    // The group of every course, in course order.
    std::vector<int> GruppeJeKurs() const;
    // The first course of every group, and one more entry: the number of courses.
    std::vector<int> ErsteKurse() const;
    bool SchieneFuer(int gruppe, int schiene) const;
};

// A blocking: every course's rail, and every student's course for each of their groups (in the
// order of Blockungsmodell::schueler).
struct Blockung {
    std::vector<int> schiene;
    std::vector<std::vector<int>> kurs;
};

// How good a blocking is, compared in this order: students with two courses in one rail, students
// who leave the course they had before (Blockungsmodell::bisher), students beyond the course size,
// uneven courses (per group, the largest course minus the smallest), and rails in use.
struct Blockungsbewertung {
    int kollisionen = 0;
    int wechsel = 0;
    int ueberbelegung = 0;
    int ungleichheit = 0;
    int schienen = 0;
    auto operator<=>(const Blockungsbewertung&) const = default;
};

// The students of every course.
std::vector<int> Kursgroessen(const Blockungsmodell& m, const Blockung& b);

// Measured from scratch, independent of how the blocking was found.
Blockungsbewertung Bewerten(const Blockungsmodell& m, const Blockung& b);

// No blocking can do better than this: students with more groups of one kind than there are
// rails of it collide, nobody needs to move, a group with more students than its courses take overflows,
// students that do not divide evenly leave courses one apart, and each kind needs as many rails as the
// student with the most groups of that kind. A blocking that reaches it is optimal.
Blockungsbewertung Untergrenze(const Blockungsmodell& m);

// The course student `s` had before in their group `i`, or -1.
int BisherigerKurs(const Blockungsmodell& m, std::size_t s, std::size_t i);

// Whether the blocking has the model's shape, keeps every wish and puts every student in courses
// of their own groups.
bool Zulaessig(const Blockungsmodell& m, const Blockung& b);

// The students with two courses in one rail, in order.
std::vector<int> Kollidierende(const Blockungsmodell& m, const Blockung& b);

// A wish that cannot be kept whatever the blocking: which list, which entry, and why.
enum class Wunschart { gepinnt, getrennt, zusammen, fest };
enum class Widerspruchsgrund {
    schieneFehlt,        // the rail does not exist or takes the other kind of course
    andereKursart,       // an advanced and a basic course kept together
    verschiedenGepinnt,  // courses kept together are pinned to different rails
    zusammenUndGetrennt, // courses kept apart are kept together, or pinned to one rail
    fremderKurs,         // a student fixed in a course of a group they did not choose
    zweimalFest,         // a student fixed in two courses of one group
};
struct Widerspruch {
    Wunschart art = Wunschart::gepinnt;
    std::size_t index = 0;
    Widerspruchsgrund grund = Widerspruchsgrund::schieneFehlt;
};

// Courses kept together, directly or through others, form a unit that only moves as a whole:
// for every course the first course of its unit.
std::vector<int> Verbuende(const Blockungsmodell& m);

// The first wish, in the order of the lists above, that no blocking can keep together with the
// wishes before it.
std::optional<Widerspruch> WunschWiderspruch(const Blockungsmodell& m);
