/*
 * Reads rule texts into a flat program: each condition, set and number expression, term, factor
 * and course grid is appended to a vector of the Regelform::Programm, and nodes refer to one
 * another by index or by a Spanne of indices. Nested parts are appended before the node that holds
 * them, so a node's children stand earlier in their vectors. Subjects and markings get class
 * numbers as they are met. The masks over those classes are collected as class lists and only
 * turned into bits by abschliessen, which therefore comes after the last text is read. One depth
 * counter, shared by all readers, bounds the nesting.
 */
#include "rules/Uebersetzer.h"

#include "core/Hilfsmittel.h"
#include "core/Menge.h"
#include "regulation/APOGost.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Kursraster.h"
#include "rules/Pruefungen.h"
#include "rules/Schachtelung.h"

#include <algorithm>

using namespace Pruefungen;
using namespace Regelform;

namespace {

// Appends a block and returns its half-open range: with 3 elements already there and 2 new ones,
// the range is 3 to 5.
template <typename T> Spanne anhaengen(std::vector<T>& ziel, const std::vector<T>& neu) {
    const Spanne s{static_cast<int>(ziel.size()), static_cast<int>(ziel.size() + neu.size())};
    ziel.insert(ziel.end(), neu.begin(), neu.end());
    return s;
}

// Returns the index of the appended element, which is its node number.
template <typename T> int anhaengen(std::vector<T>& ziel, const T& neu) {
    ziel.push_back(neu);
    return static_cast<int>(ziel.size()) - 1;
}

// The fields between the commas of a set's text, as Menge::Enthalten matches them.
template <typename F> void fuerJedesFeld(const Menge& m, F f) {
    // Only fields with a comma on both sides count: ",D,E," yields D and E, while a text without a
    // second comma yields nothing.
    const QStringView text(m.Ausgeben());
    qsizetype start = text.indexOf(u',');
    if (start < 0)
        return;
    for (qsizetype ende = text.indexOf(u',', start + 1); ende >= 0; ende = text.indexOf(u',', start + 1)) {
        f(text.mid(start + 1, ende - start - 1));
        start = ende;
    }
}

} // namespace

// The version's subjects are numbered first, in their order, so that a set of them lists its
// elements in that order as the evaluator that reads the text does.
Uebersetzer::Uebersetzer(const APOGost& version, Programm& form, Wortschatz woerter)
    : zVersion(version), zForm(form), zWoerter(woerter) {
    // The version's subjects take classes 0, 1, … in their order. klasse below only looks a text
    // up, and a base subject that is none of them leaves the subject as its own base.
    std::vector<int> alle;
    fuerJedesFeld(version.APOFaecher(),
                  [&](QStringView feld) { alle.push_back(zForm.faecher.hinzufuegen(feld.trimmed())); });
    zForm.alleFaecher = maske(std::move(alle));
    zForm.grundfach.resize(static_cast<std::size_t>(zForm.faecher.anzahl()));
    for (int k = 0; k < zForm.faecher.anzahl(); ++k) {
        const int grund =
            zForm.faecher.klasse(QStringView(version.Grundfach(zForm.faecher.text(k))).trimmed());
        zForm.grundfach[static_cast<std::size_t>(k)] = grund >= 0 ? grund : k;
    }
}

int Uebersetzer::neueBedingung(const Bedingung& b) {
    return anhaengen(zForm.bedingungen, b);
}

int Uebersetzer::bedingung(QString s) {
    const Schachtelungsebene ebene(zTiefe);
    // Too deep and empty give the constants the text evaluator returns there: false and true.
    if (ebene.zuTief())
        return neueBedingung({Bedingungsart::Falsch});
    if (s.isEmpty())
        return neueBedingung({Bedingungsart::Wahr});
    switch (WelcheBedingung(s, zWoerter)) {
    case BedWenn:
        return wennDann(s);
    case BedOder:
        return glieder(s, Bedingungsart::Oder);
    case BedUnd:
        return glieder(s, Bedingungsart::Und);
    case BedNicht: {
        QString teil;
        Eingeklammert(s, teil);
        const int a = bedingung(teil);
        // The child is read before the Nicht node, which holds the child's index in its third
        // field.
        return neueBedingung({Bedingungsart::Nicht, 0, a});
    }
    case BedMark0:
    case BedMarkPlus:
        return neueBedingung({Bedingungsart::Wahr});
    case BedMarkMinus:
        return neueBedingung({Bedingungsart::Falsch});
    case BedMengenVergleich:
        return vergleich(s, Bedingungsart::MengenVergleich);
    default:
        return vergleich(s, Bedingungsart::ZahlenVergleich);
    }
}

int Uebersetzer::wennDann(QString& s) {
    QString wenn;
    Eingeklammert(s, wenn);
    // Both branches are read, while the text evaluator reads the dann part only when the wenn part
    // holds; the Wenn node keeps both so that evaluation can choose.
    const int a = bedingung(wenn);
    // Skips as many characters as the word "dann" has, whatever stands there, as the evaluator
    // does.
    s.remove(0, Wort(BedDann, zWoerter).size());
    QString dann;
    Eingeklammert(s, dann);
    const int b = bedingung(dann);
    return neueBedingung({Bedingungsart::Wenn, 0, a, b});
}

// Every item the evaluator could come to: up to the last one, or to one that does not move the
// text on.
int Uebersetzer::glieder(QString& s, Bedingungsart art) {
    // Unlike the evaluator, the items' values do not cut the loop short; it ends only on the
    // text's own stops, so every item that evaluation could reach is in the range.
    std::vector<int> teile;
    while (true) {
        QString teil;
        const qsizetype vorher = s.size();
        const bool letztes = Eingeklammert(s, teil);
        teile.push_back(bedingung(teil));
        if (letztes || s.size() >= vorher)
            break;
    }
    const Spanne g = anhaengen(zForm.glieder, teile);
    return neueBedingung({art, 0, g.von, g.bis});
}

int Uebersetzer::vergleich(QString& s, Bedingungsart art) {
    const bool mengen = art == Bedingungsart::MengenVergleich;
    const int links = mengen ? menge(s) : zahl(s);
    // The comparison character is kept as read; the text evaluator gives false for any character
    // other than <, = and >.
    const char16_t zeichen = ErstesZeichenNehmen(s).unicode();
    const int rechts = mengen ? menge(s) : zahl(s);
    return neueBedingung({art, zeichen, links, rechts});
}

// Terms joined by "+" and "-", as sets and numbers both read them; nested too deep, no term at
// all and nothing read.
template <typename Term, typename Lesen>
Spanne Uebersetzer::summe(QString& s, std::vector<Term>& ziel, Lesen termLesen) {
    // The level is held while all terms are read, so nested expressions count against the same
    // depth. Too deep leaves an empty range, like the evaluator's empty set or zero.
    const Schachtelungsebene ebene(zTiefe);
    std::vector<Term> terme;
    if (!ebene.zuTief()) {
        char16_t op = u'+';
        while (true) {
            // The first term carries "+", so it is added to an empty start.
            terme.push_back({op, termLesen(s)});
            if (s.isEmpty() || !IstAdditiv(s.front()))
                break;
            op = ErstesZeichenNehmen(s).unicode();
        }
    }
    return anhaengen(ziel, terme);
}

int Uebersetzer::menge(QString& s) {
    // The set node points to its range of terms in mengenterme.
    const Spanne terme = summe(s, zForm.mengenterme, [this](QString& t) { return mengenTerm(t); });
    return anhaengen(zForm.mengen, Mengenausdruck{terme});
}

Spanne Uebersetzer::mengenTerm(QString& s) {
    // These are the factors joined by "*"; the text evaluator intersects them and keeps only the
    // version's subjects.
    std::vector<Mengenfaktor> faktoren{mengenFaktor(s)};
    while (BeginntMitZeichen(s, u'*')) {
        s.remove(0, 1);
        faktoren.push_back(mengenFaktor(s));
    }
    return anhaengen(zForm.mengenfaktoren, faktoren);
}

Mengenfaktor Uebersetzer::mengenFaktor(QString& s) {
    if (BeginntMitZeichen(s, u'(')) {
        QString teil;
        Eingeklammert(s, teil);
        // true marks a bracketed set whose index is a set node; false marks a grid index.
        return {true, menge(teil)};
    }
    return {false, raster(s)};
}

int Uebersetzer::zahl(QString& s) {
    const Spanne terme = summe(s, zForm.zahlterme, [this](QString& t) { return zahlTerm(t); });
    return anhaengen(zForm.zahlen, Zahlausdruck{terme});
}

Spanne Uebersetzer::zahlTerm(QString& s) {
    std::vector<Zahlfaktor> faktoren;
    char16_t op = u'*';
    while (true) {
        Zahlfaktor f = zahlFaktor(s);
        // The first factor carries "*", so it is multiplied into 1.
        f.op = op;
        faktoren.push_back(f);
        if (s.isEmpty() || !IstMultiplikativ(s.front()))
            break;
        op = ErstesZeichenNehmen(s).unicode();
    }
    return anhaengen(zForm.zahlfaktoren, faktoren);
}

Zahlfaktor Uebersetzer::zahlFaktor(QString& s) {
    Zahlfaktor f;
    if (WelcheAnweisung(s, zWoerter) != AnwKeine) {
        // A points word keeps the factor value from before it, which the evaluator hands on from
        // factor to factor, across terms too.
        f.art = Zahlart::Behalten;
    } else if (BeginntMitZeichen(s, u'(') || BeginntMitZeichen(s, u'[')) {
        const bool istMenge = s.front() == u'[';
        QString teil;
        Eingeklammert(s, teil);
        f.art = istMenge ? Zahlart::Anzahl : Zahlart::Klammer;
        // A square bracket counts the elements of a set; a round bracket holds a nested number
        // expression.
        f.index = istMenge ? menge(teil) : zahl(teil);
    } else {
        f.wert = static_cast<float>(LiesZahl(s));
    }
    return f;
}

// Equal codes are decoded once.
int Uebersetzer::raster(QString& s) {
    // The cache key is the bracket's content, so the same grid written twice becomes one node. A
    // decoding error does not stop reading: it is stored in the grid, and the grid is still
    // appended and cached.
    QString inhalt;
    Eingeklammert(s, inhalt);
    const auto bekannt = zRasterNachText.constFind(inhalt);
    if (bekannt != zRasterNachText.constEnd())
        return bekannt.value();
    Raster r;
    Kursraster k(zVersion);
    try {
        // The text is copied because decoding consumes it.
        QString t = inhalt;
        k.DecodiereRaster(t);
        rasterFuellen(k, r);
    } catch (const Konfigurationsfehler& e) {
        r.fehler = e.meldung();
    }
    const int index = anhaengen(zForm.raster, r);
    zRasterNachText.insert(inhalt, index);
    return index;
}

void Uebersetzer::rasterFuellen(const Kursraster& k, Raster& r) {
    r.halbjahreLeer = k.Halbjahre.Leer();
    // Only the low eight bits are kept. The text evaluator reads bit 0 as the lower secondary
    // languages, bits 1 to 6 as half-years and bit 7 as an empty result.
    r.halbjahre = static_cast<std::uint8_t>(k.HalbjahrBits());
    // Grid subjects are looked up whole; a field that is not one of the version's subjects gets no
    // bit.
    r.faecher = maske(klassenDerFelder(k.Faecher, zForm.faecher));
    std::vector<Markengruppe> gruppen;
    for (std::size_t g = 0; g < k.Mark.size(); ++g) {
        // A course's markings hold an element when one of their fields equals it, trimmed.
        const auto klassen = [&](const Menge& m) {
            std::vector<int> ks;
            for (const QString& e : m.Elemente())
                ks.push_back(zForm.marken.hinzufuegen(QStringView(e).trimmed()));
            return maske(std::move(ks));
        };
        // Each group holds whether its required and its excluded markings are empty, followed by
        // their masks.
        gruppen.push_back(
            {k.Mark[g].Leer(), k.NichtMark[g].Leer(), klassen(k.Mark[g]), klassen(k.NichtMark[g])});
    }
    r.gruppen = anhaengen(zForm.markengruppen, gruppen);
    if (!k.Mark.empty()) {
        // The lower secondary bounds come from the first and second elements of the first group's
        // set.
        r.sekIVon = Hilfsmittel::ZahlWert(k.Mark[0].Element(1));
        r.sekIBis = Hilfsmittel::ZahlWert(k.Mark[0].Element(2));
    }
    r.minNote = k.MinNote;
    r.maxNote = k.MaxNote;
}

std::vector<int> Uebersetzer::klassenDerFelder(const Menge& m, const Textklassen& klassen) const {
    std::vector<int> ks;
    fuerJedesFeld(m, [&](QStringView feld) {
        const int k = klassen.klasse(feld);
        // Unknown fields are dropped.
        if (k >= 0)
            ks.push_back(k);
    });
    return ks;
}

int Uebersetzer::maske(std::vector<int> klassen) {
    // Returns the mask's number; abschliessen writes its bits.
    zMasken.push_back(std::move(klassen));
    return static_cast<int>(zMasken.size()) - 1;
}

void Uebersetzer::abschliessen() {
    const int groesste = std::max(zForm.faecher.anzahl(), zForm.marken.anzahl());
    // Subject and marking masks share one width. With 70 subjects and 10 markings that is
    // (70+63)/64 = 2 words; with none it is still 1.
    zForm.worte = std::max(1, (groesste + 63) / 64);
    zForm.masken.assign(zMasken.size() * static_cast<std::size_t>(zForm.worte), 0);
    for (std::size_t i = 0; i < zMasken.size(); ++i) {
        // Mask i fills words i·worte up to i·worte+worte−1; for example, class 70 sets bit 6 of
        // the mask's second word.
        std::uint64_t* w = zForm.masken.data() + i * static_cast<std::size_t>(zForm.worte);
        for (int k : zMasken[i])
            w[k / 64] |= std::uint64_t{1} << (k % 64);
    }
}
