/*
 * Declares one Abitur subject with its marks and exam state, and the fixed set of four. Both use
 * defaulted equality over all fields, which Aenderung::Zwischen relies on to detect changes to
 * Abitur subjects.
 */
#pragma once

#include <QString>
#include <array>

class BinaryReader;
class BinaryWriter;
class FachDaten;

// One of the four Abitur subjects with its exam state.
class AbiturFach {
public:
    explicit AbiturFach(int nummer = 0);
    void Loeschen();
    bool WirdGeprueft() const { return angesetzt || freiwillig; }
    void SetzeFreiwilligePruefung(bool b);
    bool Vorhanden() const { return !Kuerzel.isEmpty(); }
    bool Abgeschlossen() const;
    bool NoteEingetragen() const;
    bool operator==(const AbiturFach&) const = default;

    int Nummer = 0;
    QString Kuerzel;
    bool angesetzt = false;
    bool freiwillig = false;
    QString NoteSchriftlich;
    QString NoteMuendlich;
    QString NoteDurchschnitt;
    QString Note132;
    bool mitLernLeistung = false;
};

// The four Abitur subjects, rebuilt from the career's subject markings 1 to 4. Kept in memory only.
class Abiturdaten {
public:
    Abiturdaten();
    explicit Abiturdaten(BinaryReader& in);
    void Speichern(BinaryWriter& out) const;
    // A plain copy suffices, because every member is a value.
    Abiturdaten Clone() const { return *this; }

    // Numbers run from 1 to 4; at() throws std::out_of_range for any other number.
    AbiturFach& LiefereAbiturfach(int i) { return zAbiturFaecher.at(i - 1); }
    const AbiturFach& LiefereAbiturfach(int i) const { return zAbiturFaecher.at(i - 1); }
    void FachEintragen(int i, const FachDaten* fd);
    void LoescheAbiturfach(int i) { LiefereAbiturfach(i).Loeschen(); }
    bool Abgeschlossen() const;
    // Comparison includes Status and every mark, so a change in any of them counts as a change of
    // courses.
    bool operator==(const Abiturdaten&) const = default;

    bool mitLernleistung = false;
    QString NoteLernleistung;
    QString Status;

private:
    std::array<AbiturFach, 4> zAbiturFaecher;
};
