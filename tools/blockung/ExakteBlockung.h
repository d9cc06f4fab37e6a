#pragma once

#include "tools/blockung/Blockungsmodell.h"

#include <optional>

struct ExakteBlockung {
    Blockung blockung;
    Blockungsbewertung bewertung;
    bool bewiesen = false; // every stage ended with the optimum proven
};

// The blocking as a mixed-integer programme, solved by CBC one criterion after the other in
// Blockungsbewertung's order, each stage keeping what the stages before it reached. Each stage may take
// `sekundenJeStufe`; `stufen` ends after the first ones (1: collisions only). Without any
// solution in time: nullopt.
std::optional<ExakteBlockung> ExaktBlocken(const Blockungsmodell& m, double sekundenJeStufe, int stufen = 4);
