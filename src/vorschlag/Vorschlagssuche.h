#pragma once

#include "vorschlag/Vorschlag.h"

#include <QSet>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Schueler;

// How much a search may try: evaluations of a changed copy, and computing time in milliseconds
// (0: no limit, so that the answer does not depend on the machine).
struct Suchgrenzen {
    int bewertungen = 1500;
    qint64 millisekunden = 0;
};

// Evaluates a changed copy of the student and answers the messages of every panel.
using Pruefer = std::function<std::vector<Pruefmeldung>(Schueler&)>;

// Looks for ways out of a choice's error messages: every single step first (Zuege), then pairs of
// the steps that took some error away, where no single step does it. A step counts only when it
// removes the message and brings no error that was not there before. Fewer steps win, then fewer
// weekly hours changed. Works on a copy of the student taken at the start and goes in portions,
// so that a window can run it between the events of its user.
class Vorschlagssuche {
public:
    // `meldungen`: what the panels show for the student now; the search looks for every error
    // among them.
    Vorschlagssuche(const Schueler& schueler, const std::vector<Pruefmeldung>& meldungen, Pruefer pruefer,
                    Suchgrenzen grenzen = {});
    ~Vorschlagssuche();

    // Tries further steps for about `millisekunden`, at least one. True once the search has ended:
    // everything tried, every message answered or the limits reached. Throws what the evaluation
    // throws (Konfigurationsfehler).
    bool Weiter(qint64 millisekunden);
    bool Fertig() const { return zAbschnitt == Abschnitt::Ende; }

    // One suggestion for each error message that has one, in the order of the messages.
    std::vector<Vorschlag> Ergebnis() const;
    int Bewertungen() const { return zBewertungen; }

private:
    enum class Abschnitt { Einzeln, Paare, Ende };
    struct Ziel {
        Pruefmeldung meldung;
        std::optional<Vorschlag> bester;
    };

    void naechster();
    void paareVorbereiten();
    // Evaluates the steps together on a copy; answers the weekly hours they change, and notes the
    // messages they solve. True when they took any of the present errors away.
    bool versuchen(const std::vector<const Zug*>& zuege, int& stunden);
    bool offen() const;

    std::unique_ptr<Schueler> zBasis;
    std::array<int, 7> zBasisStunden{};
    QSet<QString> zBasisFehler;
    std::vector<Ziel> zZiele;
    Pruefer zPruefer;
    Suchgrenzen zGrenzen;

    std::vector<Zug> zEinzeln;
    // The single steps that took an error away, with the hours they change: the stuff of pairs.
    std::vector<std::pair<std::size_t, int>> zHelfer;
    std::vector<std::pair<std::size_t, std::size_t>> zPaare;
    std::size_t zNaechster = 0;
    Abschnitt zAbschnitt = Abschnitt::Einzeln;
    int zBewertungen = 0;
    qint64 zVerbrauchtNs = 0;
};

// The whole search at once.
std::vector<Vorschlag> VorschlaegeSuchen(const Schueler& schueler, const std::vector<Pruefmeldung>& meldungen,
                                         const Pruefer& pruefer, Suchgrenzen grenzen = {});
