#include "core/Menge.h"

#include "core/BinaryStream.h"
#include "core/Hilfsmittel.h"

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {
QString umrahmt(const QString& s) {
    return u","_s + s.trimmed() + u","_s;
}
} // namespace

Menge::Menge() : zElemente(u","_s) {}

Menge::Menge(const QString& text) {
    Setzen(text);
}

Menge::Menge(BinaryReader& in) {
    Setzen(in.readLongText(u"eine Menge", Textart::Zeile));
}

void Menge::Einfuegen(const QString& s) {
    if (Enthalten(s))
        return;
    zElemente += s.trimmed() + u","_s;
}

void Menge::Einfuegen(int n) {
    Einfuegen(QString::number(n));
}

namespace {

char16_t kleinAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// Whether the field at `ab` is the ASCII text `gesucht`, letter case folded as the comparisons
// of the text fold it: a character outside ASCII may fold to an ASCII letter (the Kelvin sign to
// «k»), a half of a surrogate pair never does.
bool asciiFeldGleich(QStringView text, qsizetype ab, QStringView gesucht) {
    for (qsizetype k = 0; k < gesucht.size(); ++k) {
        const char16_t t = text[ab + k].unicode();
        const char16_t g = kleinAscii(gesucht[k].unicode());
        const char32_t gefaltet = t < 128 ? kleinAscii(t) : QChar::toCaseFolded(static_cast<char32_t>(t));
        if (QChar::isSurrogate(t) || gefaltet != g)
            return false;
    }
    return true;
}

bool istAscii(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128; });
}

// «,s,» is looked for without building it: s, trimmed, found between two commas. A comma matches
// only a comma, whatever the letter case. An ASCII text, the usual abbreviation or number, is
// compared field by field.
bool enthalten(QStringView text, QStringView s) {
    const QStringView gesucht = s.trimmed();
    if (istAscii(gesucht)) {
        for (qsizetype komma = 0; komma + gesucht.size() + 1 < text.size(); ++komma) {
            const qsizetype ende = komma + 1 + gesucht.size();
            if (text[komma] == u',' && text[ende] == u',' && asciiFeldGleich(text, komma + 1, gesucht))
                return true;
        }
        return false;
    }
    for (qsizetype i = text.indexOf(gesucht, 1, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(gesucht, i + 1, Qt::CaseInsensitive)) {
        const qsizetype ende = i + gesucht.size();
        if (text[i - 1] == u',' && ende < text.size() && text[ende] == u',')
            return true;
    }
    return false;
}

} // namespace

bool Menge::Enthalten(const QString& s) const {
    return enthalten(zElemente, s);
}

// «,n,» is built on the stack: the hours and the marking rules ask this for every course, and
// digits, the comma and the minus sign have no letter case.
bool Menge::Enthalten(int n) const {
    char16_t puffer[16];
    int ende = static_cast<int>(std::size(puffer));
    puffer[--ende] = u',';
    long long rest = n < 0 ? -static_cast<long long>(n) : n;
    do {
        puffer[--ende] = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (n < 0)
        puffer[--ende] = u'-';
    puffer[--ende] = u',';
    // A set is a few elements long: comparing at each comma is quicker than a general search.
    const QStringView gesucht(puffer + ende, std::size(puffer) - ende);
    const QStringView text(zElemente);
    for (qsizetype i = 0; i + gesucht.size() <= text.size(); ++i)
        if (text[i] == u',' && std::equal(gesucht.begin(), gesucht.end(), text.begin() + i))
            return true;
    return false;
}

void Menge::Entnehmen(const QString& s) {
    const QString gesucht = umrahmt(s);
    const qsizetype at = zElemente.indexOf(gesucht, 0, Qt::CaseInsensitive);
    if (at >= 0)
        zElemente.replace(at, gesucht.size(), u","_s);
}

void Menge::Entnehmen(int n) {
    Entnehmen(QString::number(n));
}

int Menge::Anzahl() const {
    return static_cast<int>(zElemente.count(u',')) - 1;
}

void Menge::Setzen(const QString& text) {
    zElemente = Hilfsmittel::KommaVorneKommaHinten(text);
}

QString Menge::Element(int i) const {
    if (i < 0)
        return {};
    qsizetype start = 0;
    for (int feld = 0; feld < i; ++feld) {
        start = zElemente.indexOf(u',', start);
        if (start < 0)
            return {};
        ++start;
    }
    qsizetype ende = zElemente.indexOf(u',', start);
    if (ende < 0)
        ende = zElemente.size();
    return zElemente.mid(start, ende - start);
}

bool Menge::Leer() const {
    return zElemente == u","_s;
}

QStringList Menge::Elemente() const {
    // The text form always starts and ends with a comma; the fields between are the elements.
    QStringList felder = zElemente.split(u',');
    if (felder.size() < 2)
        return {};
    return felder.mid(1, felder.size() - 2);
}

void Menge::MengeEntnehmen(const Menge& m) {
    for (const QString& e : m.Elemente())
        Entnehmen(e);
}

void Menge::Schnitt(const Menge& m) {
    const QStringList alt = Elemente();
    zElemente = u","_s;
    for (const QString& e : alt)
        if (m.Enthalten(e))
            zElemente += e + u","_s;
}

void Menge::MengeEinfuegen(const Menge& m) {
    for (const QString& e : m.Elemente())
        Einfuegen(e);
}

void Menge::Leeren() {
    zElemente = u","_s;
}

void Menge::Speichern(BinaryWriter& out) const {
    out.writeLongText(Hilfsmittel::KonvertiereEncoding(zElemente));
}

namespace MengenOperationen {

bool Teilmenge(const Menge& a, const Menge& b) {
    const QStringList elemente = a.Elemente();
    return std::all_of(elemente.begin(), elemente.end(), [&](const QString& e) { return b.Enthalten(e); });
}

bool Gleich(const Menge& a, const Menge& b) {
    return Teilmenge(a, b) && Teilmenge(b, a);
}

// The marking rules ask this of every marking on every course they touch: the fields of `a` are
// looked for where they stand in its text.
bool Disjunkt(const Menge& a, const Menge& b) {
    const QStringView text(a.Ausgeben());
    qsizetype anfang = text.indexOf(u',') + 1;
    if (anfang == 0)
        return true;
    for (qsizetype komma = text.indexOf(u',', anfang); komma >= 0; komma = text.indexOf(u',', anfang)) {
        if (enthalten(QStringView(b.Ausgeben()), text.sliced(anfang, komma - anfang)))
            return false;
        anfang = komma + 1;
    }
    return true;
}

} // namespace MengenOperationen
