#pragma once

#include "tools/blockung/Blockungsmodell.h"

#include <cstdint>
#include <functional>

struct Suchoptionen {
    std::uint64_t saat = 1;
    // Moves tried; 0 chooses a number that grows with the year group. The same model, seed and
    // number of moves always give the same blocking.
    std::int64_t schritte = 0;
    // The search ends then at the latest, with the best blocking found so far.
    double sekunden = 60;
};

struct Suchstand {
    double sekunden = 0;
    std::int64_t schritte = 0;
    std::int64_t schritteGesamt = 0;
    Blockungsbewertung beste;
};

struct Suchergebnis {
    Blockung blockung;
    Blockungsbewertung bewertung;
    std::int64_t schritte = 0;
    bool zeitAbgelaufen = false;
    bool optimal = false; // reached Untergrenze: nothing better exists
    double sekundenBisKollisionsfrei = -1;
};

// Thrown when the courses kept apart need more rails than there are: the wish that could not be
// kept when the courses were first placed.
struct GetrenntUnmoeglich {
    std::size_t getrennt = 0;
};

// Simulated annealing over the rails of the courses and the students' courses, from a greedy start
// that puts courses with common students into different rails. Every wish is kept in every state
// the search visits; the model's wishes must be free of contradictions (WunschWiderspruch).
// `fortschritt` hears the best blocking's rating a few times a second.
Suchergebnis Blocken(const Blockungsmodell& m, const Suchoptionen& o,
                     const std::function<void(const Suchstand&)>& fortschritt = {});
