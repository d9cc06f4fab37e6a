/*
 * Keeps a student's subjects in the order of the subject catalogue. Reading and each insertion go
 * through FachdatenAnfuegen, and copying preserves the order. Lookups match abbreviations without
 * regard to case. The catalogue pointer is shared by copies and never owned. NeuesFach builds new
 * entries from the catalogue, with courses taken only in half-years the catalogue allows.
 */
#include "student/LaufbahnDaten.h"

#include "core/BinaryStream.h"
#include "core/Hilfsmittel.h"
#include "core/Listenhilfen.h"
#include "regulation/APODatei.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

LaufbahnDaten::LaufbahnDaten(const APODatei& katalog) : zKatalog(&katalog) {}

LaufbahnDaten::LaufbahnDaten(BinaryReader& in, const APODatei& katalog) : zKatalog(&katalog) {
    const int n = in.readHighestIndex(Grenzen::LaufbahnFaecher);
    for (int i = 0; i < n; ++i) {
        // The offset taken before the subject lets the error message point at where its record
        // starts.
        const qint64 at = in.offset();
        auto fd = std::make_unique<FachDaten>(in, katalog.HalbjahrMax());
        // A subject the catalogue lacks has no place in the order of the career, and no rule
        // would ever look at it: the file was written with another configuration.
        if (!katalog.FachDoppelt(fd->Fachkuerzel))
            throw Lesefehler(at,
                             u"Bei Byte %1 steht in der Laufbahn das Fach „%2“, das der Fachkatalog nicht "
                             u"kennt."_s.arg(Hilfsmittel::Zahl(at), Hilfsmittel::Auszug(fd->Fachkuerzel)));
        // Insertion follows catalogue order, not file order, so the entries end up in the
        // catalogue's sequence whatever order the file held.
        FachdatenAnfuegen(std::move(fd));
    }
}

LaufbahnDaten::LaufbahnDaten(const LaufbahnDaten& andere) : zKatalog(andere.zKatalog) {
    zFachdaten.reserve(andere.zFachdaten.size());
    // Each subject is copied through FachDaten's deep copy, while the catalogue is shared.
    for (const auto& fd : andere.zFachdaten)
        zFachdaten.push_back(std::make_unique<FachDaten>(*fd));
}

LaufbahnDaten& LaufbahnDaten::operator=(const LaufbahnDaten& andere) {
    // Builds the copy first and then move-assigns it, so a copy that throws leaves this object
    // unchanged.
    if (this != &andere)
        *this = LaufbahnDaten(andere);
    return *this;
}

bool LaufbahnDaten::operator==(const LaufbahnDaten& andere) const {
    return std::equal(zFachdaten.begin(), zFachdaten.end(), andere.zFachdaten.begin(),
                      andere.zFachdaten.end(), [](const auto& a, const auto& b) { return *a == *b; });
}

void LaufbahnDaten::Speichern(BinaryWriter& out) const {
    out.writeHighestIndex(FachdatenMax());
    for (const auto& fd : zFachdaten)
        fd->Speichern(out);
}

void LaufbahnDaten::FachdatenAnfuegen(std::unique_ptr<FachDaten> fd) {
    const int b = FachdatenMax();
    // An empty career takes the first entry without a catalogue walk; the loop below reads
    // zFachdaten[i] and needs at least one entry.
    if (b == -1) {
        zFachdaten.push_back(std::move(fd));
        return;
    }
    // Walk the catalogue and the old entries side by side; the new entry goes behind every entry
    // whose subject comes earlier in the catalogue. An abbreviation the catalogue lacks ends up last.
    int i = 0;
    // Catalogue D, E, M, PH with entries D, M (b = 1). Adding PH: D moves i to 1, then M moves i
    // to 2 = b + 1 and stops the walk, so PH goes last. Adding E: D moves i to 1 and E stops the
    // walk, so E lands between D and M. An abbreviation already present goes behind its twin.
    for (int k = 0;; ++k) {
        if (k > zKatalog->FaecherMax()) {
            i = b + 1;
            break;
        }
        const QString& c = zKatalog->FachZeigen(k)->Kuerzel;
        if (GleichOhneGross(c, zFachdaten[i]->Fachkuerzel))
            ++i;
        if (GleichOhneGross(c, fd->Fachkuerzel) || i == b + 1)
            break;
    }
    zFachdaten.insert(zFachdaten.begin() + i, std::move(fd));
}

FachDaten* LaufbahnDaten::FachdatenZeigen(int i) const {
    // Indexes count from 0; out of range gives nullptr, so a failed search's -1 in FindeFachdaten
    // yields nullptr.
    return (i >= 0 && i <= FachdatenMax()) ? zFachdaten[i].get() : nullptr;
}

void LaufbahnDaten::FachdatenLoeschen(int i) {
    zFachdaten.erase(zFachdaten.begin() + i);
}

FachDaten* LaufbahnDaten::FindeMarkiertesFach(int m) const {
    // The first subject in career order whose own markings hold m.
    for (const auto& fd : zFachdaten)
        if (fd->Fachmarkierung.Enthalten(m))
            return fd.get();
    return nullptr;
}

FachDaten* LaufbahnDaten::FindeFachdaten(const QString& kuerzel) const {
    return FachdatenZeigen(FindeFachdatenNummer(kuerzel));
}

int LaufbahnDaten::FindeFachdatenNummer(const QString& kuerzel) const {
    for (int i = 0; i <= FachdatenMax(); ++i)
        if (GleichOhneGross(zFachdaten[i]->Fachkuerzel, kuerzel))
            return i;
    return -1;
}

int LaufbahnDaten::FachAnzahl(const Menge& faecher) const {
    int n = 0;
    for (const auto& fd : zFachdaten)
        n += faecher.Enthalten(fd->Fachkuerzel) ? 1 : 0;
    return n;
}

int LaufbahnDaten::FachAnzahl1(const Menge& faecher) const {
    int n = 0;
    // Like FachAnzahl, but counts a subject only when KursVorhanden holds for half-year 1 or 2.
    for (const auto& fd : zFachdaten)
        n += (faecher.Enthalten(fd->Fachkuerzel) && (fd->KursVorhanden(1) || fd->KursVorhanden(2))) ? 1 : 0;
    return n;
}

int LaufbahnDaten::SpracheVon(const QString& kuerzel) const {
    const FachDaten* fd = FindeFachdaten(kuerzel);
    // -1 when the subject is not in the career.
    return fd ? fd->SpracheVon() : -1;
}

int LaufbahnDaten::SpracheBis(const QString& kuerzel) const {
    const FachDaten* fd = FindeFachdaten(kuerzel);
    return fd ? fd->SpracheBis() : -1;
}

std::unique_ptr<FachDaten> LaufbahnDaten::NeuesFach(const QString& kuerzel) const {
    const int h = zKatalog->HalbjahrMax();
    // The subject starts with no markings. Each course starts as Kurs() makes it, and only its
    // vorhanden flag comes from the catalogue.
    auto fd = std::make_unique<FachDaten>(kuerzel, Menge(), h);
    for (int i = 1; i <= h; ++i) {
        auto kurs = std::make_unique<Kurs>();
        kurs->vorhanden = zKatalog->FachHalbjahrMoeglich(i, kuerzel);
        fd->KursEintragen(i, std::move(kurs));
    }
    return fd;
}
