#pragma once

#include <array>

class Schueler;

// Course counts of a student, each computed by a calculation of the regulation version.
struct KursStatistik {
    int LKAnzahl = 0;
    int LKWertung = 0;
    int LKDefizite = 0;
    int GKAnzahl = 0;
    int GKWertung = 0;
    int GKDefizite = 0;
    std::array<int, 5> Kurse{};   // entries 1 to 4
    std::array<int, 4> Stunden{}; // entries 1 to 3

    // The calculation behind each value.
    static constexpr int LKAnzahlFormel = 8;
    static constexpr int LKWertungFormel = 9;
    static constexpr int LKDefiziteFormel = 10;
    static constexpr int GKAnzahlFormel = 11;
    static constexpr int GKWertungFormel = 12;
    static constexpr int GKDefiziteFormel = 13;
    static constexpr std::array<int, 5> KurseFormel{0, 4, 5, 6, 7};
    static constexpr std::array<int, 4> StundenFormel{0, 1, 2, 3};
};

// Evaluates the calculations against the student; a calculation the version lacks gives 0.
KursStatistik LiefereKursStatistikALt(const Schueler& schueler);
