/*
 * Splits a Menge's text into separate strings once and then performs the set operations on that
 * vector. Every lookup goes through finde, a linear search that trims the probe and ignores letter
 * case. Intersection, union, difference and subset therefore compare each element against the
 * other selection's elements. alsMenge turns the result back into a Menge.
 */
#include "rules/Faecherauswahl.h"

#include <algorithm>

Faecherauswahl::Faecherauswahl(const Menge& m) {
    const QString& text = m.Ausgeben();
    // «,A,B,»: the elements stand between the first and the last comma.
    qsizetype start = text.indexOf(u',');
    // A text with no comma holds no elements, so the selection stays empty.
    if (start < 0)
        return;
    // Each element is the text between one comma and the next; for «,A,B,» this gives A, then B,
    // and the last comma ends the loop.
    for (qsizetype ende = text.indexOf(u',', start + 1); ende >= 0; ende = text.indexOf(u',', start + 1)) {
        zElemente.push_back(text.mid(start + 1, ende - start - 1));
        start = ende;
    }
}

std::vector<QString>::const_iterator Faecherauswahl::finde(QStringView s) const {
    const QStringView gesucht = s.trimmed();
    // Letter case is folded character by character, so equal texts have equal lengths.
    return std::find_if(zElemente.begin(), zElemente.end(), [gesucht](const QString& e) {
        // Comparing lengths first rejects most candidates without a character comparison.
        return e.size() == gesucht.size() && QStringView(e).compare(gesucht, Qt::CaseInsensitive) == 0;
    });
}

bool Faecherauswahl::enthaelt(QStringView s) const {
    return finde(s) != zElemente.end();
}

void Faecherauswahl::einfuegen(const QString& s) {
    // Duplicates are skipped, so the position of the first insertion is kept; the stored text is
    // trimmed.
    if (!enthaelt(s))
        zElemente.push_back(s.trimmed());
}

void Faecherauswahl::schnitt(const Faecherauswahl& andere) {
    // Removes in place and keeps the order of the remaining elements.
    std::erase_if(zElemente, [&andere](const QString& e) { return !andere.enthaelt(e); });
}

void Faecherauswahl::vereinigen(const Faecherauswahl& andere) {
    for (const QString& e : andere.zElemente)
        einfuegen(e);
}

void Faecherauswahl::abziehen(const Faecherauswahl& andere) {
    // Each element of andere removes at most the first match found here.
    for (const QString& e : andere.zElemente) {
        const auto it = finde(e);
        if (it != zElemente.end())
            zElemente.erase(it);
    }
}

// An empty selection counts as a subset of any other.
bool Faecherauswahl::teilmengeVon(const Faecherauswahl& andere) const {
    return std::all_of(zElemente.begin(), zElemente.end(),
                       [&andere](const QString& e) { return andere.enthaelt(e); });
}

// The elements are inserted in order, so the set follows the selection's order.
Menge Faecherauswahl::alsMenge() const {
    Menge m;
    for (const QString& e : zElemente)
        m.Einfuegen(e);
    return m;
}
