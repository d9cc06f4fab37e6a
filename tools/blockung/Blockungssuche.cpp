/*
 * Searches for a blocking by simulated annealing over a state that is counted incrementally. Suche
 * builds units of joined courses and one place per student and group, makes a greedy start, then
 * makes random moves; kursSetzen and schieneSetzen are the only changes to the state, and each
 * logs the old value so that ruecknehmen can take back a rejected move. Each run is split into
 * passes that cool from TemperaturAnfang to TemperaturEnde and start again from the best blocking
 * found. Blocken then tries again with one rail fewer of a kind while that costs nothing of
 * collisions, overfill or unevenness.
 */
#include "tools/blockung/Blockungssuche.h"

#include "tools/gemeinsam/Zufall.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace {

using Uhr = std::chrono::steady_clock;

// Weights of the annealing's cost. The best blocking is chosen by Blockungsbewertung's order; these only
// steer the walk, and keep a collision dearer than any unevenness a move can remove.
constexpr std::int64_t GewichtKollision = 60;
constexpr std::int64_t GewichtDoppelt = 20; // each further course in an occupied rail
// Dearer than the overfill and unevenness one student's move can remove, cheaper than a collision.
constexpr std::int64_t GewichtWechsel = 40;
constexpr std::int64_t GewichtUeberbelegung = 20;
constexpr std::int64_t GewichtUngleichheit = 6;
constexpr std::int64_t GewichtSchiene = 4;
// The temperature falls geometrically within each pass, from 12 down to 0.15.
constexpr double TemperaturAnfang = 12;
constexpr double TemperaturEnde = 0.15;
// The steps are split into this many passes; each pass after the first starts again from the best
// blocking so far.
constexpr int Durchgaenge = 4;

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

class Suche {
public:
    // The upper 32 bits of the seed are folded into the lower ones by xor. Units must be built
    // before the lower bound is taken, since the search's loop ends once the score reaches that
    // bound.
    Suche(const Blockungsmodell& m, const Suchoptionen& o)
        : zM(m), zZufall(static_cast<std::uint32_t>(o.saat ^ (o.saat >> 32))), zGruppe(m.GruppeJeKurs()),
          zErste(m.ErsteKurse()), zSchienen(m.Schienen()) {
        einheitenBilden();
        plaetzeBilden();
        zUntergrenze = Untergrenze(m);
    }

    Suchergebnis laufen(const Suchoptionen& o, const std::function<void(const Suchstand&)>& fortschritt);

private:
    // A student's place in one of their groups.
    struct Platz {
        // Places lie in student order and, within a student, in the order of that student's groups
        // in Blockungsmodell::schueler.
        int schueler = 0;
        int gruppe = 0;
        int kurs = -1;
        int bisher = -1; // the course carried over from the half-year before
        // A fixed place keeps the course given by the wish and is never moved by the search.
        bool fest = false;
    };
    struct Aenderung {
        bool schiene = false; // a course's rail; otherwise a place's course
        // The course index when `schiene` is set, otherwise the place index; `alt` is the value
        // before the change.
        int was = 0;
        int alt = 0;
    };

    void einheitenBilden();
    void plaetzeBilden();
    void startBlockung();
    void schienenVerteilen();
    void kurseVerteilen(int s);
    void laden(const Blockung& b);
    Blockung blockung() const;
    Blockungsbewertung bewertung() const {
        return {zKollisionen, zWechsel, zUeberbelegung, zUngleichheit, zBelegteSchienen};
    }
    // Collisions and the extra courses in occupied rails drive the walk; the doubles term lets a
    // move that removes one of a student's several doubles pay off before the student is
    // collision-free.
    std::int64_t kosten() const {
        return GewichtKollision * zKollisionen + GewichtDoppelt * zDoppelt + GewichtWechsel * zWechsel +
               GewichtUeberbelegung * zUeberbelegung + GewichtUngleichheit * zUngleichheit +
               GewichtSchiene * zBelegteSchienen;
    }

    // The only two ways the state changes; both are logged for taking a move back.
    void kursSetzen(int platz, int kurs);
    void schieneSetzen(int kurs, int schiene);
    void belegen(int s, int schiene, int delta);
    void ruecknehmen();

    bool zug();
    bool platzZug();
    bool einheitZug();
    bool tauschZug();
    bool leerenZug();
    bool darfIn(int einheit, int schiene, int ausser) const;
    void einheitSetzen(int einheit, int schiene);
    void nachEinheit(int einheit);
    bool ausweichen(int platz);
    void entzerren(int s, int schiene, int ausser);
    int zufallsSchiene(bool leistungskurs, int ausser);

    // The occupancy is one flat array, rail-major within each student: student s, rail r lies at s
    // * zSchienen + r.
    std::uint16_t& belegung(int s, int schiene) { return zBelegung[z(s * zSchienen + schiene)]; }
    std::uint16_t belegung(int s, int schiene) const { return zBelegung[z(s * zSchienen + schiene)]; }
    int kurseDerGruppe(int g) const { return zErste[z(g + 1)] - zErste[z(g)]; }
    // A place moves only when it had a course before and now holds another; 1 or 0 so it can be
    // added and subtracted.
    static int gewechselt(const Platz& p) { return p.bisher >= 0 && p.kurs != p.bisher ? 1 : 0; }
    void gruppeNeuBewerten(int g);

    const Blockungsmodell& zM;
    Zufall zZufall;
    std::vector<int> zGruppe; // per course
    std::vector<int> zErste;  // per group, and the end
    int zSchienen = 0;
    Blockungsbewertung zUntergrenze;

    std::vector<std::vector<int>> zEinheiten;              // the courses that move together
    std::vector<int> zEinheitVon;                          // per course
    std::vector<int> zPin;                                 // per unit: its rail, or -1
    std::vector<std::vector<int>> zGetrennt;               // per unit: the units it never shares a rail with
    std::vector<std::vector<std::size_t>> zGetrenntWunsch; // the wish behind each of those
    std::vector<int> zBeweglicheEinheiten;

    std::vector<Platz> zPlaetze;
    std::vector<int> zErsterPlatz;                  // per student, and the end
    std::vector<std::vector<int>> zPlaetzeJeGruppe; // per group
    std::vector<int> zBeweglichePlaetze;

    // The state.
    std::vector<int> zSchiene;            // per course
    std::vector<int> zGroesse;            // per course
    std::vector<int> zUngleich;           // per group
    std::vector<int> zKurseInSchiene;     // per rail
    std::vector<std::uint16_t> zBelegung; // per student and rail: their courses there
    std::vector<int> zDoppeltJe;          // per student: courses beyond one in a rail
    int zKollisionen = 0;
    int zDoppelt = 0;
    int zWechsel = 0;
    int zUeberbelegung = 0;
    int zUngleichheit = 0;
    int zBelegteSchienen = 0;
    std::vector<Aenderung> zProtokoll;
};

// Units are numbered in order of their first course. Each pin marks its unit, and each separated
// pair is entered on both units together with the wish's index, which schienenVerteilen reports
// when a unit finds no rail. Only unpinned units may be moved.
void Suche::einheitenBilden() {
    const std::vector<int> verbund = Verbuende(zM);
    std::vector<int> nummer(verbund.size(), -1);
    zEinheitVon.resize(verbund.size());
    for (std::size_t k = 0; k < verbund.size(); ++k) {
        int& n = nummer[z(verbund[k])];
        if (n < 0) {
            n = static_cast<int>(zEinheiten.size());
            zEinheiten.emplace_back();
        }
        zEinheiten[z(n)].push_back(static_cast<int>(k));
        zEinheitVon[k] = n;
    }
    zPin.assign(zEinheiten.size(), -1);
    for (const auto& [kurs, schiene] : zM.gepinnt)
        zPin[z(zEinheitVon[z(kurs)])] = schiene;
    zGetrennt.resize(zEinheiten.size());
    zGetrenntWunsch.resize(zEinheiten.size());
    for (std::size_t i = 0; i < zM.getrennt.size(); ++i) {
        const int a = zEinheitVon[z(zM.getrennt[i].a)];
        const int b = zEinheitVon[z(zM.getrennt[i].b)];
        zGetrennt[z(a)].push_back(b);
        zGetrennt[z(b)].push_back(a);
        zGetrenntWunsch[z(a)].push_back(i);
        zGetrenntWunsch[z(b)].push_back(i);
    }
    for (std::size_t e = 0; e < zEinheiten.size(); ++e)
        if (zPin[e] < 0)
            zBeweglicheEinheiten.push_back(static_cast<int>(e));
}

// zErsterPlatz[s] is student s's first place, and a final entry marks the end, so student s owns
// places zErsterPlatz[s] up to zErsterPlatz[s + 1]. A fixed wish sets the place of that student's
// matching group. Only non-fixed places in groups with two or more courses can be moved, so
// platzZug always has another course to choose.
void Suche::plaetzeBilden() {
    zPlaetzeJeGruppe.resize(zM.gruppen.size());
    for (std::size_t s = 0; s < zM.schueler.size(); ++s) {
        zErsterPlatz.push_back(static_cast<int>(zPlaetze.size()));
        for (std::size_t i = 0; i < zM.schueler[s].size(); ++i) {
            const int g = zM.schueler[s][i];
            zPlaetzeJeGruppe[z(g)].push_back(static_cast<int>(zPlaetze.size()));
            zPlaetze.push_back({static_cast<int>(s), g, -1, BisherigerKurs(zM, s, i), false});
        }
    }
    zErsterPlatz.push_back(static_cast<int>(zPlaetze.size()));
    for (const auto& [s, kurs] : zM.fest)
        for (int p = zErsterPlatz[z(s)]; p < zErsterPlatz[z(s + 1)]; ++p)
            if (zPlaetze[z(p)].gruppe == zGruppe[z(kurs)]) {
                zPlaetze[z(p)].fest = true;
                zPlaetze[z(p)].kurs = kurs;
            }
    for (std::size_t p = 0; p < zPlaetze.size(); ++p)
        if (!zPlaetze[p].fest && kurseDerGruppe(zPlaetze[p].gruppe) > 1)
            zBeweglichePlaetze.push_back(static_cast<int>(p));
}

// Units with many students first; each into the rail of its kind where the fewest of its
// students already have a course, weighing a parallel course by the share of its group it takes.
void Suche::schienenVerteilen() {
    // gemeinsam[a][b] counts the students who chose both groups a and b; the diagonal is a group's
    // number of students.
    const std::size_t gruppen = zM.gruppen.size();
    std::vector<std::vector<int>> gemeinsam(gruppen, std::vector<int>(gruppen, 0));
    for (const auto& eigene : zM.schueler)
        for (const int a : eigene)
            for (const int b : eigene)
                ++gemeinsam[z(a)][z(b)];
    // last[r][g] is the share of group g's courses already in rail r, each course adding 1 /
    // courses of its group.
    std::vector<std::vector<double>> last(z(zSchienen), std::vector<double>(gruppen, 0.0));
    const auto platzieren = [&](int e, int schiene) {
        for (const int k : zEinheiten[z(e)]) {
            zSchiene[z(k)] = schiene;
            last[z(schiene)][z(zGruppe[z(k)])] += 1.0 / kurseDerGruppe(zGruppe[z(k)]);
        }
    };
    std::vector<int> reihenfolge;
    for (std::size_t e = 0; e < zEinheiten.size(); ++e) {
        // Pinned units are placed first, so their load counts when the others are placed.
        if (zPin[e] >= 0)
            platzieren(static_cast<int>(e), zPin[e]);
        else
            reihenfolge.push_back(static_cast<int>(e));
    }
    // The weight is students per course, summed over the unit; a group of 30 students in two
    // courses gives 15.
    const auto gewicht = [&](int e) {
        int w = 0;
        for (const int k : zEinheiten[z(e)])
            w += gemeinsam[z(zGruppe[z(k)])][z(zGruppe[z(k)])] / kurseDerGruppe(zGruppe[z(k)]);
        return w;
    };
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](int a, int b) { return gewicht(a) > gewicht(b); });
    for (const int e : reihenfolge) {
        const bool lk = zM.gruppen[z(zGruppe[z(zEinheiten[z(e)].front())])].leistungskurs;
        int beste = -1;
        double besteLast = 0;
        // Only rails of the unit's kind are tried; the cost sums, over the unit's courses and all
        // groups, the students they share times that group's load in the rail; the lowest cost
        // wins and a tie keeps the earlier rail.
        for (int r = lk ? 0 : zM.schienenLK; r < (lk ? zM.schienenLK : zSchienen); ++r) {
            if (!darfIn(e, r, -1))
                continue;
            double l = 0;
            for (const int k : zEinheiten[z(e)])
                for (std::size_t g = 0; g < gruppen; ++g)
                    l += gemeinsam[z(zGruppe[z(k)])][g] * last[z(r)][g];
            if (beste < 0 || l < besteLast) {
                beste = r;
                besteLast = l;
            }
        }
        // No rail is found either when the kind has no rails or when every rail is barred by a
        // separation; a unit with separation wishes reports the last of them.
        if (beste < 0 && zGetrenntWunsch[z(e)].empty())
            throw std::invalid_argument("Blocken: a kind of course without rails");
        if (beste < 0)
            throw GetrenntUnmoeglich{zGetrenntWunsch[z(e)].back()};
        platzieren(e, beste);
    }
}

// Places with the fewest free choices first: into a course in a rail the student still has free,
// the course the student had before, else the smallest such course.
void Suche::kurseVerteilen(int s) {
    // Fixed places rank as having no choice, so they are counted first and their rails are taken
    // before the others choose.
    std::vector<int> plaetze(z(zErsterPlatz[z(s + 1)] - zErsterPlatz[z(s)]));
    std::iota(plaetze.begin(), plaetze.end(), zErsterPlatz[z(s)]);
    std::stable_sort(plaetze.begin(), plaetze.end(), [&](int a, int b) {
        const auto wahl = [&](int p) {
            return zPlaetze[z(p)].fest ? 0 : kurseDerGruppe(zPlaetze[z(p)].gruppe);
        };
        return wahl(a) < wahl(b);
    });
    for (const int p : plaetze) {
        Platz& pl = zPlaetze[z(p)];
        if (!pl.fest) {
            int beste = -1;
            for (int k = zErste[z(pl.gruppe)]; k < zErste[z(pl.gruppe + 1)]; ++k) {
                const auto rang = [&](int kurs) {
                    // The tuple compares a free rail first, then the course carried over, then the
                    // smaller course, so a free rail outweighs staying in one's course.
                    return std::tuple{belegung(s, zSchiene[z(kurs)]) > 0, kurs != pl.bisher,
                                      zGroesse[z(kurs)]};
                };
                if (beste < 0 || rang(k) < rang(beste))
                    beste = k;
            }
            pl.kurs = beste;
        }
        // Sizes and occupancy are updated at once so that later places and later students see
        // them; laden recounts everything afterwards.
        ++zGroesse[z(pl.kurs)];
        ++belegung(s, zSchiene[z(pl.kurs)]);
    }
}

// The rails must be set before courses are chosen, because kurseVerteilen looks at the rails.
// kurseVerteilen updates only sizes and occupancy, so laden recounts every counter from the
// finished blocking.
void Suche::startBlockung() {
    zSchiene.assign(zGruppe.size(), -1);
    schienenVerteilen();
    zGroesse.assign(zGruppe.size(), 0);
    zBelegung.assign(z(static_cast<int>(zM.schueler.size()) * zSchienen), 0);
    for (std::size_t s = 0; s < zM.schueler.size(); ++s)
        kurseVerteilen(static_cast<int>(s));
    laden(blockung());
}

// Since places are in student order, pushing each place's course builds every student's list in
// the order of Blockungsmodell::schueler.
Blockung Suche::blockung() const {
    Blockung b{zSchiene, std::vector<std::vector<int>>(zM.schueler.size())};
    for (const Platz& p : zPlaetze)
        b.kurs[z(p.schueler)].push_back(p.kurs);
    return b;
}

// Sets the state to the blocking and counts everything anew.
void Suche::laden(const Blockung& b) {
    zSchiene = b.schiene;
    zGroesse.assign(zGruppe.size(), 0);
    zBelegung.assign(z(static_cast<int>(zM.schueler.size()) * zSchienen), 0);
    zDoppeltJe.assign(zM.schueler.size(), 0);
    zKollisionen = zDoppelt = zWechsel = zUeberbelegung = zUngleichheit = 0;
    for (std::size_t s = 0; s < zM.schueler.size(); ++s)
        for (std::size_t i = 0; i < b.kurs[s].size(); ++i) {
            // Place indices follow from zErsterPlatz because plaetzeBilden laid out the places in
            // the same order as b.kurs.
            const int p = zErsterPlatz[s] + static_cast<int>(i);
            zPlaetze[z(p)].kurs = b.kurs[s][i];
            zWechsel += gewechselt(zPlaetze[z(p)]);
            ++zGroesse[z(b.kurs[s][i])];
            belegen(static_cast<int>(s), zSchiene[z(b.kurs[s][i])], +1);
        }
    for (const int g : zGroesse)
        zUeberbelegung += zM.hoechstgroesse > 0 ? std::max(0, g - zM.hoechstgroesse) : 0;
    // zUngleich is zeroed before each group is evaluated, so gruppeNeuBewerten adds each group's
    // full unevenness once.
    zUngleich.assign(zM.gruppen.size(), 0);
    for (std::size_t g = 0; g < zM.gruppen.size(); ++g)
        gruppeNeuBewerten(static_cast<int>(g));
    zKurseInSchiene.assign(z(zSchienen), 0);
    for (const int s : zSchiene)
        ++zKurseInSchiene[z(s)];
    zBelegteSchienen = static_cast<int>(
        std::count_if(zKurseInSchiene.begin(), zKurseInSchiene.end(), [](int n) { return n > 0; }));
}

// Replaces the group's former contribution to the total with its current unevenness: sizes {12, 9,
// 10} give 3, and if the group stood at 1 before, the total rises by 2.
void Suche::gruppeNeuBewerten(int g) {
    const auto anfang = zGroesse.begin() + zErste[z(g)];
    const auto [klein, gross] = std::minmax_element(anfang, zGroesse.begin() + zErste[z(g + 1)]);
    zUngleichheit += (*gross - *klein) - zUngleich[z(g)];
    zUngleich[z(g)] = *gross - *klein;
}

// zDoppeltJe counts each student's courses beyond the first in each rail. Adding to a rail that
// already has a course adds a double; removing from a rail holding two or more removes one. A
// student enters or leaves the collision count only when that number crosses zero.
void Suche::belegen(int s, int schiene, int delta) {
    std::uint16_t& n = belegung(s, schiene);
    const int vorher = zDoppeltJe[z(s)];
    if (delta > 0 && n > 0)
        ++zDoppeltJe[z(s)];
    if (delta < 0 && n > 1)
        --zDoppeltJe[z(s)];
    n = static_cast<std::uint16_t>(n + delta);
    zDoppelt += zDoppeltJe[z(s)] - vorher;
    zKollisionen += (zDoppeltJe[z(s)] > 0 ? 1 : 0) - (vorher > 0 ? 1 : 0);
}

// The old value is logged before any change so ruecknehmen can restore it. The move and overfill
// terms of both courses are subtracted before the sizes change and added back after, so only the
// difference remains.
void Suche::kursSetzen(int platz, int kurs) {
    Platz& p = zPlaetze[z(platz)];
    const int alt = p.kurs;
    if (alt == kurs)
        return;
    zProtokoll.push_back({false, platz, alt});
    zWechsel -= gewechselt(p);
    const auto ueber = [&](int k) {
        return zM.hoechstgroesse > 0 ? std::max(0, zGroesse[z(k)] - zM.hoechstgroesse) : 0;
    };
    zUeberbelegung -= ueber(alt) + ueber(kurs);
    --zGroesse[z(alt)];
    ++zGroesse[z(kurs)];
    zUeberbelegung += ueber(alt) + ueber(kurs);
    gruppeNeuBewerten(p.gruppe);
    belegen(p.schueler, zSchiene[z(alt)], -1);
    belegen(p.schueler, zSchiene[z(kurs)], +1);
    p.kurs = kurs;
    zWechsel += gewechselt(p);
}

// The used-rail count for both rails is taken out and put back around the change. Every student in
// the moved course then has their occupancy shifted from the old rail to the new one.
void Suche::schieneSetzen(int kurs, int schiene) {
    const int alt = zSchiene[z(kurs)];
    if (alt == schiene)
        return;
    zProtokoll.push_back({true, kurs, alt});
    zBelegteSchienen -= (zKurseInSchiene[z(alt)] > 0) + (zKurseInSchiene[z(schiene)] > 0);
    --zKurseInSchiene[z(alt)];
    ++zKurseInSchiene[z(schiene)];
    zBelegteSchienen += (zKurseInSchiene[z(alt)] > 0) + (zKurseInSchiene[z(schiene)] > 0);
    zSchiene[z(kurs)] = schiene;
    for (const int p : zPlaetzeJeGruppe[z(zGruppe[z(kurs)])])
        if (zPlaetze[z(p)].kurs == kurs) {
            belegen(zPlaetze[z(p)].schueler, alt, -1);
            belegen(zPlaetze[z(p)].schueler, schiene, +1);
        }
}

// The log is swapped out first, because the undo calls log again; those entries land in zProtokoll
// and are dropped, and the reverse order restores each value in turn.
void Suche::ruecknehmen() {
    std::vector<Aenderung> protokoll;
    protokoll.swap(zProtokoll);
    for (auto it = protokoll.rbegin(); it != protokoll.rend(); ++it)
        it->schiene ? schieneSetzen(it->was, it->alt) : kursSetzen(it->was, it->alt);
    zProtokoll.clear();
}

// A unit's rail is read from its first course, which holds because einheitSetzen moves all of a
// unit's courses together. `ausser` ignores one unit, letting a swap move into the rail its
// partner leaves.
bool Suche::darfIn(int einheit, int schiene, int ausser) const {
    const std::vector<int>& andere = zGetrennt[z(einheit)];
    return std::none_of(andere.begin(), andere.end(), [&](int e) {
        return e != ausser && zSchiene[z(zEinheiten[z(e)].front())] == schiene;
    });
}

void Suche::einheitSetzen(int einheit, int schiene) {
    for (const int k : zEinheiten[z(einheit)])
        schieneSetzen(k, schiene);
}

// Picks another rail of the kind, unlike `ausser`; draws at or above it move up by one, so with
// four rails and `ausser` 2 a draw of 2 gives rail 3. With fewer than two rails there is no other.
int Suche::zufallsSchiene(bool leistungskurs, int ausser) {
    const int anfang = leistungskurs ? 0 : zM.schienenLK;
    const int anzahl = leistungskurs ? zM.schienenLK : zM.schienenGK;
    if (anzahl < 2)
        return -1;
    const int r = anfang + zZufall.zahl(anzahl - 1);
    return r >= ausser ? r + 1 : r;
}

// The place takes another course of its group, in a rail the student has free.
bool Suche::ausweichen(int platz) {
    const Platz& p = zPlaetze[z(platz)];
    if (p.fest)
        return false;
    const int n = kurseDerGruppe(p.gruppe);
    // The search starts at a random course of the group and goes around, so students do not always
    // give way into the group's first course.
    const int versatz = n > 1 ? zZufall.zahl(n) : 0;
    for (int i = 0; i < n; ++i) {
        const int k = zErste[z(p.gruppe)] + (versatz + i) % n;
        if (k != p.kurs && belegung(p.schueler, zSchiene[z(k)]) == 0) {
            kursSetzen(platz, k);
            return true;
        }
    }
    return false;
}

// After a move put two of the student's courses into one rail: one of the others there gives way.
void Suche::entzerren(int s, int schiene, int ausser) {
    // Tries the student's other places in that rail, one after another, until one gives way or the
    // rail no longer holds two courses.
    for (int p = zErsterPlatz[z(s)]; p < zErsterPlatz[z(s + 1)] && belegung(s, schiene) > 1; ++p)
        if (p != ausser && zSchiene[z(zPlaetze[z(p)].kurs)] == schiene && ausweichen(p))
            return;
}

// After a unit moves, each of its students now doubled in the new rail first tries another course
// of the same group; if none is free, another of their courses in that rail gives way.
void Suche::nachEinheit(int einheit) {
    for (const int k : zEinheiten[z(einheit)]) {
        const int schiene = zSchiene[z(k)];
        for (const int p : zPlaetzeJeGruppe[z(zGruppe[z(k)])]) {
            const int s = zPlaetze[z(p)].schueler;
            if (zPlaetze[z(p)].kurs == k && belegung(s, schiene) > 1 && !ausweichen(p))
                entzerren(s, schiene, p);
        }
    }
}

bool Suche::platzZug() {
    if (zBeweglichePlaetze.empty())
        return false;
    // The new course is drawn among the group's other courses: the draw skips the current one by
    // shifting up, as in zufallsSchiene.
    const int platz = zBeweglichePlaetze[z(zZufall.zahl(static_cast<int>(zBeweglichePlaetze.size())))];
    const Platz& p = zPlaetze[z(platz)];
    const int n = kurseDerGruppe(p.gruppe);
    int k = zErste[z(p.gruppe)] + zZufall.zahl(n - 1);
    if (k >= p.kurs)
        ++k;
    kursSetzen(platz, k);
    if (belegung(p.schueler, zSchiene[z(k)]) > 1)
        entzerren(p.schueler, zSchiene[z(k)], platz);
    return true;
}

bool Suche::einheitZug() {
    if (zBeweglicheEinheiten.empty())
        return false;
    const int e = zBeweglicheEinheiten[z(zZufall.zahl(static_cast<int>(zBeweglicheEinheiten.size())))];
    const int kurs = zEinheiten[z(e)].front();
    const int schiene = zufallsSchiene(zM.gruppen[z(zGruppe[z(kurs)])].leistungskurs, zSchiene[z(kurs)]);
    // A unit with no other rail of its kind, or one barred by a separation, makes no move; the
    // caller then takes back nothing, since nothing was logged.
    if (schiene < 0 || !darfIn(e, schiene, -1))
        return false;
    einheitSetzen(e, schiene);
    nachEinheit(e);
    return true;
}

bool Suche::tauschZug() {
    if (zBeweglicheEinheiten.size() < 2)
        return false;
    const auto wahl = [&] {
        return zBeweglicheEinheiten[z(zZufall.zahl(static_cast<int>(zBeweglicheEinheiten.size())))];
    };
    const int a = wahl();
    const int b = wahl();
    const int ra = zSchiene[z(zEinheiten[z(a)].front())];
    const int rb = zSchiene[z(zEinheiten[z(b)].front())];
    const auto lk = [&](int e) { return zM.gruppen[z(zGruppe[z(zEinheiten[z(e)].front())])].leistungskurs; };
    // Drawing the same unit twice gives ra == rb and is rejected; units of different kinds cannot
    // trade rails.
    if (ra == rb || lk(a) != lk(b) || !darfIn(a, rb, b) || !darfIn(b, ra, a))
        return false;
    einheitSetzen(a, rb);
    einheitSetzen(b, ra);
    nachEinheit(a);
    nachEinheit(b);
    return true;
}

// A rail is only freed when all of its courses leave it at once: one by one, each of them first
// finds the others' students in the way.
bool Suche::leerenZug() {
    const int schiene = zZufall.zahl(zSchienen);
    std::vector<int> einheiten;
    for (std::size_t e = 0; e < zEinheiten.size(); ++e)
        if (zSchiene[z(zEinheiten[e].front())] == schiene) {
            // A pinned unit keeps the rail in use, so the rail cannot be emptied.
            if (zPin[e] >= 0)
                return false;
            einheiten.push_back(static_cast<int>(e));
        }
    if (einheiten.empty())
        return false;
    const bool lk = schiene < zM.schienenLK;
    for (const int e : einheiten) {
        const int ziel = zufallsSchiene(lk, schiene);
        // Units already moved stay logged when a later one fails; laufen then takes the whole move
        // back through ruecknehmen.
        if (ziel < 0 || !darfIn(e, ziel, -1))
            return false;
        einheitSetzen(e, ziel);
    }
    for (const int e : einheiten)
        nachEinheit(e);
    return true;
}

// Of the twenty draws, ten move a place, six move a unit, three swap two units and one tries to
// empty a rail.
bool Suche::zug() {
    const int art = zZufall.zahl(20);
    if (art < 10)
        return platzZug();
    if (art < 16)
        return einheitZug();
    return art < 19 ? tauschZug() : leerenZug();
}

// 300 steps per place, clamped to the range 150,000 .. 20,000,000; 100 students with 10 groups
// each give 300,000.
std::int64_t schritteFuer(const Blockungsmodell& m) {
    std::int64_t plaetze = 0;
    for (const auto& g : m.schueler)
        plaetze += static_cast<std::int64_t>(g.size());
    return std::clamp<std::int64_t>(plaetze * 300, 150'000, 20'000'000);
}

Suchergebnis Suche::laufen(const Suchoptionen& o, const std::function<void(const Suchstand&)>& fortschritt) {
    const Uhr::time_point anfang = Uhr::now();
    const auto sekunden = [&] { return std::chrono::duration<double>(Uhr::now() - anfang).count(); };
    startBlockung();
    Suchergebnis e;
    e.schritte = o.schritte > 0 ? o.schritte : schritteFuer(zM);
    e.blockung = blockung();
    e.bewertung = bewertung();
    const auto merken = [&] {
        e.blockung = blockung();
        e.bewertung = bewertung();
        if (e.bewertung.kollisionen == 0 && e.sekundenBisKollisionsfrei < 0)
            e.sekundenBisKollisionsfrei = sekunden();
    };
    if (e.bewertung.kollisionen == 0)
        e.sekundenBisKollisionsfrei = sekunden();
    const std::int64_t jeDurchgang = std::max<std::int64_t>(1, e.schritte / Durchgaenge);
    double naechsteMeldung = 0;
    std::int64_t schritt = 0;
    // The loop also ends once the best score equals the lower bound, since nothing can beat it.
    for (; schritt < e.schritte && e.bewertung > zUntergrenze; ++schritt) {
        const std::int64_t imDurchgang = schritt % jeDurchgang;
        if (imDurchgang == 0 && schritt > 0)
            laden(e.blockung);
        // The clock is read only every 1024 steps; progress is reported at most every quarter
        // second.
        if (schritt % 1024 == 0) {
            const double jetzt = sekunden();
            if (jetzt >= o.sekunden) {
                e.zeitAbgelaufen = true;
                break;
            }
            if (fortschritt && jetzt >= naechsteMeldung) {
                fortschritt({jetzt, schritt, e.schritte, e.bewertung});
                naechsteMeldung = jetzt + 0.25;
            }
        }
        // t = 12 * (0.15 / 12) ^ (step in pass / steps per pass), so each pass starts at 12 and
        // ends near 0.15.
        const double t =
            TemperaturAnfang * std::pow(TemperaturEnde / TemperaturAnfang,
                                        static_cast<double>(imDurchgang) / static_cast<double>(jeDurchgang));
        const std::int64_t vorher = kosten();
        if (!zug()) {
            ruecknehmen();
            continue;
        }
        const std::int64_t delta = kosten() - vorher;
        // A worse move is kept with probability exp(-delta / t): one collision (delta 60) at t =
        // 12 survives about 0.7 % of the time, and far less as the pass cools.
        if (delta > 0 && zZufall.anteil() >= std::exp(-static_cast<double>(delta) / t)) {
            ruecknehmen();
            continue;
        }
        // An accepted move is final, so its log is cleared; the best blocking is judged by the
        // score's order, not by the weighted cost.
        zProtokoll.clear();
        if (bewertung() < e.bewertung)
            merken();
    }
    // The steps actually made, which is fewer than planned after a timeout or on reaching the
    // lower bound.
    e.schritte = schritt;
    e.optimal = e.bewertung == zUntergrenze;
    if (fortschritt)
        fortschritt({sekunden(), schritt, e.schritte, e.bewertung});
    return e;
}

} // namespace

namespace {

// The model with one rail fewer of a kind, if no wish names a rail of that kind.
std::optional<Blockungsmodell> schieneWeniger(const Blockungsmodell& m, bool leistungskurs, int belegt) {
    // Any pin to a rail of this kind keeps all of its rails, since the pinned rail numbers would
    // otherwise no longer refer to the same rails.
    if (std::any_of(m.gepinnt.begin(), m.gepinnt.end(),
                    [&](const auto& p) { return (p.second < m.schienenLK) == leistungskurs; }))
        return std::nullopt;
    Blockungsmodell weniger = m;
    (leistungskurs ? weniger.schienenLK : weniger.schienenGK) = belegt - 1;
    return weniger;
}

// Rails of the smaller model keep their place among the rails of the larger one.
void schienenUebertragen(Suchergebnis& e, const Blockungsmodell& klein, const Blockungsmodell& gross) {
    // Advanced rails keep their numbers; basic rails shift by the difference in advanced rails, so
    // with 2 advanced rails in the small model and 3 in the large one, rail 2 becomes 3.
    for (int& r : e.blockung.schiene)
        if (r >= klein.schienenLK)
            r += gross.schienenLK - klein.schienenLK;
    e.bewertung = Bewerten(gross, e.blockung);
}

// Counts the rails of one kind holding at least one course.
int belegteSchienen(const Blockungsmodell& m, const Blockung& b, bool leistungskurs) {
    std::vector<bool> belegt(z(m.Schienen()), false);
    for (const int r : b.schiene)
        belegt[z(r)] = true;
    const auto anfang = belegt.begin() + (leistungskurs ? 0 : m.schienenLK);
    return static_cast<int>(std::count(anfang, anfang + (leistungskurs ? m.schienenLK : m.schienenGK), true));
}

// Compares collisions, overfill and unevenness in that order, leaving out moves and rails in use.
bool ebensoGut(const Blockungsbewertung& a, const Blockungsbewertung& b) {
    return std::tie(a.kollisionen, a.ueberbelegung, a.ungleichheit) <=
           std::tie(b.kollisionen, b.ueberbelegung, b.ungleichheit);
}

} // namespace

// The annealing rarely frees a rail, since all of its courses must leave at once. So, after the
// search, the search again with one rail fewer of a kind than the best blocking uses, as long as
// that costs nothing of the criteria before the rails.
Suchergebnis Blocken(const Blockungsmodell& m, const Suchoptionen& o,
                     const std::function<void(const Suchstand&)>& fortschritt) {
    // The start time bounds all the runs together: each retry gets what is left of o.sekunden.
    const Uhr::time_point anfang = Uhr::now();
    Suchergebnis beste = Suche(m, o).laufen(o, fortschritt);
    // Basic rails are tried first, then advanced rails; for each kind the rails are cut one by one
    // until a cut no longer pays.
    for (const bool lk : {false, true}) {
        while (!beste.optimal && !beste.zeitAbgelaufen) {
            const int belegt = belegteSchienen(m, beste.blockung, lk);
            const std::optional<Blockungsmodell> weniger =
                belegt > 1 ? schieneWeniger(m, lk, belegt) : std::nullopt;
            if (!weniger)
                break;
            // Half the moves suffice to see whether a rail can go.
            Suchoptionen rest = o;
            // Each retry gets half the step budget of a full run.
            rest.schritte = std::max<std::int64_t>(1, (o.schritte > 0 ? o.schritte : schritteFuer(m)) / 2);
            rest.sekunden = o.sekunden - std::chrono::duration<double>(Uhr::now() - anfang).count();
            Suchergebnis e = Suche(*weniger, rest).laufen(rest, fortschritt);
            schienenUebertragen(e, *weniger, m);
            e.schritte += beste.schritte;
            e.zeitAbgelaufen = e.zeitAbgelaufen || rest.sekunden <= 0;
            // The retry is scored and compared in the full model, with the full model's lower
            // bound.
            e.optimal = e.bewertung == Untergrenze(m);
            if (beste.sekundenBisKollisionsfrei >= 0)
                e.sekundenBisKollisionsfrei = beste.sekundenBisKollisionsfrei;
            // A retry is taken only if it keeps collisions, overfill and unevenness no worse and
            // is better overall; otherwise the steps and timeout are kept and this kind is left as
            // it is.
            if (!ebensoGut(e.bewertung, beste.bewertung) || !(e.bewertung < beste.bewertung)) {
                beste.schritte = e.schritte;
                beste.zeitAbgelaufen = e.zeitAbgelaufen;
                break;
            }
            beste = std::move(e);
        }
    }
    return beste;
}
