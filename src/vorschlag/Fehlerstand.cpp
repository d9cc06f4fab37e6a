#include "vorschlag/Fehlerstand.h"

#include "student/Schueler.h"

#include <algorithm>
#include <cstdlib>

bool Fehlerstand::Enthaelt(int nummer) const {
    return std::binary_search(fehler.begin(), fehler.end(), nummer);
}

namespace {

std::vector<int> ohne(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> rest;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(rest));
    return rest;
}

void ordnen(std::vector<int>& nummern) {
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
}

} // namespace

std::vector<int> Fehlerstand::NeuGegenueber(const Fehlerstand& vorher) const {
    return ohne(fehler, vorher.fehler);
}

std::vector<int> Fehlerstand::NeueWarnungen(const Fehlerstand& vorher) const {
    return ohne(warnungen, vorher.warnungen);
}

int Fehlerstand::Stundenabstand(const Fehlerstand& anderer) const {
    int summe = 0;
    for (std::size_t h = 1; h < stunden.size(); ++h)
        summe += std::abs(stunden[h] - anderer.stunden[h]);
    return summe;
}

Bewerter::Bewerter(const APOGost& version, Pruefer pruefer)
    : zPruefer(std::move(pruefer)), zAbstand(version) {}

Fehlerstand Bewerter::AusMeldungen(const Schueler& schueler, std::vector<Pruefmeldung> meldungen) {
    Fehlerstand stand;
    for (const Pruefmeldung& m : meldungen)
        (m.warnung ? stand.warnungen : stand.fehler).push_back(m.nummer);
    ordnen(stand.fehler);
    ordnen(stand.warnungen);
    stand.meldungen = std::move(meldungen);
    const Stundenstatistik st = schueler.StundenBerechnen();
    for (std::size_t h = 1; h < stand.stunden.size(); ++h)
        stand.stunden[h] = st.Stundenzahl.at(h);
    return stand;
}

Fehlerstand Bewerter::Bewerten(Schueler& schueler) {
    ++zBewertungen;
    return AusMeldungen(schueler, zPruefer(schueler));
}

std::vector<int> Bewerter::Abstaende(const Schueler& schueler, const std::vector<int>& nummern) {
    ++zSchnelltests;
    return zAbstand.Abstaende(schueler, nummern);
}
