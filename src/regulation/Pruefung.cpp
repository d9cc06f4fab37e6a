/*
 * Reads and writes one check: its number, the condition read as rule text under a nesting limit,
 * and the failure message. Both texts are written back as long texts.
 */
#include "regulation/Pruefung.h"

#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"

Pruefung::Pruefung(int id, const QString& bedingung, const QString& meldung)
    : Pruefbedingung(bedingung), ID(id), Fehlermeldung(meldung) {}

Pruefung::Pruefung(BinaryReader& in) {
    ID = in.readInt16();
    Pruefbedingung = in.readRegeltext(u"eine Prüfbedingung", MaxSchachtelung);
    Fehlermeldung = in.readLongText(u"eine Fehlermeldung");
}

void Pruefung::Speichern(BinaryWriter& out) const {
    out.writeInt16(ID);
    out.writeLongText(Pruefbedingung);
    out.writeLongText(Fehlermeldung);
}
