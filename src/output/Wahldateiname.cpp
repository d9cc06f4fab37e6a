#include "output/Wahldateiname.h"

#include "student/Basisdaten.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool Verboten(QChar c) {
    static const QString verboten = u"/\\:*?\"<>|"_s;
    const QChar::Category art = c.category();
    // Formatting characters (e.g. a right-to-left override) could make the shown name lie about
    // the real one.
    return verboten.contains(c) || art == QChar::Other_Control || art == QChar::Other_Format ||
           art == QChar::Separator_Line || art == QChar::Separator_Paragraph || c.isNonCharacter();
}

} // namespace

QString DateinamenSicher(const QString& text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text)
        if (!Verboten(c))
            ergebnis.append(c);
    return ergebnis;
}

namespace {

QString vorschlag(const QString& anfang, const Basisdaten& basis, const QString& endung) {
    return anfang + DateinamenSicher(basis.NameKorrigiert()) + u","_s +
           DateinamenSicher(basis.VornameKorrigiert()) + endung;
}

} // namespace

QString WahlDateiVorschlag(const Basisdaten& basis) {
    return vorschlag(u"VORKAlite "_s, basis, u".vkw"_s);
}

QString PdfDateiVorschlag(const Basisdaten& basis) {
    return vorschlag(u"Laufbahn "_s, basis, u".pdf"_s);
}
