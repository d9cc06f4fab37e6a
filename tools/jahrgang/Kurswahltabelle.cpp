#include "tools/jahrgang/Kurswahltabelle.h"

#include "regulation/APODatei.h"
#include "tools/jahrgang/Fachordnung.h"

#include <algorithm>
#include <map>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

using Kursschluessel = std::tuple<int, int, Kursart>; // half-year, subject's place, kind

Kursschluessel schluessel(const Jahrgangskurs& k) {
    return {k.halbjahr, k.fachstelle, k.art};
}

} // namespace

Kurswahltabelle::Kurswahltabelle(const std::vector<Uebersichtszeile>& zeilen, const APODatei& katalog)
    : zHalbjahre(katalog.HalbjahrMax()) {
    const Fachordnung ordnung(katalog);
    std::map<Kursschluessel, Jahrgangskurs> gefunden;
    for (const Uebersichtszeile& z : zeilen) {
        if (!Gezaehlt(z))
            continue;
        zSchueler.push_back(&z);
        for (const Fachbelegung& f : z.belegung) {
            const auto [stelle, fach] = ordnung.schluessel(f.fach);
            for (std::size_t h = 0; h < f.kurse.size(); ++h)
                if (f.kurse[h] & KursBelegt) {
                    const Jahrgangskurs k{fach, stelle, static_cast<int>(h) + 1, KursartVon(f.kurse[h])};
                    gefunden.try_emplace(schluessel(k), k);
                }
        }
    }
    std::map<Kursschluessel, std::uint32_t> stelle;
    for (const auto& [s, k] : gefunden) {
        stelle.emplace(s, static_cast<std::uint32_t>(zKurse.size()));
        zKurse.push_back(k);
    }
    zTeilnehmer.resize(zKurse.size());
    zWahlen.resize(zSchueler.size());
    for (std::uint32_t i = 0; i < zSchueler.size(); ++i) {
        for (const Fachbelegung& f : zSchueler[i]->belegung) {
            const int fachstelle = ordnung.schluessel(f.fach).first;
            for (std::size_t h = 0; h < f.kurse.size(); ++h) {
                if (!(f.kurse[h] & KursBelegt))
                    continue;
                const std::uint32_t k =
                    stelle.at({static_cast<int>(h) + 1, fachstelle, KursartVon(f.kurse[h])});
                // A career that names a subject twice (a hand-made file) is in its course once.
                if (!zTeilnehmer[k].empty() && zTeilnehmer[k].back().schueler == i)
                    continue;
                const bool schriftlich = (f.kurse[h] & KursSchriftlich) != 0;
                zWahlen[i].push_back({k, schriftlich, f.abiturfach});
                zTeilnehmer[k].push_back({i, schriftlich});
            }
        }
        std::sort(zWahlen[i].begin(), zWahlen[i].end(),
                  [](const Kurswahl& a, const Kurswahl& b) { return a.kurs < b.kurs; });
    }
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
