#pragma once

#include "tools/jahrgang/Sammeln.h"

#include <QString>
#include <unordered_map>
#include <vector>

struct Konfiguration;

// For each counted student with errors: the suggestion for each of their messages, in the order
// of the row's messages (empty where the search found none, and for warnings).
using Fehlervorschlaege = std::unordered_map<const Uebersichtszeile*, std::vector<QString>>;

// Reads the files of the students with errors again and runs the suggestion search on each, on
// all the processor's cores. `fortschritt` hears (done, total).
Fehlervorschlaege FehlervorschlaegeSuchen(const Konfiguration& k, const std::vector<Uebersichtszeile>& zeilen,
                                          const std::function<void(int, int)>& fortschritt = {});
