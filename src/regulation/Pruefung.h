#pragma once

#include <QString>
#include <memory>

class BinaryReader;
class BinaryWriter;

// One check: a statement of the rule language and the message shown when it fails.
class Pruefung {
public:
    explicit Pruefung(int id, const QString& bedingung = {}, const QString& meldung = {});
    explicit Pruefung(BinaryReader& in);
    std::shared_ptr<Pruefung> Clone() const { return std::make_shared<Pruefung>(*this); }
    void Speichern(BinaryWriter& out) const;

    QString Pruefbedingung;
    int ID = 0;
    QString Fehlermeldung;
};
