#pragma once

#include <QString>

class BinaryReader;
class BinaryWriter;

// One subject of the catalogue with its weekly hours.
class Fach {
public:
    Fach(const QString& bezeichnung, const QString& kuerzel, int lk, int gk);
    explicit Fach(BinaryReader& in);
    void Speichern(BinaryWriter& out) const;

    QString Bezeichnung;
    QString Kuerzel;
    int GK = 0;
    int LK = 0;
};
