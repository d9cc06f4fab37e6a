#pragma once

#include "core/Menge.h"
#include "student/Kurs.h"

#include <QString>
#include <memory>
#include <vector>

class APOGost;
class BinaryReader;
class BinaryWriter;

// One subject of a student's career: the subject's own markings and one course per half-year
// 1 to H (index 0 is never used).
class FachDaten {
public:
    FachDaten(const QString& kuerzel, Menge markierung, int halbjahrMax);
    FachDaten(BinaryReader& in, int halbjahrMax);
    // A deep copy: courses of its own.
    FachDaten(const FachDaten& andere);
    FachDaten& operator=(const FachDaten& andere);
    FachDaten(FachDaten&&) noexcept = default;
    FachDaten& operator=(FachDaten&&) noexcept = default;
    void Speichern(BinaryWriter& out) const;
    // The same subject with the same markings and the same courses, field by field.
    bool operator==(const FachDaten& andere) const;

    int HalbjahrMax() const { return static_cast<int>(zKurs.size()) - 1; }
    void KursEintragen(int i, std::unique_ptr<Kurs> kurs);
    Kurs* KursZeigen(int i) const;
    bool KursVorhanden(int i) const;
    void KursAn(int i);
    void KursAus(int i);
    int Anzahl() const;
    int MarkierteAnzahl(int m) const;
    bool EinKursMarkiert(int m) const;
    bool istLK() const;
    bool istAbifach() const;
    int ErsteFachMarkierungZeigen() const;
    int SpracheVon() const;
    int SpracheBis() const;

    // Marking operations; each asks the student's regulation version what is allowed and what
    // follows, in the order the regulation's rules need.
    void KursMarkierungSetzen(int i, int m, const APOGost& apo);
    void KursMarkierungLoeschen(int i, int m, const APOGost& apo);
    void KursMarkierungSwitchen(int i, int m, const APOGost& apo);
    void AlleKursMarkierungenSetzen(int m, const APOGost& apo);
    void AlleKursMarkierungenLoeschen(int m, const APOGost& apo);
    void FachmarkierungSetzen(int m, const APOGost& apo);
    void FachmarkierungLoeschen(int m, const APOGost& apo);
    void FachmarkierungSwitchen(int m, const APOGost& apo);

    QString Fachkuerzel;
    Menge Fachmarkierung;

private:
    bool kursDa(int i) const;

    std::vector<std::unique_ptr<Kurs>> zKurs;
};
