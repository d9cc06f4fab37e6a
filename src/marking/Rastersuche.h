#pragma once

#include "marking/Lochmuster.h"

#include <QString>

class MarkRaster;

// One grid of a marking list during a search: the courses it could mark (its own pattern) and
// whether that pattern can still meet it. The grid itself belongs to the regulation version and
// stays as it was read; the search keeps one of these per grid.
class Rastersuche {
public:
    // With a subject count the pattern keeps only the rows that hold enough courses, and the grid
    // stays markable when enough such rows remain.
    Rastersuche(const MarkRaster& raster, const Lochmuster& l);

    bool Markierbar() const { return zMarkierbar; }
    const Lochmuster& Muster() const { return zLochmuster; }

    // The trial w meets the grid.
    bool BedingungErfuellt(const Lochmuster& w) const;
    // The trial w meets the grid in a way no further selection can undo.
    bool Erledigt(const Lochmuster& w) const;
    // No selection that adds to the trial w can meet the grid.
    bool BedingungNichtErfuellbar(const Lochmuster& w) const;
    // Every course of the grid's pattern must be marked: there is no choice to search.
    bool MarkierungDirektMoeglich() const;
    void MarkiereDirekt(Lochmuster& w) const { zLochmuster.MarkiereDirekt(w); }
    QString LiefereDebugString() const;

private:
    const MarkRaster* zRaster;
    Lochmuster zLochmuster;
    bool zMarkierbar = true;
};
