#pragma once

#include "tools/blockung/Blockungsaufgabe.h"
#include "tools/blockung/Blockungssuche.h"
#include "tools/blockung/Blockungswuensche.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CLI {
class App;
}
struct Jahrgang;

// How the school blocks a half-year: its rails, its wishes and how long the search may take. The
// `blockung` command and the year-group report run a blocking alike.
struct Blockungslauf {
    std::string halbjahr = "Q1.1";
    // The last half-year to block, each carried over from the one before it; empty: `halbjahr` alone.
    std::string bis;
    Blockungsvorgaben vorgaben;
    std::string wuensche; // the wishes file; empty: none
    Suchoptionen suche;
};

// The rails and their hours, the last half-year, the wishes file, the search's time, seed and steps
// as options of `befehl`; the first half-year and the course sizes are each command's own.
void BlockungslaufAnfuegen(CLI::App& befehl, Blockungslauf& l);

// The wishes file, read before the year group so that a fault in it shows at once; the course
// numbers it sets go into the run's sizes.
Blockungswuensche LaufwuenscheLesen(Blockungslauf& l);

struct Blockungsausgang {
    Blockungsaufgabe aufgabe;
    Suchergebnis ergebnis;
};

// The half-year's blocking of the counted students with the wishes, then that of every half-year up
// to `bis`, each carried over from the one before (FolgeaufgabeBilden); progress on standard error.
// A half-year the catalogue lacks or `bis` before the first, no student in a half-year, too many
// courses of a subject, courses without a rail of their kind or wishes that need more rails than
// there are end the command (Abbruch).
std::vector<Blockungsausgang> LaufBlocken(const Jahrgang& j, const Blockungslauf& l,
                                          const Blockungswuensche& w);
