#pragma once

#include <array>

// Weekly hours per half-year and the averages of the three phases.
struct Stundenstatistik {
    void Addiere() {
        StundenEPH = (Stundenzahl[1] + Stundenzahl[2]) / 2.0;
        StundenQ1 = (Stundenzahl[3] + Stundenzahl[4]) / 2.0;
        StundenQ2 = (Stundenzahl[5] + Stundenzahl[6]) / 2.0;
        StundenAlle = StundenEPH + StundenQ1 + StundenQ2;
    }

    std::array<int, 7> Stundenzahl{};
    double StundenEPH = 0;
    double StundenQ1 = 0;
    double StundenQ2 = 0;
    double StundenAlle = 0;
};
