/*
 * Builds, copies and reads a student's base data. It keeps two language histories: the edited one,
 * and a clone as loaded or created, so that changes can be detected and reverted.
 */
#include "student/Basisdaten.h"

#include "core/BinaryStream.h"
#include "core/Hilfsmittel.h"

using namespace Qt::Literals::StringLiterals;

// Example: «Straße Müller» becomes «Strasse Mueller».
QString Transliteriert(const QString& name) {
    // Exact letter case: «Änne» becomes «Aenne».
    QString r = name;
    r.replace(u"ä"_s, u"ae"_s);
    r.replace(u"ö"_s, u"oe"_s);
    r.replace(u"ü"_s, u"ue"_s);
    r.replace(u"Ä"_s, u"Ae"_s);
    r.replace(u"Ö"_s, u"Oe"_s);
    r.replace(u"Ü"_s, u"Ue"_s);
    r.replace(u"ß"_s, u"ss"_s);
    return r;
}

Basisdaten::Basisdaten(int apoVersion)
    : APOVersion(apoVersion), Sprachen(std::make_unique<Fremdsprachen>()), SprachenAlt(Sprachen->Clone()) {}

Basisdaten::Basisdaten(const Basisdaten& andere)
    : APOVersion(andere.APOVersion), Name(andere.Name), Vorname(andere.Vorname),
      Sprachen(andere.Sprachen->Clone()), SprachenAlt(andere.SprachenAlt->Clone()),
      Fehlermenge(andere.Fehlermenge), GeprueftMenge(andere.GeprueftMenge) {}

Basisdaten::Basisdaten(BinaryReader& in, int halbjahrMax) {
    APOVersion = in.readInt16();
    // Names are stored scrambled and unscrambled on reading.
    Name = in.readScrambledPString();
    Vorname = in.readScrambledPString();
    Sprachen = std::make_unique<Fremdsprachen>(in, halbjahrMax);
    // The loaded languages become the reference that FremdSprachenGeaendert and FremdsprachenReset
    // work from.
    SprachenAlt = Sprachen->Clone();
}

QString Basisdaten::NameKorrigiert() const {
    return Transliteriert(Name);
}

QString Basisdaten::VornameKorrigiert() const {
    return Transliteriert(Vorname);
}

// Languages are paired by subject, not by position, so the same languages in another order are
// unchanged. Only the start and end of each language are compared.
bool Basisdaten::FremdSprachenGeaendert() const {
    if (Sprachen->Anzahl() != SprachenAlt->Anzahl())
        return true;
    for (int i = 1; i <= Sprachen->Anzahl(); ++i) {
        const SprachKurs* s = Sprachen->ZeigeSprache(i);
        const SprachKurs* t = SprachenAlt->FindeSprache(s->Fach);
        if (t == nullptr || s->SIVon != t->SIVon || s->SIBis != t->SIBis)
            return true;
    }
    return false;
}

void Basisdaten::FremdsprachenReset() {
    // Cloning keeps the reference its own, so the reset can be repeated.
    Sprachen = SprachenAlt->Clone();
}
