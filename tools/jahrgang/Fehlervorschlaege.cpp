#include "tools/jahrgang/Fehlervorschlaege.h"

#include "config/Konfiguration.h"
#include "rules/Auswertung.h"
#include "rules/Panels.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/gemeinsam/Panelvorschlaege.h"

#include "tools/jahrgang/Verteilen.h"

#include <map>
#include <memory>
#include <numeric>

namespace {

bool mitFehlern(const Uebersichtszeile& z) {
    return Gezaehlt(z) && std::accumulate(z.fehler.begin(), z.fehler.end(), 0) > 0;
}

class Berater {
public:
    explicit Berater(const Konfiguration& k) : zKatalog(*k.APODaten) {}

    // The suggestion for each of the row's messages, as the student's file holds them now.
    std::vector<QString> vorschlaege(const Uebersichtszeile& z) {
        std::vector<QString> texte(z.meldungen.size());
        try {
            auto s = WahlDateiLesen(DateiLesen(z.datei), zKatalog).derSchueler;
            Panelpruefer& p = pruefer(VersionVon(*s));
            for (const Vorschlag& v : PanelVorschlaege(*s, p, p.AlleMeldungen(*s)))
                for (std::size_t i = 0; i < z.meldungen.size(); ++i)
                    if (!z.meldungen[i].warnung && v.meldung.text.mid(2) == z.meldungen[i].text)
                        texte[i] = v.Text();
        } catch (const Abbruch&) {
            // The file changed or went since it was counted: no suggestion rather than a wrong one.
        } catch (const std::exception&) {
        }
        return texte;
    }

private:
    Panelpruefer& pruefer(const APOGost& apo) {
        auto& p = zPruefer[&apo];
        if (!p)
            p = std::make_unique<Panelpruefer>(apo);
        return *p;
    }

    const APODatei& zKatalog;
    std::map<const APOGost*, std::unique_ptr<Panelpruefer>> zPruefer;
};

} // namespace

Fehlervorschlaege FehlervorschlaegeSuchen(const Konfiguration& k, const std::vector<Uebersichtszeile>& zeilen,
                                          const std::function<void(int, int)>& fortschritt) {
    std::vector<const Uebersichtszeile*> faelle;
    for (const Uebersichtszeile& z : zeilen)
        if (mitFehlern(z))
            faelle.push_back(&z);
    std::vector<std::vector<QString>> texte(faelle.size());
    Verteilen(
        static_cast<int>(faelle.size()), [&k] { return Berater(k); },
        [&](Berater& b, int i) { texte[i] = b.vorschlaege(*faelle[i]); }, fortschritt);
    Fehlervorschlaege ergebnis;
    for (std::size_t i = 0; i < faelle.size(); ++i)
        ergebnis.emplace(faelle[i], std::move(texte[i]));
    return ergebnis;
}
