#include "tools/jahrgang/Kurswahltabelle.h"

#include "regulation/APODatei.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

Kurswahltabelle::Kurswahltabelle(const std::vector<Uebersichtszeile>& zeilen, const APODatei& katalog)
    : Kurswahltabelle(katalog) {
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        aufnehmenAn(i, zeilen[i]);
    abschliessenNach(zeilen, false);
}

Kurswahltabelle::Kurswahltabelle(const APODatei& katalog)
    : zOrdnung(katalog), zHalbjahre(katalog.HalbjahrMax()) {}

void Kurswahltabelle::aufnehmen(const Uebersichtszeile& z) {
    aufnehmenAn(z.nummer, z);
}

void Kurswahltabelle::abschliessen(const std::vector<Uebersichtszeile>& zeilen) {
    abschliessenNach(zeilen, true);
}

void Kurswahltabelle::aufnehmenAn(std::size_t platz, const Uebersichtszeile& z) {
    if (!z.lesefehler.isEmpty())
        return;
    std::vector<Kurswahl> wahlen;
    for (const Fachbelegung& f : z.belegung) {
        const auto [stelle, fach] = zOrdnung.schluessel(f.fach);
        for (std::size_t h = 0; h < f.kurse.size(); ++h) {
            if (!(f.kurse[h] & KursBelegt))
                continue;
            const Kursschluessel s{static_cast<int>(h) + 1, stelle, KursartVon(f.kurse[h])};
            const auto [it, neu] = zGefunden.try_emplace(s, static_cast<std::uint32_t>(zKurse.size()));
            if (neu)
                zKurse.push_back({fach, stelle, static_cast<int>(h) + 1, KursartVon(f.kurse[h])});
            wahlen.push_back(
                {it->second, (f.kurse[h] & KursSchriftlich) != 0, static_cast<std::uint8_t>(f.abiturfach)});
        }
    }
    // A career that names a subject twice (a hand-made file) is in its course once.
    std::stable_sort(wahlen.begin(), wahlen.end(),
                     [](const Kurswahl& a, const Kurswahl& b) { return a.kurs < b.kurs; });
    wahlen.erase(std::unique(wahlen.begin(), wahlen.end(),
                             [](const Kurswahl& a, const Kurswahl& b) { return a.kurs == b.kurs; }),
                 wahlen.end());
    wahlen.shrink_to_fit();
    if (zJeDatei.size() <= platz)
        zJeDatei.resize(platz + 1);
    zJeDatei[platz] = std::move(wahlen);
}

void Kurswahltabelle::abschliessenNach(const std::vector<Uebersichtszeile>& zeilen, bool nachNummer) {
    // The courses in their order; `neu[k]` is where the course met k-th went.
    std::vector<std::uint32_t> neu(zKurse.size());
    std::vector<Jahrgangskurs> kurse;
    kurse.reserve(zKurse.size());
    for (const auto& [schluessel, k] : zGefunden) {
        neu[k] = static_cast<std::uint32_t>(kurse.size());
        kurse.push_back(std::move(zKurse[k]));
    }
    zKurse = std::move(kurse);
    zGefunden.clear();
    zTeilnehmer.assign(zKurse.size(), {});
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        const Uebersichtszeile& z = zeilen[r];
        const std::size_t platz = nachNummer ? z.nummer : r;
        if (!Gezaehlt(z) || platz >= zJeDatei.size())
            continue;
        const auto i = static_cast<std::uint32_t>(zSchueler.size());
        zSchueler.push_back(&z);
        std::vector<Kurswahl>& wahlen = zWahlen.emplace_back(std::move(zJeDatei[platz]));
        for (Kurswahl& w : wahlen)
            w.kurs = neu[w.kurs];
        std::sort(wahlen.begin(), wahlen.end(),
                  [](const Kurswahl& a, const Kurswahl& b) { return a.kurs < b.kurs; });
        for (const Kurswahl& w : wahlen)
            zTeilnehmer[w.kurs].push_back({i, w.schriftlich});
    }
    zJeDatei = {};
}
Konflikte Kurswahltabelle::konflikte(int halbjahr) const {
    Konflikte c;
    std::vector<std::size_t> stelle(zKurse.size(), zKurse.size());
    for (std::size_t k = 0; k < zKurse.size(); ++k)
        if (zKurse[k].halbjahr == halbjahr) {
            stelle[k] = c.kurse.size();
            c.kurse.push_back(k);
        }
    const std::size_t n = c.kurse.size();
    c.gemeinsam.assign(n * n, 0);
    std::vector<std::size_t> eigene;
    for (const std::vector<Kurswahl>& wahlen : zWahlen) {
        eigene.clear();
        for (const Kurswahl& w : wahlen)
            if (stelle[w.kurs] < n)
                eigene.push_back(stelle[w.kurs]);
        for (const std::size_t a : eigene)
            for (const std::size_t b : eigene)
                ++c.gemeinsam[a * n + b];
    }
    return c;
}

QString Kursname(const Jahrgangskurs& k, const APODatei& katalog) {
    return u"%1 %2 %3"_s.arg(katalog.HalbjahrKuerzel(k.halbjahr), k.fach, Kursartkuerzel(k.art));
}
