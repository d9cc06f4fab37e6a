#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class APOGost;
class Pruefliste;
class Pruefung;
class Regelprogramm;
class Schueler;

// A run list prepared once for a regulation version: every statement taken apart, its conditions
// prepared, and for every call and "INTERN" the place where skipping its block ends. The walk
// then reads no text except, while a jump is taken, the checks' labels.
class Laufprogramm {
public:
    // Uses the version's program when it holds every condition of the list, otherwise a program
    // of the list's own texts.
    Laufprogramm(const Pruefliste& laufliste, std::shared_ptr<const Regelprogramm> version);

    // The prepared form kept with the run list; made anew when the version's rules or the
    // list's statements or numbers changed, or for another version.
    static std::shared_ptr<const Laufprogramm> Fuer(const Pruefliste& laufliste, const APOGost& version);

    // The walk of Pruefen: adds the failed checks and the group markers to the student's error
    // set and the run grouped lists to the set of run lists, as the walk over the text does.
    // Returns the numbers it recorded, each once, in the order they arose.
    std::vector<qint64> Laufen(Schueler& schueler) const;

private:
    enum class Art { AufrufFrage, AufrufAusruf, Intern, Ende, Sprung, Pruefung };

    struct Schritt {
        Art art = Art::Pruefung;
        int liste = 0;      // calls
        int gruppe = -1;    // calls of a grouped list: its place among the run list's groups
        int ziel = 0;       // calls and "INTERN": the last index of the block a skip passes over
        int nummer = -1;    // what a failure or the group marker records, as index of zNummern
        int bedingung = -1; // the condition when the walk reaches the statement in order
        int nachMarke = -1; // an ordinary check reached by a jump: its condition after the label
        bool nurMarke = false;
        QString marke; // "sprung"
        QString text;  // an ordinary check, matched against a jump's label
    };

    class Zustand;
    template <class A> void laufen(A& auswertung, Zustand& z) const;

    bool gilt(const Pruefliste& laufliste, const Regelprogramm* version) const;
    void zieleSetzen(const std::vector<int>& befehle);

    std::shared_ptr<const Regelprogramm> zVersion;
    std::shared_ptr<const Regelprogramm> zProgramm;
    std::vector<Schritt> zSchritte;
    std::vector<qint64> zNummern;
    std::vector<int> zGruppen; // the list identifiers of the grouped calls, by place
    // What the run list was prepared from: each check, its statement and its number.
    std::vector<const Pruefung*> zPruefungen;
    std::vector<QString> zQuellen;
    std::vector<int> zIds;
};
