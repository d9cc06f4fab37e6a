#pragma once

#include <QString>
#include <cstddef>
#include <memory>

class APOGost;
class Menge;
class Pruefliste;

// The most checks a run list may hold with the expansions of its calls. A diamond-shaped call
// graph doubles the run list at every level; past this size the configuration is not one a school
// can mean, and building the run list fails with a configuration error.
inline constexpr std::size_t MaxLaufliste = 1'000'000;

// A run list from the version's lists named in `start`: every call is followed by the called
// list's checks and a closing "ende". Throws Konfigurationsfehler on a call of a missing list, a
// call cycle or more than MaxLaufliste checks. Calls nest to any depth: the expansion keeps its own
// stack.
std::unique_ptr<Pruefliste> LauflisteBauen(const QString& bezeichnung, int id, const Menge& start,
                                           const APOGost& version);

// From the call at position i of a run list, moves i to the check before the call's "ende".
void AufrufUeberspringen(const Pruefliste& liste, int& i);

// The list identifier of a call statement such as «PRUEFE?(12) extra», read after the keyword.
int AufgerufeneListe(const QString& restNachSchluesselwort);
