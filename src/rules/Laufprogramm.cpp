#include "rules/Laufprogramm.h"

#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Anweisung.h"
#include "rules/Programmauswertung.h"
#include "rules/Pruefungen.h"
#include "rules/Regelprogramm.h"
#include "student/Schueler.h"

#include <unordered_map>

using namespace Pruefungen;

namespace {

// The number the walk records for a grouped list it enters.
qint64 gruppenmarke(int liste) {
    return 100 * static_cast<qint64>(liste);
}

// Numbers as the text of a set holds them, joined: «,a,b,».
QString mengentext(const std::vector<qint64>& zahlen) {
    QString text(1, u',');
    for (qint64 z : zahlen)
        text += QString::number(z) + u',';
    return text;
}

bool istAufruf(int befehl) {
    return befehl == BefPruefeFrage || befehl == BefPruefeAusruf;
}

} // namespace

// What one walk has recorded so far. The student's sets are written at the end, and also when a
// configuration error ends the walk early, so that they hold what the walk over the text holds.
class Laufprogramm::Zustand {
public:
    Zustand(Schueler& schueler, const Laufprogramm& lp)
        : zSchueler(schueler), zLp(lp), zFehlerVorher(!schueler.Basis.Fehlermenge.Leer()),
          zGeprueftVorher(!schueler.Basis.GeprueftMenge.Leer()), zErfasst(lp.zNummern.size(), 0),
          zGeprueft(lp.zGruppen.size(), 0) {}

    bool geprueft(const Schritt& s) const {
        return zGeprueft[static_cast<std::size_t>(s.gruppe)] ||
               (zGeprueftVorher && zSchueler.Basis.GeprueftMenge.Enthalten(s.liste));
    }
    void pruefungMerken(const Schritt& s) {
        if (!zGeprueft[static_cast<std::size_t>(s.gruppe)]) {
            zGeprueft[static_cast<std::size_t>(s.gruppe)] = 1;
            zGepruefteListen.push_back(s.liste);
        }
    }
    void erfassen(int nummer) {
        zGeaendert = true;
        if (zErfasst[static_cast<std::size_t>(nummer)])
            return;
        zErfasst[static_cast<std::size_t>(nummer)] = 1;
        zFolge.push_back(zLp.zNummern[static_cast<std::size_t>(nummer)]);
    }

    std::vector<qint64> schreiben() {
        Basisdaten& basis = zSchueler.Basis;
        eintragen(basis.Fehlermenge, zFolge, zFehlerVorher);
        eintragen(basis.GeprueftMenge, zGepruefteListen, zGeprueftVorher);
        if (zGeaendert)
            zSchueler.BasisGeaendert = true;
        return std::move(zFolge);
    }

private:
    // Into an empty set the numbers go as one text; otherwise one by one, as the walk adds them.
    template <typename Zahl> static void eintragen(Menge& m, const std::vector<Zahl>& zahlen, bool vorher) {
        if (!vorher) {
            if (!zahlen.empty())
                m.Setzen(mengentext(std::vector<qint64>(zahlen.begin(), zahlen.end())));
            return;
        }
        for (Zahl z : zahlen)
            m.Einfuegen(QString::number(z));
    }

    Schueler& zSchueler;
    const Laufprogramm& zLp;
    const bool zFehlerVorher;
    const bool zGeprueftVorher;
    std::vector<char> zErfasst;
    std::vector<char> zGeprueft;
    std::vector<qint64> zFolge;
    std::vector<int> zGepruefteListen;
    bool zGeaendert = false;
};

Laufprogramm::Laufprogramm(const Pruefliste& laufliste, std::shared_ptr<const Regelprogramm> version)
    : zVersion(std::move(version)) {
    const APOGost& apo = zVersion->Version();
    const int anzahl = laufliste.PruefungMax() + 1;
    std::vector<Anweisung> anweisungen;
    std::vector<int> befehle;
    anweisungen.reserve(static_cast<std::size_t>(anzahl));
    bool mitSprung = false;
    for (int i = 0; i < anzahl; ++i) {
        const Pruefung* p = laufliste.PruefungZeigen(i);
        zPruefungen.push_back(p);
        zQuellen.push_back(p->Pruefbedingung);
        zIds.push_back(p->ID);
        anweisungen.push_back(AnweisungLesen(p->Pruefbedingung));
        befehle.push_back(anweisungen.back().befehl);
        mitSprung = mitSprung || befehle.back() == BefSprung;
    }

    // A label is only looked for while a jump is taken: without "sprung" no check is reached by one.
    Regeltexte texte;
    for (const Anweisung& a : anweisungen) {
        texte.bedingungen.push_back(a.bedingung);
        if (mitSprung && a.befehl == BefPruefung)
            texte.bedingungen.push_back(a.nachMarke);
    }
    const bool allesBekannt =
        std::all_of(texte.bedingungen.begin(), texte.bedingungen.end(),
                    [&](const QString& t) { return t.isEmpty() || zVersion->Bedingung(t) >= 0; });
    zProgramm = allesBekannt ? zVersion : std::make_shared<const Regelprogramm>(apo, texte);
    const auto knoten = [&](const QString& t) { return t.isEmpty() ? -1 : zProgramm->Bedingung(t); };

    std::unordered_map<int, int> gruppen;
    std::unordered_map<qint64, int> nummern;
    const auto nummerIndex = [&](qint64 nummer) {
        const auto [it, neu] = nummern.try_emplace(nummer, static_cast<int>(zNummern.size()));
        if (neu)
            zNummern.push_back(nummer);
        return it->second;
    };
    for (int i = 0; i < anzahl; ++i) {
        const Anweisung& a = anweisungen[static_cast<std::size_t>(i)];
        Schritt s;
        switch (a.befehl) {
        case BefPruefeFrage:
        case BefPruefeAusruf:
            s.art = a.befehl == BefPruefeFrage ? Art::AufrufFrage : Art::AufrufAusruf;
            s.liste = a.liste;
            if (apo.AllePruefungen().Enthalten(a.liste)) {
                const auto [it, neu] = gruppen.try_emplace(a.liste, static_cast<int>(zGruppen.size()));
                if (neu)
                    zGruppen.push_back(a.liste);
                s.gruppe = it->second;
                s.nummer = nummerIndex(gruppenmarke(a.liste));
            }
            break;
        case BefIntern:
            s.art = Art::Intern;
            s.nummer = nummerIndex(zIds[static_cast<std::size_t>(i)]);
            break;
        case BefEnde:
            s.art = Art::Ende;
            break;
        case BefSprung:
            s.art = Art::Sprung;
            s.marke = a.marke;
            s.nurMarke = a.nurMarke;
            s.bedingung = knoten(a.bedingung);
            s.nummer = nummerIndex(zIds[static_cast<std::size_t>(i)]);
            break;
        default:
            s.art = Art::Pruefung;
            s.text = a.text;
            s.bedingung = knoten(a.bedingung);
            s.nachMarke = mitSprung ? knoten(a.nachMarke) : -1;
            s.nummer = nummerIndex(zIds[static_cast<std::size_t>(i)]);
            break;
        }
        zSchritte.push_back(std::move(s));
    }
    zieleSetzen(befehle);
}

// Skipping a called block passes over everything up to the "ende" that closes it, calls and
// their "ende" counted as brackets; the walk then stands just before that "ende". An "INTERN"
// skips the rest of the block it stands in; outside any call, up to the next "ende" that closes
// nothing. Without such an "ende" the rest of the list is passed over.
void Laufprogramm::zieleSetzen(const std::vector<int>& befehle) {
    const int anzahl = static_cast<int>(befehle.size());
    std::vector<int> schliessendesEnde(befehle.size(), -1);
    std::vector<int> umgebenderAufruf(befehle.size(), -1);
    std::vector<int> offen;
    std::vector<int> wartend; // "INTERN" outside any open call
    for (int i = 0; i < anzahl; ++i) {
        const int b = befehle[static_cast<std::size_t>(i)];
        if (istAufruf(b)) {
            offen.push_back(i);
        } else if (b == BefIntern) {
            if (offen.empty())
                wartend.push_back(i);
            else
                umgebenderAufruf[static_cast<std::size_t>(i)] = offen.back();
        } else if (b == BefEnde) {
            if (!offen.empty()) {
                schliessendesEnde[static_cast<std::size_t>(offen.back())] = i;
                offen.pop_back();
            } else {
                for (int w : wartend)
                    zSchritte[static_cast<std::size_t>(w)].ziel = i - 1;
                wartend.clear();
            }
        }
    }
    for (int w : wartend)
        zSchritte[static_cast<std::size_t>(w)].ziel = anzahl - 1;
    for (int i = 0; i < anzahl; ++i) {
        const int b = befehle[static_cast<std::size_t>(i)];
        const int block =
            istAufruf(b) ? i : (b == BefIntern ? umgebenderAufruf[static_cast<std::size_t>(i)] : -1);
        if (block < 0)
            continue;
        const int ende = schliessendesEnde[static_cast<std::size_t>(block)];
        zSchritte[static_cast<std::size_t>(i)].ziel = ende < 0 ? anzahl - 1 : ende - 1;
    }
}

std::shared_ptr<const Laufprogramm> Laufprogramm::Fuer(const Pruefliste& laufliste, const APOGost& version) {
    const std::shared_ptr<const Regelprogramm> regeln = Regelprogramm::Von(version);
    return laufliste.Vorbereitet().holen(
        [&](const Laufprogramm& lp) { return lp.gilt(laufliste, regeln.get()); },
        [&] { return std::make_shared<const Laufprogramm>(laufliste, regeln); });
}

bool Laufprogramm::gilt(const Pruefliste& laufliste, const Regelprogramm* version) const {
    if (zVersion.get() != version || laufliste.PruefungMax() + 1 != static_cast<int>(zSchritte.size()))
        return false;
    for (std::size_t i = 0; i < zSchritte.size(); ++i) {
        const Pruefung* p = laufliste.PruefungZeigen(static_cast<int>(i));
        if (p != zPruefungen[i] || p->ID != zIds[i])
            return false;
        if (p->Pruefbedingung.constData() != zQuellen[i].constData() && p->Pruefbedingung != zQuellen[i])
            return false;
    }
    return true;
}

// The walk of Pruefen over the prepared statements; see Textauswertung for the walk over the text.
template <class A> void Laufprogramm::laufen(A& auswertung, Zustand& z) const {
    bool springen = false;
    const QString* marke = nullptr;
    const int anzahl = static_cast<int>(zSchritte.size());
    for (int i = 0; i < anzahl; ++i) {
        const Schritt& s = zSchritte[static_cast<std::size_t>(i)];
        switch (s.art) {
        case Art::AufrufFrage:
        case Art::AufrufAusruf:
            if (springen || (s.gruppe >= 0 && s.art == Art::AufrufFrage && z.geprueft(s))) {
                i = s.ziel;
            } else if (s.gruppe >= 0) {
                z.pruefungMerken(s);
                z.erfassen(s.nummer);
            }
            break;
        case Art::Intern:
            if (springen)
                i = s.ziel;
            else
                z.erfassen(s.nummer);
            break;
        case Art::Ende:
            break;
        case Art::Sprung:
            if (springen)
                break;
            marke = &s.marke;
            if (s.nurMarke) {
                springen = true;
            } else if (s.bedingung >= 0 && !auswertung.bedingung(s.bedingung)) {
                z.erfassen(s.nummer);
                springen = true;
            }
            break;
        case Art::Pruefung: {
            int bedingung = s.bedingung;
            if (springen) {
                if (!BeginntMit(s.text, *marke))
                    break;
                springen = false;
                bedingung = s.nachMarke;
            }
            if (bedingung >= 0 && !auswertung.bedingung(bedingung))
                z.erfassen(s.nummer);
            break;
        }
        }
    }
}

std::vector<qint64> Laufprogramm::Laufen(Schueler& schueler) const {
    Zustand z(schueler, *this);
    try {
        MitAuswertung(*zProgramm, schueler, [&](auto& auswertung) { laufen(auswertung, z); });
    } catch (...) {
        z.schreiben();
        throw;
    }
    return z.schreiben();
}
