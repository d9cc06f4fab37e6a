#include "vorschlag/Vorschlagssuche.h"

#include "rules/Auswertung.h"
#include "student/Schueler.h"
#include "vorschlag/Aenderungstext.h"
#include "vorschlag/Laufbahnunterschied.h"
#include "vorschlag/Zuege.h"

#include <QElapsedTimer>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace {

// Pairs come from this many steps per open error: those that bring it nearest, and those that
// took some error away.
constexpr std::size_t Partner = 8;
// A step that takes an error away but brings others is followed up this many times per error.
constexpr std::size_t Reparaturen = 3;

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
    if (neu.behoben != alt->behoben)
        return neu.behoben > alt->behoben;
    if (neu.zuege.size() != alt->zuege.size())
        return neu.zuege.size() < alt->zuege.size();
    if (neu.neueWarnungen != alt->neueWarnungen)
        return neu.neueWarnungen < alt->neueWarnungen;
    return neu.stunden < alt->stunden;
}

int summe(const std::vector<int>& abstand) {
    return std::accumulate(abstand.begin(), abstand.end(), 0,
                           [](int s, int a) { return s + std::max(a, 0); });
}

std::vector<int> ohne(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> rest;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(rest));
    return rest;
}

} // namespace

// A step that took an error away but brought others, and the steps that might take those away.
struct Vorschlagssuche::Reparatur {
    std::size_t erster = 0;
    std::size_t ziel = 0;
    std::unique_ptr<Schueler> stand;
    std::vector<int> nummern; // the errors it brought, and the one it took away
    std::vector<Zug> zuege;
    bool gesammelt = false;
    std::size_t naechster = 0;
};

Vorschlagssuche::Vorschlagssuche(const Schueler& schueler, const std::vector<Pruefmeldung>& meldungen,
                                 Pruefer pruefer, Suchgrenzen grenzen)
    : zBasis(schueler.Kopie()), zBewerter(VersionVon(schueler), std::move(pruefer)), zGrenzen(grenzen),
      zStart(Bewerter::AusMeldungen(schueler, meldungen)) {
    QSet<int> schon;
    for (const Pruefmeldung& m : meldungen) {
        if (m.warnung || schon.contains(m.nummer))
            continue;
        schon.insert(m.nummer);
        const auto stelle = std::lower_bound(zStart.fehler.begin(), zStart.fehler.end(), m.nummer);
        zZiele.push_back({m, static_cast<std::size_t>(stelle - zStart.fehler.begin()), true, std::nullopt});
    }
    if (zZiele.empty()) {
        zAbschnitt = Abschnitt::Ende;
        return;
    }
    zStartabstand = zBewerter.Abstaende(*zBasis, zStart.fehler);
    zEinzeln = MoeglicheZuege(*zBasis);
    zErgebnisse.resize(zEinzeln.size());
}

Vorschlagssuche::~Vorschlagssuche() = default;

bool Vorschlagssuche::grenzeErreicht(qint64 verbrauchtNs) const {
    return zBewerter.Bewertungen() >= zGrenzen.bewertungen ||
           zBewerter.Schnelltests() >= zGrenzen.schnelltests ||
           (zGrenzen.millisekunden > 0 && verbrauchtNs >= zGrenzen.millisekunden * 1'000'000);
}

bool Vorschlagssuche::Weiter(qint64 millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    do {
        if (grenzeErreicht(zVerbrauchtNs + uhr.nsecsElapsed()))
            zAbschnitt = Abschnitt::Ende;
        if (Fertig())
            break;
        naechster();
    } while (uhr.elapsed() < millisekunden);
    zVerbrauchtNs += uhr.nsecsElapsed();
    return Fertig();
}

void Vorschlagssuche::naechster() {
    switch (zAbschnitt) {
    case Abschnitt::Einzeln:
        if (zNaechster == zEinzeln.size())
            paareVorbereiten();
        else
            einzelnVersuchen(zNaechster++);
        return;
    case Abschnitt::Paare: {
        const std::vector<std::size_t> offen = offeneZiele();
        if (zNaechster == zPaare.size() || offen.empty()) {
            reparaturenVorbereiten();
            return;
        }
        const auto [a, b] = zPaare[zNaechster++];
        const std::vector<const Zug*> zuege{&zEinzeln[a], &zEinzeln[b]};
        const std::unique_ptr<Schueler> kopie = anwenden(*zBasis, zuege);
        if (schnellHilfreich(*kopie, offen, nullptr))
            beurteilen(*kopie, zuege, true);
        return;
    }
    case Abschnitt::Reparatur:
        reparaturVersuchen();
        return;
    case Abschnitt::Ende:
        return;
    }
}

std::unique_ptr<Schueler> Vorschlagssuche::anwenden(const Schueler& basis,
                                                    const std::vector<const Zug*>& zuege) const {
    std::unique_ptr<Schueler> kopie = basis.Kopie();
    for (const Zug* z : zuege)
        Anwenden(*kopie, z->aenderungen);
    return kopie;
}

bool Vorschlagssuche::schnellHilfreich(const Schueler& kopie, const std::vector<std::size_t>& ziele,
                                       std::vector<int>* abstand) {
    std::vector<int> d = zBewerter.Abstaende(kopie, zStart.fehler);
    const bool hilfreich =
        std::any_of(ziele.begin(), ziele.end(), [&](std::size_t z) { return d[zZiele[z].index] <= 0; });
    if (abstand)
        *abstand = std::move(d);
    return hilfreich;
}

void Vorschlagssuche::einzelnVersuchen(std::size_t i) {
    std::vector<std::size_t> alle(zZiele.size());
    std::iota(alle.begin(), alle.end(), 0);
    const std::vector<const Zug*> zug{&zEinzeln[i]};
    const std::unique_ptr<Schueler> kopie = anwenden(*zBasis, zug);
    Einzel& e = zErgebnisse[i];
    const bool hilfreich = schnellHilfreich(*kopie, alle, &e.abstand);
    const Fehlerstand stunden = Bewerter::AusMeldungen(*kopie, {});
    e.stunden = stunden.Stundenabstand(zStart);
    if (!hilfreich)
        return;
    const Fehlerstand f = beurteilen(*kopie, zug, false);
    e.bewertet = true;
    e.behoben = ohne(zStart.fehler, f.fehler);
    e.neu = f.NeuGegenueber(zStart);
}

Fehlerstand Vorschlagssuche::beurteilen(Schueler& kopie, const std::vector<const Zug*>& zuege,
                                        bool nurOffene) {
    Fehlerstand f = zBewerter.Bewerten(kopie);
    const std::vector<int> behoben = ohne(zStart.fehler, f.fehler);
    if (!f.NeuGegenueber(zStart).empty() || behoben.empty())
        return f;
    for (Ziel& z : zZiele) {
        if ((nurOffene && !z.offen) || f.Enthaelt(z.meldung.nummer))
            continue;
        Vorschlag v{z.meldung,
                    {},
                    static_cast<int>(behoben.size()),
                    static_cast<int>(f.NeueWarnungen(zStart).size()),
                    f.Stundenabstand(zStart),
                    {}};
        for (const Zug* zug : zuege)
            v.zuege.push_back(*zug);
        if (!besser(v, z.bester))
            continue;
        ZugtexteSetzen(*zBasis, v.zuege);
        // What the steps change beyond the subjects they name, so that the text says it.
        QSet<QString> genannt;
        for (const Zug* zug : zuege)
            for (const Einzelaenderung& a : zug->aenderungen)
                genannt.insert(a.fach.toUpper());
        std::vector<Einzelaenderung> folgen = Unterschied(*zBasis, kopie);
        std::erase_if(folgen, [&](const Einzelaenderung& a) { return genannt.contains(a.fach.toUpper()); });
        v.folgen = Aenderungstext(*zBasis, folgen);
        z.bester = std::move(v);
    }
    return f;
}

std::vector<std::size_t> Vorschlagssuche::offeneZiele() const {
    std::vector<std::size_t> offen;
    for (std::size_t z = 0; z < zZiele.size(); ++z)
        if (zZiele[z].offen && !zZiele[z].bester)
            offen.push_back(z);
    return offen;
}

void Vorschlagssuche::paareVorbereiten() {
    for (Ziel& z : zZiele)
        z.offen = !z.bester;
    zAbschnitt = Abschnitt::Paare;
    zNaechster = 0;
    const std::vector<std::size_t> offen = offeneZiele();
    if (offen.empty()) {
        zAbschnitt = Abschnitt::Ende;
        return;
    }
    std::vector<std::size_t> helfer;
    for (std::size_t i = 0; i < zErgebnisse.size(); ++i)
        if (zErgebnisse[i].bewertet && !zErgebnisse[i].behoben.empty())
            helfer.push_back(i);
    std::stable_sort(helfer.begin(), helfer.end(), [&](std::size_t a, std::size_t b) {
        return zErgebnisse[a].stunden < zErgebnisse[b].stunden;
    });
    if (helfer.size() > Partner)
        helfer.resize(Partner);
    QSet<std::pair<std::size_t, std::size_t>> schon;
    for (std::size_t z : offen) {
        const std::size_t t = zZiele[z].index;
        std::vector<std::size_t> partner;
        for (std::size_t i = 0; i < zErgebnisse.size(); ++i) {
            const std::vector<int>& a = zErgebnisse[i].abstand;
            if (!a.empty() && a[t] >= 0 && a[t] < zStartabstand[t])
                partner.push_back(i);
        }
        const auto schluessel = [&](std::size_t i) {
            return std::tuple(zErgebnisse[i].abstand[t], summe(zErgebnisse[i].abstand),
                              zErgebnisse[i].stunden);
        };
        std::stable_sort(partner.begin(), partner.end(),
                         [&](std::size_t a, std::size_t b) { return schluessel(a) < schluessel(b); });
        if (partner.size() > Partner)
            partner.resize(Partner);
        for (std::size_t h : helfer)
            if (std::find(partner.begin(), partner.end(), h) == partner.end())
                partner.push_back(h);
        for (std::size_t x = 0; x < partner.size(); ++x)
            for (std::size_t y = x + 1; y < partner.size(); ++y) {
                const auto paar = std::minmax(partner[x], partner[y]);
                if (!schon.contains(paar) && !ueberschneiden(zEinzeln[paar.first], zEinzeln[paar.second])) {
                    schon.insert(paar);
                    zPaare.push_back(paar);
                }
            }
    }
}

void Vorschlagssuche::reparaturenVorbereiten() {
    zAbschnitt = Abschnitt::Reparatur;
    zNaechster = 0;
    for (std::size_t z : offeneZiele()) {
        const int nummer = zZiele[z].meldung.nummer;
        std::vector<std::size_t> teil;
        for (std::size_t i = 0; i < zErgebnisse.size(); ++i) {
            const Einzel& e = zErgebnisse[i];
            if (e.bewertet && !e.neu.empty() &&
                std::binary_search(e.behoben.begin(), e.behoben.end(), nummer))
                teil.push_back(i);
        }
        std::stable_sort(teil.begin(), teil.end(), [&](std::size_t a, std::size_t b) {
            return std::pair(zErgebnisse[a].neu.size(), zErgebnisse[a].stunden) <
                   std::pair(zErgebnisse[b].neu.size(), zErgebnisse[b].stunden);
        });
        if (teil.size() > Reparaturen)
            teil.resize(Reparaturen);
        for (std::size_t i : teil) {
            auto r = std::make_unique<Reparatur>();
            r->erster = i;
            r->ziel = z;
            r->nummern = zErgebnisse[i].neu;
            r->nummern.push_back(nummer);
            zReparaturen.push_back(std::move(r));
        }
    }
    if (zReparaturen.empty())
        zAbschnitt = Abschnitt::Ende;
}

void Vorschlagssuche::reparaturVersuchen() {
    if (zNaechster == zReparaturen.size()) {
        zAbschnitt = Abschnitt::Ende;
        return;
    }
    Reparatur& r = *zReparaturen[zNaechster];
    if (zZiele[r.ziel].bester || (r.gesammelt && r.naechster == r.zuege.size())) {
        zReparaturen[zNaechster++].reset();
        return;
    }
    if (!r.gesammelt) {
        r.stand = anwenden(*zBasis, {&zEinzeln[r.erster]});
        r.zuege = MoeglicheZuege(*r.stand);
        r.gesammelt = true;
        return;
    }
    const Zug& zweiter = r.zuege[r.naechster++];
    const std::unique_ptr<Schueler> kopie = anwenden(*r.stand, {&zweiter});
    const std::vector<int> d = zBewerter.Abstaende(*kopie, r.nummern);
    if (std::any_of(d.begin(), d.end(), [](int a) { return a > 0; }))
        return;
    beurteilen(*kopie, {&zEinzeln[r.erster], &zweiter}, true);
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
