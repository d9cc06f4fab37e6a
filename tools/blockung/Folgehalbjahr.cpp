#include "tools/blockung/Folgehalbjahr.h"

#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

// The course of the student in the group of this name in the half-year before, or -1.
int vorherigerKurs(const Blockungsaufgabe& vorher, const Blockung& b, int schueler, const QString& gruppe) {
    const int g = vorher.Gruppe(gruppe);
    if (schueler < 0 || g < 0)
        return -1;
    const std::vector<int>& gruppen = vorher.modell.schueler[z(schueler)];
    const auto it = std::find(gruppen.begin(), gruppen.end(), g);
    return it == gruppen.end() ? -1 : b.kurs[z(schueler)][z(static_cast<int>(it - gruppen.begin()))];
}

// The highest number among the group's course names before: further courses count on from it, so
// that no name means two courses in the course of the year.
int hoechsteNummer(const Blockungsaufgabe& vorher, const QString& gruppe) {
    const int g = vorher.Gruppe(gruppe);
    if (g < 0)
        return 0;
    const std::vector<int> erste = vorher.modell.ErsteKurse();
    int n = 0;
    for (int k = erste[z(g)]; k < erste[z(g + 1)]; ++k)
        n = std::max(n, vorher.kursname[z(k)].mid(gruppe.size()).toInt());
    return n;
}

} // namespace

Blockungsaufgabe FolgeaufgabeBilden(const std::vector<Uebersichtszeile>& zeilen, const APODatei& katalog,
                                    const Blockungsaufgabe& vorher, const Blockung& b) {
    Blockungsvorgaben v = vorher.vorgaben;
    ++v.halbjahr;
    Blockungsaufgabe a = AufgabeBilden(zeilen, katalog, v);
    std::map<std::size_t, int> schuelerVorher; // by the row of the year group
    for (std::size_t s = 0; s < vorher.schueler.size(); ++s)
        schuelerVorher[vorher.schueler[s].zeile] = static_cast<int>(s);

    // Each student's course before in each of their groups, and which courses keep a student.
    std::vector<std::vector<int>> alt(a.schueler.size());
    std::vector<bool> bleibt(vorher.kursname.size(), false);
    for (std::size_t s = 0; s < a.schueler.size(); ++s) {
        const auto it = schuelerVorher.find(a.schueler[s].zeile);
        const int sv = it == schuelerVorher.end() ? -1 : it->second;
        for (const int g : a.modell.schueler[s]) {
            const int k = vorherigerKurs(vorher, b, sv, a.gruppenname[z(g)]);
            alt[s].push_back(k);
            if (k >= 0)
                bleibt[z(k)] = true;
        }
    }

    // The courses of every group: those kept first, in their order, then as many new ones as the
    // group's size asks for beyond them.
    const std::vector<int> ersteVorher = vorher.modell.ErsteKurse();
    std::vector<int> neueNummer(vorher.kursname.size(), -1);
    a.kursname.clear();
    for (std::size_t g = 0; g < a.modell.gruppen.size(); ++g) {
        const QString& name = a.gruppenname[g];
        int kurse = 0;
        if (const int gv = vorher.Gruppe(name); gv >= 0)
            for (int k = ersteVorher[z(gv)]; k < ersteVorher[z(gv + 1)]; ++k)
                if (bleibt[z(k)]) {
                    neueNummer[z(k)] = static_cast<int>(a.kursname.size());
                    a.modell.gepinnt.emplace_back(neueNummer[z(k)], b.schiene[z(k)]);
                    a.kursname.push_back(vorher.kursname[z(k)]);
                    ++kurse;
                }
        int nummer = hoechsteNummer(vorher, name);
        for (; kurse < a.modell.gruppen[g].kurse; ++kurse)
            a.kursname.push_back(name + QString::number(++nummer));
        a.modell.gruppen[g].kurse = kurse;
    }
    a.modell.bisher.resize(a.schueler.size());
    for (std::size_t s = 0; s < a.schueler.size(); ++s)
        for (const int k : alt[s])
            a.modell.bisher[s].push_back(k >= 0 ? neueNummer[z(k)] : -1);
    return a;
}
