#include "marking/MarkRaster.h"

using namespace Qt::Literals::StringLiterals;

// A grid with a subject count (f >= 1) asks for f subjects with k courses each; without one it
// asks for k courses in all. The comparison decides whether k is a lower bound (">"), exact ("=")
// or an upper bound ("<"); other characters make the grid unmeetable.

void MarkRaster::UebernehmeLochMuster(const Lochmuster& l) {
    zLochmuster = l;
    Markierbar = true;
    if (zFachZahl > 0)
        Markierbar = zLochmuster.PruefeFachzahl(zFachZahl, zKurszahl);
    else if (zKursVergleich == u">"_s || zKursVergleich == u"="_s)
        Markierbar = zLochmuster.PruefeKurszahl(zKurszahl);
}

bool MarkRaster::BedingungErfuellt(const Lochmuster& w) const {
    if (!Markierbar)
        return false;
    const Lochmuster& p = zLochmuster;
    if (zFachZahl < 1) {
        if (zKursVergleich == u">"_s)
            return p.KurszahlGroesserErledigt(w, zKurszahl);
        if (zKursVergleich == u"="_s)
            return p.KurszahlGleichErfuellt(w, zKurszahl);
        if (zKursVergleich == u"<"_s)
            return p.KurszahlKleinerErfuellt(w, zKurszahl);
        return false;
    }
    if (zKursVergleich == u">"_s)
        return p.FachzahlGroesserErledigt(w, zFachZahl, zKurszahl);
    if (zKursVergleich == u"="_s)
        return p.FachzahlGleichErfuellt(w, zFachZahl, zKurszahl);
    return false;
}

bool MarkRaster::Erledigt(const Lochmuster& w) const {
    if (!Markierbar)
        return false;
    const Lochmuster& p = zLochmuster;
    if (zFachZahl < 1) {
        if (zKursVergleich == u">"_s)
            return p.KurszahlGroesserErledigt(w, zKurszahl);
        if (zKursVergleich == u"="_s)
            return p.KurszahlGleichErledigt(w, zKurszahl);
        if (zKursVergleich == u"<"_s)
            return zKurszahl >= p.KursAnzahl();
        return false;
    }
    if (zKursVergleich == u">"_s)
        return p.FachzahlGroesserErledigt(w, zFachZahl, zKurszahl);
    if (zKursVergleich == u"="_s)
        return p.FachzahlGleichErledigt(w, zFachZahl, zKurszahl);
    return false;
}

bool MarkRaster::BedingungNichtErfuellbar(const Lochmuster& w) const {
    if (!Markierbar)
        return true;
    if (zFachZahl < 1)
        return zKursVergleich != u">"_s && !zLochmuster.KurszahlKleinerErfuellt(w, zKurszahl);
    if (zKursVergleich == u"="_s)
        return !zLochmuster.FachzahlKleinerErfuellt(w, zFachZahl, zKurszahl);
    return false;
}

bool MarkRaster::MarkierungDirektMoeglich() const {
    if (zKursVergleich == u"<"_s)
        return false;
    if (zFachZahl < 1)
        return zLochmuster.KursAnzahl() == zKurszahl;
    return zLochmuster.FachzahlDirektMoeglich(zFachZahl, zKurszahl);
}

QString MarkRaster::LiefereDebugString() const {
    return u"Markierung %1: %2 Fächer, Kurszahl %3%4, Halbjahre %5, Fächer %6, %7: "_s.arg(MarkID)
               .arg(zFachZahl)
               .arg(zKursVergleich)
               .arg(zKurszahl)
               .arg(Halbjahre.Ausgeben(), Faecher.Ausgeben(),
                    Markierbar ? u"markierbar"_s : u"nicht markierbar"_s) +
           zLochmuster.MusterAusgeben();
}
