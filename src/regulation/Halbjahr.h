#pragma once

#include "core/Menge.h"

#include <QString>

class BinaryReader;
class BinaryWriter;

// One half-year of the catalogue with the subjects it allows.
class Halbjahr {
public:
    explicit Halbjahr(const QString& erlaubt);
    explicit Halbjahr(BinaryReader& in);
    void Speichern(BinaryWriter& out) const;

    Menge erlaubteFaecher;
    QString Kuerzel;
    QString Bezeichnung;
    int ID = 0;
    int NotensystemID = 0;
};
