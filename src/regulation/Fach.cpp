#include "regulation/Fach.h"

#include "core/BinaryStream.h"

Fach::Fach(const QString& bezeichnung, const QString& kuerzel, int lk, int gk)
    : Bezeichnung(bezeichnung), Kuerzel(kuerzel), GK(gk), LK(lk) {}

Fach::Fach(BinaryReader& in) {
    Bezeichnung = in.readPString();
    Kuerzel = in.readPString();
    LK = in.readInt8();
    GK = in.readInt8();
}

void Fach::Speichern(BinaryWriter& out) const {
    out.writePString(Bezeichnung);
    out.writePString(Kuerzel);
    out.writeInt8(LK);
    out.writeInt8(GK);
}
