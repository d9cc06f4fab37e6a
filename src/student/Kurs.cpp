/*
 * Reads and writes a course and its list of additional grades. Each Speichern writes its fields in
 * exactly the order the matching reading constructor takes them back, so the two must change
 * together.
 */
#include "student/Kurs.h"

#include "core/BinaryStream.h"
#include "core/Listenhilfen.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

KursZusatzNote::KursZusatzNote(BinaryReader& in) {
    ID = in.readPString();
    note = in.readPString();
}

void KursZusatzNote::Speichern(BinaryWriter& out) const {
    out.writePString(ID);
    out.writePString(note);
}

KursZusatzNoten::KursZusatzNoten(BinaryReader& in) {
    const int n = in.readCount(Grenzen::Zusatznoten);
    zKursZusatzNoten.reserve(n);
    for (int i = 0; i < n; ++i)
        zKursZusatzNoten.emplace_back(in);
}

void KursZusatzNoten::Speichern(BinaryWriter& out) const {
    // MaxZusatzNoten() + 1 is the number of grades, which the reading constructor reads back as n.
    out.writeCount(MaxZusatzNoten() + 1);
    for (const auto& n : zKursZusatzNoten)
        n.Speichern(out);
}

void KursZusatzNoten::Loeschen(int i) {
    zKursZusatzNoten.erase(zKursZusatzNoten.begin() + i);
}

void KursZusatzNoten::Verschieben(int von, int nach) {
    ::Verschieben(zKursZusatzNoten, von, nach);
}

// Exact, case-sensitive match on ID. The pointer refers into the vector and is good only until the
// next Anfuegen or Loeschen.
const KursZusatzNote* KursZusatzNoten::SucheZusatzNote(const QString& id) const {
    for (const auto& n : zKursZusatzNoten)
        if (n.ID == id)
            return &n;
    return nullptr;
}

Kurs::Kurs() : Markierung(u",0,"_s) {}

Kurs::Kurs(BinaryReader& in) {
    vorhanden = in.readBoolean();
    Note = in.readPString();
    Markierung = Menge(in);
    Fehl = in.readInt16();
    UnentFehl = in.readInt16();
    ZusatzInfo = in.readPString();
    ZusatzNoten = KursZusatzNoten(in);
}

void Kurs::Speichern(BinaryWriter& out) const {
    out.writeBoolean(vorhanden);
    out.writePString(Note);
    Markierung.Speichern(out);
    out.writeInt16(Fehl);
    out.writeInt16(UnentFehl);
    out.writePString(ZusatzInfo);
    ZusatzNoten.Speichern(out);
}
