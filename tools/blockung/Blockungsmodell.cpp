/*
 * Computes everything about a blocking that depends only on the numbers in Blockungsmodell: the
 * course numbering, the measured score, the lower bound, the shape and wish check, and the wishes
 * that contradict each other. Courses are addressed through GruppeJeKurs and ErsteKurse, both
 * derived from the group list in course order. Bewerten and Untergrenze fill the same
 * Blockungsbewertung, so a search can stop once the two are equal. Verbuende merges the courses
 * kept together, and WunschWiderspruch builds on it to test pins and separations per unit before
 * any search runs.
 */
#include "tools/blockung/Blockungsmodell.h"

#include <algorithm>
#include <numeric>

int Blockungsmodell::Kursanzahl() const {
    return std::accumulate(gruppen.begin(), gruppen.end(), 0,
                           [](int n, const Kursgruppe& g) { return n + g.kurse; });
}

// Repeats each group's index once per course, so entry k is the group of course k; with courses
// per group {2, 1, 3} the result is [0, 0, 1, 2, 2, 2].
std::vector<int> Blockungsmodell::GruppeJeKurs() const {
    std::vector<int> gruppe;
    gruppe.reserve(static_cast<std::size_t>(Kursanzahl()));
    for (std::size_t g = 0; g < gruppen.size(); ++g)
        gruppe.insert(gruppe.end(), static_cast<std::size_t>(gruppen[g].kurse), static_cast<int>(g));
    return gruppe;
}

// A running sum of the course counts with a leading 0: for {2, 1, 3} this gives [0, 2, 3, 6], so
// group g owns courses erste[g] up to, but not including, erste[g + 1].
std::vector<int> Blockungsmodell::ErsteKurse() const {
    std::vector<int> erste{0};
    for (const Kursgruppe& g : gruppen)
        erste.push_back(erste.back() + g.kurse);
    return erste;
}

// A rail outside 0 .. Schienen()-1 fits no group; inside that range an advanced group fits only
// the first schienenLK rails and a basic group only the rails after them. The group index itself
// is not range-checked.
bool Blockungsmodell::SchieneFuer(int gruppe, int schiene) const {
    if (schiene < 0 || schiene >= Schienen())
        return false;
    return gruppen[static_cast<std::size_t>(gruppe)].leistungskurs == (schiene < schienenLK);
}

namespace {

// Gathers the rails of student s's courses and sorts them, so any two courses in one rail end up
// adjacent and adjacent_find reports a collision.
bool kollidiert(const Blockung& b, std::size_t s) {
    std::vector<int> schienen;
    for (const int k : b.kurs[s])
        schienen.push_back(b.schiene[static_cast<std::size_t>(k)]);
    std::sort(schienen.begin(), schienen.end());
    return std::adjacent_find(schienen.begin(), schienen.end()) != schienen.end();
}

// Counts the groups in the list that are of the given kind; Untergrenze uses it per student to
// compare against the rails of each kind.
int anzahlJeArt(const Blockungsmodell& m, const std::vector<int>& gruppen, bool leistungskurs) {
    return static_cast<int>(std::count_if(gruppen.begin(), gruppen.end(), [&](int g) {
        return m.gruppen[static_cast<std::size_t>(g)].leistungskurs == leistungskurs;
    }));
}

} // namespace

// Every entry of b.kurs is counted once for its course, so each course's size is the number of
// places assigned to it.
std::vector<int> Kursgroessen(const Blockungsmodell& m, const Blockung& b) {
    std::vector<int> groesse(static_cast<std::size_t>(m.Kursanzahl()), 0);
    for (const auto& kurse : b.kurs)
        for (const int k : kurse)
            ++groesse[static_cast<std::size_t>(k)];
    return groesse;
}

std::vector<int> Kollidierende(const Blockungsmodell& m, const Blockung& b) {
    std::vector<int> liste;
    for (std::size_t s = 0; s < m.schueler.size(); ++s)
        if (kollidiert(b, s))
            liste.push_back(static_cast<int>(s));
    return liste;
}

// An empty `bisher` means nothing is carried over, so every place counts as new (-1); otherwise
// `bisher` must have the same shape as `schueler`.
int BisherigerKurs(const Blockungsmodell& m, std::size_t s, std::size_t i) {
    return m.bisher.empty() ? -1 : m.bisher[s][i];
}

// Recounts each criterion directly from the blocking, with no state of the search, so it can check
// a search's incremental counts.
Blockungsbewertung Bewerten(const Blockungsmodell& m, const Blockung& b) {
    Blockungsbewertung w;
    w.kollisionen = static_cast<int>(Kollidierende(m, b).size());
    // A place only counts as a move when it had a course before (vorher >= 0) and now sits in a
    // different one; new places never count.
    for (std::size_t s = 0; s < b.kurs.size(); ++s)
        for (std::size_t i = 0; i < b.kurs[s].size(); ++i) {
            const int vorher = BisherigerKurs(m, s, i);
            w.wechsel += vorher >= 0 && vorher != b.kurs[s][i] ? 1 : 0;
        }
    const std::vector<int> groesse = Kursgroessen(m, b);
    const std::vector<int> erste = m.ErsteKurse();
    // Per group, the course range comes from ErsteKurse; the unevenness is largest minus smallest
    // course, e.g. sizes {12, 9, 10} add 3.
    for (std::size_t g = 0; g < m.gruppen.size(); ++g) {
        const auto anfang = groesse.begin() + erste[g];
        const auto ende = groesse.begin() + erste[g + 1];
        const auto [klein, gross] = std::minmax_element(anfang, ende);
        w.ungleichheit += *gross - *klein;
        // Overfill sums each course's students beyond the bound, so with a bound of 20 a course of
        // 23 adds 3; a bound of 0 disables this term.
        if (m.hoechstgroesse > 0)
            for (auto it = anfang; it != ende; ++it)
                w.ueberbelegung += std::max(0, *it - m.hoechstgroesse);
    }
    // A rail counts as used when at least one course sits in it, however many courses it holds.
    std::vector<bool> belegt(static_cast<std::size_t>(m.Schienen()), false);
    for (const int s : b.schiene)
        belegt[static_cast<std::size_t>(s)] = true;
    w.schienen = static_cast<int>(std::count(belegt.begin(), belegt.end(), true));
    return w;
}

// Each term is bounded on its own, without looking at any particular blocking; `wechsel` stays 0
// because nobody is forced to move.
Blockungsbewertung Untergrenze(const Blockungsmodell& m) {
    Blockungsbewertung w;
    std::vector<int> schueler(m.gruppen.size(), 0);
    int lk = 0;
    int gk = 0;
    for (const auto& gruppen : m.schueler) {
        const int eigeneLK = anzahlJeArt(m, gruppen, true);
        const int eigeneGK = static_cast<int>(gruppen.size()) - eigeneLK;
        // A student with more groups of a kind than rails of that kind must have two courses in
        // one rail, whatever the blocking.
        if (eigeneLK > m.schienenLK || eigeneGK > m.schienenGK)
            ++w.kollisionen;
        lk = std::max(lk, eigeneLK);
        gk = std::max(gk, eigeneGK);
        for (const int g : gruppen)
            ++schueler[static_cast<std::size_t>(g)];
    }
    bool kurseLK = false;
    bool kurseGK = false;
    for (std::size_t g = 0; g < m.gruppen.size(); ++g) {
        const int n = m.gruppen[g].kurse;
        const int k = schueler[g];
        // The ceiling minus the floor of k / n: 0 when the students divide evenly, otherwise 1; 7
        // students in 3 courses give 3 - 2 = 1.
        w.ungleichheit += (k + n - 1) / n - k / n;
        if (m.hoechstgroesse > 0)
            w.ueberbelegung += std::max(0, k - n * m.hoechstgroesse);
        (m.gruppen[g].leistungskurs ? kurseLK : kurseGK) = true;
    }
    // Per kind the rails needed are the most groups any one student has of that kind, at least 1
    // when the kind has any group, and never more than the rails there are.
    w.schienen = std::min(m.schienenLK, std::max(lk, kurseLK ? 1 : 0)) +
                 std::min(m.schienenGK, std::max(gk, kurseGK ? 1 : 0));
    return w;
}

// Shape comes first: only after the sizes match is it sound to index b.schiene and b.kurs by
// course and student in the checks that follow.
bool Zulaessig(const Blockungsmodell& m, const Blockung& b) {
    const std::vector<int> gruppe = m.GruppeJeKurs();
    if (b.schiene.size() != gruppe.size() || b.kurs.size() != m.schueler.size())
        return false;
    for (std::size_t k = 0; k < gruppe.size(); ++k)
        if (!m.SchieneFuer(gruppe[k], b.schiene[k]))
            return false;
    // A non-empty `bisher` must have one row per student, each as long as that student's group
    // list (checked in the loop below).
    if (!m.bisher.empty() && m.bisher.size() != m.schueler.size())
        return false;
    for (std::size_t s = 0; s < m.schueler.size(); ++s) {
        if (b.kurs[s].size() != m.schueler[s].size() ||
            (!m.bisher.empty() && m.bisher[s].size() != m.schueler[s].size()))
            return false;
        for (std::size_t i = 0; i < b.kurs[s].size(); ++i) {
            const int k = b.kurs[s][i];
            // Each chosen course must exist and belong to the group in the same position of the
            // student's list, so the order of b.kurs[s] mirrors schueler[s].
            if (k < 0 || k >= static_cast<int>(gruppe.size()) ||
                gruppe[static_cast<std::size_t>(k)] != m.schueler[s][i])
                return false;
        }
    }
    // The wishes in the order of the model's lists: pinned courses in their rail, separated pairs
    // in different rails, joined pairs in one rail, fixed students in their course.
    const auto schiene = [&](int k) { return b.schiene[static_cast<std::size_t>(k)]; };
    return std::all_of(m.gepinnt.begin(), m.gepinnt.end(),
                       [&](const auto& p) { return schiene(p.first) == p.second; }) &&
           std::all_of(m.getrennt.begin(), m.getrennt.end(),
                       [&](const Kurspaar& p) { return schiene(p.a) != schiene(p.b); }) &&
           std::all_of(m.zusammen.begin(), m.zusammen.end(),
                       [&](const Kurspaar& p) { return schiene(p.a) == schiene(p.b); }) &&
           std::all_of(m.fest.begin(), m.fest.end(), [&](const auto& f) {
               const auto& kurse = b.kurs[static_cast<std::size_t>(f.first)];
               return std::find(kurse.begin(), kurse.end(), f.second) != kurse.end();
           });
}

// A union-find over courses: each entry points towards its set's root, and the root is always the
// smallest course of its set, because merging links the larger root to the smaller.
std::vector<int> Verbuende(const Blockungsmodell& m) {
    std::vector<int> wurzel(static_cast<std::size_t>(m.Kursanzahl()));
    std::iota(wurzel.begin(), wurzel.end(), 0);
    const auto finden = [&](int k) {
        while (wurzel[static_cast<std::size_t>(k)] != k)
            k = wurzel[static_cast<std::size_t>(k)];
        return k;
    };
    for (const Kurspaar& p : m.zusammen) {
        const int a = finden(p.a);
        const int b = finden(p.b);
        // With pairs (3, 5) then (1, 5): first 5 points to 3, then root 3 points to 1; a pair
        // already in one set writes its root onto itself.
        wurzel[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }
    // The final pass points every course straight at its root, so callers read the unit's first
    // course without following chains.
    for (std::size_t k = 0; k < wurzel.size(); ++k)
        wurzel[k] = finden(static_cast<int>(k));
    return wurzel;
}

namespace {

bool kursGibtEs(const Blockungsmodell& m, int k) {
    return k >= 0 && k < m.Kursanzahl();
}

// Pins are collected per unit in `pin`, indexed by the unit's first course, so two courses of one
// unit pinned to different rails show as a contradiction at the second pin.
std::optional<Widerspruch> pinWiderspruch(const Blockungsmodell& m, const std::vector<int>& gruppe,
                                          const std::vector<int>& verbund, std::vector<int>& pin) {
    for (std::size_t i = 0; i < m.gepinnt.size(); ++i) {
        const auto [k, schiene] = m.gepinnt[i];
        if (!kursGibtEs(m, k) || !m.SchieneFuer(gruppe[static_cast<std::size_t>(k)], schiene))
            return Widerspruch{Wunschart::gepinnt, i, Widerspruchsgrund::schieneFehlt};
        int& fest = pin[static_cast<std::size_t>(verbund[static_cast<std::size_t>(k)])];
        if (fest >= 0 && fest != schiene)
            return Widerspruch{Wunschart::gepinnt, i, Widerspruchsgrund::verschiedenGepinnt};
        fest = schiene;
    }
    return std::nullopt;
}

// `gesehen` holds each (student, group) already fixed, so a second fixed course for the same
// student and group is reported at its own entry.
std::optional<Widerspruch> festWiderspruch(const Blockungsmodell& m, const std::vector<int>& gruppe) {
    std::vector<std::pair<int, int>> gesehen; // student, group
    for (std::size_t i = 0; i < m.fest.size(); ++i) {
        const auto [s, k] = m.fest[i];
        if (s < 0 || s >= static_cast<int>(m.schueler.size()) || !kursGibtEs(m, k))
            return Widerspruch{Wunschart::fest, i, Widerspruchsgrund::fremderKurs};
        const int g = gruppe[static_cast<std::size_t>(k)];
        const auto& eigene = m.schueler[static_cast<std::size_t>(s)];
        if (std::find(eigene.begin(), eigene.end(), g) == eigene.end())
            return Widerspruch{Wunschart::fest, i, Widerspruchsgrund::fremderKurs};
        if (std::find(gesehen.begin(), gesehen.end(), std::pair{s, g}) != gesehen.end())
            return Widerspruch{Wunschart::fest, i, Widerspruchsgrund::zweimalFest};
        gesehen.emplace_back(s, g);
    }
    return std::nullopt;
}

} // namespace

// The joined pairs are checked first because Verbuende indexes by their courses; only once all of
// them name existing courses of one kind are units built and pins checked.
std::optional<Widerspruch> WunschWiderspruch(const Blockungsmodell& m) {
    const std::vector<int> gruppe = m.GruppeJeKurs();
    const auto art = [&](int k) {
        return m.gruppen[static_cast<std::size_t>(gruppe[static_cast<std::size_t>(k)])].leistungskurs;
    };
    for (std::size_t i = 0; i < m.zusammen.size(); ++i) {
        const Kurspaar& p = m.zusammen[i];
        if (!kursGibtEs(m, p.a) || !kursGibtEs(m, p.b) || art(p.a) != art(p.b))
            return Widerspruch{Wunschart::zusammen, i, Widerspruchsgrund::andereKursart};
    }
    const std::vector<int> verbund = Verbuende(m);
    std::vector<int> pin(gruppe.size(), -1);
    if (auto w = pinWiderspruch(m, gruppe, verbund, pin))
        return w;
    for (std::size_t i = 0; i < m.getrennt.size(); ++i) {
        const Kurspaar& p = m.getrennt[i];
        // A separated pair naming no course is reported with the same reason as a pair that cannot
        // be kept apart.
        if (!kursGibtEs(m, p.a) || !kursGibtEs(m, p.b))
            return Widerspruch{Wunschart::getrennt, i, Widerspruchsgrund::zusammenUndGetrennt};
        const int a = verbund[static_cast<std::size_t>(p.a)];
        const int b = verbund[static_cast<std::size_t>(p.b)];
        const int pinA = pin[static_cast<std::size_t>(a)];
        // Two courses in one unit always share a rail, as do two units pinned to the same rail;
        // either way the pair cannot be separated.
        if (a == b || (pinA >= 0 && pinA == pin[static_cast<std::size_t>(b)]))
            return Widerspruch{Wunschart::getrennt, i, Widerspruchsgrund::zusammenUndGetrennt};
    }
    return festWiderspruch(m, gruppe);
}
