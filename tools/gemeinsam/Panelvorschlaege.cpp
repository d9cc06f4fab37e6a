#include "tools/gemeinsam/Panelvorschlaege.h"

#include "rules/Panels.h"
#include "vorschlag/Vorschlagssuche.h"

std::vector<Vorschlag> PanelVorschlaege(const Schueler& schueler, const Panelpruefer& pruefer,
                                        const std::vector<Pruefmeldung>& meldungen) {
    return VorschlaegeSuchen(schueler, meldungen,
                             [&pruefer](Schueler& kopie) { return pruefer.AlleMeldungen(kopie); });
}
