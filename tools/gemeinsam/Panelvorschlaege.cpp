#include "tools/gemeinsam/Panelvorschlaege.h"

#include "rules/Panels.h"
#include "vorschlag/Vorschlagssuche.h"

std::vector<Vorschlag> PanelVorschlaege(const Schueler& schueler, const Panelpruefer& pruefer,
                                        const std::vector<Pruefmeldung>& meldungen) {
    return VorschlaegeSuchen(schueler, meldungen, [&pruefer](Schueler& kopie) {
        std::vector<Pruefmeldung> alle;
        for (const Panel p : AllePanels) {
            std::vector<Pruefmeldung> panel = pruefer.Pruefen(kopie, p);
            alle.insert(alle.end(), panel.begin(), panel.end());
        }
        return alle;
    });
}
