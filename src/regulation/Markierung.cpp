/*
 * Reads and writes one marking in a fixed order (ID, name, three flags, six sets), and decides
 * whether a subject may carry it.
 */
#include "regulation/Markierung.h"

#include "core/BinaryStream.h"
#include "regulation/APODatei.h"

Markierung::Markierung(BinaryReader& in) {
    ID = in.readInt16();
    Bezeichnung = in.readPString();
    FachMarkierung = in.readBoolean();
    manuell = in.readBoolean();
    Sichtbar = in.readBoolean();
    Faecher = Menge(in);
    Halbjahre = Menge(in);
    Folge = Menge(in);
    Blockade = Menge(in);
    loesch = Menge(in);
    Ueber = Menge(in);
}

void Markierung::Speichern(BinaryWriter& out) const {
    out.writeInt16(ID);
    out.writePString(Bezeichnung);
    out.writeBoolean(FachMarkierung);
    out.writeBoolean(manuell);
    out.writeBoolean(Sichtbar);
    Faecher.Speichern(out);
    Halbjahre.Speichern(out);
    Folge.Speichern(out);
    Blockade.Speichern(out);
    loesch.Speichern(out);
    Ueber.Speichern(out);
}

// A subject must first be listed in Faecher. For example, marking 2 with a subject that Faecher
// lists but the catalogue's AlleLKFaecher lacks is refused, while marking 3 with the same subject
// is allowed.
bool Markierung::FachMoeglich(const QString& fach, const APODatei& katalog) const {
    if (!Faecher.Enthalten(fach))
        return false;
    if (ID == 1 || ID == 2)
        return katalog.AlleLKFaecher.Enthalten(fach);
    return true;
}
