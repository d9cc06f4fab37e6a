#pragma once

#include "core/Menge.h"
#include "rules/Aktualisieren.h"
#include "student/Stundenstatistik.h"

#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class APOGost;
class Pruefliste;
class Schueler;

// The wizard's four check panels, in the order of the check lists they start from (PanelListen).
// The program, the counsellor's tool and the suggestions all evaluate a choice through them.
enum class Panel { Faecher, Klausuren, Qualifikation, Abitur };
inline constexpr std::size_t PanelAnzahl = 4;
inline constexpr std::array<Panel, PanelAnzahl> AllePanels{Panel::Faecher, Panel::Klausuren,
                                                           Panel::Qualifikation, Panel::Abitur};

constexpr std::size_t Index(Panel p) {
    return static_cast<std::size_t>(p);
}

// The check lists the panels start from: subjects, written exams, career, Abitur.
inline constexpr std::array<int, PanelAnzahl> PanelListen{310, 311, 55, 56};
// The short names the counsellor's overview gives them.
inline const std::array<QString, PanelAnzahl> PanelNamen{
    QStringLiteral("Fächer"), QStringLiteral("Klausuren"), QStringLiteral("Laufbahn"),
    QStringLiteral("Abitur")};

// What the panels show for one state of a choice: every panel's messages, the checks that failed
// on its walk (the error set: also the failures without a text and the group markers), and the
// weekly hours.
struct Bewertung {
    std::array<std::vector<Pruefmeldung>, PanelAnzahl> meldungen;
    std::array<Menge, PanelAnzahl> fehlermengen;
    Stundenstatistik stunden;

    const std::vector<Pruefmeldung>& Meldungen(Panel p) const { return meldungen[Index(p)]; }
    // The messages of all four panels, panel after panel.
    std::vector<Pruefmeldung> AlleMeldungen() const;
};

// The four panels for the students of one regulation version: their run lists are built once and
// serve every student of the version.
class Panelpruefer {
public:
    // Throws Konfigurationsfehler when the version lacks a panel's list or one it calls, or when the
    // calls go round in a circle.
    explicit Panelpruefer(const APOGost& version);
    ~Panelpruefer();
    Panelpruefer(Panelpruefer&&) noexcept;
    Panelpruefer& operator=(Panelpruefer&&) noexcept;

    const APOGost& Version() const { return *zVersion; }
    const Pruefliste& Laufliste(Panel p) const { return *zLauflisten[Index(p)]; }
    // The panel's title: the name of the check list it starts from.
    QString Name(Panel p) const;

    // Refreshes one panel for the student; the student's error set holds that panel's numbers
    // afterwards. Throws Konfigurationsfehler when a rule cannot work.
    std::vector<Pruefmeldung> Pruefen(Schueler& schueler, Panel p) const;
    // Refreshes all four panels, without counting the hours, and gives their messages panel after
    // panel: what the suggestions judge a changed copy by. Throws Konfigurationsfehler.
    std::vector<Pruefmeldung> AlleMeldungen(Schueler& schueler) const;
    // Counts the student's hours and refreshes all four panels. Throws Konfigurationsfehler.
    Bewertung Bewerten(Schueler& schueler) const;

private:
    const APOGost* zVersion;
    std::array<std::unique_ptr<Pruefliste>, PanelAnzahl> zLauflisten;
};
