#pragma once

#include "tools/blockung/Blockungsmodell.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <map>
#include <vector>

class APODatei;
struct Uebersichtszeile;

// More parallel courses of one subject than any school opens: a course size far too small.
inline constexpr int MeisteKurseJeGruppe = 20;

// What the school sets for a blocking: the half-year, its rails and the course sizes.
struct Blockungsvorgaben {
    int halbjahr = 3; // Q1.1
    int schienenLK = 3;
    int stundenLK = 5;
    int schienenGK = 12;
    int stundenGK = 3;
    int hoechstgroesse = 22;
    int mindestgroesse = 10;
    // Courses of a group («M-GK», in capitals) where the size alone would open too few or too many.
    std::map<QString, int> kursanzahl;
};

// The year group's blocking problem with the names behind its numbers: a group per subject and kind
// of course in the half-year («M-LK», «M-GK», «SW-ZK»), its courses numbered from 1 («M-GK2»).
struct Blockungsaufgabe {
    struct Person {
        QString name;
        QString vorname;
        QString kennung;
        std::size_t zeile = 0; // the student's row in the year group
    };
    Blockungsvorgaben vorgaben;
    QString halbjahr;     // its code, «Q1.1»
    QStringList folgende; // the codes of the half-years after it
    Blockungsmodell modell;
    std::vector<QString> gruppenname;
    std::vector<QString> fachname; // the subject's name in the catalogue
    std::vector<QString> kursname;
    std::vector<Person> schueler;
    // Per student and group: how many of the following half-years the student stays in the course,
    // taking the subject in the same kind without a break.
    std::vector<std::vector<int>> verbleib;

    int Gruppe(const QString& name) const;
    int Kurs(const QString& name) const;
    // «L1» .. for the advanced-course rails, «G1» .. for the basic-course rails.
    QString Schienenname(int schiene) const;
    int Schiene(const QString& name) const;
    // «Name, Vorname» or the identifier of the choice file: the student's number.
    static constexpr int KeinSchueler = -1;
    static constexpr int MehrereSchueler = -2;
    int Schueler(const QString& wer) const;
};

// The half-year's number from its code, case ignored; 0 when the catalogue has no such half-year.
int HalbjahrNummer(const APODatei& katalog, const QString& kuerzel);

// From the counted rows of a year group (Gezaehlt: a row with a read error or replaced by a newer file
// of its student counts nowhere): every student who
// takes a course in the half-year. A group opens as many courses as keep each at most at the
// largest size, unless the school set the number. Groups in the catalogue's subject order,
// advanced before basic courses before Zusatzkurse.
Blockungsaufgabe AufgabeBilden(const std::vector<Uebersichtszeile>& zeilen, const APODatei& katalog,
                               const Blockungsvorgaben& v);
