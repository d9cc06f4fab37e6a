#pragma once

#include "tools/Sammeln.h"

#include <QString>
#include <vector>

// The overview as a semicolon-separated table, as German spreadsheet programs open it: decimal
// commas, fields quoted where they need it. Text cells that a spreadsheet would take for a formula
// («=», «+», «-», «@») get a leading apostrophe: names typed in by students must not run as formulas.
QString UebersichtAlsCsv(const std::vector<Uebersichtszeile>& zeilen);
