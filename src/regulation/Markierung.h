#pragma once

#include "core/Menge.h"

#include <QString>
#include <memory>

class APODatei;
class BinaryReader;
class BinaryWriter;

// One marking of a regulation version: where it may be set and how it relates to other markings.
class Markierung {
public:
    Markierung() = default;
    explicit Markierung(BinaryReader& in);
    std::unique_ptr<Markierung> Clone() const { return std::make_unique<Markierung>(*this); }
    void Speichern(BinaryWriter& out) const;

    bool Blockiert(const Menge& m) const { return !MengenOperationen::Disjunkt(m, Blockade); }
    // Markings 1 and 2 are advanced-course markings: only subjects the catalogue offers as
    // advanced courses may carry them.
    bool FachMoeglich(const QString& fach, const APODatei& katalog) const;
    bool HalbjahrMoeglich(int h) const { return Halbjahre.Enthalten(h); }

    int ID = 0;
    QString Bezeichnung;
    bool Sichtbar = false;
    bool manuell = false;
    bool FachMarkierung = false;
    Menge Faecher;
    Menge Halbjahre;
    Menge Blockade;
    Menge Folge;
    Menge Ueber;
    Menge loesch;
};
