#include "tools/jahrgang/Belegung.h"

#include "marking/Markierungsnamen.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the version's markings and subject groups say about the courses of its students.
struct Kursregeln {
    std::optional<int> schriftlich;
    std::optional<int> zusatzkurs;
    const Fachgruppe* projektkurse = nullptr;
    const Fachgruppe* vertiefungskurse = nullptr;
};

const Fachgruppe* gruppeNamens(const APOGost& apo, const QString& name) {
    for (int i = 0; i <= apo.FachgruppeMax(); ++i) {
        const Fachgruppe* g = apo.FachgruppeZeigenIndex(i);
        if (g && g->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0)
            return g;
    }
    return nullptr;
}

Kursregeln kursregeln(const APOGost* apo) {
    if (!apo)
        return {};
    return {Klausurkurs(*apo), Zusatzkurs(*apo), gruppeNamens(*apo, u"Projektkurs"_s),
            gruppeNamens(*apo, u"Vertiefungskurse"_s)};
}

std::uint8_t fachart(const QString& fach, const Kursregeln& r) {
    if (r.projektkurse && r.projektkurse->Faecher.Enthalten(fach))
        return KursProjektkurs;
    if (r.vertiefungskurse && r.vertiefungskurse->Faecher.Enthalten(fach))
        return KursVertiefungskurs;
    return 0;
}

std::uint8_t merkmale(const Kurs& k, const Kursregeln& r, std::uint8_t art) {
    if (!k.vorhanden)
        return 0;
    art |= KursBelegt;
    if (k.IstMarkiert(1) || k.IstMarkiert(2))
        art |= KursLeistungskurs;
    if (r.schriftlich && k.IstMarkiert(*r.schriftlich))
        art |= KursSchriftlich;
    if (r.zusatzkurs && k.IstMarkiert(*r.zusatzkurs))
        art |= KursZusatzkurs;
    return art;
}

int abiturfach(const Schueler& s, const QString& fach) {
    for (int i = 1; i <= 4; ++i)
        if (const QString& k = s.Abitur.LiefereAbiturfach(i).Kuerzel;
            !k.isEmpty() && k.compare(fach, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

} // namespace

Kursart KursartVon(std::uint8_t m) {
    if (m & KursZusatzkurs)
        return Kursart::Zusatzkurs;
    if (m & KursLeistungskurs)
        return Kursart::Leistungskurs;
    if (m & KursProjektkurs)
        return Kursart::Projektkurs;
    if (m & KursVertiefungskurs)
        return Kursart::Vertiefungskurs;
    return Kursart::Grundkurs;
}

QString Kursartkuerzel(Kursart art) {
    switch (art) {
    case Kursart::Grundkurs:
        return u"GK"_s;
    case Kursart::Leistungskurs:
        return u"LK"_s;
    case Kursart::Zusatzkurs:
        return u"ZK"_s;
    case Kursart::Projektkurs:
        return u"PK"_s;
    case Kursart::Vertiefungskurs:
        return u"VK"_s;
    }
    return {};
}

std::vector<Fachbelegung> Belegung(const Schueler& s) {
    const Kursregeln regeln = kursregeln(s.AktuelleAPO());
    std::vector<Fachbelegung> belegung;
    for (int i = 0; i <= s.Laufbahn.FachdatenMax(); ++i) {
        const FachDaten& fd = *s.Laufbahn.FachdatenZeigen(i);
        const std::uint8_t art = fachart(fd.Fachkuerzel, regeln);
        Fachbelegung f{fd.Fachkuerzel, std::vector<std::uint8_t>(fd.HalbjahrMax(), 0),
                       abiturfach(s, fd.Fachkuerzel)};
        for (int h = 1; h <= fd.HalbjahrMax(); ++h)
            if (const Kurs* k = fd.KursZeigen(h))
                f.kurse[h - 1] = merkmale(*k, regeln, art);
        belegung.push_back(std::move(f));
    }
    return belegung;
}
