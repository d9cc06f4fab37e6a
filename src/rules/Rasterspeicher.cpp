#include "rules/Rasterspeicher.h"

namespace {
// Rule texts hold a few hundred grids; far more keys can only come from texts made up on the fly.
constexpr qsizetype MaxEintraege = 10000;
} // namespace

const Kursraster& Rasterspeicher::Decodiere(QString& s) {
    auto it = zRaster.constFind(s);
    if (it == zRaster.constEnd()) {
        if (zRaster.size() >= MaxEintraege)
            zRaster.clear();
        Eintrag neu{Kursraster(*zAPO), s};
        neu.raster.Decodiere(neu.rest);
        it = zRaster.insert(s, neu);
    }
    s = it->rest;
    return it->raster;
}
