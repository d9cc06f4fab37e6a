#include "config/Schulvorgaben.h"

#include "core/BinaryStream.h"
#include "core/Hilfsmittel.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

using namespace Qt::Literals::StringLiterals;

Schulvorgaben::Schulvorgaben() = default;
Schulvorgaben::~Schulvorgaben() = default;
Schulvorgaben::Schulvorgaben(Schulvorgaben&&) noexcept = default;
Schulvorgaben& Schulvorgaben::operator=(Schulvorgaben&&) noexcept = default;

bool Schulvorgaben::Leer() const {
    return !vorlage && kursgroesse == 0 && mindestgroesse == 0 && mindestgroesseLK == 0;
}

namespace {
int groesseLesen(BinaryReader& in) {
    const qint64 at = in.offset();
    const int groesse = in.readInt16();
    if (groesse < 0 || groesse > Schulvorgaben::GroesseMax)
        throw Lesefehler(at, u"Bei Byte %1 steht die Kursgröße %2, erlaubt sind 0 bis %3."_s.arg(
                                 Hilfsmittel::Zahl(at), Hilfsmittel::Zahl(groesse),
                                 Hilfsmittel::Zahl(Schulvorgaben::GroesseMax)));
    return groesse;
}
} // namespace

Schulvorgaben Schulvorgaben::Lesen(BinaryReader& in, const APODatei& katalog) {
    Schulvorgaben v;
    v.kursgroesse = groesseLesen(in);
    v.mindestgroesse = groesseLesen(in);
    v.mindestgroesseLK = groesseLesen(in);
    if (in.readBoolean())
        v.vorlage = std::make_unique<LaufbahnDaten>(in, katalog);
    return v;
}

void Schulvorgaben::Speichern(BinaryWriter& out) const {
    out.writeInt16(kursgroesse);
    out.writeInt16(mindestgroesse);
    out.writeInt16(mindestgroesseLK);
    out.writeBoolean(vorlage != nullptr);
    if (vorlage)
        vorlage->Speichern(out);
}

void VorlageAnwenden(const Schulvorgaben& vorgaben, Schueler& schueler) {
    if (!vorgaben.vorlage || schueler.Laufbahn.FachdatenMax() >= 0)
        return;
    schueler.Laufbahn = *vorgaben.vorlage;
    schueler.AktualisiereAbiturDaten();
    schueler.ErmittleStundenStatistik();
}
