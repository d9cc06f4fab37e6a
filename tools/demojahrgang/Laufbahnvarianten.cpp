/*
 * Random edits of a student's career, each making its choices through a Zufall and returning
 * whether it succeeded. One group makes plausible changes: adjusting languages, swapping a
 * subject, new Abitur subjects, a Zusatzkurs, an early-only subject, and dropping a subject early.
 * The other group introduces faults by striking a course, a subject, a written course or an Abitur
 * subject. Each edit that changes the career ends in geaendert, so the Abitur data and hour
 * statistics match it. The edits themselves check no rules; the caller decides whether to keep the
 * result.
 */
#include "Laufbahnvarianten.h"

#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Markierung.h"
#include "student/Schueler.h"

#include <map>
#include <optional>

namespace Laufbahnvarianten {

namespace {

const APOGost& version(const Schueler& s) {
    return *s.AktuelleAPO();
}

std::vector<FachDaten*> faecher(const Schueler& s) {
    std::vector<FachDaten*> f;
    for (int i = 0; i <= s.Laufbahn.FachdatenMax(); ++i)
        f.push_back(s.Laufbahn.FachdatenZeigen(i));
    return f;
}

bool istSprache(const Schueler& s, const QString& fach) {
    return version(s).APOFremdsprachenFort().Enthalten(fach) ||
           version(s).APOFremdsprachenNeu().Enthalten(fach);
}

// The Abitur position is read from subject marks 1 to 4, and the first match wins; 0 means the
// subject is not an Abitur subject.
int abiturnummer(const FachDaten& fd) {
    for (int m = 1; m <= 4; ++m)
        if (fd.Fachmarkierung.Enthalten(m))
            return m;
    return 0;
}

// Menge elements are strings. Elements that are not numbers become 0 through QString::toInt.
std::vector<int> zahlen(const Menge& m) {
    std::vector<int> z;
    for (const QString& e : m.Elemente())
        z.push_back(e.toInt());
    return z;
}

// Returns an empty list when the version has no written-course mark, because the loop condition
// tests klausur before every half-year.
std::vector<int> klausurhalbjahre(const FachDaten& fd, std::optional<int> klausur) {
    std::vector<int> h;
    for (int i = 1; klausur && i <= fd.HalbjahrMax(); ++i)
        if (fd.KursVorhanden(i) && fd.KursZeigen(i)->IstMarkiert(*klausur))
            h.push_back(i);
    return h;
}

void klausurenSetzen(FachDaten& fd, const std::vector<int>& halbjahre, const APOGost& apo) {
    if (const auto klausur = Klausurkurs(apo))
        for (const int h : halbjahre)
            fd.KursMarkierungSetzen(h, *klausur, apo);
}

// Every edit ends here so the derived Abitur data and hour statistics match the changed career
// before the caller checks it.
void geaendert(Schueler& s) {
    s.AktualisiereAbiturDaten();
    s.ErmittleStundenStatistik();
    s.Geaendert();
}

// A subject of the catalogue that the version offers and the career does not hold yet.
bool frei(const Schueler& s, const QString& fach) {
    return version(s).APOFaecher().Enthalten(fach) && !s.Laufbahn.FachSchonGewaehlt(fach);
}

// Replaces subject `alt` by `neu`: the same courses (all the catalogue allows with `alleKurse`),
// the same written courses and Abitur position, as far as the version allows them for `neu`.
bool ersetzen(Schueler& s, const QString& alt, const QString& neu, bool alleKurse = false) {
    const APOGost& apo = version(s);
    const int nummer = s.Laufbahn.FindeFachdatenNummer(alt);
    // Fails without touching the career when alt is not held, or when neu is not offered or is
    // already held.
    if (nummer < 0 || !frei(s, neu))
        return false;
    const FachDaten& a = *s.Laufbahn.FachdatenZeigen(nummer);
    auto n = s.Laufbahn.NeuesFach(neu);
    // Unless alleKurse is set, neu gets exactly alt's half-years. It fails if alt has a course neu
    // lacks, and neu's courses that alt lacks are switched off. For example, alt with 1–4 and neu
    // offering 1–6 ends with 1–4. Returning here discards n and leaves the career unchanged.
    for (int h = 1; !alleKurse && h <= n->HalbjahrMax(); ++h) {
        if (a.KursVorhanden(h) && !n->KursVorhanden(h))
            return false;
        if (!a.KursVorhanden(h))
            n->KursAus(h);
    }
    // Read before deletion, since a refers into the career and does not survive FachdatenLoeschen.
    const std::vector<int> klausuren = klausurhalbjahre(a, Klausurkurs(apo));
    const std::vector<int> marken = zahlen(a.Fachmarkierung);
    s.Laufbahn.FachdatenLoeschen(nummer);
    s.Laufbahn.FachdatenAnfuegen(std::move(n));
    // Looked up again because n was moved into the career.
    FachDaten& f = *s.Laufbahn.FindeFachdaten(neu);
    for (const int m : marken)
        f.FachmarkierungSetzen(m, apo);
    klausurenSetzen(f, klausuren, apo);
    geaendert(s);
    return true;
}

// Candidates are new-start languages that are free and possible in half-year 1. ersetzen is called
// with alleKurse, so alt's half-years are not copied.
bool neueSpracheStatt(Schueler& s, const QString& alt, Zufall& z) {
    std::vector<QString> neu;
    for (const QString& k : version(s).APOFremdsprachenNeu().Elemente())
        if (frei(s, k) && s.Katalog().FachHalbjahrMoeglich(1, k))
            neu.push_back(k);
    return !neu.empty() && ersetzen(s, alt, z.wahl(neu), true);
}

template <class Bedingung> std::vector<FachDaten*> faecherMit(const Schueler& s, Bedingung b) {
    std::vector<FachDaten*> f;
    for (FachDaten* fd : faecher(s))
        if (b(*fd))
            f.push_back(fd);
    return f;
}

// The courses (subject, half-year) of the qualification phase that fulfil `b`.
template <class Bedingung>
std::vector<std::pair<FachDaten*, int>> qualifikationskurse(const Schueler& s, Bedingung b) {
    std::vector<std::pair<FachDaten*, int>> k;
    for (FachDaten* fd : faecher(s))
        for (int h = 3; h <= fd->HalbjahrMax(); ++h)
            if (fd->KursVorhanden(h) && b(*fd->KursZeigen(h)))
                k.emplace_back(fd, h);
    return k;
}

// False when the version has no Zusatzkurs mark.
bool zusatzkursMarkiert(const Schueler& s, const FachDaten& fd) {
    const auto zk = Zusatzkurs(version(s));
    return zk && fd.Fachmarkierung.Enthalten(*zk);
}

} // namespace

// Each continued foreign language in the career that is missing from the lower-secondary languages
// is replaced. It becomes a learnt continued language that is free and possible in half-year 1, or
// a new-start language if there is none. The first failed replacement returns false and keeps the
// earlier ones. True means at least one replacement was made.
bool SprachenAnpassen(Schueler& s, Zufall& z) {
    const APOGost& apo = version(s);
    const Menge sek1 = s.Basis.Sprachen->FachMenge();
    bool geaendert = false;
    for (FachDaten* fd : faecher(s)) {
        const QString fach = fd->Fachkuerzel;
        if (!apo.APOFremdsprachenFort().Enthalten(fach) || sek1.Enthalten(fach))
            continue;
        std::vector<QString> gelernt;
        for (const QString& k : sek1.Elemente())
            if (apo.APOFremdsprachenFort().Enthalten(k) && frei(s, k) &&
                s.Katalog().FachHalbjahrMoeglich(1, k))
                gelernt.push_back(k);
        if (gelernt.empty() ? !neueSpracheStatt(s, fach, z) : !ersetzen(s, fach, z.wahl(gelernt)))
            return false;
        geaendert = true;
    }
    return geaendert;
}

bool NeueSprache(Schueler& s, Zufall& z) {
    // The first language is left out of the candidates, compared case-insensitively. Without a
    // first language, every continued language the career holds is a candidate.
    const SprachKurs* erste = s.Basis.Sprachen->ZeigeSprache(1);
    const auto fortgefuehrt = faecherMit(s, [&](const FachDaten& fd) {
        return version(s).APOFremdsprachenFort().Enthalten(fd.Fachkuerzel) &&
               (!erste || fd.Fachkuerzel.compare(erste->Fach, Qt::CaseInsensitive) != 0);
    });
    return !fortgefuehrt.empty() && neueSpracheStatt(s, z.wahl(fortgefuehrt)->Fachkuerzel, z);
}

// Swaps stay within one Aufgabenfeld, 0 to 3. Languages, Abitur subjects and Zusatzkurs subjects
// are never replaced, and no language is swapped in. ersetzen runs without alleKurse, so a pair
// whose half-years do not fit returns false.
bool FachTauschen(Schueler& s, Zufall& z) {
    const APOGost& apo = version(s);
    std::vector<std::pair<QString, QString>> paare;
    for (const FachDaten* fd : faecher(s)) {
        const QString& fach = fd->Fachkuerzel;
        if (istSprache(s, fach) || abiturnummer(*fd) > 0 || zusatzkursMarkiert(s, *fd))
            continue;
        for (int feld = 0; feld < 4; ++feld) {
            const Menge* faecherDesFelds = apo.APOAufgabenfeld(feld);
            if (!faecherDesFelds || !faecherDesFelds->Enthalten(fach))
                continue;
            for (const QString& ersatz : faecherDesFelds->Elemente())
                if (frei(s, ersatz) && !istSprache(s, ersatz))
                    paare.emplace_back(fach, ersatz);
        }
    }
    if (paare.empty())
        return false;
    const auto& [alt, neu] = z.wahl(paare);
    return ersetzen(s, alt, neu);
}

// Clears marks 1–4 everywhere, then for each position picks at random among subjects not yet
// placed that can take the mark and hold courses in all its half-years. A false return means some
// position stayed empty, but the cleared and partial marks remain.
bool AbiturfaecherNeu(Schueler& s, Zufall& z) {
    const APOGost& apo = version(s);
    std::map<QString, std::vector<int>> klausuren;
    for (FachDaten* fd : faecher(s)) {
        klausuren[fd->Fachkuerzel] = klausurhalbjahre(*fd, Klausurkurs(apo));
        for (int m = 1; m <= 4; ++m)
            if (fd->Fachmarkierung.Enthalten(m))
                fd->FachmarkierungLoeschen(m, apo);
    }
    bool alle = true;
    for (int m = 1; m <= 4; ++m) {
        const Markierung* marke = apo.MarkierungSuchen(m);
        const auto moeglich = faecherMit(s, [&](const FachDaten& fd) {
            if (!marke || abiturnummer(fd) > 0 ||
                !apo.FachMarkierungMoeglich(m, fd.Fachkuerzel, fd.Fachmarkierung))
                return false;
            for (const int h : zahlen(marke->Halbjahre))
                if (!fd.KursVorhanden(h))
                    return false;
            return true;
        });
        if (moeglich.empty()) {
            alle = false;
            continue;
        }
        z.wahl(moeglich)->FachmarkierungSetzen(m, apo);
    }
    // Taking an advanced course away takes its written courses with it; the student keeps them.
    for (FachDaten* fd : faecher(s))
        klausurenSetzen(*fd, klausuren[fd->Fachkuerzel], apo);
    geaendert(s);
    return alle;
}

// Candidates are subjects in the mark's subject set with no course in any of the mark's
// half-years, where the catalogue allows every one of those half-years. A subject not yet held is
// added with all courses off, then exactly the mark's half-years are switched on.
bool ZusatzkursWaehlen(Schueler& s, Zufall& z) {
    const APOGost& apo = version(s);
    const auto zk = Zusatzkurs(apo);
    const Markierung* marke = zk ? apo.MarkierungSuchen(*zk) : nullptr;
    if (!marke)
        return false;
    const std::vector<int> halbjahre = zahlen(marke->Halbjahre);
    std::vector<QString> moeglich;
    for (const QString& fach : marke->Faecher.Elemente()) {
        const FachDaten* fd = s.Laufbahn.FindeFachdaten(fach);
        bool ohneKurse = true;
        for (const int h : halbjahre)
            ohneKurse =
                ohneKurse && (!fd || !fd->KursVorhanden(h)) && s.Katalog().FachHalbjahrMoeglich(h, fach);
        if (ohneKurse && (fd || frei(s, fach)))
            moeglich.push_back(fach);
    }
    if (moeglich.empty())
        return false;
    const QString fach = z.wahl(moeglich);
    if (!s.Laufbahn.FachSchonGewaehlt(fach)) {
        auto neu = s.Laufbahn.NeuesFach(fach);
        for (int h = 1; h <= neu->HalbjahrMax(); ++h)
            neu->KursAus(h);
        s.Laufbahn.FachdatenAnfuegen(std::move(neu));
    }
    FachDaten& fd = *s.Laufbahn.FindeFachdaten(fach);
    for (const int h : halbjahre)
        fd.KursAn(h);
    fd.FachmarkierungSetzen(*zk, apo);
    geaendert(s);
    return true;
}

// Candidates are catalogue subjects that are free, not a language, and offered in half-years 1 and
// 2. Courses from half-year 3 onward are switched off.
bool EinfuehrungsfachDazu(Schueler& s, Zufall& z) {
    const APODatei& katalog = s.Katalog();
    std::vector<QString> moeglich;
    for (int i = 0; i <= katalog.FaecherMax(); ++i) {
        const QString& fach = katalog.FachZeigen(i)->Kuerzel;
        if (frei(s, fach) && !istSprache(s, fach) && katalog.FachHalbjahrMoeglich(1, fach) &&
            katalog.FachHalbjahrMoeglich(2, fach))
            moeglich.push_back(fach);
    }
    if (moeglich.empty())
        return false;
    auto neu = s.Laufbahn.NeuesFach(z.wahl(moeglich));
    for (int h = 3; h <= neu->HalbjahrMax(); ++h)
        neu->KursAus(h);
    s.Laufbahn.FachdatenAnfuegen(std::move(neu));
    geaendert(s);
    return true;
}

// Qualifying subjects end after half-year 4 and have courses in half-year 3 and in the last two
// half-years. For example, with HalbjahrMax 6 the courses in 5 and 6 go and 3 and 4 remain.
bool FachFrueherAbwaehlen(Schueler& s, Zufall& z) {
    const auto moeglich = faecherMit(s, [&](const FachDaten& fd) {
        const int letztes = fd.HalbjahrMax();
        return abiturnummer(fd) == 0 && !istSprache(s, fd.Fachkuerzel) && !zusatzkursMarkiert(s, fd) &&
               letztes > 4 && fd.KursVorhanden(3) && fd.KursVorhanden(letztes - 1) &&
               fd.KursVorhanden(letztes);
    });
    if (moeglich.empty())
        return false;
    FachDaten& fd = *z.wahl(moeglich);
    fd.KursAus(fd.HalbjahrMax() - 1);
    fd.KursAus(fd.HalbjahrMax());
    geaendert(s);
    return true;
}

// Fault: switches off one randomly chosen course from half-year 3 onward.
bool KursStreichen(Schueler& s, Zufall& z) {
    const auto kurse = qualifikationskurse(s, [](const Kurs&) { return true; });
    if (kurse.empty())
        return false;
    const auto& [fd, h] = z.wahl(kurse);
    fd->KursAus(h);
    geaendert(s);
    return true;
}

// Fault: removes one randomly chosen subject with all its courses and marks.
bool FachStreichen(Schueler& s, Zufall& z) {
    const auto alle = faecher(s);
    if (alle.empty())
        return false;
    s.Laufbahn.FachdatenLoeschen(s.Laufbahn.FindeFachdatenNummer(z.wahl(alle)->Fachkuerzel));
    geaendert(s);
    return true;
}

// Fault: takes the written-course mark off one randomly chosen qualification course that carries
// it.
bool KlausurStreichen(Schueler& s, Zufall& z) {
    const APOGost& apo = version(s);
    const auto klausur = Klausurkurs(apo);
    if (!klausur)
        return false;
    const auto kurse = qualifikationskurse(s, [&](const Kurs& k) { return k.IstMarkiert(*klausur); });
    if (kurse.empty())
        return false;
    const auto& [fd, h] = z.wahl(kurse);
    fd->KursMarkierungLoeschen(h, *klausur, apo);
    geaendert(s);
    return true;
}

// Only Abitur positions 3 and 4 are candidates, so positions 1 and 2 are never struck.
bool AbiturfachStreichen(Schueler& s, Zufall& z) {
    const auto abitur = faecherMit(s, [](const FachDaten& fd) { return abiturnummer(fd) >= 3; });
    if (abitur.empty())
        return false;
    FachDaten& fd = *z.wahl(abitur);
    fd.FachmarkierungLoeschen(abiturnummer(fd), version(s));
    geaendert(s);
    return true;
}

} // namespace Laufbahnvarianten
