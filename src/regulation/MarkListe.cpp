#include "marking/MarkListe.h"

#include "core/BinaryStream.h"
#include "core/Listenhilfen.h"

MarkListe::MarkListe(const APOGost& version, int id, int markierung, const QString& bezeichnung)
    : ID(id), mark(markierung), Bezeichnung(bezeichnung), zAPO(&version) {}

MarkListe::MarkListe(const APOGost& version, BinaryReader& in) : zAPO(&version) {
    ID = in.readInt16();
    mark = in.readInt16();
    Bezeichnung = in.readPString();
    const int n = in.readHighestIndex(Grenzen::Markierungselemente);
    for (int i = 0; i < n; ++i)
        MarkElementEinfuegen(std::make_unique<MarkElement>(version, mark, in));
}

std::unique_ptr<MarkListe> MarkListe::Clone() const {
    auto kopie = std::make_unique<MarkListe>(*zAPO, ID, mark, Bezeichnung);
    for (const auto& e : zMarkElement)
        kopie->MarkElementEinfuegen(e->Clone());
    return kopie;
}

void MarkListe::Speichern(BinaryWriter& out) const {
    out.writeInt16(ID);
    out.writeInt16(mark);
    out.writePString(Bezeichnung);
    out.writeHighestIndex(MarkElementMax());
    for (const auto& e : zMarkElement)
        e->Speichern(out);
}

void MarkListe::MarkElementVerschieben(int von, int nach) {
    Verschieben(zMarkElement, von, nach);
}
