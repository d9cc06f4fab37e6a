/*
 * Holds a check list's checks in order, reads and writes them, and keeps a prepared run program
 * that every change drops. The checks are held by shared pointers, so a run list can hold the same
 * objects, whereas Clone copies each check.
 */
#include "regulation/Pruefliste.h"

#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"
#include "core/Listenhilfen.h"

Pruefliste::Pruefliste(const QString& bezeichnung, int id) : Bezeichnung(bezeichnung), Id(id) {}

// Entries go through PruefungEintragen, so the prepared program is dropped here just as for later
// additions.
Pruefliste::Pruefliste(BinaryReader& in) {
    Id = in.readInt16();
    Bezeichnung = in.readPString();
    Anzeigen = in.readBoolean();
    const int n = in.readHighestIndex(Grenzen::Pruefungen);
    zPruefung.reserve(n);
    for (int i = 0; i < n; ++i)
        PruefungEintragen(std::make_shared<Pruefung>(in));
}

void Pruefliste::PruefungEintragen(std::shared_ptr<Pruefung> p) {
    zPruefung.push_back(std::move(p));
    // The prepared form reflects the old contents and order; dropping it makes the next use
    // prepare it again.
    zLaufprogramm.verwerfen();
}

// Indexes outside 0..PruefungMax give nullptr rather than failing; on an empty list PruefungMax is
// -1, so every index does.
Pruefung* Pruefliste::PruefungZeigen(int i) const {
    if (i < 0 || i > PruefungMax())
        return nullptr;
    return zPruefung[i].get();
}

// Each check is cloned, so edits to the copy's checks leave this list's checks as they are; the
// copy starts without a prepared program.
std::unique_ptr<Pruefliste> Pruefliste::Clone() const {
    auto kopie = std::make_unique<Pruefliste>(Bezeichnung, Id);
    kopie->Anzeigen = Anzeigen;
    for (const auto& p : zPruefung)
        kopie->PruefungEintragen(p->Clone());
    return kopie;
}

void Pruefliste::PruefungVerschieben(int von, int nach) {
    Verschieben(zPruefung, von, nach);
    zLaufprogramm.verwerfen();
}

void Pruefliste::Speichern(BinaryWriter& out) const {
    out.writeInt16(Id);
    out.writePString(Bezeichnung);
    out.writeBoolean(Anzeigen);
    // Writes the highest index, size minus one, which is -1 for an empty list.
    out.writeHighestIndex(PruefungMax());
    for (const auto& p : zPruefung)
        p->Speichern(out);
}
