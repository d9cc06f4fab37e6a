/*
 * Reads, writes and edits the lower-secondary language records. Each SprachKurs holds a subject,
 * its class range in lower secondary school (SIVon, SIBis), a second range Von/Bis, one grade slot
 * per half-year 0 to H and further text fields. Fremdsprachen owns an ordered list of these
 * records, addressed from 1. The class setters raise the upper ends so they do not fall below a
 * new lower end, and reading and writing walk the fields in the same order.
 */
#include "student/Fremdsprachen.h"

#include "core/BinaryStream.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A class number of 0 means none is set and the caller's text stands instead: klasse(0, "von")
// gives "von", and klasse(7, "von") gives "Klasse 7".
QString klasse(int k, const QString& ohne) {
    return k == 0 ? ohne : u"Klasse %1"_s.arg(k);
}
} // namespace

// One empty grade for each half-year 0 to H, so Noten has H + 1 entries, the same count the
// reading constructor takes.
SprachKurs::SprachKurs(const QString& fach, int halbjahrMax) : Fach(fach) {
    for (int i = 0; i <= halbjahrMax; ++i)
        Noten << QString();
}

SprachKurs::SprachKurs(BinaryReader& in, int halbjahrMax) {
    Fach = in.readPString();
    SIVon = in.readInt16();
    SIBis = in.readInt16();
    Von = in.readInt16();
    Bis = in.readInt16();
    for (int i = 0; i <= halbjahrMax; ++i)
        Noten << in.readPString();
    manuell = in.readBoolean();
    GeR = in.readPString();
    GERHalbjahre = Menge(in);
    Sonstiges = in.readPString();
}

void SprachKurs::Speichern(BinaryWriter& out) const {
    out.writePString(Fach);
    out.writeInt16(SIVon);
    out.writeInt16(SIBis);
    out.writeInt16(Von);
    out.writeInt16(Bis);
    for (const QString& note : Noten)
        out.writePString(note);
    out.writeBoolean(manuell);
    out.writePString(GeR);
    GERHalbjahre.Speichern(out);
    out.writePString(Sonstiges);
}

// Setting the start class also sets Von and raises the ends that would fall below it: with SIBis 5
// and Bis 6, v = 7 gives SIVon 7, Von 7, SIBis 7 and Bis 7.
void SprachKurs::SetzeSIVon(int v) {
    Von = v;
    SIVon = v;
    SIBis = std::max(v, SIBis);
    Bis = std::max(Von, Bis);
}

// The end class is clamped to at least SIVon and Bis is raised to cover it: with SIVon 7, b = 5
// gives SIBis 7.
void SprachKurs::SetzeSIBis(int b) {
    SIBis = std::max(SIVon, b);
    Bis = std::max(Bis, SIBis);
}

// Returns whether Von changed; on a change, Bis and SIBis are raised to at least the new start.
bool SprachKurs::VonGeaendert(int v) {
    if (v == Von)
        return false;
    Von = v;
    Bis = std::max(v, Bis);
    SIBis = std::max(Von, SIBis);
    return true;
}

// A nonzero b replaces Bis when it differs, and b = 0 falls back to SIBis. Example: with SIBis 9
// and Bis 11, b = 0 gives Bis 9 and true, and a second call with 0 returns false.
bool SprachKurs::BisGeaendert(int b) {
    if (b != 0 && b != Bis) {
        Bis = b;
        return true;
    }
    if (b == 0 && Bis != SIBis) {
        Bis = SIBis;
        return true;
    }
    return false;
}

QString SprachKurs::VonSIKlasse() const {
    return klasse(SIVon, u"von"_s);
}

QString SprachKurs::BisSIKlasse() const {
    return klasse(SIBis, u"bis"_s);
}

QString SprachKurs::VonSIKlasseDruck() const {
    return klasse(SIVon, {});
}

QString SprachKurs::BisSIKlasseDruck() const {
    return klasse(SIBis, {});
}

// Empty when no end class is set or the end lies above class 10: SIBis 9 gives "bis Klasse 9",
// while SIBis 11 gives an empty string.
QString SprachKurs::BisKlasse() const {
    return (SIBis == 0 || SIBis > 10) ? QString() : u"bis Klasse %1"_s.arg(SIBis);
}

Fremdsprachen::Fremdsprachen(BinaryReader& in, int halbjahrMax) {
    // Every language carries one grade per half-year on top of its fixed fields.
    Listenart art = Grenzen::Fremdsprachen;
    art.minBytes += halbjahrMax;
    const int n = in.readCount(art);
    zSprachen.reserve(n);
    // Each record reads H + 1 grades, matching what Speichern wrote for a list with the same H.
    for (int i = 0; i < n; ++i)
        zSprachen.push_back(std::make_unique<SprachKurs>(in, halbjahrMax));
}

void Fremdsprachen::Speichern(BinaryWriter& out) const {
    out.writeCount(Anzahl());
    for (const auto& s : zSprachen)
        s->Speichern(out);
}

std::unique_ptr<Fremdsprachen> Fremdsprachen::Clone() const {
    auto kopie = std::make_unique<Fremdsprachen>();
    // Each language is copied through its own Clone, so the copy shares no record with this list.
    for (const auto& s : zSprachen)
        kopie->Anfuegen(s->Clone());
    return kopie;
}

bool Fremdsprachen::operator==(const Fremdsprachen& andere) const {
    // The four-iterator form also compares lengths, so lists of different size are unequal; the
    // pointers are dereferenced, so records are compared by content.
    return std::equal(zSprachen.begin(), zSprachen.end(), andere.zSprachen.begin(), andere.zSprachen.end(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

SprachKurs* Fremdsprachen::ZeigeSprache(int i) const {
    // Positions count from 1; 0 or anything past Anzahl gives nullptr.
    return (i >= 1 && i <= Anzahl()) ? zSprachen[i - 1].get() : nullptr;
}

SprachKurs* Fremdsprachen::FindeSprache(const QString& fach) const {
    // The match ignores case, and the first matching language wins.
    for (const auto& s : zSprachen)
        if (s->Fach.compare(fach, Qt::CaseInsensitive) == 0)
            return s.get();
    return nullptr;
}

void Fremdsprachen::Loeschen(int i) {
    // Out-of-range positions are ignored.
    if (i >= 1 && i <= Anzahl())
        zSprachen.erase(zSprachen.begin() + (i - 1));
}

bool Fremdsprachen::ErlaubteFremdsprachenGeaendert(const Menge& erlaubt) {
    const auto alt = zSprachen.size();
    // Drops every language whose subject the allowed set lacks and reports true only when at least
    // one was removed.
    std::erase_if(zSprachen, [&](const auto& s) { return !erlaubt.Enthalten(s->Fach); });
    return zSprachen.size() != alt;
}

Menge Fremdsprachen::FachMenge() const {
    Menge m;
    for (const auto& s : zSprachen)
        m.Einfuegen(s->Fach);
    return m;
}
