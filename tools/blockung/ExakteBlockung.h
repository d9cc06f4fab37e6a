#pragma once

#include "tools/blockung/Blockungsmodell.h"

#include <optional>

struct ExakteBlockung {
    std::optional<Blockung> blockung; // the best found; none when CBC found nothing in time
    Blockungsbewertung bewertung;     // of that blocking
    bool bewiesen = false;            // every stage ended with the optimum proven
    // CBC's lower bound on the criterion of the last stage it ran: what a proof would still have to
    // close when the time ran out.
    double schranke = 0;
};

// The blocking as a mixed-integer programme, solved by CBC one criterion after the other in
// Blockungsbewertung's order, each stage keeping what the stages before it reached. Each stage may take
// `sekundenJeStufe`; `stufen` ends after the first ones (1: collisions only). A stage without any
// solution in time ends the run with the blocking of the stage before it.
ExakteBlockung ExaktBlocken(const Blockungsmodell& m, double sekundenJeStufe, int stufen = 5);
