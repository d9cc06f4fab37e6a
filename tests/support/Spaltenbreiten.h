#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <algorithm>

// How much wider than the layout the lists of subject names are for a catalogue, worked out from
// its names in the lists' font, Arial 13 pixels, with 5 pixels free after them: bold at x 55 of
// the subject column of 220 (career grid and Abitur list, at most 300), plain at x 4 of the exam
// list's name column of 160 (at most 360).
namespace spaltenbreiten {

inline int laengsterName(const QStringList& namen, bool fett) {
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(13);
    schrift.setBold(fett);
    const QFontMetrics masse(schrift);
    int breite = 0;
    for (const QString& name : namen)
        breite = std::max(breite, masse.horizontalAdvance(name));
    return breite;
}

inline int fachspalteBreiter(const QStringList& namen) {
    return std::clamp(55 + laengsterName(namen, true) + 5, 220, 300) - 220;
}

inline int namensspalteBreiter(const QStringList& namen) {
    return std::clamp(4 + laengsterName(namen, false) + 5, 160, 360) - 160;
}

} // namespace spaltenbreiten
