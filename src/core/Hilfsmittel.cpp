#include "core/Hilfsmittel.h"

#include <QList>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace Hilfsmittel {

QString BoolToStr(bool b) {
    return b ? u"1"_s : u"0"_s;
}

QString NoSpace(const QString& s) {
    QString r = s;
    r.remove(u' ');
    return r;
}

QString KommaVorneKommaHinten(const QString& s) {
    QString r = s.trimmed();
    if (!r.endsWith(u','))
        r += u',';
    if (!r.startsWith(u','))
        r.prepend(u',');
    return NoSpace(r);
}

QString KonvertiereEncoding(const QString& s) {
    return s;
}

namespace {

// Code points are shifted in the space of Unicode scalar values, which leaves out the surrogate
// range; below U+D800 this is plain addition, and every text comes back unchanged.
constexpr char32_t SurrogatAnfang = 0xD800;
constexpr char32_t SurrogatZahl = 0x800;
constexpr qint64 SkalarZahl = 0x110000 - SurrogatZahl;

qint64 alsIndex(char32_t c) {
    return c < SurrogatAnfang ? c : c - SurrogatZahl;
}

char32_t alsZeichen(qint64 index) {
    if (index < 0 || index >= SkalarZahl)
        return 0xFFFD;
    return static_cast<char32_t>(index < SurrogatAnfang ? index : index + SurrogatZahl);
}

QString verschiebe(const QString& s, int richtung) {
    const QList<uint> zeichen = s.toUcs4();
    std::u32string r;
    r.reserve(zeichen.size());
    for (qsizetype i = 0; i < zeichen.size(); ++i)
        r.push_back(alsZeichen(alsIndex(zeichen[i]) + richtung * (ChiffreStart + i)));
    return QString::fromStdU32String(r);
}

} // namespace

QString Chiffre(const QString& s) {
    return verschiebe(s, 1);
}

QString DeChiffre(const QString& s) {
    return verschiebe(s, -1);
}

QString NeueID() {
    static const QString alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_s;
    QString id;
    id.reserve(17);
    for (int i = 0; i < 17; ++i)
        id += alphabet.at(QRandomGenerator::global()->bounded(62));
    return id;
}

QString Zahl(qint64 n) {
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(n);
}

qsizetype ZuTiefeKlammer(QStringView text, int tiefe) {
    int offen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c == u'(' || c == u'{' || c == u'[') && ++offen > tiefe)
            return i;
        if ((c == u')' || c == u'}' || c == u']') && offen > 0)
            --offen;
    }
    return -1;
}

QString Auszug(QStringView text, int laenge) {
    QString auszug = text.left(laenge).toString();
    for (QChar& c : auszug)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return text.size() > laenge ? auszug + u"…"_s : auszug;
}

qsizetype ErstesSteuerzeichen(QStringView text, Textart art) {
    const auto it = std::find_if(text.begin(), text.end(), [art](QChar c) {
        return c.category() == QChar::Other_Control &&
               !(art == Textart::Absatz && (c == u'\n' || c == u'\t'));
    });
    return it == text.end() ? -1 : it - text.begin();
}

QString Einzeilig(QStringView text) {
    QString zeile;
    zeile.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            zeile.append(c);
        else if (c == u'\t' || c == u'\n' || c == u'\r')
            zeile.append(u' ');
    }
    return zeile;
}

int ZahlWert(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && (s.at(i) == u' ' || s.at(i) == u'\t'))
        ++i;
    bool negativ = false;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) {
        negativ = s.at(i) == u'-';
        ++i;
    }
    qint64 wert = 0;
    while (i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9') {
        wert = std::min<qint64>(wert * 10 + (s.at(i).unicode() - u'0'), std::numeric_limits<int>::max());
        ++i;
    }
    return static_cast<int>(negativ ? -wert : wert);
}

} // namespace Hilfsmittel
