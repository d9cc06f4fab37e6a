#include "marking/Kandidatenliste.h"

#include <algorithm>

void Kandidatenliste::Einfuegen(const Kandidat& k) {
    const auto hinter = std::find_if(zKandidaten.begin(), zKandidaten.end(),
                                     [&](const Kandidat& vorhanden) { return vorhanden.Wert < k.Wert; });
    zKandidaten.insert(hinter, k);
}
