/*
 * One subject of a career: its code, subject markings, and one course slot per half-year. Slots
 * sit in a vector one longer than the number of half-years and are used from index 1. Copies are
 * deep, equality compares the slots pairwise, and saving writes an absent course for each empty
 * slot. SpracheVon and SpracheBis give the first and last of the first six half-years with a
 * course taken.
 */
#include "student/FachDaten.h"

#include "core/BinaryStream.h"
#include "core/Hilfsmittel.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns the smallest marking value, or 0 when none is negative; {2, -3, -1} gives -3.
int kleinsteNegative(const Menge& m) {
    int kleinste = 0;
    for (int i = 1; i <= m.Anzahl(); ++i)
        kleinste = std::min(kleinste, Hilfsmittel::ZahlWert(m.Element(i)));
    return kleinste;
}
} // namespace

FachDaten::FachDaten(const QString& kuerzel, Menge markierung, int halbjahrMax)
    : Fachkuerzel(kuerzel), Fachmarkierung(std::move(markierung)) {
    // A negative count is clamped to zero. The slots stay null until courses are entered.
    zKurs.resize(std::max(halbjahrMax, 0) + 1);
}

FachDaten::FachDaten(BinaryReader& in, int halbjahrMax) {
    Fachkuerzel = in.readPString();
    Fachmarkierung = Menge(in);
    zKurs.resize(std::max(halbjahrMax, 0) + 1);
    // The offset is taken before the count is read, so the error names where the count stands.
    const qint64 at = in.offset();
    const int n = in.readCount(Grenzen::Kurse);
    // Courses beyond the catalogue's half-years would be dropped without a word: a choice file
    // checked against a configuration it does not fit would pass as if they were not there.
    if (n > HalbjahrMax())
        throw Lesefehler(at, u"Bei Byte %1 stehen für das Fach „%2“ %3 Kurse, der Katalog hat aber nur %4 "
                             u"Halbjahre."_s.arg(Hilfsmittel::Zahl(at), Hilfsmittel::Auszug(Fachkuerzel),
                                                 Hilfsmittel::Zahl(n), Hilfsmittel::Zahl(HalbjahrMax())));
    for (int i = 1; i <= n; ++i)
        zKurs[i] = std::make_unique<Kurs>(in);
    // A record with fewer courses than half-years: the missing ones are not taken.
    for (int i = n + 1; i <= halbjahrMax; ++i) {
        // Each padded slot holds a real course marked absent rather than null, so writing the
        // subject back gives the same record.
        zKurs[i] = std::make_unique<Kurs>();
        zKurs[i]->vorhanden = false;
    }
}

// Null slots stay null, so the copy compares equal to the source.
FachDaten::FachDaten(const FachDaten& andere)
    : Fachkuerzel(andere.Fachkuerzel), Fachmarkierung(andere.Fachmarkierung) {
    zKurs.reserve(andere.zKurs.size());
    for (const auto& k : andere.zKurs)
        zKurs.push_back(k ? std::make_unique<Kurs>(*k) : nullptr);
}

FachDaten& FachDaten::operator=(const FachDaten& andere) {
    // The copy is built first and then moved in; the self check avoids a pointless copy.
    if (this != &andere)
        *this = FachDaten(andere);
    return *this;
}

bool FachDaten::operator==(const FachDaten& andere) const {
    return Fachkuerzel == andere.Fachkuerzel && Fachmarkierung == andere.Fachmarkierung &&
           std::equal(zKurs.begin(), zKurs.end(), andere.zKurs.begin(), andere.zKurs.end(),
                      [](const auto& a, const auto& b) { return a && b ? *a == *b : a == b; });
}

void FachDaten::Speichern(BinaryWriter& out) const {
    out.writePString(Fachkuerzel);
    Fachmarkierung.Speichern(out);
    // The half-year count is written as the course count, and each null slot goes out as an absent
    // course, so reading gives back every slot.
    out.writeInt16(HalbjahrMax());
    for (int i = 1; i <= HalbjahrMax(); ++i) {
        if (zKurs[i]) {
            zKurs[i]->Speichern(out);
        } else {
            Kurs leer;
            leer.vorhanden = false;
            leer.Speichern(out);
        }
    }
}

bool FachDaten::kursDa(int i) const {
    return i >= 1 && i <= HalbjahrMax() && zKurs[i] != nullptr;
}

void FachDaten::KursEintragen(int i, std::unique_ptr<Kurs> kurs) {
    // at() throws std::out_of_range for an index beyond the vector.
    zKurs.at(i) = std::move(kurs);
}

Kurs* FachDaten::KursZeigen(int i) const {
    // Index 0 is accepted and yields the unused slot 0; any index out of range gives null.
    return (i >= 0 && i <= HalbjahrMax()) ? zKurs[i].get() : nullptr;
}

bool FachDaten::KursVorhanden(int i) const {
    return kursDa(i) && zKurs[i]->vorhanden;
}

void FachDaten::KursAn(int i) {
    // A null or out-of-range slot is left alone.
    if (kursDa(i))
        zKurs[i]->vorhanden = true;
}

void FachDaten::KursAus(int i) {
    if (kursDa(i))
        zKurs[i]->vorhanden = false;
}

int FachDaten::Anzahl() const {
    int n = 0;
    for (int i = 1; i <= HalbjahrMax(); ++i)
        n += KursVorhanden(i) ? 1 : 0;
    return n;
}

int FachDaten::MarkierteAnzahl(int m) const {
    int n = 0;
    for (int i = 1; i <= HalbjahrMax(); ++i)
        n += (KursVorhanden(i) && zKurs[i]->IstMarkiert(m)) ? 1 : 0;
    return n;
}

bool FachDaten::EinKursMarkiert(int m) const {
    return MarkierteAnzahl(m) > 0;
}

bool FachDaten::istLK() const {
    // Markings 1 and 2 mean LK, and 3 and 4 are the other Abitur subjects.
    return Fachmarkierung.Enthalten(1) || Fachmarkierung.Enthalten(2);
}

bool FachDaten::istAbifach() const {
    return istLK() || Fachmarkierung.Enthalten(3) || Fachmarkierung.Enthalten(4);
}

int FachDaten::ErsteFachMarkierungZeigen() const {
    return kleinsteNegative(Fachmarkierung);
}

int FachDaten::SpracheVon() const {
    // Only the first six half-years count. Courses in 3 to 5 give Von 3 and Bis 5, and no course
    // gives -1.
    for (int i = 1; i <= std::min(6, HalbjahrMax()); ++i)
        if (KursVorhanden(i))
            return i;
    return -1;
}

int FachDaten::SpracheBis() const {
    for (int i = std::min(6, HalbjahrMax()); i >= 1; --i)
        if (KursVorhanden(i))
            return i;
    return -1;
}
