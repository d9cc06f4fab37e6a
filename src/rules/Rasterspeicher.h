#pragma once

#include "rules/Kursraster.h"

#include <QHash>
#include <QString>

class APOGost;

// The course grids a version's rule texts decode to, kept between refreshes: the rules and the
// version do not change while the program runs, so every grid text is decoded once. The wizard
// keeps one store per regulation version for all its panels.
class Rasterspeicher {
public:
    explicit Rasterspeicher(const APOGost& apo) : zAPO(&apo) {}

    const APOGost& Version() const { return *zAPO; }
    // What Kursraster::Decodiere makes of the front of s, with s left as that decoder leaves it.
    const Kursraster& Decodiere(QString& s);

private:
    struct Eintrag {
        Kursraster raster;
        QString rest;
    };

    const APOGost* zAPO;
    QHash<QString, Eintrag> zRaster;
};
