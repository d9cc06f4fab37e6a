#pragma once

#include <QString>
#include <memory>

class BinaryReader;
class BinaryWriter;

// A named number formula of a regulation version.
class Berechnung {
public:
    Berechnung(int id, const QString& bezeichnung, const QString& formel);
    explicit Berechnung(BinaryReader& in);
    std::unique_ptr<Berechnung> Clone() const { return std::make_unique<Berechnung>(*this); }
    void Speichern(BinaryWriter& out) const;

    int ID = 0;
    QString Bezeichnung;
    QString Formel;
};
