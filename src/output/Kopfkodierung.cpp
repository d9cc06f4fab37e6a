/*
 * Encodes text for mail headers. Plain printable ASCII passes unchanged. Anything else becomes a
 * folded series of Base64 encoded words, built character by character so that no word exceeds its
 * byte limit.
 */
#include "output/Kopfkodierung.h"

#include <QStringView>

using namespace Qt::Literals::StringLiterals;

namespace {

// "=?UTF-8?B?" + 60 Base64 characters + "?=" stays within the 75 characters of an encoded word.
constexpr int BytesJeWort = 45;

// Control characters such as CR and LF fail this test, so a text holding them is always encoded.
bool DruckbaresAscii(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() < 0x7F;
}

bool Einfach(const QString& text) {
    for (const QChar c : text)
        if (!DruckbaresAscii(c))
            return false;
    return true;
}

QByteArray Wort(const QByteArray& utf8) {
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

} // namespace

QByteArray KopfwertKodieren(const QString& text) {
    if (Einfach(text))
        return text.toLatin1();
    QByteArray ergebnis;
    QByteArray wort;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character, so a character outside the basic plane never
        // falls on both sides of a word boundary.
        const qsizetype laenge = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray zeichen = QStringView(text).mid(i, laenge).toUtf8();
        // For example, a word holding 44 bytes cannot take a 3-byte character; that character
        // starts the next word.
        if (wort.size() + zeichen.size() > BytesJeWort) {
            // Each further word goes on a continuation line: CRLF followed by a space.
            ergebnis += (ergebnis.isEmpty() ? "" : "\r\n ") + Wort(wort);
            wort.clear();
        }
        wort += zeichen;
        i += laenge;
    }
    ergebnis += (ergebnis.isEmpty() ? "" : "\r\n ") + Wort(wort);
    return ergebnis;
}

QByteArray DateinameParameter(const QString& parameter, const QString& dateiname) {
    const QByteArray name = parameter.toLatin1();
    // A quote or backslash would end or escape the quoted string, so either one forces the encoded
    // form.
    if (Einfach(dateiname) && !dateiname.contains(u'"') && !dateiname.contains(u'\\'))
        return name + "=\"" + dateiname.toLatin1() + '"';
    QString ersatz;
    for (const QChar c : dateiname)
        ersatz += DruckbaresAscii(c) && c != u'"' && c != u'\\' ? c : u'_';
    // The encoded form first: readers that take the first of two names then take the real one.
    return name + "*=UTF-8''" + dateiname.toUtf8().toPercentEncoding() + "; " + name + "=\"" +
           ersatz.toLatin1() + '"';
}
