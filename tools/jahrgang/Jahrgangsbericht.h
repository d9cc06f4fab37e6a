#pragma once

#include "tools/jahrgang/Fehlervorschlaege.h"
#include "tools/jahrgang/Kursbildung.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>

struct Jahrgang;

// What the report is made of besides the year group.
struct Berichtsangaben {
    QString konfiguration; // the configuration's file name, for the heading
    QDate datum;
    Kursgrenzen groessen;
    double stundengrenze = 34; // the least average weekly hours of a phase the rules accept
    // Suggestions for the students' errors; empty: the report shows none.
    const Fehlervorschlaege* vorschlaege = nullptr;
    // A half-year's blocking as a section of its own (Blockungsseite), after the courses; empty: none.
    QString blockung;
};

// Above this many counted students the report holds the summaries, the students with errors and
// the course tables, and refers to the CSV files of collect and kurswahl for the rest, so that a
// browser still opens it within seconds.
inline constexpr std::size_t GrosserJahrgang = 3000;

// The year-group report as one self-contained HTML page: no script, no external file or font;
// charts as inline SVG; laid out for the screen and for A4 paper. Every text from a file is
// escaped and isolated from the text around it. Written piece by piece to `schreiben`, so that
// the memory it needs does not grow with the year group: each distinct message text appears once,
// and the students refer to it.
void JahrgangsberichtSchreiben(const Jahrgang& j, const Berichtsangaben& a,
                               const std::function<void(const QByteArray&)>& schreiben);
