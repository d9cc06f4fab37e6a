#pragma once

#include "core/Menge.h"
#include "regulation/Fach.h"
#include "regulation/Halbjahr.h"
#include "regulation/MarkDarstellung.h"

#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class APOGost;
class BinaryReader;
class BinaryWriter;
class Markierung;

// The regulation catalogue: subjects, half-years (ordered by ID) and the regulation versions.
class APODatei {
public:
    APODatei();
    explicit APODatei(BinaryReader& in);
    ~APODatei();
    APODatei(const APODatei&) = delete;
    APODatei& operator=(const APODatei&) = delete;

    void SpeichernLite(BinaryWriter& out) const;

    // Half-years: index 0 is lower secondary school, 1 and 2 the introductory phase, 3 and up the
    // qualification phase.
    void HalbjahrAnfuegen(std::unique_ptr<Halbjahr> h);
    int HalbjahrMax() const { return static_cast<int>(zHalbjahre.size()) - 1; }
    const Halbjahr* HalbjahrZeigen(int i) const;
    QString HalbjahrKuerzel(int i) const;
    QString HalbjahrBezeichnung(int i) const;
    bool FachHalbjahrMoeglich(int i, const QString& kuerzel) const;
    Menge ErlaubteFaecherImHalbjahr(int i) const;
    Menge ErlaubteFaecherSekundar() const { return ErlaubteFaecherImHalbjahr(0); }
    Menge ErlaubteFaecherOberstufe() const;

    // Subjects.
    void FachAnfuegen(std::unique_ptr<Fach> f);
    int FaecherMax() const { return static_cast<int>(zFaecher.size()) - 1; }
    const Fach* FachZeigen(int i) const;
    bool FachDoppelt(const QString& kuerzel) const;
    QString FachNameVonKuerzel(const QString& kuerzel) const;
    // The first subject of the abbreviation, or none.
    const Fach* FachVonKuerzel(const QString& kuerzel) const;
    // The weekly hours of a course of the subject with these markings.
    int FachStunden(const QString& kuerzel, const Menge& marken) const;
    static int FachStunden(const Fach* fach, const Menge& marken);
    bool FachIstFremdsprache(const QString& kuerzel) const {
        return AlleFremdsprachenFort.Enthalten(kuerzel);
    }
    bool FachIstNeueFremdsprache(const QString& kuerzel) const {
        return AlleFremdsprachenNeu.Enthalten(kuerzel);
    }

    // Regulation versions.
    void APOAnfuegen(std::unique_ptr<APOGost> apo);
    int APOMax() const { return static_cast<int>(APO.size()) - 1; }
    APOGost* APOZeigen(int i) const;
    APOGost* LiefereAktuelleAPO(int version) const;

    // The fixed display of a course's marks.
    std::optional<MarkDarstellung> Darstellung(const Menge& marken) const;

    int APOKennung = 0;
    int APODateiRelease = 0;
    int APODateiVersion = 0;
    QString APOLand;
    Menge AlleFaecher;
    Menge AlleFremdsprachenFort;
    Menge AlleFremdsprachenNeu;
    Menge AlleLKFaecher;

private:
    std::vector<std::unique_ptr<Halbjahr>> zHalbjahre;
    std::vector<std::unique_ptr<APOGost>> APO;
    std::vector<std::unique_ptr<Fach>> zFaecher;
    // Positions of the subjects by their abbreviation without letter case: the rules look a
    // subject up for every hours message, and a catalogue has dozens of them.
    std::unordered_multimap<std::size_t, int> zFachIndex;
};
