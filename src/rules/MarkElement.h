#pragma once

#include "marking/MarkRaster.h"

#include <QString>
#include <memory>
#include <vector>

class APOGost;
class BinaryReader;
class BinaryWriter;

// One element of a marking list: an optional condition and the grids decoded from its text.
class MarkElement {
public:
    MarkElement(const APOGost& version, int nummer, const QString& text);
    MarkElement(const APOGost& version, int nummer, BinaryReader& in);
    std::unique_ptr<MarkElement> Clone() const;
    void Speichern(BinaryWriter& out) const;

    // False when the text holds more grids than Grenzen::RasterJeElement; the first ones are kept.
    bool Decodiere(QString text);
    int RasterMax() const { return static_cast<int>(zMarkRaster.size()) - 1; }
    const MarkRaster* ZeigeRaster(int i) const { return zMarkRaster.at(i).get(); }

    QString zBeschreibung;
    QString Bedingung;
    int zNummer = 0;

private:
    const APOGost* zAPO;
    std::vector<std::unique_ptr<MarkRaster>> zMarkRaster;
};
