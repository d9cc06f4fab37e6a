#include "regulation/Fachgruppe.h"

#include "core/BinaryStream.h"

Fachgruppe::Fachgruppe(int id) : ID(id) {}

Fachgruppe::Fachgruppe(BinaryReader& in) {
    ID = in.readInt16();
    Bezeichnung = in.readPString();
    Faecher = Menge(in);
}

void Fachgruppe::Speichern(BinaryWriter& out) const {
    out.writeInt16(ID);
    out.writePString(Bezeichnung);
    Faecher.Speichern(out);
}
