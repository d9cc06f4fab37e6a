#include "rules/Pruefabstand.h"

#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Anweisung.h"
#include "rules/Fehlertexte.h"
#include "rules/Programmauswertung.h"
#include "rules/Regelprogramm.h"
#include "student/Schueler.h"

#include <optional>

Pruefabstand::Pruefabstand(const APOGost& version)
    : zVersion(version), zProgramm(Regelprogramm::Von(version)) {}

Pruefabstand::~Pruefabstand() = default;

int Pruefabstand::knoten(const Schueler& schueler, int nummer) {
    const auto gefunden = zKnoten.constFind(nummer);
    if (gefunden != zKnoten.cend())
        return *gefunden;
    int k = Unbekannt;
    const Pruefliste* liste = zVersion.PrueflistenZeigenByID(nummer / 100);
    const Pruefung* p = liste && nummer % 100 > 0 ? liste->PruefungZeigen(nummer % 100 - 1) : nullptr;
    if (p) {
        const Anweisung a = AnweisungLesen(p->Pruefbedingung);
        const int stunden = Stundenkennung(schueler, nummer);
        if (a.befehl == Pruefungen::BefIntern)
            k = stunden ? -stunden : Unbekannt;
        else if (a.befehl == Pruefungen::BefPruefung && !a.bedingung.isEmpty())
            k = zProgramm->Bedingung(a.bedingung);
    }
    zKnoten.insert(nummer, k);
    return k;
}

std::vector<int> Pruefabstand::Abstaende(const Schueler& schueler, const std::vector<int>& nummern) {
    std::vector<int> knotenliste;
    knotenliste.reserve(nummern.size());
    for (int n : nummern)
        knotenliste.push_back(knoten(schueler, n));
    std::vector<int> abstaende(nummern.size(), -1);
    std::optional<Stundenstatistik> stunden;
    MitAuswertung(*zProgramm, schueler, [&](auto& auswertung) {
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            const int k = knotenliste[i];
            if (k >= 0) {
                abstaende[i] = auswertung.abstand(k);
            } else if (k != Unbekannt) {
                if (!stunden)
                    stunden = schueler.StundenBerechnen();
                abstaende[i] = FehlendeStunden(*stunden, -k);
            }
        }
    });
    return abstaende;
}
