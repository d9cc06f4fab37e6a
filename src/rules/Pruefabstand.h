#pragma once

#include <QHash>
#include <memory>
#include <vector>

class APOGost;
class Regelprogramm;
class Schueler;

// How far a student is from passing checks of a regulation version, each check named by its error
// number: 0 when it holds, otherwise at least 1 and the more the further away (the distance of its
// condition, see Programmauswertung::abstand; for an hour message the weekly hours the career
// lacks). A search weighs its steps by it and sees in a few microseconds whether a step can have
// taken an error away, without walking the panels' run lists.
class Pruefabstand {
public:
    explicit Pruefabstand(const APOGost& version);
    ~Pruefabstand();

    // One distance per number, in the order given; -1 for a number whose check cannot be judged
    // on its own (a group marker, a call, a jump, a number the version lacks). Throws
    // Konfigurationsfehler as the evaluation of the check would.
    std::vector<int> Abstaende(const Schueler& schueler, const std::vector<int>& nummern);

private:
    // The prepared condition of the check, Unbekannt, or minus the code of an hour message.
    static constexpr int Unbekannt = -1;
    int knoten(const Schueler& schueler, int nummer);

    const APOGost& zVersion;
    std::shared_ptr<const Regelprogramm> zProgramm;
    QHash<int, int> zKnoten;
};
