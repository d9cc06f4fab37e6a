#pragma once

#include "marking/Kandidatenliste.h"
#include "marking/Lochmuster.h"
#include "marking/Rastersuche.h"

#include <limits>
#include <memory>
#include <vector>

class APOGost;
class MarkElement;
class MarkListe;
class MarkRaster;
class Schueler;

// How a search for one marking list ended.
struct Suchergebnis {
    enum class Status {
        Gefunden,         // a selection meets every element; its courses now carry the marking
        NichtErfuellbar,  // the search ran to its end and no selection meets every element
        BudgetErschoepft, // the node budget ran out before any complete selection was found
    };
    Status status = Status::NichtErfuellbar;
    long long Knoten = 0;
    // False when the budget ended the search after a selection was found: a selection of higher
    // value may exist.
    bool vollstaendig = true;
};

// What a search knows of one element of the list: whether it is settled and each grid's own
// pattern, in the order of the element's grids (empty until the element is prepared).
struct Elementstand {
    explicit Elementstand(const MarkElement& e) : element(&e) {}
    const MarkElement* element;
    bool erledigt = false;
    std::vector<Rastersuche> raster;
};

// The marking search of one student: finds the courses that should carry the marking of a
// marking list and marks them. Works on three hole patterns over the student's career: each
// grid's own pattern, the work pattern of the current trial and the best selection found, and on
// candidate courses ordered by value.
//
// The marking lists belong to the regulation version and are only read: the search keeps its
// progress itself, so any number of searches may read the same list.
class Markierungssuche {
public:
    // A full career of the bundled catalogue needs about twenty nodes; at well under a
    // microsecond per node an exhausted budget still ends the search within a second.
    static constexpr long long StandardBudget = 1'000'000;
    // The recursion goes one level deeper per candidate; a career with more candidate courses
    // than this is not searched.
    static constexpr int MaxKandidaten = 4096;
    static constexpr int KeineAuswahl = std::numeric_limits<int>::min();

    // Throws Konfigurationsfehler when the catalogue lacks the student's regulation version.
    explicit Markierungssuche(Schueler& schueler, long long budget = StandardBudget);
    ~Markierungssuche();

    // Runs the whole search for the list and enters the best selection; see Markierungssuche.cpp
    // for the order of the steps.
    Suchergebnis Markieren(const MarkListe& liste);

    // The operations the driver is made of.
    Lochmuster LiefereLaufbahnmuster() const;
    bool MarkierenVorbereiten(Elementstand& e) const;
    // The courses the grid could mark; a grid with a subject description takes the subjects that
    // the description gives for this student.
    Lochmuster LiefereLochMuster(const MarkRaster& g) const;
    Lochmuster LiefereMarkMuster(int m) const;
    void LoesungVorbereiten(Elementstand& e) const;
    void DirektMarkieren(Elementstand& e);
    bool LoesungGefunden(const Elementstand& e) const;
    bool LoesungNichtMoeglich(const Elementstand& e) const;
    void LoesungEintragen(int m);
    // Branch and bound over the candidates from index a on: rest bounds the value still to be
    // gained, wert is the value of the current trial, best that of the best selection so far.
    void Versuche(int a, int rest, int wert, int& best);

    long long Knoten() const { return zKnoten; }
    bool BudgetErschoepft() const { return zErschoepft; }

    Lochmuster zArbeitsmuster;
    Lochmuster zOptLoesung;
    Kandidatenliste zKandidatenliste;
    std::vector<Elementstand> zElemente;

private:
    Lochmuster leeresMuster() const;
    void vorbereiten(const MarkListe& liste);
    bool bedingungGilt(const MarkElement& e) const;
    bool istKandidat(int i, int j) const;
    void kandidatenSammeln();
    int erreichbarerWert() const;
    bool versuchBewerten(int wert, int& best);
    bool knotenErlaubt(int a);

    Schueler& zSchueler;
    const APOGost& zAPO;
    std::vector<std::unique_ptr<MarkElement>> zDecodiert; // the list's elements, for zElemente
    long long zBudget;
    long long zKnoten = 0;
    bool zErschoepft = false;
};
