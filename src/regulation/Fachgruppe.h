#pragma once

#include "core/Menge.h"

#include <QString>

class BinaryReader;
class BinaryWriter;

// A named set of subjects of a regulation version.
class Fachgruppe {
public:
    explicit Fachgruppe(int id);
    explicit Fachgruppe(BinaryReader& in);
    Fachgruppe Clone() const { return *this; }
    void Speichern(BinaryWriter& out) const;

    Menge Faecher;
    int ID = 0;
    QString Bezeichnung;
};
