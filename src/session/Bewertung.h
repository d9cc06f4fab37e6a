#pragma once

#include "rules/Aktualisieren.h"
#include "student/Stundenstatistik.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class Pruefliste;
class Rasterspeicher;
class Schueler;

// The wizard's four check panels, in the order of the check lists they start from (PanelListen).
enum class Panel { Faecher, Klausuren, Qualifikation, Abitur };
inline constexpr std::size_t PanelAnzahl = PanelListen.size();

constexpr std::size_t Index(Panel p) {
    return static_cast<std::size_t>(p);
}
static_assert(PanelListen[Index(Panel::Faecher)] == 310 && PanelListen[Index(Panel::Klausuren)] == 311 &&
              PanelListen[Index(Panel::Qualifikation)] == 55 && PanelListen[Index(Panel::Abitur)] == 56);

using Lauflisten = std::array<std::unique_ptr<Pruefliste>, PanelAnzahl>;

// What the panels show for one state of a choice: every panel's messages and the weekly hours.
struct Bewertung {
    std::array<std::vector<Pruefmeldung>, PanelAnzahl> meldungen;
    Stundenstatistik stunden;

    const std::vector<Pruefmeldung>& Meldungen(Panel p) const { return meldungen[Index(p)]; }
};

// Counts the student's hours and walks the run lists of all panels. Throws Konfigurationsfehler
// when a rule cannot work.
Bewertung Bewerten(Schueler& schueler, const Lauflisten& listen, Rasterspeicher& speicher);
