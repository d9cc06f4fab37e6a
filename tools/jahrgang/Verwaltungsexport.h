#pragma once

#include "tools/jahrgang/Kurswahltabelle.h"
#include "tools/quelle/CsvSchueler.h"

#include <QString>
#include <QStringList>
#include <vector>

// The year group's choices for the school administration software, in its text interface: files
// of fields separated by «|», a header line of the field names, one file per kind of record.
// `SchuelerLeistungsdaten.dat` holds a row per course of a student and half-year (subject, the
// student's kind of course GKM/GKS/AB3/AB4/LK1/LK2/ZK/PJK/VTF, the Abitur subject), and with it the
// Abitur subjects; `SchuelerSprachenfolgen.dat` the languages of lower secondary school. Both name
// the student by surname, first name and date of birth: the choice files hold no date of birth, so
// it comes from the school's own student export (the one `build --students` read), matched by
// the school's ID, else by name.

// One file of the interface: its name and its lines, the header first.
struct Verwaltungsdatei {
    QString name;
    QStringList zeilen;
};

// A student the export leaves out, and why.
struct Ausgelassen {
    QString name;
    QString vorname;
    QString grund;
};

struct Verwaltungsexport {
    std::vector<Verwaltungsdatei> dateien;
    std::vector<Ausgelassen> ausgelassen;
};

// `schuljahr`: the school year in which the year group starts the introductory phase (2025 for
// 2025/26); each half-year after belongs to its school year and section.
Verwaltungsexport VerwaltungsexportBilden(const Kurswahltabelle& t, const std::vector<Stammsatz>& stamm,
                                          int schuljahr);
