/*
 * Decodes one marking element's text into an optional condition and a row of course grids, each
 * grid read by MarkRaster from the front of what remains. The public constructor keeps the whole
 * text as the description and throws when decoding reaches the grid bound. RasterzahlErlaubt runs
 * the same decoding on a throwaway element, only to learn whether the bound holds.
 */
#include "rules/MarkElement.h"

#include "core/Dateigrenzen.h"
#include "core/Hilfsmittel.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Pruefungen.h"

using namespace Qt::Literals::StringLiterals;

MarkElement::MarkElement(const APOGost& version, int nummer) : zNummer(nummer), zAPO(&version) {}

MarkElement::MarkElement(const APOGost& version, int nummer, const QString& text)
    : MarkElement(version, nummer) {
    zBeschreibung = text;
    // Decoding stops at the bound, so only the first grids would be kept; the message shows an
    // excerpt of the text and the bound.
    if (!decodiere(text))
        throw Konfigurationsfehler(u"Das Markierungselement „%1“ hat mehr als %2 Raster."_s.arg(
            Hilfsmittel::Auszug(text), Hilfsmittel::Zahl(Grenzen::RasterJeElement)));
}

bool MarkElement::RasterzahlErlaubt(const APOGost& version, int nummer, const QString& text) {
    return MarkElement(version, nummer).decodiere(text);
}

bool MarkElement::decodiere(QString text) {
    // A leading "wenn" part: its bracketed condition goes into Bedingung, then as many characters
    // as the "dann" word has are cut from the front before the grids are read.
    if (Pruefungen::WelcheBedingung(text) == Pruefungen::BedWenn) {
        Pruefungen::Eingeklammert(text, Bedingung);
        text.remove(0, Pruefungen::Wort(Pruefungen::BedDann).size());
    }
    // Every grid consumes at least its first character, so a long text of junk would make one
    // grid per character.
    while (!text.isEmpty()) {
        // The check comes before a grid is made, so a text with exactly RasterJeElement grids ends
        // by running out and returns true; only one grid more returns false.
        if (zMarkRaster.size() == static_cast<std::size_t>(Grenzen::RasterJeElement))
            return false;
        auto raster = std::make_unique<MarkRaster>(*zAPO, zNummer);
        raster->Decodiere(text);
        zMarkRaster.push_back(std::move(raster));
    }
    return true;
}
