/*
 * Holds the four Abitur subjects with their exam state and marks, reads and writes them in the
 * binary choice format, and tells whether the exams are complete. Subject 4 counts as scheduled
 * for an oral exam from construction and after every clear.
 */
#include "student/Abiturdaten.h"

#include "core/BinaryStream.h"
#include "student/FachDaten.h"

AbiturFach::AbiturFach(int nummer) : Nummer(nummer), angesetzt(nummer == 4) {}

void AbiturFach::Loeschen() {
    Kuerzel.clear();
    NoteSchriftlich.clear();
    NoteMuendlich.clear();
    NoteDurchschnitt.clear();
    Note132.clear();
    angesetzt = Nummer == 4;
    freiwillig = false;
}

void AbiturFach::SetzeFreiwilligePruefung(bool b) {
    // Once the subject is neither scheduled nor volunteered, its oral mark is cleared.
    freiwillig = b;
    if (!WirdGeprueft())
        NoteMuendlich.clear();
}

bool AbiturFach::NoteEingetragen() const {
    // Subject 4 counts as entered with only an oral mark.
    return !NoteSchriftlich.isEmpty() || (Nummer == 4 && !NoteMuendlich.isEmpty());
}

bool AbiturFach::Abgeschlossen() const {
    return NoteEingetragen() && (!NoteMuendlich.isEmpty() || !WirdGeprueft());
}

Abiturdaten::Abiturdaten() : zAbiturFaecher{AbiturFach(1), AbiturFach(2), AbiturFach(3), AbiturFach(4)} {}

Abiturdaten::Abiturdaten(BinaryReader& in) : Abiturdaten() {
    mitLernleistung = in.readBoolean();
    NoteLernleistung = in.readPString();
    // A record with fewer than four subjects leaves the rest empty. Subjects beyond four are still
    // read, to keep the stream in place, and then dropped.
    const int n = in.readCount(Grenzen::Abiturfaecher);
    for (int j = 1; j <= n; ++j) {
        AbiturFach gelesen(j);
        gelesen.Kuerzel = in.readPString();
        gelesen.angesetzt = in.readBoolean();
        gelesen.freiwillig = in.readBoolean();
        gelesen.NoteSchriftlich = in.readPString();
        gelesen.NoteMuendlich = in.readPString();
        if (j <= 4)
            zAbiturFaecher[j - 1] = gelesen;
    }
}

void Abiturdaten::Speichern(BinaryWriter& out) const {
    out.writeBoolean(mitLernleistung);
    out.writePString(NoteLernleistung);
    // Exactly four are written. The average mark, Note132, Status and the per-subject flag are not
    // written and come back empty after loading.
    out.writeCount(4);
    for (const AbiturFach& f : zAbiturFaecher) {
        out.writePString(f.Kuerzel);
        out.writeBoolean(f.angesetzt);
        out.writeBoolean(f.freiwillig);
        out.writePString(f.NoteSchriftlich);
        out.writePString(f.NoteMuendlich);
    }
}

void Abiturdaten::FachEintragen(int i, const FachDaten* fd) {
    AbiturFach& fach = LiefereAbiturfach(i);
    if (fd == nullptr) {
        fach.Loeschen();
        return;
    }
    // Entering the same code again keeps its marks; a different code clears them first, and null
    // clears the slot.
    if (fach.Kuerzel != fd->Fachkuerzel) {
        fach.Loeschen();
        fach.Kuerzel = fd->Fachkuerzel;
    }
}

bool Abiturdaten::Abgeschlossen() const {
    if (mitLernleistung && NoteLernleistung.isEmpty())
        return false;
    for (const AbiturFach& f : zAbiturFaecher)
        if (!f.Abgeschlossen())
            return false;
    return true;
}
