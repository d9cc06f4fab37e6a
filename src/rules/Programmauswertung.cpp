/*
 * Evaluates a prepared rule program for one student, with sets of subject classes held as bit sets
 * in three widths instantiated at the end. Conditions recurse through the program's node arrays:
 * numbers through terms and factors, sets through terms whose factors are intersected and which
 * are then added or subtracted, down to grids. A grid's set is worked out at most once per
 * evaluation from a picture of the student that is filled on the first grid needed, and cached in
 * per-thread buffers stamped with the evaluation's counter. abstand grades how far a failing
 * condition is from holding.
 */
#include "rules/Programmauswertung.h"

#include "core/Menge.h"
#include "rules/Auswertung.h"
#include "rules/Konfigurationsfehler.h"
#include "student/Schueler.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace Regelform;

namespace {

// Distances stay far below the range of int, however large the numbers of a rule.
constexpr int MaxAbstand = 1'000'000;

// The markings of a set as bits: each field between two commas that names a marking of the
// program, whole, as Menge::Enthalten compares.
template <class B> B markenBits(const Menge& m, const Programm& p) {
    B bits(p.worte);
    // A program without markings gets the empty set at once, without reading the text.
    if (p.marken.anzahl() == 0)
        return bits;
    const QStringView text(m.Ausgeben());
    // start is the last comma seen, so text before the first comma and after the last is never
    // read: ",A,B," yields A and B, while "A,B" yields neither.
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u',')
            continue;
        if (start >= 0) {
            // A field that names no marking of the program gives -1 and is skipped.
            const int k = p.marken.klasse(text.mid(start + 1, i - start - 1));
            if (k >= 0)
                bits.setzen(k);
        }
        start = i;
    }
    return bits;
}

template <class B> Auswertungsspeicher<B>& speicherDesThreads() {
    // One buffer per thread and width, reused by each evaluation so its vectors keep their
    // capacity.
    thread_local Auswertungsspeicher<B> speicher;
    return speicher;
}

} // namespace

template <class B> void Schuelerbild<B>::fuellen(const Schueler& schueler, const Programm& p) {
    const LaufbahnDaten& laufbahn = schueler.Laufbahn;
    // The vector is resized, not cleared, so every field read later is written anew below.
    const int anzahl = laufbahn.FachdatenMax() + 1;
    faecher.resize(static_cast<std::size_t>(anzahl));
    for (int i = 0; i <= laufbahn.FachdatenMax(); ++i) {
        const FachDaten& fd = *laufbahn.FachdatenZeigen(i);
        Fach& f = faecher[static_cast<std::size_t>(i)];
        // An unknown subject gets class -1 and so grundfach -1, which imRaster never accepts.
        f.klasse = p.faecher.klasse(QStringView(fd.Fachkuerzel).trimmed());
        f.grundfach = f.klasse >= 0 ? p.grundfach[static_cast<std::size_t>(f.klasse)] : -1;
        f.fachmarken = markenBits<B>(fd.Fachmarkierung, p);
        // Half-years 1 to 6 fill kurse[1..6]; half-year 0 is served by the languages in sekI.
        for (int h = 1; h <= 6; ++h) {
            const ::Kurs* k = fd.KursZeigen(h);
            Kurs& kurs = f.kurse[static_cast<std::size_t>(h)];
            kurs.da = k != nullptr && k->vorhanden;
            kurs.wert = kurs.da ? k->Wert() : 0;
            // A missing course gets value 0 and empty markings, and halbjahr skips it through da.
            kurs.marken = kurs.da ? markenBits<B>(k->Markierung, p) : B(p.worte);
        }
    }
    const Fremdsprachen& fs = *schueler.Basis.Sprachen;
    sprachen.resize(static_cast<std::size_t>(fs.Anzahl()));
    // Fremdsprachen counts its languages from 1; the picture stores them from 0.
    for (int i = 1; i <= fs.Anzahl(); ++i) {
        const SprachKurs& s = *fs.ZeigeSprache(i);
        sprachen[static_cast<std::size_t>(i - 1)] = {p.faecher.klasse(QStringView(s.Fach).trimmed()), s.Von,
                                                     s.Bis};
    }
}

// When the thread's buffer is already held by a live evaluation, a private buffer is allocated, so
// the two never overwrite each other's cached grids.
template <class B>
Programmauswertung<B>::Programmauswertung(const Programm& p, const Schueler& schueler)
    : zP(p), zSchueler(schueler),
      zEigener(speicherDesThreads<B>().belegt ? std::make_unique<Auswertungsspeicher<B>>() : nullptr),
      zSpeicher(zEigener ? *zEigener : speicherDesThreads<B>()) {
    zSpeicher.belegt = true;
    // Advancing the stamp voids every cached grid at once without touching werte; when it wraps to
    // 0 all stamps are cleared, so no old stamp can equal the new one, and counting restarts at 1.
    if (++zSpeicher.aktuell == 0) {
        std::fill(zSpeicher.stand.begin(), zSpeicher.stand.end(), 0);
        zSpeicher.aktuell = 1;
    }
    // resize only fills new slots; old slots keep stale values, but their stamps no longer match.
    zSpeicher.werte.resize(p.raster.size(), leer());
    zSpeicher.stand.resize(p.raster.size(), 0);
}

template <class B> Programmauswertung<B>::~Programmauswertung() {
    // Frees the buffer for the next evaluation; a private buffer is released along with zEigener.
    zSpeicher.belegt = false;
}

template <class B> bool Programmauswertung<B>::bedingung(int knoten) {
    const Bedingung& b = zP.bedingungen[static_cast<std::size_t>(knoten)];
    switch (b.art) {
    case Bedingungsart::Wahr:
        return true;
    case Bedingungsart::Falsch:
        return false;
    case Bedingungsart::Wenn:
        // "wenn a dann b" is an implication: it holds whenever a fails.
        return !bedingung(b.a) || bedingung(b.b);
    case Bedingungsart::Oder:
    case Bedingungsart::Und: {
        // "oder" stops at the first item that holds, "und" at the first that does not; otherwise
        // the last item decides.
        const bool abbruchBei = b.art == Bedingungsart::Oder;
        // With no items the loop does not run, so "oder" yields true and "und" false.
        bool wert = abbruchBei;
        for (int i = b.a; i < b.b; ++i) {
            wert = bedingung(zP.glieder[static_cast<std::size_t>(i)]);
            if (wert == abbruchBei)
                break;
        }
        return wert;
    }
    case Bedingungsart::Nicht:
        return !bedingung(b.a);
    case Bedingungsart::MengenVergleich: {
        const B links = menge(b.a);
        const B rechts = menge(b.b);
        if (b.vergleich == u'<')
            return links.teilmengeVon(rechts);
        if (b.vergleich == u'=')
            return links.teilmengeVon(rechts) && rechts.teilmengeVon(links);
        if (b.vergleich == u'>')
            return rechts.teilmengeVon(links);
        return false;
    }
    case Bedingungsart::ZahlenVergleich: {
        // Both sides pass through Ganzzahl, so the comparison is on whole numbers, as in
        // vergleichsabstand.
        const int links = Ganzzahl(zahl(b.a));
        const int rechts = Ganzzahl(zahl(b.b));
        if (b.vergleich == u'<')
            return links < rechts;
        if (b.vergleich == u'=')
            return links == rechts;
        if (b.vergleich == u'>')
            return links > rechts;
        return false;
    }
    }
    return false;
}

template <class B> int Programmauswertung<B>::abstand(int knoten) {
    const Bedingung& b = zP.bedingungen[static_cast<std::size_t>(knoten)];
    switch (b.art) {
    case Bedingungsart::Wenn:
        // When the premise fails the condition holds, distance 0; otherwise the consequent's
        // distance counts.
        return bedingung(b.a) ? abstand(b.b) : 0;
    case Bedingungsart::Oder:
    case Bedingungsart::Und: {
        const bool oder = b.art == Bedingungsart::Oder;
        int summe = 0;
        int kleinster = std::numeric_limits<int>::max();
        for (int i = b.a; i < b.b; ++i) {
            const int a = abstand(zP.glieder[static_cast<std::size_t>(i)]);
            // An "oder" item that holds ends the whole at once; later items are not evaluated, so
            // their configuration errors do not arise here.
            if (oder && a == 0)
                return 0;
            kleinster = std::min(kleinster, a);
            // Capped at each step so large items cannot overflow: items 900000 and 300000 give
            // 1000000.
            summe = std::min(summe + a, MaxAbstand);
        }
        // No items: kleinster would still be the int maximum, so the node's own truth gives 0 or
        // 1.
        if (b.a == b.b)
            return bedingung(knoten) ? 0 : 1;
        return oder ? kleinster : summe;
    }
    case Bedingungsart::MengenVergleich:
    case Bedingungsart::ZahlenVergleich:
        return vergleichsabstand(b);
    default:
        return bedingung(knoten) ? 0 : 1;
    }
}

template <class B> int Programmauswertung<B>::vergleichsabstand(const Bedingung& b) {
    if (b.art == Bedingungsart::MengenVergleich) {
        const B links = menge(b.a);
        const B rechts = menge(b.b);
        const auto ohne = [](B x, const B& y) {
            x.abziehen(y);
            return x.anzahl();
        };
        switch (b.vergleich) {
        case u'<':
            // Elements of the left side missing on the right: {A,B,C} < {A} is 2 away.
            return ohne(links, rechts);
        case u'=':
            // Both differences count: {A,B} = {B,C} is 1 + 1 = 2 away.
            return ohne(links, rechts) + ohne(rechts, links);
        case u'>':
            return ohne(rechts, links);
        default:
            return 1;
        }
    }
    // Held in 64 bits so the difference of two ints cannot overflow before the cap.
    const std::int64_t links = Ganzzahl(zahl(b.a));
    const std::int64_t rechts = Ganzzahl(zahl(b.b));
    std::int64_t weg = 1;
    if (b.vergleich == u'<')
        weg = links < rechts ? 0 : links - rechts + 1;
    else if (b.vergleich == u'=')
        weg = std::abs(links - rechts);
    else if (b.vergleich == u'>')
        weg = links > rechts ? 0 : rechts - links + 1;
    return static_cast<int>(std::min<std::int64_t>(weg, MaxAbstand));
}

// The factor variable lives through the whole expression: "punkte" keeps the value of the factor
// before it, also from an earlier term.
template <class B> float Programmauswertung<B>::zahl(int knoten) {
    const Zahlausdruck& z = zP.zahlen[static_cast<std::size_t>(knoten)];
    float gesamt = 0.0f;
    float faktor = 0.0f;
    // Each term starts at 1 and combines its factors in order with each factor's operator through
    // Verknuepfen; the term's value is then added to or taken from the total.
    for (int t = z.terme.von; t < z.terme.bis; ++t) {
        const Zahlterm& term = zP.zahlterme[static_cast<std::size_t>(t)];
        float wert = 1.0f;
        for (int i = term.faktoren.von; i < term.faktoren.bis; ++i) {
            const Zahlfaktor& f = zP.zahlfaktoren[static_cast<std::size_t>(i)];
            switch (f.art) {
            case Zahlart::Konstante:
                faktor = f.wert;
                break;
            case Zahlart::Behalten:
                break;
            case Zahlart::Klammer:
                faktor = zahl(f.index);
                break;
            case Zahlart::Anzahl:
                faktor = static_cast<float>(menge(f.index).anzahl());
                break;
            }
            wert = Verknuepfen(QChar(f.op), wert, faktor);
        }
        // Any term sign other than '+' subtracts.
        gesamt = term.op == u'+' ? gesamt + wert : gesamt - wert;
    }
    return gesamt;
}

template <class B> B Programmauswertung<B>::menge(int knoten) {
    const Mengenausdruck& m = zP.mengen[static_cast<std::size_t>(knoten)];
    // Starts empty, so a leading '-' term takes away from nothing.
    B ergebnis = leer();
    for (int t = m.terme.von; t < m.terme.bis; ++t) {
        const Mengenterm& term = zP.mengenterme[static_cast<std::size_t>(t)];
        // this-> picks the member function over the loop variable of the same name.
        const B x = this->term(term);
        if (term.op == u'+')
            ergebnis.vereinigen(x);
        else
            ergebnis.abziehen(x);
    }
    return ergebnis;
}

template <class B> std::vector<int> Programmauswertung<B>::mengeGeordnet(int knoten) {
    const Mengenausdruck& m = zP.mengen[static_cast<std::size_t>(knoten)];
    std::vector<int> folge;
    B drin = leer();
    for (int t = m.terme.von; t < m.terme.bis; ++t) {
        const Mengenterm& term = zP.mengenterme[static_cast<std::size_t>(t)];
        const B x = this->term(term);
        // drin holds what is in so far: an added term appends only classes not yet in, a
        // subtracted one removes its classes from both. Terms +{3}, +{1,3}, −{3} give [3], then
        // [3,1], then [1].
        if (term.op == u'+') {
            x.fuerJedes([&](int k) {
                if (!drin.enthaelt(k))
                    folge.push_back(k);
            });
            drin.vereinigen(x);
        } else {
            std::erase_if(folge, [&](int k) { return x.enthaelt(k); });
            drin.abziehen(x);
        }
    }
    return folge;
}

template <class B> B Programmauswertung<B>::term(const Mengenterm& t) {
    B x = leer();
    for (int i = t.faktoren.von; i < t.faktoren.bis; ++i) {
        const Mengenfaktor& f = zP.mengenfaktoren[static_cast<std::size_t>(i)];
        const B wert = f.klammer ? menge(f.index) : raster(f.index);
        // The first factor starts the term and each later one is intersected with it.
        if (i == t.faktoren.von)
            x = wert;
        else
            x.schneiden(wert);
    }
    return x;
}

template <class B> B Programmauswertung<B>::raster(int index) {
    const auto i = static_cast<std::size_t>(index);
    // A slot counts only while it bears this evaluation's stamp.
    if (zSpeicher.stand[i] == zSpeicher.aktuell)
        return zSpeicher.werte[i];
    const Raster& r = zP.raster[i];
    // The stored error is thrown before anything is cached, so each time the grid is reached it
    // throws again.
    if (!r.fehler.isEmpty())
        throw Konfigurationsfehler(r.fehler);
    // The picture is built at most once per evaluation, and only when a grid is really computed.
    if (!zBildGefuellt) {
        zSpeicher.bild.fuellen(zSchueler, zP);
        zBildGefuellt = true;
    }
    zSpeicher.werte[i] = rasterBerechnen(r);
    zSpeicher.stand[i] = zSpeicher.aktuell;
    return zSpeicher.werte[i];
}

// A subject is selected when it matches in every required half-year; with no half-year ("?") its
// subject entry and the entry's own markings decide. A subject with a base subject matches as
// either and is selected as its base subject.
template <class B> B Programmauswertung<B>::rasterBerechnen(const Raster& r) {
    const B faecher = maske(r.faecher);
    if (r.halbjahreLeer) {
        B ergebnis = leer();
        for (const auto& f : zSpeicher.bild.faecher)
            if (imRaster(f, faecher) && markenPassen(r, f.fachmarken))
                ergebnis.setzen(f.grundfach);
        return ergebnis;
    }
    // When bit 7 is set the grid selects nothing.
    if (r.halbjahre & (1u << 7))
        return leer();
    // No half-year bits, and not "?": every subject of the program is selected.
    if (r.halbjahre == 0)
        return maske(zP.alleFaecher);
    // A grid of an empty group (a setting a school left empty) selects nothing.
    if (faecher.leer())
        return leer();
    // The lowest set bit gives the first half-year, bit 0 standing for lower secondary. Bits 2 and
    // 3 (value 12) start with half-year 2 and intersect half-year 3.
    const int erstes = std::countr_zero(static_cast<unsigned>(r.halbjahre));
    B ergebnis = erstes == 0 ? sekI(r, faecher) : halbjahr(r, faecher, erstes);
    for (int h = erstes + 1; h <= 6; ++h)
        if (r.halbjahre & (1u << h))
            ergebnis.schneiden(halbjahr(r, faecher, h));
    return ergebnis;
}

template <class B> B Programmauswertung<B>::halbjahr(const Raster& r, const B& faecher, int h) const {
    B ergebnis = leer();
    for (const auto& f : zSpeicher.bild.faecher) {
        const auto& k = f.kurse[static_cast<std::size_t>(h)];
        // The course must be taken, its subject in the grid, its value within minNote and maxNote
        // inclusive, and its markings must match; the subject is set as its base subject.
        if (k.da && imRaster(f, faecher) && r.minNote <= k.wert && k.wert <= r.maxNote &&
            markenPassen(r, k.marken))
            ergebnis.setzen(f.grundfach);
    }
    return ergebnis;
}

template <class B>
bool Programmauswertung<B>::imRaster(const typename Schuelerbild<B>::Fach& f, const B& faecher) {
    // Class -1 never matches; a subject with a base subject also matches when the grid holds only
    // the base subject.
    return f.klasse >= 0 &&
           (faecher.enthaelt(f.klasse) || (f.grundfach != f.klasse && faecher.enthaelt(f.grundfach)));
}

// Lower secondary languages stand for half-year 0: the first marking group gives the years.
template <class B> B Programmauswertung<B>::sekI(const Raster& r, const B& faecher) const {
    B ergebnis = leer();
    // When marking groups are present, a language counts only when it began by sekIVon and lasted
    // to sekIBis; otherwise every language of the grid's subjects counts. It is set under its own
    // class.
    const bool jahre = r.gruppen.von != r.gruppen.bis;
    for (const auto& s : zSpeicher.bild.sprachen)
        if (s.klasse >= 0 && faecher.enthaelt(s.klasse) &&
            (!jahre || (r.sekIVon >= s.von && s.bis >= r.sekIBis)))
            ergebnis.setzen(s.klasse);
    return ergebnis;
}

// Some group whose required markings are all there and whose forbidden ones are all missing.
template <class B> bool Programmauswertung<B>::markenPassen(const Raster& r, const B& marken) const {
    // A grid without marking groups places no demand on markings.
    if (r.gruppen.von == r.gruppen.bis)
        return true;
    for (int g = r.gruppen.von; g < r.gruppen.bis; ++g) {
        const Markengruppe& m = zP.markengruppen[static_cast<std::size_t>(g)];
        // Flagged empty lists skip building a mask. With muss {X} and verboten {Y}, markings {X,Z}
        // pass and {X,Y} fail.
        if ((m.mussLeer || maske(m.muss).teilmengeVon(marken)) &&
            (m.verbotenLeer || !maske(m.verboten).schneidet(marken)))
            return true;
    }
    return false;
}

Menge MengeAusKlassen(const Programm& p, const std::vector<int>& klassen) {
    Menge m;
    // Each class's subject text is inserted in the given order; Menge handles repeats its own way.
    for (int k : klassen)
        m.Einfuegen(p.faecher.text(k));
    return m;
}

// Explicit instantiations for the three widths MitAuswertung chooses, so the templates defined
// here can be linked.
template struct Schuelerbild<Bitmenge64>;
template struct Schuelerbild<Bitmenge128>;
template struct Schuelerbild<Bitvektor>;
template class Programmauswertung<Bitmenge64>;
template class Programmauswertung<Bitmenge128>;
template class Programmauswertung<Bitvektor>;
