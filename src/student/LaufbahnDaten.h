#pragma once

#include "student/FachDaten.h"

#include <memory>
#include <vector>

class APODatei;
class BinaryReader;
class BinaryWriter;

// A student's course career: one entry per subject, always in the catalogue's subject order.
class LaufbahnDaten {
public:
    explicit LaufbahnDaten(const APODatei& katalog);
    LaufbahnDaten(BinaryReader& in, const APODatei& katalog);
    // A deep copy: entries and courses of its own.
    LaufbahnDaten(const LaufbahnDaten& andere);
    LaufbahnDaten& operator=(const LaufbahnDaten& andere);
    LaufbahnDaten(LaufbahnDaten&&) noexcept = default;
    LaufbahnDaten& operator=(LaufbahnDaten&&) noexcept = default;
    void Speichern(BinaryWriter& out) const;
    // The same entries in the same order, field by field.
    bool operator==(const LaufbahnDaten& andere) const;

    void FachdatenAnfuegen(std::unique_ptr<FachDaten> fd);
    FachDaten* FachdatenZeigen(int i) const;
    int FachdatenMax() const { return static_cast<int>(zFachdaten.size()) - 1; }
    void FachdatenLoeschen(int i);
    void AlleFachdatenLoeschen() { zFachdaten.clear(); }
    FachDaten* FindeMarkiertesFach(int m) const;
    bool FachSchonGewaehlt(const QString& kuerzel) const { return FindeFachdatenNummer(kuerzel) >= 0; }
    FachDaten* FindeFachdaten(const QString& kuerzel) const;
    int FindeFachdatenNummer(const QString& kuerzel) const;
    int FachAnzahl(const Menge& faecher) const;
    int FachAnzahl1(const Menge& faecher) const;
    int SpracheVon(const QString& kuerzel) const;
    int SpracheBis(const QString& kuerzel) const;

    // A new entry as the subject selection makes it: a course in every half-year 1 to H, taken
    // where the catalogue allows the subject.
    std::unique_ptr<FachDaten> NeuesFach(const QString& kuerzel) const;

    const APODatei& Katalog() const { return *zKatalog; }

private:
    const APODatei* zKatalog;
    std::vector<std::unique_ptr<FachDaten>> zFachdaten;
};
