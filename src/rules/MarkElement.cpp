#include "marking/MarkElement.h"

#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"
#include "core/Hilfsmittel.h"
#include "rules/Auswertung.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Pruefungen.h"

using namespace Qt::Literals::StringLiterals;

MarkElement::MarkElement(const APOGost& version, int nummer, const QString& text)
    : zBeschreibung(text), zNummer(nummer), zAPO(&version) {
    if (!Decodiere(text))
        throw Konfigurationsfehler(u"Das Markierungselement „%1“ hat mehr als %2 Raster."_s.arg(
            Hilfsmittel::Auszug(text), Hilfsmittel::Zahl(Grenzen::RasterJeElement)));
}

MarkElement::MarkElement(const APOGost& version, int nummer, BinaryReader& in)
    : zNummer(nummer), zAPO(&version) {
    const qint64 at = in.offset();
    zBeschreibung = in.readRegeltext(u"ein Markierungselement", MaxSchachtelung);
    if (!Decodiere(zBeschreibung))
        throw Lesefehler(at, u"Bei Byte %1 steht ein Markierungselement mit mehr als %2 Rastern."_s.arg(
                                 Hilfsmittel::Zahl(at), Hilfsmittel::Zahl(Grenzen::RasterJeElement)));
}

std::unique_ptr<MarkElement> MarkElement::Clone() const {
    return std::make_unique<MarkElement>(*zAPO, zNummer, zBeschreibung);
}

void MarkElement::Speichern(BinaryWriter& out) const {
    out.writeLongText(zBeschreibung);
}

bool MarkElement::Decodiere(QString text) {
    if (Pruefungen::WelcheBedingung(text) == Pruefungen::BedWenn) {
        Pruefungen::Eingeklammert(text, Bedingung);
        text.remove(0, 4); // the word "dann"
    }
    // Every grid consumes at least its first character, so a long text of junk would make one
    // grid per character.
    while (!text.isEmpty()) {
        if (zMarkRaster.size() == static_cast<std::size_t>(Grenzen::RasterJeElement))
            return false;
        auto raster = std::make_unique<MarkRaster>(*zAPO, zNummer);
        raster->Decodiere(text);
        zMarkRaster.push_back(std::move(raster));
    }
    return true;
}
