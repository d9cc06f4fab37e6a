/*
 * Builds one half-year's blocking problem from the year group's rows. Each counted student's
 * courses in that half-year become choices of groups, one group per subject and kind of course.
 * Each group opens the number of courses the school set for it, or else as many as the largest
 * size needs. The lookups by name map groups, courses, rails and students back to their numbers,
 * ignoring case. modell.gruppen, gruppenname and fachname share one index, kursname lists each
 * group's courses in turn, and schueler, modell.schueler and verbleib share the student index.
 */
#include "tools/blockung/Blockungsaufgabe.h"

#include "regulation/APODatei.h"
#include "tools/jahrgang/Belegung.h"
#include "tools/jahrgang/Fachordnung.h"
#include "tools/jahrgang/Sammeln.h"

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Art { LK, GK, ZK };

// The Zusatzkurs bit is tested first, so a course with both bits counts as ZK.
Art artVon(std::uint8_t kurs) {
    if (kurs & KursZusatzkurs)
        return Art::ZK;
    return (kurs & KursLeistungskurs) ? Art::LK : Art::GK;
}

QString endung(Art a) {
    return a == Art::LK ? u"LK"_s : a == Art::GK ? u"GK"_s : u"ZK"_s;
}

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

// A group's key: the catalogue's subject order first, then the kind of course.
using Schluessel = std::tuple<std::pair<int, QString>, Art>;

struct Wahl {
    Schluessel gruppe;
    int verbleib = 0;
};

// How many half-years after `h` the student keeps the subject in the same kind, without a break.
int verbleib(const Fachbelegung& f, int h, int halbjahre) {
    int n = 0;
    // Half-years are numbered from 1, so kurse is read at folgend-1. The loop stops at the last
    // half-year and at the end of the file's list. Example: a subject taken as GK in half-years 3,
    // 4 and 5 but not 6, with h=3 and 6 half-years, gives 2.
    for (int folgend = h + 1; folgend <= halbjahre && folgend <= static_cast<int>(f.kurse.size());
         ++folgend) {
        const std::uint8_t k = f.kurse[z(folgend - 1)];
        if (!(k & KursBelegt) || artVon(k) != artVon(f.kurse[z(h - 1)]))
            break;
        ++n;
    }
    return n;
}

int kursanzahl(int schueler, const QString& gruppe, const Blockungsvorgaben& v) {
    if (const auto it = v.kursanzahl.find(gruppe.toUpper()); it != v.kursanzahl.end())
        return it->second;
    // Ceiling division: 45 students with a largest size of 22 give (45+21)/22 = 3 courses, and
    // never fewer than 1. The override is looked up with the name in capitals, the form in which
    // LaufwuenscheLesen stores it.
    return std::max(1, (schueler + v.hoechstgroesse - 1) / v.hoechstgroesse);
}

} // namespace

int HalbjahrNummer(const APODatei& katalog, const QString& kuerzel) {
    for (int h = 1; h <= katalog.HalbjahrMax(); ++h)
        if (katalog.HalbjahrKuerzel(h).compare(kuerzel, Qt::CaseInsensitive) == 0)
            return h;
    return 0;
}

Blockungsaufgabe AufgabeBilden(const std::vector<Uebersichtszeile>& zeilen, const APODatei& katalog,
                               const Blockungsvorgaben& v) {
    Blockungsaufgabe a;
    a.vorgaben = v;
    a.halbjahr = katalog.HalbjahrKuerzel(v.halbjahr);
    for (int h = v.halbjahr + 1; h <= katalog.HalbjahrMax(); ++h)
        a.folgende << katalog.HalbjahrKuerzel(h);
    const Fachordnung ordnung(katalog);
    std::map<Schluessel, int> schuelerJeGruppe;
    std::vector<std::vector<Wahl>> wahlen;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Uebersichtszeile& zeile = zeilen[i];
        if (!Gezaehlt(zeile))
            continue;
        std::vector<Wahl> eigene;
        for (const Fachbelegung& f : zeile.belegung) {
            // Skips subjects whose list is shorter than the half-year and subjects not taken in
            // it.
            if (v.halbjahr > static_cast<int>(f.kurse.size()) || !(f.kurse[z(v.halbjahr - 1)] & KursBelegt))
                continue;
            const Schluessel s{ordnung.schluessel(f.fach), artVon(f.kurse[z(v.halbjahr - 1)])};
            // A subject the file lists twice still takes one course.
            if (std::any_of(eigene.begin(), eigene.end(), [&](const Wahl& w) { return w.gruppe == s; }))
                continue;
            eigene.push_back({s, verbleib(f, v.halbjahr, katalog.HalbjahrMax())});
            ++schuelerJeGruppe[s];
        }
        // Students without a course in the half-year get no number, so student numbers count only
        // those taking part. Person::zeile keeps their row in zeilen.
        if (eigene.empty())
            continue;
        a.schueler.push_back({zeile.name, zeile.vorname, zeile.guid, i});
        wahlen.push_back(std::move(eigene));
    }
    // Advanced courses first, so that their rails come first.
    std::vector<std::pair<Schluessel, int>> gruppen(schuelerJeGruppe.begin(), schuelerJeGruppe.end());
    // The map already sorted groups by subject order, then by kind in enum order. stable_partition
    // moves the LK groups to the front and keeps that order within each part.
    std::stable_partition(gruppen.begin(), gruppen.end(),
                          [](const auto& g) { return std::get<1>(g.first) == Art::LK; });
    std::map<Schluessel, int> nummer;
    a.modell.schienenLK = v.schienenLK;
    a.modell.schienenGK = v.schienenGK;
    a.modell.hoechstgroesse = v.hoechstgroesse;
    for (const auto& [schluessel, schueler] : gruppen) {
        const auto& [fach, art] = schluessel;
        const QString name = fach.second + u"-"_s + endung(art);
        // A group's number is its position before push_back, which keeps nummer, gruppenname,
        // fachname and modell.gruppen aligned.
        nummer[schluessel] = static_cast<int>(a.gruppenname.size());
        a.gruppenname.push_back(name);
        a.fachname.push_back(katalog.FachNameVonKuerzel(fach.second));
        const int kurse = kursanzahl(schueler, name, v);
        a.modell.gruppen.push_back({art == Art::LK, kurse});
        for (int k = 1; k <= kurse; ++k)
            a.kursname.push_back(name + QString::number(k));
    }
    for (const std::vector<Wahl>& eigene : wahlen) {
        std::vector<int> g;
        std::vector<int> bleibt;
        for (const Wahl& w : eigene) {
            // at cannot throw here, because every chosen group was counted in schuelerJeGruppe and
            // so got a number above.
            g.push_back(nummer.at(w.gruppe));
            bleibt.push_back(w.verbleib);
        }
        a.modell.schueler.push_back(std::move(g));
        a.verbleib.push_back(std::move(bleibt));
    }
    return a;
}

int Blockungsaufgabe::Gruppe(const QString& name) const {
    const auto it = std::find_if(gruppenname.begin(), gruppenname.end(),
                                 [&](const QString& g) { return g.compare(name, Qt::CaseInsensitive) == 0; });
    return it == gruppenname.end() ? -1 : static_cast<int>(it - gruppenname.begin());
}

int Blockungsaufgabe::Kurs(const QString& name) const {
    const auto it = std::find_if(kursname.begin(), kursname.end(),
                                 [&](const QString& k) { return k.compare(name, Qt::CaseInsensitive) == 0; });
    return it == kursname.end() ? -1 : static_cast<int>(it - kursname.begin());
}

QString Blockungsaufgabe::Schienenname(int schiene) const {
    // Rails 0 to schienenLK-1 are named L1 onwards and the rest G1 onwards; with 3 LK rails, rail
    // 4 is «G2».
    return schiene < modell.schienenLK ? u"L%1"_s.arg(schiene + 1)
                                       : u"G%1"_s.arg(schiene - modell.schienenLK + 1);
}

int Blockungsaufgabe::Schiene(const QString& name) const {
    for (int r = 0; r < modell.Schienen(); ++r)
        if (Schienenname(r).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

int Blockungsaufgabe::Schueler(const QString& wer) const {
    int gefunden = -1;
    for (std::size_t s = 0; s < schueler.size(); ++s) {
        const Person& p = schueler[s];
        // Matches the trimmed identifier exactly, or «Name, Vorname» with spaces collapsed and
        // case ignored. An empty identifier never matches.
        const bool passt =
            (!p.kennung.isEmpty() && p.kennung == wer.trimmed()) ||
            QString(p.name + u", "_s + p.vorname).compare(wer.simplified(), Qt::CaseInsensitive) == 0;
        if (!passt)
            continue;
        // A second match returns the ambiguity at once instead of picking one of the students.
        if (gefunden >= 0)
            return MehrereSchueler;
        gefunden = static_cast<int>(s);
    }
    return gefunden < 0 ? KeinSchueler : gefunden;
}
