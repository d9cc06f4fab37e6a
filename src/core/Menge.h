#pragma once

#include <QString>
#include <QStringList>

class BinaryReader;
class BinaryWriter;

// A set of short texts held as one text: «,A,B,C,» (the empty set is «,»). Elements keep their
// insertion order; membership ignores letter case. The text form is also the stored form.
class Menge {
public:
    Menge();
    explicit Menge(const QString& text);
    explicit Menge(BinaryReader& in);

    void Einfuegen(const QString& s);
    void Einfuegen(int n);
    bool Enthalten(const QString& s) const;
    bool Enthalten(int n) const;
    void Entnehmen(const QString& s);
    void Entnehmen(int n);

    Menge Clone() const { return *this; }
    int Anzahl() const;
    void Setzen(const QString& text);
    QString Element(int i) const;
    bool Leer() const;
    void MengeEntnehmen(const Menge& m);
    void Schnitt(const Menge& m);
    void MengeEinfuegen(const Menge& m);
    void Leeren();
    void Speichern(BinaryWriter& out) const;
    const QString& Ausgeben() const { return zElemente; }

    bool operator==(const Menge& other) const { return zElemente == other.zElemente; }

    // Elements 1 to Anzahl in order, in one pass over the text form.
    QStringList Elemente() const;

private:
    QString zElemente;
};

namespace MengenOperationen {
bool Teilmenge(const Menge& a, const Menge& b);
bool Gleich(const Menge& a, const Menge& b);
bool Disjunkt(const Menge& a, const Menge& b);
} // namespace MengenOperationen
