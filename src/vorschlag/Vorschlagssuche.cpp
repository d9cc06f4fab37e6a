#include "vorschlag/Vorschlagssuche.h"

#include "student/Schueler.h"
#include "vorschlag/Zuege.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>

namespace {

// Pairs come from at most this many helpful single steps, the ones changing the fewest hours.
constexpr std::size_t MaxHelfer = 40;

bool ueberschneiden(const Zug& a, const Zug& b) {
    for (const Einzelaenderung& x : a.aenderungen)
        for (const Einzelaenderung& y : b.aenderungen)
            if (x.fach.compare(y.fach, Qt::CaseInsensitive) == 0 && x.halbjahr == y.halbjahr)
                return true;
    return false;
}

bool besser(const Vorschlag& neu, const std::optional<Vorschlag>& alt) {
    if (!alt)
        return true;
    if (neu.zuege.size() != alt->zuege.size())
        return neu.zuege.size() < alt->zuege.size();
    return neu.stunden < alt->stunden;
}

} // namespace

Vorschlagssuche::Vorschlagssuche(const Schueler& schueler, const std::vector<Pruefmeldung>& meldungen,
                                 Pruefer pruefer, Suchgrenzen grenzen)
    : zBasis(schueler.Kopie()), zPruefer(std::move(pruefer)), zGrenzen(grenzen),
      zEinzeln(MoeglicheZuege(schueler)) {
    zBasis->ErmittleStundenStatistik();
    zBasisStunden = zBasis->Stunden.Stundenzahl;
    for (const Pruefmeldung& m : meldungen) {
        if (m.warnung || zBasisFehler.contains(m.text))
            continue;
        zBasisFehler.insert(m.text);
        zZiele.push_back({m, std::nullopt});
    }
    if (zZiele.empty())
        zAbschnitt = Abschnitt::Ende;
}

Vorschlagssuche::~Vorschlagssuche() = default;

bool Vorschlagssuche::Weiter(qint64 millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    do {
        if (zBewertungen >= zGrenzen.bewertungen ||
            (zGrenzen.millisekunden > 0 &&
             zVerbrauchtNs + uhr.nsecsElapsed() >= zGrenzen.millisekunden * 1'000'000))
            zAbschnitt = Abschnitt::Ende;
        if (Fertig())
            break;
        naechster();
    } while (uhr.elapsed() < millisekunden);
    zVerbrauchtNs += uhr.nsecsElapsed();
    return Fertig();
}

void Vorschlagssuche::naechster() {
    if (zAbschnitt == Abschnitt::Einzeln) {
        if (zNaechster == zEinzeln.size()) {
            paareVorbereiten();
            return;
        }
        int stunden = 0;
        const std::size_t i = zNaechster++;
        if (versuchen({&zEinzeln[i]}, stunden))
            zHelfer.emplace_back(i, stunden);
        return;
    }
    if (zNaechster == zPaare.size() || !offen()) {
        zAbschnitt = Abschnitt::Ende;
        return;
    }
    const auto [a, b] = zPaare[zNaechster++];
    int stunden = 0;
    versuchen({&zEinzeln[a], &zEinzeln[b]}, stunden);
}

void Vorschlagssuche::paareVorbereiten() {
    zAbschnitt = offen() ? Abschnitt::Paare : Abschnitt::Ende;
    zNaechster = 0;
    if (Fertig())
        return;
    std::stable_sort(zHelfer.begin(), zHelfer.end(),
                     [](const auto& x, const auto& y) { return x.second < y.second; });
    if (zHelfer.size() > MaxHelfer)
        zHelfer.resize(MaxHelfer);
    std::vector<std::pair<int, std::pair<std::size_t, std::size_t>>> paare;
    for (std::size_t i = 0; i < zHelfer.size(); ++i)
        for (std::size_t j = i + 1; j < zHelfer.size(); ++j)
            if (!ueberschneiden(zEinzeln[zHelfer[i].first], zEinzeln[zHelfer[j].first]))
                paare.push_back(
                    {zHelfer[i].second + zHelfer[j].second, {zHelfer[i].first, zHelfer[j].first}});
    std::stable_sort(paare.begin(), paare.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& p : paare)
        zPaare.push_back(p.second);
}

bool Vorschlagssuche::versuchen(const std::vector<const Zug*>& zuege, int& stunden) {
    ++zBewertungen;
    const std::unique_ptr<Schueler> kopie = zBasis->Kopie();
    for (const Zug* z : zuege)
        Anwenden(*kopie, z->aenderungen);
    const std::vector<Pruefmeldung> nachher = zPruefer(*kopie);
    kopie->ErmittleStundenStatistik();
    stunden = 0;
    for (std::size_t h = 1; h < zBasisStunden.size(); ++h)
        stunden += std::abs(kopie->Stunden.Stundenzahl[h] - zBasisStunden[h]);

    QSet<QString> fehler;
    bool neuerFehler = false;
    qsizetype geblieben = 0;
    for (const Pruefmeldung& m : nachher) {
        if (m.warnung || fehler.contains(m.text))
            continue;
        fehler.insert(m.text);
        if (zBasisFehler.contains(m.text))
            ++geblieben;
        else
            neuerFehler = true;
    }
    const bool hilft = geblieben < zBasisFehler.size();
    if (neuerFehler)
        return hilft;
    for (Ziel& z : zZiele) {
        if (fehler.contains(z.meldung.text))
            continue;
        Vorschlag v{z.meldung, {}, stunden};
        for (const Zug* zug : zuege)
            v.zuege.push_back(*zug);
        if (besser(v, z.bester))
            z.bester = std::move(v);
    }
    return hilft;
}

bool Vorschlagssuche::offen() const {
    return std::any_of(zZiele.begin(), zZiele.end(), [](const Ziel& z) { return !z.bester; });
}

std::vector<Vorschlag> Vorschlagssuche::Ergebnis() const {
    std::vector<Vorschlag> ergebnis;
    for (const Ziel& z : zZiele)
        if (z.bester)
            ergebnis.push_back(*z.bester);
    return ergebnis;
}

std::vector<Vorschlag> VorschlaegeSuchen(const Schueler& schueler, const std::vector<Pruefmeldung>& meldungen,
                                         const Pruefer& pruefer, Suchgrenzen grenzen) {
    Vorschlagssuche suche(schueler, meldungen, pruefer, grenzen);
    while (!suche.Weiter(50)) {
    }
    return suche.Ergebnis();
}
