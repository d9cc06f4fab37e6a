#include "marking/MarkElement.h"

#include "core/BinaryStream.h"
#include "rules/Pruefungen.h"

MarkElement::MarkElement(const APOGost& version, int nummer, const QString& text)
    : zBeschreibung(text), zNummer(nummer), zAPO(&version) {
    Decodiere(text);
}

MarkElement::MarkElement(const APOGost& version, int nummer, BinaryReader& in)
    : MarkElement(version, nummer, in.readLongText("der Text eines Markierungselements")) {}

std::unique_ptr<MarkElement> MarkElement::Clone() const {
    return std::make_unique<MarkElement>(*zAPO, zNummer, zBeschreibung);
}

void MarkElement::Speichern(BinaryWriter& out) const {
    out.writeLongText(zBeschreibung);
}

void MarkElement::Decodiere(QString text) {
    if (Pruefungen::WelcheBedingung(text) == Pruefungen::BedWenn) {
        Pruefungen::Eingeklammert(text, Bedingung);
        text.remove(0, 4); // the word "dann"
    }
    // Every grid consumes at least its first character, so this ends on any text.
    while (!text.isEmpty()) {
        auto raster = std::make_unique<MarkRaster>(*zAPO, zNummer);
        raster->Decodiere(text);
        zMarkRaster.push_back(std::move(raster));
    }
}

void MarkElement::Zuruecksetzen() {
    zErledigt = false;
    for (auto& r : zMarkRaster)
        r->Markierbar = true;
}
