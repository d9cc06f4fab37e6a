#pragma once

#include "rules/Aktualisieren.h"

#include <array>
#include <vector>

class Wahlsitzung;

// What a click on a course of the career grid would add to the career's check panel, tried on a
// copy of the choice before the student clicks: the grid marks such cells and tells the message.
namespace Klickfolgen {

// The courses of one row, half-year 1 at index 0: for each, the errors its click would add.
using Reihe = std::array<std::vector<Pruefmeldung>, 6>;

// For each course of the career's row `reihe`: the errors of the career panel that its click would
// bring and the panel does not show now; none for a click the catalogue refuses or one that changes
// nothing. Warnings do not count. Throws Konfigurationsfehler.
Reihe FuerReihe(const Wahlsitzung& sitzung, int reihe, bool klausurmodus);
// Every row of the career.
std::vector<Reihe> FuerRaster(const Wahlsitzung& sitzung, bool klausurmodus);

} // namespace Klickfolgen
