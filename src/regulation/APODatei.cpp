#include "regulation/APODatei.h"

#include "core/BinaryStream.h"
#include "core/Listenhilfen.h"
#include "regulation/APOGost.h"
#include "regulation/Markierung.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Equal for two abbreviations that GleichOhneGross finds equal: their length and each character
// folded as a case-insensitive comparison folds it (a surrogate of a pair counts for nothing).
std::size_t kuerzelSchluessel(const QString& kuerzel) {
    std::size_t h = static_cast<std::size_t>(kuerzel.size());
    for (const QChar c : kuerzel)
        h = h * 31 + (c.isSurrogate() ? 0u : c.toCaseFolded().unicode());
    return h;
}

} // namespace

APODatei::APODatei() = default;
APODatei::~APODatei() = default;

APODatei::APODatei(BinaryReader& in) {
    APODateiVersion = in.readInt16();
    APODateiRelease = in.readInt16();
    APOKennung = in.readInt16();
    APOLand = in.readPString();
    const int faecher = in.readHighestIndex(Grenzen::Faecher);
    for (int i = 0; i < faecher; ++i)
        FachAnfuegen(std::make_unique<Fach>(in));
    const int halbjahre = in.readHighestIndex(Grenzen::Halbjahre);
    for (int i = 0; i < halbjahre; ++i)
        HalbjahrAnfuegen(std::make_unique<Halbjahr>(in));
    const int versionen = in.readHighestIndex(Grenzen::APOVersionen);
    for (int i = 0; i < versionen; ++i)
        APOAnfuegen(std::make_unique<APOGost>(in, this));
}

void APODatei::SpeichernLite(BinaryWriter& out) const {
    out.writeInt16(APODateiVersion);
    out.writeInt16(APODateiRelease);
    out.writeInt16(APOKennung);
    out.writePString(APOLand);
    out.writeHighestIndex(FaecherMax());
    for (const auto& f : zFaecher)
        f->Speichern(out);
    out.writeHighestIndex(HalbjahrMax());
    for (const auto& h : zHalbjahre)
        h->Speichern(out);
    out.writeHighestIndex(APOMax());
    for (const auto& apo : APO)
        apo->SpeichernLite(out);
}

void APODatei::HalbjahrAnfuegen(std::unique_ptr<Halbjahr> h) {
    const auto spaeter = std::find_if(zHalbjahre.begin(), zHalbjahre.end(),
                                      [&](const auto& vorhanden) { return vorhanden->ID > h->ID; });
    zHalbjahre.insert(spaeter, std::move(h));
}

const Halbjahr* APODatei::HalbjahrZeigen(int i) const {
    return (i >= 0 && i <= HalbjahrMax()) ? zHalbjahre[i].get() : nullptr;
}

QString APODatei::HalbjahrKuerzel(int i) const {
    if (i == 7)
        return u"akt"_s;
    const Halbjahr* h = HalbjahrZeigen(i);
    return h ? h->Kuerzel : QString();
}

QString APODatei::HalbjahrBezeichnung(int i) const {
    const Halbjahr* h = HalbjahrZeigen(i);
    return h ? h->Bezeichnung : QString();
}

bool APODatei::FachHalbjahrMoeglich(int i, const QString& kuerzel) const {
    const Halbjahr* h = HalbjahrZeigen(i);
    return h && h->erlaubteFaecher.Enthalten(kuerzel);
}

Menge APODatei::ErlaubteFaecherImHalbjahr(int i) const {
    const Halbjahr* h = HalbjahrZeigen(i);
    return h ? h->erlaubteFaecher.Clone() : Menge();
}

Menge APODatei::ErlaubteFaecherOberstufe() const {
    Menge m;
    for (int i = 1; i <= HalbjahrMax(); ++i)
        m.MengeEinfuegen(zHalbjahre[i]->erlaubteFaecher);
    return m;
}

void APODatei::FachAnfuegen(std::unique_ptr<Fach> f) {
    if (f->LK > 0)
        AlleLKFaecher.Einfuegen(f->Kuerzel);
    AlleFaecher.Einfuegen(f->Kuerzel);
    zFachIndex.emplace(kuerzelSchluessel(f->Kuerzel), static_cast<int>(zFaecher.size()));
    zFaecher.push_back(std::move(f));
}

const Fach* APODatei::FachZeigen(int i) const {
    return (i >= 0 && i <= FaecherMax()) ? zFaecher[i].get() : nullptr;
}

bool APODatei::FachDoppelt(const QString& kuerzel) const {
    return std::any_of(zFaecher.begin(), zFaecher.end(),
                       [&](const auto& f) { return GleichOhneGross(f->Kuerzel, kuerzel); });
}

QString APODatei::FachNameVonKuerzel(const QString& kuerzel) const {
    const Fach* f = FachVonKuerzel(kuerzel);
    return f ? f->Bezeichnung : QString();
}

const Fach* APODatei::FachVonKuerzel(const QString& kuerzel) const {
    const auto [von, bis] = zFachIndex.equal_range(kuerzelSchluessel(kuerzel));
    int erstes = -1;
    for (auto it = von; it != bis; ++it)
        if ((erstes < 0 || it->second < erstes) && GleichOhneGross(zFaecher[it->second]->Kuerzel, kuerzel))
            erstes = it->second;
    return erstes >= 0 ? zFaecher[erstes].get() : nullptr;
}

// The first subject of the abbreviation decides: a later one of the same abbreviation would meet
// the same markings.
int APODatei::FachStunden(const QString& kuerzel, const Menge& marken) const {
    return FachStunden(FachVonKuerzel(kuerzel), marken);
}

int APODatei::FachStunden(const Fach* fach, const Menge& marken) {
    if (!fach)
        return 0;
    if (marken.Enthalten(0))
        return fach->GK;
    if (marken.Enthalten(1) || marken.Enthalten(2))
        return fach->LK;
    return 0;
}

void APODatei::APOAnfuegen(std::unique_ptr<APOGost> apo) {
    apo->SetzeKatalog(this);
    AlleFremdsprachenFort.MengeEinfuegen(apo->APOFremdsprachenFort());
    AlleFremdsprachenNeu.MengeEinfuegen(apo->APOFremdsprachenNeu());
    APO.push_back(std::move(apo));
}

APOGost* APODatei::APOZeigen(int i) const {
    return (i >= 0 && i <= APOMax()) ? APO[i].get() : nullptr;
}

APOGost* APODatei::LiefereAktuelleAPO(int version) const {
    for (const auto& apo : APO)
        if (apo->APOVersion == version)
            return apo.get();
    return nullptr;
}

std::optional<MarkDarstellung> APODatei::Darstellung(const Menge& marken) const {
    struct Fest {
        const char16_t* name;
        const char16_t* fachZeichen;
        const char16_t* kursZeichen;
    };
    static const Fest fest[5] = {{u"Grundkurs", u"", u"G"},
                                 {u"1. Leistungsfach", u"1", u"L"},
                                 {u"2. Leistungsfach", u"2", u"L"},
                                 {u"3. Abiturfach", u"3", u"G"},
                                 {u"4. Abiturfach", u"4", u"G"}};
    std::optional<MarkDarstellung> ergebnis;
    for (int m = 0; m <= 4; ++m) {
        if (!marken.Enthalten(m))
            continue;
        MarkDarstellung d(m, QString::fromUtf16(fest[m].name));
        d.FachDarstellen = m > 0;
        d.FachZeichenAnzeigen = m > 0;
        d.FachZeichen = QString::fromUtf16(fest[m].fachZeichen);
        d.KurseDarstellen = true;
        d.KursZeichenAnzeigen = true;
        d.KursZeichen = QString::fromUtf16(fest[m].kursZeichen);
        d.fett = m > 0;
        ergebnis = d;
    }
    // Mark 5 only underlines what the lower marks drew; on its own it has nothing to underline.
    if (ergebnis && marken.Enthalten(5)) {
        ergebnis->unterstrichen = true;
        ergebnis->KurseDarstellen = true;
    }
    return ergebnis;
}
