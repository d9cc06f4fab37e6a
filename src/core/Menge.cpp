#include "core/Menge.h"

#include "core/BinaryStream.h"
#include "core/Hilfsmittel.h"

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
    Setzen(in.readLongText("eine Menge"));
}

void Menge::Einfuegen(const QString& s) {
    if (Enthalten(s))
        return;
    zElemente += s.trimmed() + u","_s;
}

void Menge::Einfuegen(int n) {
    Einfuegen(QString::number(n));
}

bool Menge::Enthalten(const QString& s) const {
    return zElemente.contains(umrahmt(s), Qt::CaseInsensitive);
}

bool Menge::Enthalten(int n) const {
    return Enthalten(QString::number(n));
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

void Menge::MengeEntnehmen(const Menge& m) {
    const int n = m.Anzahl();
    for (int i = 1; i <= n; ++i)
        Entnehmen(m.Element(i));
}

void Menge::Schnitt(const Menge& m) {
    const Menge alt = *this;
    const int n = alt.Anzahl();
    zElemente = u","_s;
    for (int i = 1; i <= n; ++i) {
        const QString e = alt.Element(i);
        if (m.Enthalten(e))
            zElemente += e + u","_s;
    }
}

void Menge::MengeEinfuegen(const Menge& m) {
    const int n = m.Anzahl();
    for (int i = 1; i <= n; ++i)
        Einfuegen(m.Element(i));
}

void Menge::Leeren() {
    zElemente = u","_s;
}

void Menge::Speichern(BinaryWriter& out) const {
    out.writeLongText(Hilfsmittel::KonvertiereEncoding(zElemente));
}

namespace MengenOperationen {

bool Teilmenge(const Menge& a, const Menge& b) {
    const int n = a.Anzahl();
    for (int i = 1; i <= n; ++i)
        if (!b.Enthalten(a.Element(i)))
            return false;
    return true;
}

bool Gleich(const Menge& a, const Menge& b) {
    return Teilmenge(a, b) && Teilmenge(b, a);
}

bool Disjunkt(const Menge& a, const Menge& b) {
    const int n = a.Anzahl();
    for (int i = 1; i <= n; ++i)
        if (b.Enthalten(a.Element(i)))
            return false;
    return true;
}

} // namespace MengenOperationen
