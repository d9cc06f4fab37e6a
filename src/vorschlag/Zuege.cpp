#include "vorschlag/Zuege.h"

#include "marking/MarkMenue.h"
#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"
#include "vorschlag/Aenderungstext.h"
#include "vorschlag/Laufbahnunterschied.h"

#include <QSet>
#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Art = Einzelaenderung::Art;

// The introductory phase is half-years 1 and 2, the qualification phase 3 to 6.
int phasenanfang(int halbjahr) {
    return halbjahr <= 2 ? 1 : 3;
}
int phasenende(int halbjahr) {
    return halbjahr <= 2 ? 2 : 6;
}

struct Spanne {
    int von = 0;
    int bis = 0;
    bool operator==(const Spanne&) const = default;
};

// The runs of at least two half-years out of the marked ones (index 1 to 6) that a student takes
// as one step: from each half-year to the end of its run and to the end of its phase, and to each
// half-year from the start of its run and from the start of its phase.
std::vector<Spanne> laeufe(const std::vector<bool>& frei) {
    const int n = static_cast<int>(frei.size()) - 1;
    std::vector<Spanne> ergebnis;
    const auto hinzu = [&](int von, int bis) {
        const Spanne s{von, bis};
        if (bis > von && std::find(ergebnis.begin(), ergebnis.end(), s) == ergebnis.end())
            ergebnis.push_back(s);
    };
    for (int h = 1; h <= n; ++h) {
        if (!frei[static_cast<std::size_t>(h)])
            continue;
        int ende = h;
        while (ende < n && frei[static_cast<std::size_t>(ende) + 1])
            ++ende;
        int anfang = h;
        while (anfang > 1 && frei[static_cast<std::size_t>(anfang - 1)])
            --anfang;
        hinzu(h, ende);
        hinzu(h, std::min(ende, phasenende(h)));
        hinzu(anfang, h);
        hinzu(std::max(anfang, phasenanfang(h)), h);
    }
    return ergebnis;
}

std::vector<Einzelaenderung> aufSpanne(Art art, const QString& fach, Spanne s, const std::vector<bool>& nur) {
    std::vector<Einzelaenderung> liste;
    for (int h = s.von; h <= s.bis; ++h)
        if (nur[static_cast<std::size_t>(h)])
            liste.push_back({art, fach, h, 0});
    return liste;
}

class Sammler {
public:
    explicit Sammler(const Schueler& s)
        : zKatalog(s.Katalog()), zApo(*s.AktuelleAPO()), zKlausur(Klausurkurs(zApo)),
          zHalbjahre(zKatalog.HalbjahrMax()) {}

    void Fach(const FachDaten& fach) {
        const QString& k = fach.Fachkuerzel;
        std::vector<bool> leer(hjIndex()), da(hjIndex()), schreibbar(hjIndex()), geschrieben(hjIndex());
        for (int h = 1; h <= std::min(fach.HalbjahrMax(), zHalbjahre); ++h) {
            const auto i = static_cast<std::size_t>(h);
            da[i] = fach.KursVorhanden(h);
            leer[i] = !da[i] && zKatalog.FachHalbjahrMoeglich(h, k);
            const Kurs* kurs = fach.KursZeigen(h);
            const bool markiert = zKlausur && kurs && kurs->IstMarkiert(*zKlausur);
            geschrieben[i] = da[i] && markiert;
            schreibbar[i] = (da[i] || leer[i]) && zKlausur && kurs && !markiert &&
                            zApo.MarkierungMoeglich(*zKlausur, h, k, kurs->Markierung);
        }
        std::vector<bool> schreibbarDa(hjIndex());
        for (std::size_t i = 0; i < da.size(); ++i)
            schreibbarDa[i] = da[i] && schreibbar[i];
        einzeln(k, da, leer, schreibbarDa, geschrieben);
        for (const Spanne& s : laeufe(leer)) {
            zug(aufSpanne(Art::Belegen, k, s, leer));
            mitKlausuren(k, s, leer, schreibbar);
        }
        for (int h = 1; h <= zHalbjahre; ++h)
            if (leer[static_cast<std::size_t>(h)])
                mitKlausuren(k, {h, h}, leer, schreibbar);
        for (const Spanne& s : laeufe(da))
            zug(aufSpanne(Art::Abwaehlen, k, s, da));
        for (const Spanne& s : laeufe(schreibbarDa))
            zug(aufSpanne(Art::Schriftlich, k, s, schreibbarDa));
        for (const Spanne& s : laeufe(geschrieben))
            zug(aufSpanne(Art::Muendlich, k, s, geschrieben));
        markierungen(fach);
    }

    // The subject replaced by a related one the career lacks (another subject of the smallest
    // subject group it belongs to), in the same half-years, with the same exams and hand-set
    // markings: "Latein statt Französisch".
    void Ersetzen(const FachDaten& fach, const LaufbahnDaten& laufbahn) {
        for (const QString& k : verwandte(fach.Fachkuerzel)) {
            if (laufbahn.FachSchonGewaehlt(k))
                continue;
            std::vector<Einzelaenderung> a;
            for (const QString& m : fach.Fachmarkierung.Elemente())
                a.push_back({Art::Entmarkieren, fach.Fachkuerzel, 0, m.toInt()});
            for (int h = 1; h <= std::min(fach.HalbjahrMax(), zHalbjahre); ++h)
                if (fach.KursVorhanden(h))
                    a.push_back({Art::Abwaehlen, fach.Fachkuerzel, h, 0});
            a.push_back({Art::Waehlen, k, 0, 0});
            for (int h = 1; h <= zHalbjahre; ++h) {
                const bool da = h <= fach.HalbjahrMax() && fach.KursVorhanden(h);
                if (!da && zKatalog.FachHalbjahrMoeglich(h, k))
                    a.push_back({Art::Abwaehlen, k, h, 0});
                if (da && zKlausur && fach.KursZeigen(h)->IstMarkiert(*zKlausur))
                    a.push_back({Art::Schriftlich, k, h, 0});
            }
            for (const QString& m : fach.Fachmarkierung.Elemente())
                a.push_back({Art::Markieren, k, 0, m.toInt()});
            zug(std::move(a));
        }
    }

    // A subject the career lacks: as the palette brings it, and taken in runs from its first
    // half-year, with exams in the whole run, in the run but its last half-year, or in the first
    // phase; one or two half-years of the qualification phase alone.
    void Neu(const QString& k, NeueFaecher neue) {
        zug({{Art::Waehlen, k, 0, 0}});
        if (neue == NeueFaecher::NurGanz)
            return;
        std::vector<bool> moeglich(hjIndex());
        int erstes = 0;
        for (int h = 1; h <= zHalbjahre; ++h) {
            moeglich[static_cast<std::size_t>(h)] = zKatalog.FachHalbjahrMoeglich(h, k);
            if (!erstes && moeglich[static_cast<std::size_t>(h)])
                erstes = h;
        }
        if (!erstes)
            return;
        int letztes = erstes;
        while (letztes < zHalbjahre && moeglich[static_cast<std::size_t>(letztes) + 1])
            ++letztes;
        for (int bis = erstes; bis <= letztes; ++bis) {
            neu(k, {erstes, bis}, moeglich, {});
            if (bis == letztes || bis == phasenende(erstes) || bis == phasenende(erstes) + 2) {
                neu(k, {erstes, bis}, moeglich, {erstes, bis});
                neu(k, {erstes, bis}, moeglich, {erstes, bis - 1});
                neu(k, {erstes, bis}, moeglich, {erstes, std::min(bis, phasenende(erstes))});
            }
        }
        for (int h = std::max(erstes, phasenanfang(3)); h <= zHalbjahre; ++h) {
            if (h > erstes)
                neu(k, {h, h}, moeglich, {});
            if (h < zHalbjahre && moeglich[static_cast<std::size_t>(h) + 1])
                neu(k, {h, h + 1}, moeglich, {});
        }
    }

    // A hand-set marking moved from one subject to another, as a student changes an Abitur
    // subject.
    void Tausche() {
        for (const auto& [von, m] : zGesetzt)
            for (const auto& [nach, frei] : zFrei)
                if (frei == m && von != nach)
                    zug({{Art::Entmarkieren, von, 0, m}, {Art::Markieren, nach, 0, m}});
    }

    std::vector<Zug> Ergebnis() { return std::move(zZuege); }

private:
    std::size_t hjIndex() const { return static_cast<std::size_t>(zHalbjahre) + 1; }

    // The other subjects of the smallest group of the version, of more than one subject, that holds
    // the subject and that the version allows.
    QStringList verwandte(const QString& kuerzel) const {
        const Fachgruppe* kleinste = nullptr;
        for (int i = 0; i <= zApo.FachgruppeMax(); ++i) {
            const Fachgruppe* g = zApo.FachgruppeZeigenIndex(i);
            const int n = g->Faecher.Anzahl();
            if (n > 1 && g->Faecher.Enthalten(kuerzel) && (!kleinste || n < kleinste->Faecher.Anzahl()))
                kleinste = g;
        }
        QStringList liste;
        if (!kleinste)
            return liste;
        const Menge erlaubt = zApo.ErlaubteFaecherOberstufe();
        for (const QString& k : kleinste->Faecher.Elemente())
            if (k.compare(kuerzel, Qt::CaseInsensitive) != 0 && erlaubt.Enthalten(k))
                liste << k;
        return liste;
    }

    void zug(std::vector<Einzelaenderung> aenderungen) {
        if (aenderungen.empty())
            return;
        QString schluessel;
        for (const Einzelaenderung& a : aenderungen)
            schluessel += QChar(u'a' + static_cast<int>(a.art)) + a.fach + QChar(u'0' + a.halbjahr) +
                          QString::number(a.markierung) + u';';
        if (zSchon.contains(schluessel))
            return;
        zSchon.insert(schluessel);
        zZuege.push_back({std::move(aenderungen), {}});
    }

    void einzeln(const QString& k, const std::vector<bool>& da, const std::vector<bool>& leer,
                 const std::vector<bool>& schreibbar, const std::vector<bool>& geschrieben) {
        for (int h = 1; h <= zHalbjahre; ++h) {
            const auto i = static_cast<std::size_t>(h);
            if (leer[i])
                zug({{Art::Belegen, k, h, 0}});
            if (da[i])
                zug({{Art::Abwaehlen, k, h, 0}});
            if (schreibbar[i])
                zug({{Art::Schriftlich, k, h, 0}});
            if (geschrieben[i])
                zug({{Art::Muendlich, k, h, 0}});
        }
    }

    // A run of courses taken together with exams in all of them or in all but the last.
    void mitKlausuren(const QString& k, Spanne s, const std::vector<bool>& leer,
                      const std::vector<bool>& schreibbar) {
        for (const Spanne& klausuren : {s, Spanne{s.von, s.bis - 1}}) {
            if (klausuren.bis < klausuren.von)
                continue;
            std::vector<Einzelaenderung> a = aufSpanne(Art::Belegen, k, s, leer);
            const std::vector<Einzelaenderung> k2 = aufSpanne(Art::Schriftlich, k, klausuren, schreibbar);
            if (k2.empty())
                continue;
            a.insert(a.end(), k2.begin(), k2.end());
            zug(std::move(a));
        }
    }

    // A new subject taken in `belegt` alone, with exams in `klausuren` where the version allows.
    void neu(const QString& k, Spanne belegt, const std::vector<bool>& moeglich, Spanne klausuren) {
        std::vector<Einzelaenderung> a{{Art::Waehlen, k, 0, 0}};
        for (int h = 1; h <= zHalbjahre; ++h)
            if (moeglich[static_cast<std::size_t>(h)] && (h < belegt.von || h > belegt.bis))
                a.push_back({Art::Abwaehlen, k, h, 0});
        int klausurzahl = 0;
        for (int h = klausuren.von; h <= std::min(klausuren.bis, belegt.bis) && zKlausur; ++h) {
            if (h >= belegt.von && zApo.MarkierungMoeglich(*zKlausur, h, k)) {
                a.push_back({Art::Schriftlich, k, h, 0});
                ++klausurzahl;
            }
        }
        if (klausuren.bis >= klausuren.von && klausurzahl == 0)
            return;
        zug(std::move(a));
    }

    void markierungen(const FachDaten& fach) {
        MarkMenue menue;
        menue.FachMarkAnpassen(zApo, fach.Fachkuerzel, fach.Fachmarkierung, fach);
        std::vector<int> angeboten;
        for (const MarkMenueEintrag& e : menue.Eintraege()) {
            const int id = zApo.MarkIDSuchen(e.Titel);
            angeboten.push_back(id);
            zug({{e.markiert ? Art::Entmarkieren : Art::Markieren, fach.Fachkuerzel, 0, id}});
            (e.markiert ? zGesetzt : zFrei).push_back({fach.Fachkuerzel, id});
        }
        // A marking the page no longer offers (the subject may not carry it any more) can still
        // be taken away.
        for (const QString& m : fach.Fachmarkierung.Elemente())
            if (std::find(angeboten.begin(), angeboten.end(), m.toInt()) == angeboten.end())
                zug({{Art::Entmarkieren, fach.Fachkuerzel, 0, m.toInt()}});
    }

    const APODatei& zKatalog;
    const APOGost& zApo;
    const std::optional<int> zKlausur;
    const int zHalbjahre;
    std::vector<Zug> zZuege;
    QSet<QString> zSchon;
    // The hand-set markings subjects carry and those they could take, for the exchanges.
    std::vector<std::pair<QString, int>> zGesetzt, zFrei;
};

} // namespace

std::vector<Zug> MoeglicheZuege(const Schueler& schueler, NeueFaecher neue) {
    if (!schueler.AktuelleAPO())
        return {};
    Sammler sammler(schueler);
    const LaufbahnDaten& laufbahn = schueler.Laufbahn;
    for (int i = 0; i <= laufbahn.FachdatenMax(); ++i)
        sammler.Fach(*laufbahn.FachdatenZeigen(i));
    sammler.Tausche();
    for (int i = 0; i <= laufbahn.FachdatenMax(); ++i)
        sammler.Ersetzen(*laufbahn.FachdatenZeigen(i), laufbahn);
    for (const QString& k : schueler.AktuelleAPO()->ErlaubteFaecherOberstufe().Elemente())
        if (!laufbahn.FachSchonGewaehlt(k))
            sammler.Neu(k, neue);
    return sammler.Ergebnis();
}

std::vector<Zug> ZuegeFuerNeuesFach(const Schueler& schueler, const QString& kuerzel) {
    if (!schueler.AktuelleAPO() || schueler.Laufbahn.FachSchonGewaehlt(kuerzel))
        return {};
    Sammler sammler(schueler);
    sammler.Neu(kuerzel, NeueFaecher::MitLaeufen);
    return sammler.Ergebnis();
}

// A change the rules undo at once (an exam mark a marking blocks) is not worth a word.
void ZugtexteSetzen(const Schueler& basis, std::vector<Zug>& zuege) {
    std::unique_ptr<Schueler> stand = basis.Kopie();
    for (Zug& z : zuege) {
        const std::unique_ptr<Schueler> vorher = stand->Kopie();
        Anwenden(*stand, z.aenderungen);
        const std::vector<Einzelaenderung> unterschied = Unterschied(*vorher, *stand);
        std::vector<Einzelaenderung> wirksam;
        for (const Einzelaenderung& a : z.aenderungen)
            if (std::find(unterschied.begin(), unterschied.end(), a) != unterschied.end())
                wirksam.push_back(a);
        z.text = Aenderungstext(*vorher, wirksam.empty() ? z.aenderungen : wirksam);
    }
}
