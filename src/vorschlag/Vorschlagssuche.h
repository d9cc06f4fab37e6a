#pragma once

#include "vorschlag/Fehlerstand.h"
#include "vorschlag/Vorschlag.h"

#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

class Schueler;

// How much a search may try: whole evaluations of a changed copy (all four panels), quick looks
// at single checks (Pruefabstand, a few microseconds each), and computing time in milliseconds
// (0: no limit, so that the answer does not depend on the machine).
struct Suchgrenzen {
    int bewertungen = 1500;
    qint64 millisekunden = 0;
    int schnelltests = 30000;
};

// Looks for ways out of a choice's error messages, on a copy of the student taken at the start.
//
// A step counts for an error when the error goes and no check of the four panels fails that did
// not fail before: the set of failing checks decides, not the texts shown, so that no step can
// hide a fault behind another. Among the steps that count for an error the one that removes the
// most errors wins, then the one of fewest steps, then the one that brings the fewest warnings, then
// the one that changes the fewest weekly hours.
//
// It tries every step of MoeglicheZuege first; a quick look at the distance of the present errors
// (Pruefabstand) passes over the steps that take none of them away. For an error no single step
// takes away it tries pairs: of the steps that bring it nearest or took some error away, and of a
// step that takes it away but brings new errors with a second step that takes those away again.
// Goes in portions, so that a window can run it between the events of its user.
//
// The engine's entry for anyone who needs suggestions without the wizard (the tool's check and
// report): VorschlaegeSuchen below.
class Vorschlagssuche {
public:
    // `meldungen`: what the panels show for the student now; the search looks for every error
    // among them. `pruefer` evaluates a changed copy the same way.
    Vorschlagssuche(const Schueler& schueler, const std::vector<Pruefmeldung>& meldungen, Pruefer pruefer,
                    Suchgrenzen grenzen = {});
    ~Vorschlagssuche();

    // Tries further steps for about `millisekunden`, at least one. True once the search has ended:
    // everything tried, every message answered or the limits reached. Throws what the evaluation
    // throws (Konfigurationsfehler).
    bool Weiter(qint64 millisekunden);
    bool Fertig() const { return zAbschnitt == Abschnitt::Ende; }

    // One suggestion for each error that has one, in the order of the messages.
    std::vector<Vorschlag> Ergebnis() const;
    int Bewertungen() const { return zBewerter.Bewertungen(); }

private:
    enum class Abschnitt { Einzeln, Paare, Reparatur, Ende };
    struct Ziel {
        Pruefmeldung meldung;
        std::size_t index = 0; // in the errors at the start
        bool offen = true;     // no single step took it away
        std::optional<Vorschlag> bester;
    };
    // What a single step did: the distance of each error at the start, and after a whole
    // evaluation the errors it took away and those it brought.
    struct Einzel {
        std::vector<int> abstand;
        int stunden = 0;
        bool bewertet = false;
        std::vector<int> behoben;
        std::vector<int> neu;
    };
    struct Reparatur;

    void naechster();
    void einzelnVersuchen(std::size_t i);
    void paareVorbereiten();
    void reparaturenVorbereiten();
    void reparaturVersuchen();
    // The steps applied to a copy of `basis`; whether the quick look lets any of `ziele` (indices
    // into the errors at the start) go.
    std::unique_ptr<Schueler> anwenden(const Schueler& basis, const std::vector<const Zug*>& zuege) const;
    bool schnellHilfreich(const Schueler& kopie, const std::vector<std::size_t>& ziele,
                          std::vector<int>* abstand);
    // Judges the copy as a whole and notes it for the targets it solves; pairs only for those no
    // single step solved.
    Fehlerstand beurteilen(Schueler& kopie, const std::vector<const Zug*>& zuege, bool nurOffene);
    std::vector<std::size_t> offeneZiele() const;
    bool grenzeErreicht(qint64 verbrauchtNs) const;

    std::unique_ptr<Schueler> zBasis;
    Bewerter zBewerter;
    Suchgrenzen zGrenzen;
    Fehlerstand zStart;
    std::vector<int> zStartabstand;
    std::vector<Ziel> zZiele;

    std::vector<Zug> zEinzeln;
    std::vector<Einzel> zErgebnisse;
    std::vector<std::pair<std::size_t, std::size_t>> zPaare;
    std::vector<std::unique_ptr<Reparatur>> zReparaturen;
    std::size_t zNaechster = 0;
    Abschnitt zAbschnitt = Abschnitt::Einzeln;
    qint64 zVerbrauchtNs = 0;
};

// The whole search at once.
std::vector<Vorschlag> VorschlaegeSuchen(const Schueler& schueler, const std::vector<Pruefmeldung>& meldungen,
                                         const Pruefer& pruefer, Suchgrenzen grenzen = {});
