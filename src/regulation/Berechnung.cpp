#include "regulation/Berechnung.h"

#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"

Berechnung::Berechnung(int id, const QString& bezeichnung, const QString& formel)
    : ID(id), Bezeichnung(bezeichnung), Formel(formel) {}

Berechnung::Berechnung(BinaryReader& in) {
    ID = in.readInt16();
    Bezeichnung = in.readPString();
    Formel = in.readRegeltext(u"eine Formel", MaxSchachtelung);
}

void Berechnung::Speichern(BinaryWriter& out) const {
    out.writeInt16(ID);
    out.writePString(Bezeichnung);
    out.writeLongText(Formel);
}
