#include "core/Dateipfad.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char16_t ErstesRohbyte = 0xDC80;
constexpr char16_t LetztesRohbyte = 0xDCFF;

// The length of the valid UTF-8 sequence at `i` (RFC 3629: shortest form, no surrogates, at most
// U+10FFFF), or 0 when the byte there starts none.
qsizetype gueltigeFolge(QByteArrayView b, qsizetype i) {
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80)
        return 1;
    qsizetype laenge = 0;
    unsigned char min = 0x80, max = 0xBF; // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        laenge = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        laenge = 3;
        min = c == 0xE0 ? 0xA0 : 0x80;
        max = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        laenge = 4;
        min = c == 0xF0 ? 0x90 : 0x80;
        max = c == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (i + laenge > b.size() || byte(i + 1) < min || byte(i + 1) > max)
        return 0;
    for (qsizetype k = 2; k < laenge; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return laenge;
}

bool istRohbyte(QChar c) {
    return c.unicode() >= ErstesRohbyte && c.unicode() <= LetztesRohbyte;
}

// A low surrogate that does not close a pair stands for a raw byte.
bool rohbyteBei(QStringView t, qsizetype i) {
    return istRohbyte(t[i]) && (i == 0 || !t[i - 1].isHighSurrogate());
}

} // namespace

QString DateipfadAusBytes(QByteArrayView bytes) {
    QString pfad;
    pfad.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = gueltigeFolge(bytes, i);
        if (n == 0) {
            pfad.append(QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i]))));
            ++i;
            continue;
        }
        pfad.append(QString::fromUtf8(bytes.sliced(i, n)));
        i += n;
    }
    return pfad;
}

QByteArray DateipfadBytes(QStringView pfad) {
    QByteArray bytes;
    bytes.reserve(pfad.size());
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < pfad.size(); ++i) {
        if (!rohbyteBei(pfad, i))
            continue;
        bytes += pfad.sliced(anfang, i - anfang).toUtf8();
        bytes += static_cast<char>(pfad[i].unicode() - 0xDC00);
        anfang = i + 1;
    }
    return bytes + pfad.sliced(anfang).toUtf8();
}

QString Anzeigbar(QStringView text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool roh = rohbyteBei(text, i);
        if (!roh && (c.category() != QChar::Other_Control || c == u'\n' || c == u'\t')) {
            ergebnis.append(c);
            continue;
        }
        // Control characters are C0, DEL and C1: one byte's worth, like a raw byte.
        const unsigned wert = roh ? c.unicode() - 0xDC00u : c.unicode();
        ergebnis += u"\\x"_s + QString::number(wert, 16).toUpper().rightJustified(2, u'0');
    }
    return ergebnis;
}
