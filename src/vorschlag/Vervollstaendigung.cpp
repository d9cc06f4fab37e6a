#include "vorschlag/Vervollstaendigung.h"

#include "marking/Markierungsnamen.h"
#include "rules/Auswertung.h"
#include "student/Schueler.h"
#include "vorschlag/Aenderungstext.h"
#include "vorschlag/Laufbahnunterschied.h"
#include "vorschlag/Zuege.h"

#include <QElapsedTimer>
#include <QSet>
#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

namespace {

using Art = Einzelaenderung::Art;

// Of the steps the quick look orders first, this many are judged as a whole.
constexpr std::size_t Pruefbreite = 6;
// Steps judged as a whole at most, while none of them takes the career forward without harm.
constexpr std::size_t MaxPruefbreite = 40;
// Steps that bring errors of their own, followed up by a second step.
constexpr std::size_t MaxTeilschritte = 3;
// Subjects the career lacks whose runs are looked at, the most promising as the palette brings them.
constexpr std::size_t NeueFaecherMitLaeufen = 5;
// Steps that leave the errors as they are, before the search starts anew.
constexpr int MaxSeitwaerts = 4;
constexpr int MaxNeustarts = 4;
constexpr std::size_t MaxHindernisse = 3;

// How good a state is: fewer errors, then none that the step before did not have, then nearer to
// passing them, then fewer hours.
struct Wert {
    int fehler = 0;
    int neu = 0;
    int abstand = 0;
    int stunden = 0;
    auto operator<=>(const Wert&) const = default;
};

// What the student has chosen and the completion keeps.
struct Fest {
    Art art; // Belegen: a course; Schriftlich: an exam; Markieren: a subject marking
    QString fach;
    int halbjahr = 0;
    int markierung = 0;
};

std::vector<Fest> festes(const Schueler& s) {
    std::vector<Fest> liste;
    const auto klausur = Klausurkurs(*s.AktuelleAPO());
    for (int i = 0; i <= s.Laufbahn.FachdatenMax(); ++i) {
        const FachDaten& f = *s.Laufbahn.FachdatenZeigen(i);
        for (int h = 1; h <= f.HalbjahrMax(); ++h) {
            if (!f.KursVorhanden(h))
                continue;
            liste.push_back({Art::Belegen, f.Fachkuerzel, h, 0});
            if (klausur && f.KursZeigen(h)->IstMarkiert(*klausur))
                liste.push_back({Art::Schriftlich, f.Fachkuerzel, h, 0});
        }
        for (const QString& m : f.Fachmarkierung.Elemente())
            liste.push_back({Art::Markieren, f.Fachkuerzel, 0, m.toInt()});
    }
    return liste;
}

bool gleichesFach(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The change that would give the kept thing up.
Art aufgabe(Art fest) {
    return fest == Art::Belegen       ? Art::Abwaehlen
           : fest == Art::Schriftlich ? Art::Muendlich
                                      : Art::Entmarkieren;
}

bool giltNoch(const Schueler& s, const Fest& f, std::optional<int> klausur) {
    const FachDaten* fach = s.Laufbahn.FindeFachdaten(f.fach);
    if (!fach)
        return false;
    switch (f.art) {
    case Art::Belegen:
        return fach->KursVorhanden(f.halbjahr);
    case Art::Schriftlich:
        return klausur && fach->KursVorhanden(f.halbjahr) &&
               fach->KursZeigen(f.halbjahr)->IstMarkiert(*klausur);
    default:
        return fach->Fachmarkierung.Enthalten(f.markierung);
    }
}

int stundenSumme(const Fehlerstand& f) {
    return std::accumulate(f.stunden.begin() + 1, f.stunden.end(), 0);
}

// The career as a text, so that the search does not come back to a state it has been in.
QString schluessel(const Schueler& s) {
    QString k;
    for (int i = 0; i <= s.Laufbahn.FachdatenMax(); ++i) {
        const FachDaten& f = *s.Laufbahn.FachdatenZeigen(i);
        k += f.Fachkuerzel + f.Fachmarkierung.Ausgeben();
        for (int h = 1; h <= f.HalbjahrMax(); ++h)
            k += f.KursVorhanden(h) ? f.KursZeigen(h)->Markierung.Ausgeben() : QStringLiteral("-");
        k += u'|';
    }
    return k;
}

QString zugSchluessel(const Zug& z) {
    QString k;
    for (const Einzelaenderung& a : z.aenderungen)
        k += QChar(u'a' + static_cast<int>(a.art)) + a.fach + QChar(u'0' + a.halbjahr) +
             QString::number(a.markierung) + u';';
    return k;
}

bool nurWegnehmen(const Zug& z) {
    return std::all_of(z.aenderungen.begin(), z.aenderungen.end(), [](const Einzelaenderung& a) {
        return a.art == Art::Abwaehlen || a.art == Art::Muendlich || a.art == Art::Entmarkieren;
    });
}

} // namespace

class Vervollstaendigungssuche::Lauf {
public:
    Lauf(const Schueler& schueler, Pruefer pruefer, Suchgrenzen grenzen)
        : zOriginal(schueler.Kopie()), zStart(schueler.Kopie()), zFest(festes(schueler)),
          zKlausur(Klausurkurs(VersionVon(schueler))), zBewerter(VersionVon(schueler), std::move(pruefer)),
          zGrenzen(grenzen) {
        zUhr.start();
        neuBeginnen();
        zAnfangsfehler = std::max<int>(1, static_cast<int>(zStand.fehler.size()));
    }

    bool Fertig() const { return zPhase == Phase::Ende; }

    void Schritt() {
        if (grenzeErreicht()) {
            zPhase = Phase::Ende;
            return;
        }
        switch (zPhase) {
        case Phase::Ordnen:
            ordnen();
            return;
        case Phase::Pruefen:
            pruefen();
            return;
        case Phase::Reparatur:
            reparieren();
            return;
        case Phase::Aufraeumen:
            aufraeumen();
            return;
        case Phase::Hindernis:
            hindernisSuchen();
            return;
        case Phase::Ende:
            return;
        }
    }

    double Fortschritt() const {
        if (zPhase == Phase::Ende)
            return 1.0;
        const double fehler = zBestes ? static_cast<double>(zBestesStand.fehler.size()) : zAnfangsfehler;
        return std::clamp(0.9 * (1.0 - fehler / zAnfangsfehler), 0.0, 0.95);
    }

    int Bewertungen() const { return zBewerter.Bewertungen(); }

    Vervollstaendigung Ergebnis() const {
        Vervollstaendigung v;
        const Schueler& ergebnis = zBestes ? *zBestes : *zAktuell;
        const Fehlerstand& stand = zBestes ? zBestesStand : zStand;
        v.gueltig = stand.fehler.empty();
        v.ergebnis = std::shared_ptr<const Schueler>(ergebnis.Kopie());
        v.aenderungen = Unterschied(*zOriginal, ergebnis);
        v.zeilen = Aenderungszeilen(*zOriginal, v.aenderungen);
        v.hindernisse = zHindernisse;
        for (const Pruefmeldung& m : stand.meldungen)
            if (!m.warnung && std::none_of(v.restfehler.begin(), v.restfehler.end(),
                                           [&](const Pruefmeldung& r) { return r.nummer == m.nummer; }))
                v.restfehler.push_back(m);
        return v;
    }

private:
    enum class Phase { Ordnen, Pruefen, Reparatur, Aufraeumen, Hindernis, Ende };
    struct Kandidat {
        std::size_t zug = 0;
        int behoben = 0;
        int naeher = 0;
        int stunden = 0;
    };

    bool grenzeErreicht() const {
        return zBewerter.Bewertungen() >= zGrenzen.bewertungen ||
               zBewerter.Schnelltests() >= zGrenzen.schnelltests ||
               (zGrenzen.millisekunden > 0 && zUhr.elapsed() >= zGrenzen.millisekunden);
    }

    // The search from the student's state, or from the state without the choices given up.
    void neuBeginnen() {
        zAktuell = zStart->Kopie();
        zStand = zBewerter.Bewerten(*zAktuell);
        zWert = wert(*zAktuell, zStand, nullptr);
        zBesucht.clear();
        zBesucht.insert(schluessel(*zAktuell));
        zSchritte = 0;
        zSeitwaerts = 0;
        zVerlauf.clear();
        merken();
        weiterVon();
    }

    Wert wert(const Schueler& s, const Fehlerstand& f, const Fehlerstand* vorher) {
        const std::vector<int> d = f.fehler.empty() ? std::vector<int>{} : zBewerter.Abstaende(s, f.fehler);
        int summe = 0;
        for (int a : d)
            summe += std::max(a, 1);
        const bool neu = vorher && !f.NeuGegenueber(*vorher).empty();
        return {static_cast<int>(f.fehler.size()), neu ? 1 : 0, summe, stundenSumme(f)};
    }

    void merken() {
        if (!zBestes || std::pair(zStand.fehler.size(), stundenSumme(zStand)) <
                            std::pair(zBestesStand.fehler.size(), stundenSumme(zBestesStand))) {
            zBestes = zAktuell->Kopie();
            zBestesStand = zStand;
        }
    }

    // The steps of the state now, to be ordered; a valid state goes to the tidying up.
    void weiterVon() {
        zNaechster = 0;
        zKandidaten.clear();
        zAbstand = zStand.fehler.empty() ? std::vector<int>{} : zBewerter.Abstaende(*zAktuell, zStand.fehler);
        zZuege = MoeglicheZuege(*zAktuell, NeueFaecher::NurGanz);
        zLaeufeDazu = false;
        zTeilschritte.clear();
        if (zStand.fehler.empty()) {
            std::erase_if(zZuege, [&](const Zug& z) { return !nurWegnehmen(z) || beruehrtFestes(z); });
            // Whole runs first: what takes the most away.
            std::stable_sort(zZuege.begin(), zZuege.end(), [](const Zug& a, const Zug& b) {
                return a.aenderungen.size() > b.aenderungen.size();
            });
            zPhase = Phase::Aufraeumen;
            return;
        }
        zPhase = Phase::Ordnen;
    }

    bool beruehrtFestes(const Zug& z) const {
        for (const Einzelaenderung& a : z.aenderungen)
            for (const Fest& f : zFest)
                if (a.art == aufgabe(f.art) && gleichesFach(a.fach, f.fach) && a.halbjahr == f.halbjahr &&
                    a.markierung == f.markierung)
                    return true;
        return false;
    }

    bool behaelt(const Schueler& s) const {
        return std::all_of(zFest.begin(), zFest.end(),
                           [&](const Fest& f) { return giltNoch(s, f, zKlausur); });
    }

    std::unique_ptr<Schueler> mit(const Schueler& basis, const Zug& z) const {
        std::unique_ptr<Schueler> kopie = basis.Kopie();
        Anwenden(*kopie, z.aenderungen);
        return kopie;
    }

    // The quick look at one step: how many errors it lets go and how much nearer it brings them.
    void ordnen() {
        if (zNaechster == zZuege.size() && !zLaeufeDazu) {
            laeufeNeuerFaecher();
            return;
        }
        if (zNaechster == zZuege.size()) {
            auswaehlen();
            return;
        }
        const std::size_t i = zNaechster++;
        if (beruehrtFestes(zZuege[i]) ||
            (!zVerboten.isEmpty() && zVerboten.contains(zugSchluessel(zZuege[i]))))
            return;
        const std::unique_ptr<Schueler> kopie = mit(*zAktuell, zZuege[i]);
        if (!behaelt(*kopie))
            return;
        const std::vector<int> d = zBewerter.Abstaende(*kopie, zStand.fehler);
        Kandidat k{i, 0, 0, 0};
        for (std::size_t e = 0; e < d.size(); ++e) {
            k.behoben += d[e] == 0 ? 1 : 0;
            k.naeher += std::max(zAbstand[e], 0) - std::max(d[e], 0);
        }
        const Stundenstatistik st = kopie->StundenBerechnen();
        k.stunden =
            std::accumulate(st.Stundenzahl.begin() + 1, st.Stundenzahl.end(), 0) - stundenSumme(zStand);
        zKandidaten.push_back(k);
    }

    // The runs of the subjects the career lacks that did best as the palette brings them.
    void laeufeNeuerFaecher() {
        zLaeufeDazu = true;
        std::vector<Kandidat> neue;
        for (const Kandidat& k : zKandidaten)
            if (zZuege[k.zug].aenderungen.front().art == Art::Waehlen &&
                zZuege[k.zug].aenderungen.size() == 1)
                neue.push_back(k);
        std::stable_sort(neue.begin(), neue.end(), [](const Kandidat& a, const Kandidat& b) {
            return std::tuple(-a.behoben, -a.naeher, a.stunden) <
                   std::tuple(-b.behoben, -b.naeher, b.stunden);
        });
        for (std::size_t i = 0; i < std::min(neue.size(), NeueFaecherMitLaeufen); ++i) {
            const QString fach = zZuege[neue[i].zug].aenderungen.front().fach;
            for (Zug& z : ZuegeFuerNeuesFach(*zAktuell, fach))
                if (z.aenderungen.size() > 1)
                    zZuege.push_back(std::move(z));
        }
    }

    // The steps in the order they are judged: by turns the one that takes the most errors away and
    // the one that brings them nearest; a step that does neither only when no step does.
    void auswaehlen() {
        const bool hilft = std::any_of(zKandidaten.begin(), zKandidaten.end(),
                                       [](const Kandidat& k) { return k.behoben > 0 || k.naeher > 0; });
        if (hilft)
            std::erase_if(zKandidaten, [](const Kandidat& k) { return k.behoben == 0 && k.naeher <= 0; });
        std::vector<Kandidat> meiste = zKandidaten;
        std::stable_sort(meiste.begin(), meiste.end(), [](const Kandidat& a, const Kandidat& b) {
            return std::tuple(-a.behoben, -a.naeher, a.stunden) <
                   std::tuple(-b.behoben, -b.naeher, b.stunden);
        });
        std::vector<Kandidat> naechste = zKandidaten;
        std::stable_sort(naechste.begin(), naechste.end(), [](const Kandidat& a, const Kandidat& b) {
            return std::pair(-a.naeher, a.stunden) < std::pair(-b.naeher, b.stunden);
        });
        zKandidaten.clear();
        QSet<std::size_t> schon;
        for (std::size_t i = 0; i < meiste.size(); ++i)
            for (const Kandidat& k : {meiste[i], naechste[i]})
                if (!schon.contains(k.zug)) {
                    schon.insert(k.zug);
                    zKandidaten.push_back(k);
                }
        zNaechster = 0;
        zBester.reset();
        zPhase = Phase::Pruefen;
    }

    // The best of the ordered steps, judged as a whole: the first few, and further ones while none
    // of them takes the career forward without bringing an error of its own.
    void pruefen() {
        const bool gefunden = zBester && zBesterWert.neu == 0 && zBesterWert < zWert;
        if (zNaechster < zKandidaten.size() &&
            (zNaechster < Pruefbreite || (!gefunden && zNaechster < MaxPruefbreite))) {
            const std::size_t z = zKandidaten[zNaechster++].zug;
            std::unique_ptr<Schueler> kopie = mit(*zAktuell, zZuege[z]);
            if (zBesucht.contains(schluessel(*kopie)))
                return;
            Fehlerstand f = zBewerter.Bewerten(*kopie);
            const Wert w = wert(*kopie, f, &zStand);
            if (w.neu > 0 && w.fehler - static_cast<int>(f.NeuGegenueber(zStand).size()) < zWert.fehler)
                teilschrittMerken(*kopie, f, w, z);
            if (!zBester || w < zBesterWert) {
                zBester = std::move(kopie);
                zBesterStand = std::move(f);
                zBesterWert = w;
                zBesterZug = z;
            }
            return;
        }
        const bool besser = zBester && zBesterWert < zWert && (zBesterWert.neu == 0 || zTeilschritte.empty());
        const bool seitwaerts = zBester && zBesterWert.fehler <= zWert.fehler && zBesterWert.neu == 0 &&
                                zSeitwaerts < MaxSeitwaerts;
        if (!besser && !seitwaerts) {
            if (zTeilschritte.empty()) {
                festgefahren();
            } else {
                zNaechster = 0;
                zPhase = Phase::Reparatur;
            }
            return;
        }
        zTeilschritte.clear();
        zSeitwaerts = besser ? 0 : zSeitwaerts + 1;
        zVerlauf.emplace_back(zugSchluessel(zZuege[zBesterZug]), zBesterStand.NeuGegenueber(zStand));
        schreiten(std::move(zBester), std::move(zBesterStand), zBesterWert);
    }

    // A step that takes errors away but brings others: followed up by a second step that takes those
    // away again, when no single step takes the career forward without harm.
    struct Teilschritt {
        std::unique_ptr<Schueler> stand;
        std::vector<int> neu;
        Wert wert;
        std::size_t zug = 0;
        std::vector<Zug> zweite;
    };

    void teilschrittMerken(const Schueler& kopie, const Fehlerstand& f, const Wert& w, std::size_t zug) {
        auto t =
            std::make_unique<Teilschritt>(Teilschritt{kopie.Kopie(), f.NeuGegenueber(zStand), w, zug, {}});
        zTeilschritte.push_back(std::move(t));
        std::stable_sort(zTeilschritte.begin(), zTeilschritte.end(),
                         [](const auto& a, const auto& b) { return a->wert < b->wert; });
        if (zTeilschritte.size() > MaxTeilschritte)
            zTeilschritte.pop_back();
    }

    // One second step after one of the steps that brought errors.
    void reparieren() {
        while (!zTeilschritte.empty()) {
            Teilschritt& t = *zTeilschritte.front();
            if (t.zweite.empty() && zNaechster == 0)
                t.zweite = MoeglicheZuege(*t.stand, NeueFaecher::NurGanz);
            if (zNaechster == t.zweite.size()) {
                zTeilschritte.erase(zTeilschritte.begin());
                zNaechster = 0;
                continue;
            }
            const Zug& zweiter = t.zweite[zNaechster++];
            if (beruehrtFestes(zweiter))
                return;
            std::unique_ptr<Schueler> kopie = mit(*t.stand, zweiter);
            const std::vector<int> d = zBewerter.Abstaende(*kopie, t.neu);
            if (std::any_of(d.begin(), d.end(), [](int a) { return a > 0; }) || !behaelt(*kopie) ||
                zBesucht.contains(schluessel(*kopie)))
                return;
            Fehlerstand f = zBewerter.Bewerten(*kopie);
            const Wert w = wert(*kopie, f, &zStand);
            if (w.neu > 0 || !(w < zWert))
                return;
            zVerlauf.emplace_back(zugSchluessel(zZuege[t.zug]), std::vector<int>{});
            zVerlauf.emplace_back(zugSchluessel(zweiter), std::vector<int>{});
            zTeilschritte.clear();
            schreiten(std::move(kopie), std::move(f), w);
            return;
        }
        festgefahren();
    }

    void schreiten(std::unique_ptr<Schueler> neu, Fehlerstand stand, Wert w) {
        ++zSchritte;
        zAktuell = std::move(neu);
        zStand = std::move(stand);
        zWert = w;
        zBesucht.insert(schluessel(*zAktuell));
        merken();
        weiterVon();
    }

    // No step helps: start anew without the steps that brought the errors left (or the first step
    // of before), or look for what the student chose that stands in the way.
    void festgefahren() {
        if (zNeustarts < MaxNeustarts && zSchritte > 0) {
            ++zNeustarts;
            bool schuldig = false;
            for (const auto& [zug, neu] : zVerlauf)
                if (std::any_of(neu.begin(), neu.end(), [&](int n) { return zStand.Enthaelt(n); })) {
                    zVerboten.insert(zug);
                    schuldig = true;
                }
            if (!schuldig)
                zVerboten.insert(zVerlauf.front().first);
            neuBeginnen();
            return;
        }
        zPhase = zBestesStand.fehler.empty() || zHindernisse.size() >= MaxHindernisse ? Phase::Ende
                                                                                      : Phase::Hindernis;
    }

    // Drops one thing the completion added, when the career stays valid without it.
    void aufraeumen() {
        while (zNaechster < zZuege.size()) {
            std::unique_ptr<Schueler> kopie = mit(*zAktuell, zZuege[zNaechster++]);
            if (!behaelt(*kopie) || zBesucht.contains(schluessel(*kopie)))
                continue;
            zBesucht.insert(schluessel(*kopie));
            Fehlerstand f = zBewerter.Bewerten(*kopie);
            if (!f.fehler.empty() || !f.NeueWarnungen(zStand).empty())
                return;
            zAktuell = std::move(kopie);
            zStand = std::move(f);
            zBestes.reset();
            merken();
            return;
        }
        leereFaecherEntfernen();
        zPhase = Phase::Ende;
    }

    // A subject the completion brought and then dropped again leaves no empty line behind, where
    // the rules do not mind.
    void leereFaecherEntfernen() {
        std::unique_ptr<Schueler> kopie = zAktuell->Kopie();
        LaufbahnDaten& laufbahn = kopie->Laufbahn;
        bool entfernt = false;
        for (int i = laufbahn.FachdatenMax(); i >= 0; --i) {
            const FachDaten& f = *laufbahn.FachdatenZeigen(i);
            if (f.Anzahl() == 0 && f.Fachmarkierung.Leer() &&
                !zOriginal->Laufbahn.FachSchonGewaehlt(f.Fachkuerzel)) {
                laufbahn.FachdatenLoeschen(i);
                entfernt = true;
            }
        }
        if (!entfernt)
            return;
        kopie->Geaendert();
        Fehlerstand f = zBewerter.Bewerten(*kopie);
        if (f.fehler.empty()) {
            zBestes = std::move(kopie);
            zBestesStand = std::move(f);
        }
    }

    // What of the student's choices could be given up: each course, exam and marking alone, and
    // all courses or all exams of a subject together. `wahl` says the choice, `weg` undoes it.
    struct Aufgabe {
        std::vector<Einzelaenderung> wahl;
        std::vector<Einzelaenderung> weg;
    };

    std::vector<Aufgabe> aufgaben() const {
        std::vector<Aufgabe> liste;
        for (const Fest& f : zFest)
            liste.push_back({{{f.art, f.fach, f.halbjahr, f.markierung}},
                             {{aufgabe(f.art), f.fach, f.halbjahr, f.markierung}}});
        for (int i = 0; i <= zStart->Laufbahn.FachdatenMax(); ++i) {
            const QString& fach = zStart->Laufbahn.FachdatenZeigen(i)->Fachkuerzel;
            for (const Art art : {Art::Belegen, Art::Schriftlich}) {
                Aufgabe a;
                for (const Fest& f : zFest)
                    if (f.art == art && gleichesFach(f.fach, fach)) {
                        a.wahl.push_back({f.art, f.fach, f.halbjahr, 0});
                        a.weg.push_back({aufgabe(f.art), f.fach, f.halbjahr, 0});
                    }
                if (a.wahl.size() > 1)
                    liste.push_back(std::move(a));
            }
        }
        return liste;
    }

    // The choice whose removal takes the most errors away from the best state found, bringing the
    // fewest and giving up the least; the search then starts again from the student's state
    // without it.
    void hindernisSuchen() {
        zPhase = Phase::Ende;
        std::optional<Aufgabe> beste;
        std::tuple<int, int, std::size_t> besterWert{0, 0, 0};
        Fehlerstand besterStand;
        for (const Aufgabe& a : aufgaben()) {
            if (grenzeErreicht())
                break;
            std::unique_ptr<Schueler> kopie = mit(*zBestes, Zug{a.weg, {}});
            Fehlerstand stand = zBewerter.Bewerten(*kopie);
            // The errors it takes away, those it brings.
            const int weg = static_cast<int>(zBestesStand.NeuGegenueber(stand).size());
            const std::tuple<int, int, std::size_t> w{
                -weg, static_cast<int>(stand.NeuGegenueber(zBestesStand).size()), a.weg.size()};
            if (weg <= 0 || (beste && w >= besterWert))
                continue;
            beste = a;
            besterWert = w;
            besterStand = std::move(stand);
        }
        if (!beste)
            return;
        Hindernis h{Aenderungstext(*zOriginal, beste->wahl), {}, beste->weg};
        for (const Pruefmeldung& m : zBestesStand.meldungen)
            if (!m.warnung && !besterStand.Enthaelt(m.nummer)) {
                h.meldung = m.text.mid(2);
                break;
            }
        Anwenden(*zStart, beste->weg);
        zFest = festes(*zStart);
        zHindernisse.push_back(std::move(h));
        zBestes.reset();
        zNeustarts = 0;
        zVerboten.clear();
        neuBeginnen();
    }

    std::unique_ptr<Schueler> zOriginal;
    std::unique_ptr<Schueler> zStart;
    std::vector<Fest> zFest;
    std::optional<int> zKlausur;
    Bewerter zBewerter;
    Suchgrenzen zGrenzen;
    QElapsedTimer zUhr;
    Phase zPhase = Phase::Ordnen;
    int zAnfangsfehler = 1;

    std::unique_ptr<Schueler> zAktuell;
    Fehlerstand zStand;
    Wert zWert;
    std::vector<int> zAbstand;
    std::vector<Zug> zZuege;
    bool zLaeufeDazu = false;
    std::size_t zNaechster = 0;
    std::vector<Kandidat> zKandidaten;
    std::unique_ptr<Schueler> zBester;
    Fehlerstand zBesterStand;
    Wert zBesterWert;
    std::size_t zBesterZug = 0;

    std::vector<std::unique_ptr<Teilschritt>> zTeilschritte;
    QSet<QString> zBesucht;
    int zSchritte = 0;
    int zSeitwaerts = 0;
    int zNeustarts = 0;
    // The steps of this attempt with the errors each brought, and the steps later attempts leave out.
    std::vector<std::pair<QString, std::vector<int>>> zVerlauf;
    QSet<QString> zVerboten;

    std::unique_ptr<Schueler> zBestes;
    Fehlerstand zBestesStand;
    std::vector<Hindernis> zHindernisse;
};

Vervollstaendigungssuche::Vervollstaendigungssuche(const Schueler& schueler, Pruefer pruefer,
                                                   Suchgrenzen grenzen)
    : zLauf(std::make_unique<Lauf>(schueler, std::move(pruefer), grenzen)) {}

Vervollstaendigungssuche::~Vervollstaendigungssuche() = default;

bool Vervollstaendigungssuche::Weiter(qint64 millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    do {
        zLauf->Schritt();
    } while (!zLauf->Fertig() && uhr.elapsed() < millisekunden);
    return zLauf->Fertig();
}

bool Vervollstaendigungssuche::Fertig() const {
    return zLauf->Fertig();
}

double Vervollstaendigungssuche::Fortschritt() const {
    return zLauf->Fortschritt();
}

int Vervollstaendigungssuche::Bewertungen() const {
    return zLauf->Bewertungen();
}

Vervollstaendigung Vervollstaendigungssuche::Ergebnis() const {
    return zLauf->Ergebnis();
}

Vervollstaendigung Vervollstaendigen(const Schueler& schueler, const Pruefer& pruefer, Suchgrenzen grenzen) {
    Vervollstaendigungssuche suche(schueler, pruefer, grenzen);
    while (!suche.Weiter(50)) {
    }
    return suche.Ergebnis();
}
