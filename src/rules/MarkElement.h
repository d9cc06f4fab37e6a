#pragma once

#include "rules/MarkRaster.h"

#include <QString>
#include <memory>
#include <vector>

class APOGost;

// One element of a marking list decoded from its text: an optional condition and the grids.
class MarkElement {
public:
    // Throws Konfigurationsfehler when the text holds more grids than Grenzen::RasterJeElement.
    MarkElement(const APOGost& version, int nummer, const QString& text);

    // Whether a text stays within Grenzen::RasterJeElement; decoding stops at the bound.
    static bool RasterzahlErlaubt(const APOGost& version, int nummer, const QString& text);

    int RasterMax() const { return static_cast<int>(zMarkRaster.size()) - 1; }
    const MarkRaster* ZeigeRaster(int i) const { return zMarkRaster.at(i).get(); }

    QString zBeschreibung;
    QString Bedingung;
    int zNummer = 0;

private:
    MarkElement(const APOGost& version, int nummer);
    // False when the text holds more grids than the bound; the first ones are kept.
    bool decodiere(QString text);

    const APOGost* zAPO;
    std::vector<std::unique_ptr<MarkRaster>> zMarkRaster;
};
