#pragma once

#include <QString>
#include <memory>
#include <vector>

class APOGost;
class Pruefliste;
class Schueler;

// One message of a check panel: the error number, its full text and whether it is a warning.
// The panel shows the text without its first two characters.
struct Pruefmeldung {
    int nummer = 0;
    QString text;
    bool warnung = false;

    bool operator==(const Pruefmeldung&) const = default;
};

// A check panel's refresh: empties the error set and the set of run lists, walks the run list
// and returns the non-empty message of every recorded error number, in the order they arose.
// The run list and the version's rules are prepared on first use and kept, so refreshing again and
// again reads no rule text.
std::vector<Pruefmeldung> Aktualisieren(Schueler& schueler, const Pruefliste& laufliste);

inline constexpr int HauptlisteId = 9999;

// The run list of one panel, named "Hauptliste", prepared for the version. Throws
// Konfigurationsfehler when the version lacks the list or one it calls, or when the calls go
// round in a circle.
std::unique_ptr<Pruefliste> Hauptliste(const APOGost& apo, int startliste);
