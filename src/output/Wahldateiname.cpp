#include "output/Wahldateiname.h"

#include "student/Basisdaten.h"

#include <QTextBoundaryFinder>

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

// What common file systems take as one name, in bytes of UTF-8. A longer suggestion would leave the
// save dialog's button greyed out without a word.
constexpr qsizetype MaxNamensBytes = 255;

qsizetype bytes(const QString& text) {
    return text.toUtf8().size();
}

// The text cut between two characters (a letter with its accents stays whole) so that it takes at
// most `platz` bytes with the «…» that shows the cut.
QString gekuerzt(const QString& text, qsizetype platz) {
    if (bytes(text) <= platz)
        return text;
    const QString auslassung = u"…"_s;
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, text);
    qsizetype ende = 0;
    for (qsizetype p = grenzen.toNextBoundary(); p > 0; p = grenzen.toNextBoundary()) {
        if (bytes(text.left(p)) + bytes(auslassung) > platz)
            break;
        ende = p;
    }
    return text.left(ende) + auslassung;
}

// Both names keep their beginnings: the shorter one whole where it takes at most half the room.
QString vorschlag(const QString& anfang, const Basisdaten& basis, const QString& endung) {
    QString name = DateinamenSicher(basis.NameKorrigiert());
    QString vorname = DateinamenSicher(basis.VornameKorrigiert());
    const qsizetype platz = MaxNamensBytes - bytes(anfang + u","_s + endung);
    const qsizetype haelfte = platz / 2;
    if (bytes(name) + bytes(vorname) > platz) {
        if (bytes(vorname) <= haelfte)
            name = gekuerzt(name, platz - bytes(vorname));
        else if (bytes(name) <= haelfte)
            vorname = gekuerzt(vorname, platz - bytes(name));
        else {
            name = gekuerzt(name, platz - haelfte);
            vorname = gekuerzt(vorname, haelfte);
        }
    }
    return anfang + name + u","_s + vorname + endung;
}

} // namespace

QString WahlDateiVorschlag(const Basisdaten& basis) {
    return vorschlag(u"VORKAlite "_s, basis, u".vkw"_s);
}

QString PdfDateiVorschlag(const Basisdaten& basis) {
    return vorschlag(u"Laufbahn "_s, basis, u".pdf"_s);
}
