#pragma once

#include "tools/jahrgang/Belegung.h"

struct Schulvorgaben;

namespace CLI {
class App;
}

// How big a course may be. The state sets no bounds for the courses of the upper school, only an
// average across them; the minimums here are what schools commonly hold to (an advanced course
// from 15 students, every other course from 10), and every school sets its own.
struct Kursgrenzen {
    int hoechstens = 22;
    int mindestens = 10;   // basic courses, Zusatz-, project and deepening courses
    int mindestensLK = 15; // advanced courses
    // Which bounds the command line gave (--mindestgroesse gives the advanced courses' too).
    bool hoechstensAngegeben = false;
    bool mindestensAngegeben = false;
    bool mindestensLKAngegeben = false;

    int mindestensFuer(Kursart art) const {
        return art == Kursart::Leistungskurs ? mindestensLK : mindestens;
    }
    // The bounds in force: the command line's, else the school's from its configuration, else
    // these defaults. The school's minimum holds for advanced courses too unless it sets theirs.
    Kursgrenzen MitSchulvorgaben(const Schulvorgaben& schule) const;
};

// How many courses the students of one course make, and whether that fits.
struct Kursbildung {
    enum class Lage { Passt, UnterMindestgroesse, UeberKursgroesse };

    int kurse = 0;
    Lage lage = Lage::Passt;
};

// The fewest courses whose sizes lie between the minimum and the maximum. Fewer students than the
// minimum make no course; where no number of courses fits both bounds (25 students, courses of
// 15 to 22), the courses stay at the minimum and grow beyond the maximum.
Kursbildung KurseBilden(int schueler, Kursart art, const Kursgrenzen& g);

// Adds --kursgroesse alone, and --kursgroesse, --mindestgroesse and --mindestgroesse-lk.
void KursgroesseAnfuegen(CLI::App& befehl, Kursgrenzen& g);
void KursgrenzenAnfuegen(CLI::App& befehl, Kursgrenzen& g);
