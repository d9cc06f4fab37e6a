/*
 * Reads and writes one half-year record in a fixed field order (ID, name, short form, allowed
 * subjects, grading system), which the reading constructor and Speichern must keep alike.
 */
#include "regulation/Halbjahr.h"

#include "core/BinaryStream.h"

Halbjahr::Halbjahr(const QString& erlaubt) : erlaubteFaecher(erlaubt) {}

Halbjahr::Halbjahr(BinaryReader& in) {
    ID = in.readInt16();
    Bezeichnung = in.readPString();
    Kuerzel = in.readPString();
    erlaubteFaecher = Menge(in);
    NotensystemID = in.readInt16();
}

void Halbjahr::Speichern(BinaryWriter& out) const {
    out.writeInt16(ID);
    out.writePString(Bezeichnung);
    out.writePString(Kuerzel);
    erlaubteFaecher.Speichern(out);
    out.writeInt16(NotensystemID);
}
