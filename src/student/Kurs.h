#pragma once

#include "core/Menge.h"

#include <QString>
#include <vector>

class BinaryReader;
class BinaryWriter;

// An additional grade of a course; carried through from file to file.
class KursZusatzNote {
public:
    explicit KursZusatzNote(const QString& id, const QString& wert = {}) : ID(id), note(wert) {}
    explicit KursZusatzNote(BinaryReader& in);
    KursZusatzNote Clone() const { return *this; }
    void Speichern(BinaryWriter& out) const;
    bool operator==(const KursZusatzNote&) const = default;

    QString ID;
    QString note;
};

class KursZusatzNoten {
public:
    KursZusatzNoten() = default;
    explicit KursZusatzNoten(BinaryReader& in);
    void Speichern(BinaryWriter& out) const;

    int MaxZusatzNoten() const { return static_cast<int>(zKursZusatzNoten.size()) - 1; }
    const KursZusatzNote& Zeigen(int i) const { return zKursZusatzNoten.at(i); }
    void Anfuegen(const KursZusatzNote& note) { zKursZusatzNoten.push_back(note); }
    void Loeschen(int i);
    void Verschieben(int von, int nach);
    const KursZusatzNote* SucheZusatzNote(const QString& id) const;
    bool operator==(const KursZusatzNoten&) const = default;

private:
    std::vector<KursZusatzNote> zKursZusatzNoten;
};

// A subject in one half-year.
class Kurs {
public:
    Kurs();
    explicit Kurs(BinaryReader& in);
    // The course has no writer of its own in the file layout; its subject writes these fields.
    void Speichern(BinaryWriter& out) const;

    bool IstMarkiert(int m) const { return Markierung.Enthalten(m); }
    // A course without a grade value; grid codes compare their value range against it.
    int Wert() const { return -100; }
    bool operator==(const Kurs&) const = default;

    bool vorhanden = true;
    Menge Markierung;
    QString Note;
    int Fehl = 0;
    int UnentFehl = 0;
    QString ZusatzInfo;
    KursZusatzNoten ZusatzNoten;
};
