#pragma once

#include "tools/quelle/TomlQuelle.h"

#include "student/LaufbahnDaten.h"

#include <memory>

class APODatei;
class Schueler;
struct Schulvorgaben;

// The settings a list-mode file carries besides its students: how the program uses the file, and
// the school's own (course sizes, the template of a new career).
struct Listeneinstellungen {
    std::optional<bool> MehrfachNutzung;
    std::optional<bool> NeueSchuelerMoeglich;
    std::optional<int> standardAPOVersion;
    Fundort ortStandard;
    std::optional<int> kursgroesse;
    std::optional<int> mindestgroesse;
    std::optional<int> mindestgroesseLK;
    std::optional<LaufbahnDaten> vorlage;

    // Settings given here win over those of `andere`.
    void ergaenzen(const Listeneinstellungen& andere);
    Schulvorgaben Vorgaben() const;
};

Listeneinstellungen ListeneinstellungenLesen(TomlTabelle& wurzel, const APODatei& katalog);
// The keys of the school's settings, which only a list-mode file has.
inline constexpr const char* SchulvorgabenSchluessel[] = {"Kursgroesse", "Mindestgroesse", "MindestgroesseLK",
                                                          "Vorlage"};

// Reads one student from its table. The career ([[Schueler.Fach]]) exists only in single mode.
// A missing GUID is drawn afresh; a missing regulation version is `standardVersion`.
std::unique_ptr<Schueler> SchuelerLesen(TomlTabelle& t, const APODatei& katalog, int standardVersion,
                                        bool mitLaufbahn);
