#pragma once

#include <QString>
#include <array>
#include <memory>
#include <vector>

class APOGost;
class Pruefliste;
class Rasterspeicher;
class Schueler;

// One message of a check panel: the error number, its full text and whether it is a warning.
// The panel shows the text without its first two characters.
struct Pruefmeldung {
    int nummer = 0;
    QString text;
    bool warnung = false;
};

// A check panel's refresh: empties the error set and the set of run lists, walks the run list
// and returns the non-empty message of every recorded error number, in the order they arose.
// The run list and the version's rules are prepared on first use and kept, so refreshing again and
// again reads no rule text; the store of decoded grids is no longer needed and not used.
std::vector<Pruefmeldung> Aktualisieren(Schueler& schueler, const Pruefliste& laufliste,
                                        Rasterspeicher* speicher = nullptr);

// The check lists the wizard's four panels start from: subjects, written exams, career, Abitur.
inline constexpr std::array<int, 4> PanelListen{310, 311, 55, 56};
inline constexpr int HauptlisteId = 9999;

// The run list of one panel, named "Hauptliste", prepared for the version. Throws
// Konfigurationsfehler when the version lacks the list or one it calls, or when the calls go
// round in a circle.
std::unique_ptr<Pruefliste> Hauptliste(const APOGost& apo, int startliste);
// The run lists of the four panels, in the order of PanelListen.
std::array<std::unique_ptr<Pruefliste>, 4> PanelLauflisten(const APOGost& apo);
