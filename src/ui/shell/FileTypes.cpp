#include "ui/shell/FileTypes.h"

using namespace Qt::Literals::StringLiterals;

namespace FileTypes {

QString Dokumenttyp::Filter() const {
    return Anzeigename + u" (*"_s + Endung + u")"_s;
}

bool Dokumenttyp::Passt(const QString& datei) const {
    return datei.endsWith(Endung, Qt::CaseInsensitive);
}

const Dokumenttyp& VORKAlite() {
    static const Dokumenttyp typ{u"VORKALite-Datei"_s, u".vkl"_s, u"de.vorkalite.vorkalite-datei"_s};
    return typ;
}

const Dokumenttyp& VORKAWahlDatei() {
    static const Dokumenttyp typ{u"VORKAlite-WahlDatei"_s, u".vkw"_s, u"de.vorkalite.vorkalite-wahldatei"_s};
    return typ;
}

} // namespace FileTypes
