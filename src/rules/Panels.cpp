/*
 * Runs the four check panels of one regulation version over a student. The constructor builds each
 * panel's run list once from its starting list, and each check refreshes the student through
 * Aktualisieren on that list. Bewerten counts the hours first and copies the student's error set
 * right after each panel, because the next panel's run puts its own numbers there.
 */
#include "rules/Panels.h"

#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "student/Schueler.h"

#include <iterator>

std::vector<Pruefmeldung> Bewertung::AlleMeldungen() const {
    std::vector<Pruefmeldung> alle;
    for (const auto& panel : meldungen)
        alle.insert(alle.end(), panel.begin(), panel.end());
    return alle;
}

Panelpruefer::Panelpruefer(const APOGost& version) : zVersion(&version) {
    for (const Panel p : AllePanels)
        zLauflisten[Index(p)] = Hauptliste(version, PanelListen[Index(p)]);
}

Panelpruefer::~Panelpruefer() = default;
Panelpruefer::Panelpruefer(Panelpruefer&&) noexcept = default;
Panelpruefer& Panelpruefer::operator=(Panelpruefer&&) noexcept = default;

QString Panelpruefer::Name(Panel p) const {
    return zVersion->PrueflistenZeigenByID(PanelListen[Index(p)])->Bezeichnung;
}

std::vector<Pruefmeldung> Panelpruefer::Pruefen(Schueler& schueler, Panel p) const {
    return Aktualisieren(schueler, Laufliste(p));
}

std::vector<Pruefmeldung> Panelpruefer::AlleMeldungen(Schueler& schueler) const {
    std::vector<Pruefmeldung> alle;
    for (const Panel p : AllePanels) {
        std::vector<Pruefmeldung> panel = Pruefen(schueler, p);
        // The panel's messages are moved, not copied, onto the end, keeping panel order.
        alle.insert(alle.end(), std::make_move_iterator(panel.begin()), std::make_move_iterator(panel.end()));
    }
    return alle;
}

Bewertung Panelpruefer::Bewerten(Schueler& schueler) const {
    Bewertung b;
    // Hours are counted once, before any panel runs; AlleMeldungen skips this step.
    schueler.ErmittleStundenStatistik();
    b.stunden = schueler.Stunden;
    for (const Panel p : AllePanels) {
        b.meldungen[Index(p)] = Pruefen(schueler, p);
        // Taken straight after its panel, since the next panel's run overwrites the student's
        // error set.
        b.fehlermengen[Index(p)] = schueler.Basis.Fehlermenge;
    }
    return b;
}
