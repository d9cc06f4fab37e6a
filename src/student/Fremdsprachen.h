/*
 * Declares the lower-secondary language record SprachKurs and the list Fremdsprachen, which owns
 * these records and reads, writes, copies and compares them, addressing them from 1.
 */
#pragma once

#include "core/Menge.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class BinaryReader;
class BinaryWriter;

// One foreign language of lower secondary school with its class range.
class SprachKurs {
public:
    SprachKurs(const QString& fach, int halbjahrMax);
    SprachKurs(BinaryReader& in, int halbjahrMax);
    // A full copy through the copy constructor; the class holds only values.
    std::unique_ptr<SprachKurs> Clone() const { return std::make_unique<SprachKurs>(*this); }
    void Speichern(BinaryWriter& out) const;
    // Memberwise over every field below, grades and text fields included.
    bool operator==(const SprachKurs&) const = default;

    void SetzeSIVon(int v);
    void SetzeSIBis(int b);
    bool VonGeaendert(int v);
    bool BisGeaendert(int b);

    QString VonSIKlasse() const;
    QString BisSIKlasse() const;
    QString VonSIKlasseDruck() const;
    QString BisSIKlasseDruck() const;
    QString BisKlasse() const;

    QString Fach;
    // 0 stands for no class set; the class texts then show their fallback.
    int SIVon = 0;
    int SIBis = 0;
    int Von = 0;
    int Bis = 0;
    // One entry per half-year 0 to H, as both constructors fill it.
    QStringList Noten;
    bool manuell = false;
    QString GeR;
    Menge GERHalbjahre;
    QString Sonstiges;
};

// The foreign-language history of lower secondary school. Languages count from 1.
class Fremdsprachen {
public:
    Fremdsprachen() = default;
    Fremdsprachen(BinaryReader& in, int halbjahrMax);
    void Speichern(BinaryWriter& out) const;
    std::unique_ptr<Fremdsprachen> Clone() const;
    // The same languages in the same order, field by field.
    bool operator==(const Fremdsprachen& andere) const;

    int Anzahl() const { return static_cast<int>(zSprachen.size()); }
    SprachKurs* ZeigeSprache(int i) const;
    SprachKurs* FindeSprache(const QString& fach) const;
    // Takes ownership; the language goes to the end and afterwards sits at position Anzahl().
    void Anfuegen(std::unique_ptr<SprachKurs> s) { zSprachen.push_back(std::move(s)); }
    void Loeschen(int i);
    bool ErlaubteFremdsprachenGeaendert(const Menge& erlaubt);
    Menge FachMenge() const;

private:
    // Owned records; position i of the interface is index i - 1 here.
    std::vector<std::unique_ptr<SprachKurs>> zSprachen;
};
