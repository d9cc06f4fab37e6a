#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

// How much wider than the layout the columns of subject names are on the bundled catalogue, worked
// out from its longest names in the lists' font, Arial 13 pixels, with 5 pixels free after them:
// bold at x 55 of the career's subject column of 220 (and the Abitur list), plain at x 4 of the
// exam list's name column of 160.
namespace demospalten {

inline int laengsterName(bool fett) {
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(13);
    schrift.setBold(fett);
    const QFontMetrics masse(schrift);
    int breite = 0;
    for (const char16_t* name :
         {u"Evangelische Religionslehre", u"Katholische Religionslehre", u"Vertiefungskurs Mathematik"})
        breite = std::max(breite, masse.horizontalAdvance(QString::fromUtf16(name)));
    return breite;
}

inline int fachspalteBreiter() {
    return std::max(0, 55 + laengsterName(true) + 5 - 220);
}

inline int namensspalteBreiter() {
    return std::max(0, 4 + laengsterName(false) + 5 - 160);
}

} // namespace demospalten
