#pragma once

#include "tools/jahrgang/Sammeln.h"

#include <QString>
#include <QStringList>
#include <vector>

class APODatei;

// Subjects chosen together, and how many students chose them so.
struct Kombination {
    QStringList faecher; // empty where a place is not taken yet
    int schueler = 0;

    // Every place taken: a student still choosing leaves some open ("D, –").
    bool vollstaendig() const;
};

// The Abitur choices of a year group, as the school plans its advanced courses from them.
struct Kurswahlen {
    int gezaehlt = 0;
    // The four Abitur subjects in their order 1 to 4; most chosen first.
    std::vector<Kombination> abiturfaecher;
    // The two advanced subjects in catalogue order, whichever is the first; most chosen first.
    std::vector<Kombination> leistungskurspaare;
};

// Counts the students who count (Gezaehlt). A student without any Abitur subject is in no
// combination.
Kurswahlen KurswahlenZaehlen(const std::vector<Uebersichtszeile>& zeilen, const APODatei& katalog);
