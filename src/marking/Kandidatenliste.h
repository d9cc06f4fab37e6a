#pragma once

#include <vector>

// A course the marking search may select: the row of its subject entry, its half-year and the
// value the search maximises.
struct Kandidat {
    Kandidat(int fachNr, int semester, int wert) : FachNr(fachNr), Semester(semester), Wert(wert) {}

    int FachNr;
    int Semester;
    int Wert;
};

// The candidates in descending order of value; candidates of equal value keep their order of
// insertion, so the search tries them in the order the caller met them.
class Kandidatenliste {
public:
    int Max() const { return static_cast<int>(zKandidaten.size()) - 1; }
    void Einfuegen(const Kandidat& k);
    const Kandidat& Zeigen(int i) const { return zKandidaten.at(static_cast<std::size_t>(i)); }

private:
    std::vector<Kandidat> zKandidaten;
};
