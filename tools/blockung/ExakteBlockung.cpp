#include "tools/blockung/ExakteBlockung.h"

#include <Cbc_C_Interface.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double Unbegrenzt = std::numeric_limits<double>::max();
constexpr int Stufen = 5; // the criteria of Blockungsbewertung

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

// Each criterion as a sum of columns with their factors, so a stage can minimise one and bound
// the ones before.
using Summe = std::vector<std::pair<int, double>>;

class Programm {
public:
    explicit Programm(const Blockungsmodell& m) : zM(m), zCbc(Cbc_newModel(), Cbc_deleteModel) {
        Cbc_setLogLevel(zCbc.get(), 0);
        aufbauen();
    }

    // Minimises criterion `stufe` (0 to 4) with the criteria before it at most `grenzen`.
    bool loesen(int stufe, const std::array<double, Stufen>& grenzen, double sekunden) {
        for (int i = 0; i < stufe; ++i) {
            std::vector<int> spalten;
            std::vector<double> werte;
            for (const auto& [spalte, faktor] : zKriterium[z(i)]) {
                spalten.push_back(spalte);
                werte.push_back(faktor);
            }
            zeile(spalten, werte, 'L', grenzen[z(i)]);
        }
        for (const auto& [spalte, faktor] : zKriterium[z(stufe)])
            Cbc_setObjCoeff(zCbc.get(), spalte, faktor);
        Cbc_setMaximumSeconds(zCbc.get(), sekunden);
        Cbc_setAllowableGap(zCbc.get(), 0.5);
        Cbc_setAllowableFractionGap(zCbc.get(), 0.0);
        Cbc_solve(zCbc.get());
        return Cbc_bestSolution(zCbc.get()) != nullptr;
    }
    bool bewiesen() { return Cbc_isProvenOptimal(zCbc.get()) != 0; }
    double schranke() { return Cbc_getBestPossibleObjValue(zCbc.get()); }
    Blockung blockung();

private:
    int spalte(double unten, double oben, bool ganzzahlig) {
        Cbc_addCol(zCbc.get(), "", unten, oben, 0.0, ganzzahlig ? 1 : 0, 0, nullptr, nullptr);
        return zSpalten++;
    }
    void zeile(const std::vector<int>& spalten, const std::vector<double>& werte, char art, double rechts) {
        Cbc_addRow(zCbc.get(), "", static_cast<int>(spalten.size()), spalten.data(), werte.data(), art,
                   rechts);
    }
    void aufbauen();
    void schienenSpalten();
    void schuelerSpalten();
    void groessenZeilen();
    void wunschZeilen();
    bool symmetrisch(bool leistungskurs) const;

    const Blockungsmodell& zM;
    std::unique_ptr<Cbc_Model, void (*)(Cbc_Model*)> zCbc;
    int zSpalten = 0;
    std::vector<int> zGruppe;
    std::vector<int> zErste;
    std::vector<std::vector<int>> zX;              // course, rail: the column, -1 where it cannot go
    std::vector<std::vector<std::vector<int>>> zY; // student, place, course of the group
    std::array<Summe, Stufen> zKriterium;
};

// Rails of one kind are interchangeable while none is pinned: then the j-th course of that kind
// goes into one of the first j + 1 rails, which drops the copies of every blocking that only
// renumber rails.
bool Programm::symmetrisch(bool leistungskurs) const {
    return std::none_of(zM.gepinnt.begin(), zM.gepinnt.end(), [&](const auto& p) {
        return zM.gruppen[z(zGruppe[z(p.first)])].leistungskurs == leistungskurs;
    });
}

void Programm::schienenSpalten() {
    const std::array<bool, 2> frei{symmetrisch(false), symmetrisch(true)};
    std::array<int, 2> gezaehlt{0, 0};
    zX.assign(zGruppe.size(), std::vector<int>(z(zM.Schienen()), -1));
    std::vector<int> belegt(z(zM.Schienen()));
    for (int r = 0; r < zM.Schienen(); ++r) {
        belegt[z(r)] = spalte(0, 1, true);
        zKriterium[4].emplace_back(belegt[z(r)], 1.0);
    }
    for (std::size_t k = 0; k < zGruppe.size(); ++k) {
        const bool lk = zM.gruppen[z(zGruppe[k])].leistungskurs;
        const int erste = lk ? 0 : zM.schienenLK;
        const int nummer = gezaehlt[lk]++;
        std::vector<int> spalten;
        for (int r = erste; r < erste + (lk ? zM.schienenLK : zM.schienenGK); ++r) {
            if (frei[lk] && r - erste > nummer)
                break;
            zX[k][z(r)] = spalte(0, 1, true);
            spalten.push_back(zX[k][z(r)]);
            zeile({zX[k][z(r)], belegt[z(r)]}, {1.0, -1.0}, 'L', 0.0);
        }
        zeile(spalten, std::vector<double>(spalten.size(), 1.0), 'E', 1.0);
    }
}

// A student's place lies in rail r when its course does; a rail holding two of the student's
// places makes the student a collision.
void Programm::schuelerSpalten() {
    zY.resize(zM.schueler.size());
    for (std::size_t s = 0; s < zM.schueler.size(); ++s) {
        const auto& gruppen = zM.schueler[s];
        const int kollision = spalte(0, 1, true);
        zKriterium[0].emplace_back(kollision, 1.0);
        std::vector<std::vector<int>> inSchiene(z(zM.Schienen()));
        for (const int g : gruppen) {
            std::vector<int> kurse;
            for (int k = zErste[z(g)]; k < zErste[z(g + 1)]; ++k)
                kurse.push_back(spalte(0, 1, true));
            zeile(kurse, std::vector<double>(kurse.size(), 1.0), 'E', 1.0);
            if (const int vorher = BisherigerKurs(zM, s, zY[s].size()); vorher >= 0) {
                const int wechsel = spalte(0, 1, false);
                zKriterium[1].emplace_back(wechsel, 1.0);
                zeile({wechsel, kurse[z(vorher - zErste[z(g)])]}, {1.0, 1.0}, 'G', 1.0);
            }
            for (int r = 0; r < zM.Schienen(); ++r) {
                if (!zM.SchieneFuer(g, r))
                    continue;
                const int dort = spalte(0, 1, false);
                inSchiene[z(r)].push_back(dort);
                for (int k = zErste[z(g)]; k < zErste[z(g + 1)]; ++k)
                    if (zX[z(k)][z(r)] >= 0)
                        zeile({dort, kurse[z(k - zErste[z(g)])], zX[z(k)][z(r)]}, {1.0, -1.0, -1.0}, 'G',
                              -1.0);
            }
            zY[s].push_back(std::move(kurse));
        }
        for (std::vector<int>& spalten : inSchiene) {
            if (spalten.size() < 2)
                continue;
            std::vector<double> werte(spalten.size(), 1.0);
            spalten.push_back(kollision);
            werte.push_back(-static_cast<double>(gruppen.size()));
            zeile(spalten, werte, 'L', 1.0);
        }
    }
}

void Programm::groessenZeilen() {
    std::vector<std::vector<int>> mitglieder(zGruppe.size());
    for (std::size_t s = 0; s < zM.schueler.size(); ++s)
        for (std::size_t i = 0; i < zM.schueler[s].size(); ++i)
            for (std::size_t j = 0; j < zY[s][i].size(); ++j)
                mitglieder[z(zErste[z(zM.schueler[s][i])]) + j].push_back(zY[s][i][j]);
    for (std::size_t g = 0; g < zM.gruppen.size(); ++g) {
        const bool mehrere = zM.gruppen[g].kurse > 1;
        const int gross = mehrere ? spalte(0, Unbegrenzt, false) : -1;
        const int klein = mehrere ? spalte(0, Unbegrenzt, false) : -1;
        if (mehrere) {
            zKriterium[3].emplace_back(gross, 1.0);
            zKriterium[3].emplace_back(klein, -1.0);
        }
        for (int k = zErste[g]; k < zErste[g + 1]; ++k) {
            const std::vector<int>& y = mitglieder[z(k)];
            const std::vector<double> eins(y.size(), 1.0);
            if (zM.hoechstgroesse > 0) {
                const int ueber = spalte(0, Unbegrenzt, false);
                zKriterium[2].emplace_back(ueber, 1.0);
                auto spalten = y;
                auto werte = eins;
                spalten.push_back(ueber);
                werte.push_back(-1.0);
                zeile(spalten, werte, 'L', zM.hoechstgroesse);
            }
            if (mehrere) {
                for (const auto& [grenze, art] : {std::pair{gross, 'G'}, std::pair{klein, 'L'}}) {
                    auto spalten = y;
                    auto werte = std::vector<double>(y.size(), -1.0);
                    spalten.push_back(grenze);
                    werte.push_back(1.0);
                    zeile(spalten, werte, art, 0.0);
                }
            }
        }
    }
}

void Programm::wunschZeilen() {
    for (const auto& [k, r] : zM.gepinnt)
        for (int andere = 0; andere < zM.Schienen(); ++andere)
            if (zX[z(k)][z(andere)] >= 0 && andere != r)
                Cbc_setColUpper(zCbc.get(), zX[z(k)][z(andere)], 0.0);
    for (const Kurspaar& p : zM.getrennt)
        for (int r = 0; r < zM.Schienen(); ++r)
            if (zX[z(p.a)][z(r)] >= 0 && zX[z(p.b)][z(r)] >= 0)
                zeile({zX[z(p.a)][z(r)], zX[z(p.b)][z(r)]}, {1.0, 1.0}, 'L', 1.0);
    for (const Kurspaar& p : zM.zusammen)
        for (int r = 0; r < zM.Schienen(); ++r) {
            const int a = zX[z(p.a)][z(r)];
            const int b = zX[z(p.b)][z(r)];
            if (a >= 0 && b >= 0)
                zeile({a, b}, {1.0, -1.0}, 'E', 0.0);
            else if (a >= 0 || b >= 0)
                Cbc_setColUpper(zCbc.get(), std::max(a, b), 0.0);
        }
    for (const auto& [s, k] : zM.fest) {
        const auto& gruppen = zM.schueler[z(s)];
        const auto i = std::find(gruppen.begin(), gruppen.end(), zGruppe[z(k)]) - gruppen.begin();
        Cbc_setColLower(zCbc.get(), zY[z(s)][static_cast<std::size_t>(i)][z(k - zErste[z(zGruppe[z(k)])])],
                        1.0);
    }
}

void Programm::aufbauen() {
    zGruppe = zM.GruppeJeKurs();
    zErste = zM.ErsteKurse();
    schienenSpalten();
    schuelerSpalten();
    groessenZeilen();
    wunschZeilen();
}

Blockung Programm::blockung() {
    const double* x = Cbc_bestSolution(zCbc.get());
    const auto an = [&](int spalte) { return spalte >= 0 && x[spalte] > 0.5; };
    Blockung b;
    for (const auto& schienen : zX)
        b.schiene.push_back(
            static_cast<int>(std::find_if(schienen.begin(), schienen.end(), an) - schienen.begin()));
    for (std::size_t s = 0; s < zY.size(); ++s) {
        b.kurs.emplace_back();
        for (std::size_t i = 0; i < zY[s].size(); ++i) {
            const auto& y = zY[s][i];
            const auto j = std::find_if(y.begin(), y.end(), an) - y.begin();
            b.kurs.back().push_back(zErste[z(zM.schueler[s][i])] + static_cast<int>(j));
        }
    }
    return b;
}

double wert(const Blockungsbewertung& w, int stufe) {
    const std::array<int, Stufen> werte{w.kollisionen, w.wechsel, w.ueberbelegung, w.ungleichheit,
                                        w.schienen};
    return werte[z(stufe)];
}

} // namespace

ExakteBlockung ExaktBlocken(const Blockungsmodell& m, double sekundenJeStufe, int stufen) {
    ExakteBlockung ergebnis;
    std::array<double, Stufen> grenzen{};
    bool bewiesen = true;
    for (int stufe = 0; stufe < std::clamp(stufen, 1, Stufen); ++stufe) {
        Programm p(m);
        const bool gefunden = p.loesen(stufe, grenzen, sekundenJeStufe);
        ergebnis.schranke = p.schranke();
        if (!gefunden)
            break;
        bewiesen = bewiesen && p.bewiesen();
        ergebnis.blockung = p.blockung();
        ergebnis.bewertung = Bewerten(m, *ergebnis.blockung);
        ergebnis.bewiesen = bewiesen;
        grenzen[z(stufe)] = wert(ergebnis.bewertung, stufe);
    }
    return ergebnis;
}
