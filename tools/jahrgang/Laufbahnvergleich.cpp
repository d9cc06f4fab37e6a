#include "tools/jahrgang/Laufbahnvergleich.h"

#include "regulation/APOGost.h"
#include "regulation/Markierung.h"
#include "rules/Auswertung.h"
#include "rules/Panels.h"
#include "student/Schueler.h"
#include "tools/jahrgang/Fachordnung.h"
#include "tools/jahrgang/Sammeln.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

void feld(std::vector<Feldaenderung>& v, const QString& name, const QString& alt, const QString& neu) {
    if (alt != neu)
        v.push_back({name, alt, neu});
}

QString klassen(const SprachKurs& s) {
    if (s.SIVon > 0 && s.SIBis > 0)
        return u"Klasse %1 bis %2"_s.arg(s.SIVon).arg(s.SIBis);
    if (s.SIVon > 0)
        return u"ab Klasse %1"_s.arg(s.SIVon);
    if (s.SIBis > 0)
        return u"bis Klasse %1"_s.arg(s.SIBis);
    return u"ohne Klassenangabe"_s;
}

std::map<QString, QString> sprachen(const Schueler& s) {
    std::map<QString, QString> m;
    for (int i = 1; i <= s.Basis.Sprachen->Anzahl(); ++i) {
        const SprachKurs& k = *s.Basis.Sprachen->ZeigeSprache(i);
        m.try_emplace(k.Fach.toUpper(), klassen(k));
    }
    return m;
}

void sprachenVergleichen(const Schueler& alt, const Schueler& neu, std::vector<Feldaenderung>& v) {
    const auto a = sprachen(alt);
    const auto n = sprachen(neu);
    std::set<QString> faecher;
    for (const auto& [fach, klasse] : a)
        faecher.insert(fach);
    for (const auto& [fach, klasse] : n)
        faecher.insert(fach);
    for (const QString& fach : faecher)
        feld(v, fach, a.contains(fach) ? a.at(fach) : QString(), n.contains(fach) ? n.at(fach) : QString());
}

QStringList ohneNeutral(const Menge& m) {
    QStringList e = m.Elemente();
    e.removeAll(u"0"_s);
    return e;
}

QString markierungsname(int id, const Schueler& alt, const Schueler& neu) {
    for (const Schueler* s : {&neu, &alt})
        if (const Markierung* m = s->AktuelleAPO() ? s->AktuelleAPO()->MarkierungSuchen(id) : nullptr)
            return m->Bezeichnung;
    return u"Markierung %1"_s.arg(id);
}

// Compares one subject that both careers hold.
class Fachvergleich {
public:
    Fachvergleich(const FachDaten* alt, const FachDaten* neu, const QString& fach)
        : zAlt(alt), zNeu(neu), zFach(fach) {}

    void kurse(std::vector<Kursaenderung>& v) const {
        std::vector<int> neu, weg;
        for (int h = 1; h <= halbjahre(); ++h) {
            const bool a = zAlt && zAlt->KursVorhanden(h);
            const bool n = zNeu && zNeu->KursVorhanden(h);
            if (a != n)
                (n ? neu : weg).push_back(h);
        }
        if (!neu.empty())
            v.push_back({zFach, true, neu});
        if (!weg.empty())
            v.push_back({zFach, false, weg});
    }

    // Marking number and set/removed, with the half-years (none for the subject's own marking).
    using Markierungen = std::map<std::pair<int, bool>, std::vector<int>>;

    Markierungen markierungen() const {
        Markierungen m;
        if (!zAlt || !zNeu)
            return m;
        for (int h = 1; h <= halbjahre(); ++h)
            if (zAlt->KursVorhanden(h) && zNeu->KursVorhanden(h))
                unterschiede(zAlt->KursZeigen(h)->Markierung, zNeu->KursZeigen(h)->Markierung, m, h);
        unterschiede(zAlt->Fachmarkierung, zNeu->Fachmarkierung, m, 0);
        return m;
    }

private:
    int halbjahre() const { return std::max(zAlt ? zAlt->HalbjahrMax() : 0, zNeu ? zNeu->HalbjahrMax() : 0); }

    // The Abitur subjects are compared as such; their markings on the courses come and go with
    // them.
    bool abiturfachGewechselt(int id) const {
        return id >= 1 && id <= 4 && zAlt->Fachmarkierung.Enthalten(id) != zNeu->Fachmarkierung.Enthalten(id);
    }

    void unterschiede(const Menge& alt, const Menge& neu, Markierungen& m, int halbjahr) const {
        const QStringList a = ohneNeutral(alt);
        const QStringList n = ohneNeutral(neu);
        const auto eintragen = [&](const QString& e, bool gesetzt) {
            bool zahl = false;
            const int id = e.toInt(&zahl);
            if (!zahl || (id >= 1 && id <= 4 && (halbjahr == 0 || abiturfachGewechselt(id))))
                return;
            auto& halbjahre = m[{id, gesetzt}];
            if (halbjahr > 0)
                halbjahre.push_back(halbjahr);
        };
        for (const QString& e : n)
            if (!a.contains(e))
                eintragen(e, true);
        for (const QString& e : a)
            if (!n.contains(e))
                eintragen(e, false);
    }

    const FachDaten* zAlt;
    const FachDaten* zNeu;
    QString zFach;
};

QStringList faecherBeider(const Schueler& alt, const Schueler& neu) {
    const Fachordnung ordnung(neu.Katalog());
    std::map<std::pair<int, QString>, QString> faecher;
    for (const Schueler* s : {&alt, &neu})
        for (int i = 0; i <= s->Laufbahn.FachdatenMax(); ++i) {
            const QString& k = s->Laufbahn.FachdatenZeigen(i)->Fachkuerzel;
            faecher.try_emplace(ordnung.schluessel(k), k);
        }
    QStringList liste;
    for (const auto& [schluessel, fach] : faecher)
        liste << fach;
    return liste;
}

void laufbahnenVergleichen(const Schueler& alt, const Schueler& neu, Laufbahnvergleich& v) {
    for (const QString& fach : faecherBeider(alt, neu)) {
        const Fachvergleich f(alt.Laufbahn.FindeFachdaten(fach), neu.Laufbahn.FindeFachdaten(fach), fach);
        f.kurse(v.kurse);
        for (const auto& [schluessel, halbjahre] : f.markierungen())
            v.markierungen.push_back({fach, schluessel.first, markierungsname(schluessel.first, alt, neu),
                                      schluessel.second, halbjahre});
    }
}

using Meldungsschluessel = std::tuple<std::size_t, bool, QString>;

std::vector<Meldungsschluessel> meldungen(Schueler& s) {
    std::vector<Meldungsschluessel> m;
    const Bewertung b = Panelpruefer(VersionVon(s)).Bewerten(s);
    for (std::size_t i = 0; i < b.meldungen.size(); ++i)
        for (const Pruefmeldung& p : b.meldungen[i])
            m.emplace_back(i, p.warnung, p.text.mid(2));
    return m;
}

// The messages of one side that the other side lacks, counting repeated messages.
void fehlendeMeldungen(const std::vector<Meldungsschluessel>& von,
                       const std::vector<Meldungsschluessel>& gegen, bool neu,
                       std::vector<Meldungsaenderung>& v) {
    std::map<Meldungsschluessel, int> vorrat;
    for (const Meldungsschluessel& m : gegen)
        ++vorrat[m];
    for (const Meldungsschluessel& m : von) {
        if (vorrat[m] > 0) {
            --vorrat[m];
            continue;
        }
        v.push_back({std::get<0>(m), std::get<2>(m), std::get<1>(m), neu});
    }
}

} // namespace

bool Laufbahnvergleich::leer() const {
    return namen.empty() && sprachen.empty() && abiturfaecher.empty() && kurse.empty() &&
           markierungen.empty() && meldungen.empty();
}

Laufbahnvergleich LaufbahnenVergleichen(Schueler& alt, Schueler& neu) {
    Laufbahnvergleich v;
    feld(v.namen, u"Name"_s, alt.Basis.Name, neu.Basis.Name);
    feld(v.namen, u"Vorname"_s, alt.Basis.Vorname, neu.Basis.Vorname);
    feld(v.namen, u"GUID"_s, alt.GUID, neu.GUID);
    feld(v.namen, u"APO-Version"_s, QString::number(alt.Basis.APOVersion),
         QString::number(neu.Basis.APOVersion));
    sprachenVergleichen(alt, neu, v.sprachen);
    for (int i = 1; i <= 4; ++i)
        feld(v.abiturfaecher, AbiturfachNamen[i - 1], alt.Abitur.LiefereAbiturfach(i).Kuerzel,
             neu.Abitur.LiefereAbiturfach(i).Kuerzel);
    laufbahnenVergleichen(alt, neu, v);
    const auto a = meldungen(alt);
    const auto n = meldungen(neu);
    fehlendeMeldungen(n, a, true, v.meldungen);
    fehlendeMeldungen(a, n, false, v.meldungen);
    return v;
}
