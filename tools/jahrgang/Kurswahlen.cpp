#include "tools/jahrgang/Kurswahlen.h"

#include "regulation/APODatei.h"
#include "tools/jahrgang/Fachordnung.h"

#include <algorithm>
#include <map>

namespace {

std::vector<Kombination> haeufigsteZuerst(const std::map<QStringList, int>& zaehler) {
    std::vector<Kombination> k;
    k.reserve(zaehler.size());
    for (const auto& [faecher, anzahl] : zaehler)
        k.push_back({faecher, anzahl});
    std::stable_sort(k.begin(), k.end(),
                     [](const Kombination& a, const Kombination& b) { return a.schueler > b.schueler; });
    return k;
}

QStringList leistungskurspaar(const Uebersichtszeile& z, const Fachordnung& ordnung) {
    QStringList paar{z.abiturfaecher[0], z.abiturfaecher[1]};
    if (ordnung.vor(paar[1], paar[0]))
        paar.swapItemsAt(0, 1);
    return paar;
}

bool ohneAbiturfach(const Uebersichtszeile& z) {
    return std::all_of(z.abiturfaecher.begin(), z.abiturfaecher.end(),
                       [](const QString& f) { return f.isEmpty(); });
}

} // namespace

bool Kombination::vollstaendig() const {
    return std::none_of(faecher.begin(), faecher.end(), [](const QString& f) { return f.isEmpty(); });
}

Kurswahlen KurswahlenZaehlen(const std::vector<Uebersichtszeile>& zeilen, const APODatei& katalog) {
    const Fachordnung ordnung(katalog);
    // Ordered maps keep combinations with equal counts in a fixed order.
    std::map<QStringList, int> abitur;
    std::map<QStringList, int> paare;
    Kurswahlen w;
    for (const Uebersichtszeile& z : zeilen) {
        if (!Gezaehlt(z))
            continue;
        ++w.gezaehlt;
        if (ohneAbiturfach(z))
            continue;
        ++abitur[QStringList(z.abiturfaecher.begin(), z.abiturfaecher.end())];
        ++paare[leistungskurspaar(z, ordnung)];
    }
    w.abiturfaecher = haeufigsteZuerst(abitur);
    w.leistungskurspaare = haeufigsteZuerst(paare);
    return w;
}
