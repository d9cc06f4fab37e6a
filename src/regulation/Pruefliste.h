#pragma once

#include "core/Einmalwert.h"
#include "regulation/Pruefung.h"

#include <QString>
#include <memory>
#include <vector>

class BinaryReader;
class BinaryWriter;
class Laufprogramm;

// A check list of a regulation version, or a run list that the rules build from such lists
// (rules/Laufliste.h). Run lists share the checks of the version's lists.
class Pruefliste {
public:
    Pruefliste(const QString& bezeichnung, int id);
    explicit Pruefliste(BinaryReader& in);

    void PruefungEintragen(std::shared_ptr<Pruefung> p);
    Pruefung* PruefungZeigen(int i) const;
    // The check itself, for a run list that shares it.
    const std::shared_ptr<Pruefung>& PruefungTeilen(std::size_t i) const { return zPruefung.at(i); }
    int PruefungMax() const { return static_cast<int>(zPruefung.size()) - 1; }
    std::unique_ptr<Pruefliste> Clone() const;
    void PruefungVerschieben(int von, int nach);
    void Speichern(BinaryWriter& out) const;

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
