#pragma once

#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/LaufbahnDaten.h"
#include "student/Stundenstatistik.h"

#include <QString>
#include <memory>
#include <vector>

class APODatei;
class APOGost;
class BinaryReader;
class BinaryWriter;

// The student whose choice is edited: base data, course career and Abitur subjects. The
// evaluation of the regulation's checks against the student lives in the rules layer.
class Schueler {
public:
    // Reads a student record; inside a student list the record carries no career.
    Schueler(BinaryReader& in, bool inListe, const APODatei& katalog);
    // A new student with a fresh identifier and the given regulation version.
    Schueler(const APODatei& katalog, int apoVersion);
    ~Schueler();
    Schueler& operator=(const Schueler&) = delete;
    // A student of its own with the same state, to try an edit on without touching this one.
    std::unique_ptr<Schueler> Kopie() const;

    void LiteDatenSpeichern(BinaryWriter& out);
    // The record as a student list holds it: everything but the career.
    void SpeichernOhneLaufbahn(BinaryWriter& out) const;
    void Geaendert();
    void AktualisiereAbiturDaten();
    SprachKurs* LiefereSprache(int i) const { return Basis.Sprachen->ZeigeSprache(i); }
    void LoescheSprache(int i);
    bool FremdSprachenGeaendert() const { return Basis.FremdSprachenGeaendert(); }
    void FremdsprachenReset() { Basis.FremdsprachenReset(); }
    // The regulation version in force; none when the catalogue lacks the student's version.
    const APOGost* AktuelleAPO() const { return zAktuelleAPO; }
    const APODatei& Katalog() const { return *zKatalog; }

    // The weekly hours of the career as it stands, without keeping them.
    Stundenstatistik StundenBerechnen() const;
    int ErmittleStundenzahl(int halbjahr) const { return StundenBerechnen().Stundenzahl.at(halbjahr); }
    void ErmittleStundenStatistik() { Stunden = StundenBerechnen(); }

    bool Neu = false;
    QString GUID;
    Basisdaten Basis;
    LaufbahnDaten Laufbahn;
    Abiturdaten Abitur;
    Stundenstatistik Stunden;
    bool istGeaendert = false;
    bool BasisGeaendert = false;

private:
    Schueler(const Schueler&) = default;
    void Vervollstaendigen();

    const APODatei* zKatalog;
    const APOGost* zAktuelleAPO = nullptr;
};

// The students of a list-mode configuration, in file order.
class Schuelerliste {
public:
    Schuelerliste() = default;
    Schuelerliste(BinaryReader& in, const APODatei& katalog);
    int Max() const { return static_cast<int>(zSchueler.size()) - 1; }
    Schueler* Zeigen(int i) const;
    void Anfuegen(std::unique_ptr<Schueler> s) { zSchueler.push_back(std::move(s)); }
    void Speichern(BinaryWriter& out) const;

private:
    std::vector<std::unique_ptr<Schueler>> zSchueler;
};
