#include "tools/Aufrufe.h"

#include "regulation/APOGost.h"

#include <QStringList>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

class Kreissuche {
public:
    Kreissuche(const std::vector<Aufruf>& aufrufe, Fehlerliste& fehler) : zFehler(fehler) {
        for (const Aufruf& a : aufrufe)
            zKanten[a.liste].push_back(&a);
    }

    void alle() {
        for (const auto& [liste, kanten] : zKanten)
            besuchen(liste);
    }

private:
    enum class Zustand { Offen, Aktiv, Fertig };

    void besuchen(int liste) {
        if (zZustand[liste] != Zustand::Offen)
            return;
        zZustand[liste] = Zustand::Aktiv;
        zPfad.push_back(liste);
        const auto kanten = zKanten.find(liste);
        if (kanten != zKanten.end()) {
            for (const Aufruf* a : kanten->second) {
                if (zZustand[a->ziel] == Zustand::Aktiv)
                    melden(*a);
                else
                    besuchen(a->ziel);
            }
        }
        zPfad.pop_back();
        zZustand[liste] = Zustand::Fertig;
    }

    void melden(const Aufruf& a) {
        QStringList kreis;
        const auto beginn = std::find(zPfad.begin(), zPfad.end(), a.ziel);
        for (auto it = beginn; it != zPfad.end(); ++it)
            kreis << QString::number(*it);
        kreis << QString::number(a.ziel);
        zFehler.melden(a.ort,
                       u"Die Aufrufe der Prüflisten drehen sich im Kreis: %1."_s.arg(kreis.join(u" → "_s)));
    }

    Fehlerliste& zFehler;
    std::map<int, std::vector<const Aufruf*>> zKanten;
    std::map<int, Zustand> zZustand;
    std::vector<int> zPfad;
};

} // namespace

void AufrufePruefen(const std::vector<Aufruf>& aufrufe, const APOGost& version, Fehlerliste& fehler) {
    std::vector<Aufruf> vorhandene;
    for (const Aufruf& a : aufrufe) {
        if (version.PrueflistenZeigenByID(a.ziel))
            vorhandene.push_back(a);
        else
            fehler.melden(
                a.ort, u"Aufruf der Prüfliste %1, die es in der APO-Version %2 nicht gibt."_s.arg(a.ziel).arg(
                           version.APOVersion));
    }
    Kreissuche(vorhandene, fehler).alle();
}
