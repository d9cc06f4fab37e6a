#include "rules/Pruefung.h"

#include "core/BinaryStream.h"

Pruefung::Pruefung(int id, const QString& bedingung, const QString& meldung)
    : Pruefbedingung(bedingung), ID(id), Fehlermeldung(meldung) {}

Pruefung::Pruefung(BinaryReader& in) {
    ID = in.readInt16();
    Pruefbedingung = in.readLongText("eine Prüfbedingung");
    Fehlermeldung = in.readLongText("eine Fehlermeldung");
}

void Pruefung::Speichern(BinaryWriter& out) const {
    out.writeInt16(ID);
    out.writeLongText(Pruefbedingung);
    out.writeLongText(Fehlermeldung);
}
