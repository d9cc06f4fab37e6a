#pragma once

#include "core/Menge.h"

#include <QString>
#include <QStringView>
#include <vector>

// The evaluator's working form of a set of subjects. It behaves as a Menge does (insertion order,
// trimmed elements, membership that ignores letter case) but holds its elements apart, so that a
// condition does not re-read and re-allocate a set's text at every step.
class Faecherauswahl {
public:
    Faecherauswahl() = default;
    explicit Faecherauswahl(const Menge& m);

    bool enthaelt(QStringView s) const;
    void einfuegen(const QString& s);
    // Keeps the elements of this selection that `andere` holds, in this selection's order.
    void schnitt(const Faecherauswahl& andere);
    void vereinigen(const Faecherauswahl& andere);
    void abziehen(const Faecherauswahl& andere);
    bool teilmengeVon(const Faecherauswahl& andere) const;
    int anzahl() const { return static_cast<int>(zElemente.size()); }
    bool leer() const { return zElemente.empty(); }
    Menge alsMenge() const;

private:
    std::vector<QString>::const_iterator finde(QStringView s) const;

    std::vector<QString> zElemente;
};
