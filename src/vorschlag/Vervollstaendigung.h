#pragma once

#include "vorschlag/Fehlerstand.h"
#include "vorschlag/Vorschlagssuche.h"

#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <vector>

class Schueler;

// A choice of the student that no valid career keeps, and the error it leaves.
struct Hindernis {
    QString wahl;    // the choice in the student's words: "Sport als 1. Leistungsfach wählen"
    QString meldung; // the error it leaves, as the panel shows it
    std::vector<Einzelaenderung> aufheben; // what gives the choice up
};

// A career completed from what the student has chosen.
struct Vervollstaendigung {
    // The result raises no error on any of the four panels.
    bool gueltig = false;
    std::shared_ptr<const Schueler> ergebnis;
    // From the student's career to the result, and the same in words, one line per subject.
    std::vector<Einzelaenderung> aenderungen;
    QStringList zeilen;
    // The student's choices the result gives up because no valid career was found that keeps
    // them; empty when the result keeps every choice.
    std::vector<Hindernis> hindernisse;
    // What the result still shows when it is not valid.
    std::vector<Pruefmeldung> restfehler;
};

// Looks for a valid career that keeps everything the student has chosen (every course taken, every
// exam, every subject marking) and adds or changes as little else as possible, with weekly hours
// close to the minimum.
//
// A search over the career by the rules alone: from the student's state it takes, again and
// again, the step (of MoeglicheZuege, never one that gives up a choice) that leaves the fewest
// errors, then the smallest distance to passing them (Pruefabstand), then the fewest hours. The
// quick look at the distances orders all steps; only the most promising are judged as a whole.
// Where no step helps it takes the best that does no harm and does not go back (a short tabu
// list), and starts anew from the student's state, passing over its first step of before, when it
// is stuck. Once the career is valid it drops, one by one, what it added and what the rules do not
// need. Where it finds no valid career it looks for the choice whose removal helps most, names it
// and completes the career without it.
//
// Goes in portions like Vorschlagssuche, bounded by its limits; the engine's entry for the tool,
// the year-group report and the wizard alike.
class Vervollstaendigungssuche {
public:
    static constexpr Suchgrenzen Standardgrenzen{6000, 0, 400000};

    Vervollstaendigungssuche(const Schueler& schueler, Pruefer pruefer,
                             Suchgrenzen grenzen = Standardgrenzen);
    ~Vervollstaendigungssuche();

    // Goes on for about `millisekunden`, at least one step. True once the search has ended.
    // Throws what the evaluation throws (Konfigurationsfehler).
    bool Weiter(qint64 millisekunden);
    bool Fertig() const;
    // How far the search has come, from 0 to 1, for a progress bar.
    double Fortschritt() const;
    int Bewertungen() const;

    Vervollstaendigung Ergebnis() const;

private:
    class Lauf;
    std::unique_ptr<Lauf> zLauf;
};

// The whole search at once.
Vervollstaendigung Vervollstaendigen(const Schueler& schueler, const Pruefer& pruefer,
                                     Suchgrenzen grenzen = Vervollstaendigungssuche::Standardgrenzen);
