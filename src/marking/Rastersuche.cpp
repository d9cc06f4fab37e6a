/*
 * Judges one grid of a marking list against a trial pattern w. The constructor decides once, from
 * the grid's own pattern, whether the grid can be marked at all. The three judgements then pick a
 * test of the pattern by the subject count (set or not) and the comparison character. Each
 * judgement answers the unmarkable case first. MarkierungDirektMoeglich tells the search when the
 * grid leaves no choice.
 */
#include "marking/Rastersuche.h"

#include "rules/MarkRaster.h"

using namespace Qt::Literals::StringLiterals;

// A grid with a subject count (f >= 1) asks for f subjects with k courses each; without one it
// asks for k courses in all. The comparison decides whether k is a lower bound (">"), exact ("=")
// or an upper bound ("<"); other characters make the grid unmeetable.

Rastersuche::Rastersuche(const MarkRaster& raster, const Lochmuster& l) : zRaster(&raster), zLochmuster(l) {
    // Without a subject count, only ">" and "=" set a minimum of courses to test; "<" is an upper
    // bound that even zero courses meet, so it keeps the initial true.
    if (zRaster->zFachZahl > 0)
        zMarkierbar = zLochmuster.PruefeFachzahl(zRaster->zFachZahl, zRaster->zKurszahl);
    else if (zRaster->zKursVergleich == u">"_s || zRaster->zKursVergleich == u"="_s)
        zMarkierbar = zLochmuster.PruefeKurszahl(zRaster->zKurszahl);
}

bool Rastersuche::BedingungErfuellt(const Lochmuster& w) const {
    // An unmarkable grid is never met.
    if (!zMarkierbar)
        return false;
    const Lochmuster& p = zLochmuster;
    if (zRaster->zFachZahl < 1) {
        if (zRaster->zKursVergleich == u">"_s)
            return p.KurszahlGroesserErledigt(w, zRaster->zKurszahl);
        if (zRaster->zKursVergleich == u"="_s)
            return p.KurszahlGleichErfuellt(w, zRaster->zKurszahl);
        if (zRaster->zKursVergleich == u"<"_s)
            return p.KurszahlKleinerErfuellt(w, zRaster->zKurszahl);
        return false;
    }
    // With a subject count only ">" and "=" are judged; "<" answers false here.
    if (zRaster->zKursVergleich == u">"_s)
        return p.FachzahlGroesserErledigt(w, zRaster->zFachZahl, zRaster->zKurszahl);
    if (zRaster->zKursVergleich == u"="_s)
        return p.FachzahlGleichErfuellt(w, zRaster->zFachZahl, zRaster->zKurszahl);
    return false;
}

// Unlike BedingungErfuellt, "=" uses the Erledigt tests, so a met grid that later courses could
// still spoil does not count as settled.
bool Rastersuche::Erledigt(const Lochmuster& w) const {
    if (!zMarkierbar)
        return false;
    const Lochmuster& p = zLochmuster;
    if (zRaster->zFachZahl < 1) {
        if (zRaster->zKursVergleich == u">"_s)
            return p.KurszahlGroesserErledigt(w, zRaster->zKurszahl);
        if (zRaster->zKursVergleich == u"="_s)
            return p.KurszahlGleichErledigt(w, zRaster->zKurszahl);
        // For "<" the grid is settled when its whole pattern holds no more than k courses,
        // whatever w holds: with k = 3 and 2 markable courses no selection can pass the bound.
        if (zRaster->zKursVergleich == u"<"_s)
            return zRaster->zKurszahl >= p.KursAnzahl();
        return false;
    }
    if (zRaster->zKursVergleich == u">"_s)
        return p.FachzahlGroesserErledigt(w, zRaster->zFachZahl, zRaster->zKurszahl);
    if (zRaster->zKursVergleich == u"="_s)
        return p.FachzahlGleichErledigt(w, zRaster->zFachZahl, zRaster->zKurszahl);
    return false;
}

bool Rastersuche::BedingungNichtErfuellbar(const Lochmuster& w) const {
    // The opposite default: an unmarkable grid is hopeless from the start.
    if (!zMarkierbar)
        return true;
    // Without a subject count, ">" never becomes hopeless, since adding courses only helps. "="
    // and "<" are hopeless once KurszahlKleinerErfuellt fails for w.
    if (zRaster->zFachZahl < 1)
        return zRaster->zKursVergleich != u">"_s &&
               !zLochmuster.KurszahlKleinerErfuellt(w, zRaster->zKurszahl);
    if (zRaster->zKursVergleich == u"="_s)
        return !zLochmuster.FachzahlKleinerErfuellt(w, zRaster->zFachZahl, zRaster->zKurszahl);
    return false;
}

bool Rastersuche::MarkierungDirektMoeglich() const {
    // An upper bound leaves a choice, down to no course at all, so it is never marked directly.
    if (zRaster->zKursVergleich == u"<"_s)
        return false;
    // With k = 2 and exactly 2 courses in the pattern, both must be marked.
    if (zRaster->zFachZahl < 1)
        return zLochmuster.KursAnzahl() == zRaster->zKurszahl;
    return zLochmuster.FachzahlDirektMoeglich(zRaster->zFachZahl, zRaster->zKurszahl);
}

QString Rastersuche::LiefereDebugString() const {
    return u"Markierung %1: %2 Fächer, Kurszahl %3%4, Halbjahre %5, Fächer %6, %7: "_s.arg(zRaster->MarkID)
               .arg(zRaster->zFachZahl)
               .arg(zRaster->zKursVergleich)
               .arg(zRaster->zKurszahl)
               .arg(zRaster->Halbjahre.Ausgeben(), zRaster->Faecher.Ausgeben(),
                    zMarkierbar ? u"markierbar"_s : u"nicht markierbar"_s) +
           zLochmuster.MusterAusgeben();
}
