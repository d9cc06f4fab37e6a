#pragma once

#include "rules/Aktualisieren.h"
#include "rules/Pruefabstand.h"

#include <array>
#include <functional>
#include <vector>

class APOGost;
class Schueler;

// Evaluates a student (a changed copy) and answers the messages of all four panels.
using Pruefer = std::function<std::vector<Pruefmeldung>(Schueler&)>;

// One state of a career as the searches judge it: the error checks of all four panels that fail,
// by number (a check that fails on two panels counts once), and the weekly hours of each
// half-year. Warnings are no errors.
struct Fehlerstand {
    std::vector<Pruefmeldung> meldungen;
    std::vector<int> fehler;    // sorted
    std::vector<int> warnungen; // sorted
    std::array<int, 7> stunden{};

    bool Enthaelt(int nummer) const;
    // The errors here that `vorher` did not have; the same for warnings.
    std::vector<int> NeuGegenueber(const Fehlerstand& vorher) const;
    std::vector<int> NeueWarnungen(const Fehlerstand& vorher) const;
    // How many weekly hours lie between the two states, summed over the half-years.
    int Stundenabstand(const Fehlerstand& anderer) const;
};

// What a search uses to judge states: the panels for a whole judgement, the distance of single
// checks for a quick look (Pruefabstand), and how often each was asked.
class Bewerter {
public:
    Bewerter(const APOGost& version, Pruefer pruefer);

    // Throws Konfigurationsfehler when a rule cannot work.
    Fehlerstand Bewerten(Schueler& schueler);
    // A stand of the messages that the panels show now, without evaluating again.
    static Fehlerstand AusMeldungen(const Schueler& schueler, std::vector<Pruefmeldung> meldungen);
    std::vector<int> Abstaende(const Schueler& schueler, const std::vector<int>& nummern);

    int Bewertungen() const { return zBewertungen; }
    int Schnelltests() const { return zSchnelltests; }

private:
    Pruefer zPruefer;
    Pruefabstand zAbstand;
    int zBewertungen = 0;
    int zSchnelltests = 0;
};
