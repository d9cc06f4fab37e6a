#pragma once

#include "core/Einmalwert.h"
#include "core/Menge.h"
#include "rules/Pruefung.h"

#include <QString>
#include <memory>
#include <vector>

class APOGost;
class BinaryReader;
class BinaryWriter;
class Laufprogramm;

// The most checks a run list may hold with the expansions of its calls. A diamond-shaped call
// graph doubles the run list at every level; past this size the configuration is not one a school
// can mean, and building the run list fails with a configuration error.
inline constexpr std::size_t MaxLaufliste = 1'000'000;

// A check list of a regulation version, or a run list built from such lists in which every call
// is followed by the called list's checks and a closing "ende". Run lists share the checks of the
// version's lists.
class Pruefliste {
public:
    Pruefliste(const QString& bezeichnung, int id);
    explicit Pruefliste(BinaryReader& in);
    // Builds a run list from the lists in `start`; throws Konfigurationsfehler on a call of a
    // missing list, a call cycle or more than MaxLaufliste checks. Calls nest to any depth: the
    // expansion keeps its own stack.
    Pruefliste(const QString& bezeichnung, int id, const Menge& start, const APOGost& version);

    void PruefungEintragen(std::shared_ptr<Pruefung> p);
    Pruefung* PruefungZeigen(int i) const;
    int PruefungMax() const { return static_cast<int>(zPruefung.size()) - 1; }
    std::unique_ptr<Pruefliste> Clone() const;
    void PruefungVerschieben(int von, int nach);
    void PruefungLoeschen(int i);
    void Speichern(BinaryWriter& out) const;
    void PruefungAuswerten(int n, const APOGost& version);
    void AufrufUeberspringen(int& i) const;

    // The run list as the rules layer prepares it for a version (Laufprogramm::Fuer); every
    // change of the list drops it.
    const Einmalwert<Laufprogramm>& Vorbereitet() const { return zLaufprogramm; }

    QString Bezeichnung;
    int Id = 0;
    bool Anzeigen = false;

private:
    std::vector<std::shared_ptr<Pruefung>> zPruefung;
    Einmalwert<Laufprogramm> zLaufprogramm;
};

// The list identifier of a call statement such as «PRUEFE?(12) extra», read after the keyword.
int AufgerufeneListe(const QString& restNachSchluesselwort);
