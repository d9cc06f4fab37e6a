#include "marking/Markierungssuche.h"

#include "marking/MarkElement.h"
#include "marking/MarkListe.h"
#include "marking/MarkRaster.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "rules/Auswertung.h"
#include "student/Schueler.h"

#include <algorithm>

namespace {

template <typename Tat> void fuerJedesElement(const MarkListe& liste, Tat tat) {
    for (int i = 0; i <= liste.MarkElementMax(); ++i)
        tat(*liste.MarkElementZeigen(i));
}

template <typename Test> bool einRaster(const MarkElement& e, Test test) {
    for (int r = 0; r <= e.RasterMax(); ++r)
        if (test(*e.ZeigeRaster(r)))
            return true;
    return false;
}

} // namespace

Markierungssuche::Markierungssuche(Schueler& schueler, long long budget)
    : zSchueler(schueler), zAPO(VersionVon(schueler)), zBudget(budget) {}

// The driving order of one search:
//  1. Reset every element and start the work pattern with the courses that already carry the
//     list's marking: a selection made by hand is completed, not thrown away, and a second run
//     over a marked career changes nothing.
//  2. An element whose condition ("wenn" clause) does not hold asks for nothing and is done.
//     Every other element is prepared; one without a markable grid can never be met.
//  3. Mark directly where an element has a single markable grid whose courses are all needed,
//     then mark done every element whose grid the work pattern already settles.
//  4. The candidates are the taken courses that a markable grid of an open element could mark
//     and that the work pattern does not hold yet, by value, highest first.
//  5. The work pattern as it stands is judged like a trial of value 0: Versuche judges only trials
//     that add a candidate, and a list already met by the direct and the hand-set markings must
//     neither stay unmarked nor take an extra course. Then Versuche searches the candidates, and
//     the best complete selection is entered on the career.
Suchergebnis Markierungssuche::Markieren(MarkListe& liste) {
    vorbereiten(liste);
    Suchergebnis ergebnis;
    for (int k = 0; k <= liste.MarkElementMax(); ++k) {
        MarkElement& e = *liste.MarkElementZeigen(k);
        if (!bedingungGilt(e))
            e.IstErledigt();
        else if (!MarkierenVorbereiten(e))
            return ergebnis;
    }
    fuerJedesElement(liste, [&](MarkElement& e) {
        if (!e.Erledigt())
            DirektMarkieren(e);
    });
    fuerJedesElement(liste, [&](MarkElement& e) { LoesungVorbereiten(e); });
    kandidatenSammeln();

    int best = KeineAuswahl;
    if (versuchBewerten(0, best))
        Versuche(0, erreichbarerWert(), 0, best);
    ergebnis.Knoten = zKnoten;
    ergebnis.vollstaendig = !zErschoepft;
    if (best == KeineAuswahl) {
        ergebnis.status =
            zErschoepft ? Suchergebnis::Status::BudgetErschoepft : Suchergebnis::Status::NichtErfuellbar;
        return ergebnis;
    }
    LoesungEintragen(liste.mark);
    zSchueler.Geaendert();
    ergebnis.status = Suchergebnis::Status::Gefunden;
    return ergebnis;
}

void Markierungssuche::vorbereiten(MarkListe& liste) {
    zMarkListe = &liste;
    fuerJedesElement(liste, [](MarkElement& e) { e.Zuruecksetzen(); });
    zArbeitsmuster = LiefereMarkMuster(liste.mark);
    zOptLoesung = leeresMuster();
    zKandidatenliste = Kandidatenliste();
    zKnoten = 0;
    zErschoepft = false;
}

bool Markierungssuche::bedingungGilt(const MarkElement& e) const {
    return e.Bedingung.isEmpty() || Pruefe(zSchueler, e.Bedingung);
}

Lochmuster Markierungssuche::leeresMuster() const {
    return Lochmuster(zSchueler.Laufbahn.FachdatenMax(), zSchueler.Katalog().HalbjahrMax());
}

Lochmuster Markierungssuche::LiefereLaufbahnmuster() const {
    Lochmuster muster = leeresMuster();
    const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
    for (int i = 0; i <= laufbahn.FachdatenMax(); ++i)
        for (int j = 1; j <= muster.HalbjahrMax(); ++j)
            if (laufbahn.FachdatenZeigen(i)->KursVorhanden(j))
                muster.NeuesLoch(i, j);
    return muster;
}

bool Markierungssuche::MarkierenVorbereiten(MarkElement& e) {
    bool markierbar = false;
    for (int r = 0; r <= e.RasterMax(); ++r) {
        MarkRaster& g = *e.ZeigeRaster(r);
        if (!g.Fachbeschreibung.isEmpty()) {
            QString beschreibung = g.Fachbeschreibung;
            g.Faecher = ErmittleMenge(zSchueler, beschreibung);
        }
        g.UebernehmeLochMuster(LiefereLochMuster(g));
        markierbar = markierbar || g.Markierbar;
    }
    return markierbar;
}

// The half-year tests are made once per column: they cost as much as the tests of a course.
Lochmuster Markierungssuche::LiefereLochMuster(const MarkRaster& g) const {
    Lochmuster muster = leeresMuster();
    const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
    for (int j = 1; j <= muster.HalbjahrMax(); ++j) {
        if (!g.Halbjahre.Enthalten(j) || !zAPO.MarkierungMoeglich(g.MarkID, j))
            continue;
        for (int i = 0; i <= laufbahn.FachdatenMax(); ++i) {
            const FachDaten& fd = *laufbahn.FachdatenZeigen(i);
            const Kurs* kurs = fd.KursZeigen(j);
            if (fd.KursVorhanden(j) &&
                zAPO.MarkierungMoeglich(g.MarkID, j, fd.Fachkuerzel, kurs->Markierung) &&
                g.KursMoeglich(fd.Fachkuerzel, kurs))
                muster.NeuesLoch(i, j);
        }
    }
    return muster;
}

// Markings travel in half-years 1 to 6 here, whatever the catalogue's last half-year.
Lochmuster Markierungssuche::LiefereMarkMuster(int m) const {
    Lochmuster muster = leeresMuster();
    const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
    const int bis = std::min(6, muster.HalbjahrMax());
    for (int i = 0; i <= laufbahn.FachdatenMax(); ++i) {
        const FachDaten& fd = *laufbahn.FachdatenZeigen(i);
        for (int j = 1; j <= bis; ++j)
            if (fd.KursVorhanden(j) && fd.KursZeigen(j)->IstMarkiert(m))
                muster.NeuesLoch(i, j);
    }
    return muster;
}

void Markierungssuche::LoesungVorbereiten(MarkElement& e) const {
    if (einRaster(e, [&](const MarkRaster& g) { return g.Erledigt(zArbeitsmuster); }))
        e.IstErledigt();
}

// Only the first two markable grids matter: the element can be marked directly when there is
// exactly one.
void Markierungssuche::DirektMarkieren(MarkElement& e) {
    const MarkRaster* einziges = nullptr;
    int markierbar = 0;
    for (int r = 0; r <= e.RasterMax() && markierbar < 2; ++r) {
        if (!e.ZeigeRaster(r)->Markierbar)
            continue;
        einziges = e.ZeigeRaster(r);
        ++markierbar;
    }
    if (markierbar != 1 || !einziges->MarkierungDirektMoeglich())
        return;
    einziges->MarkiereDirekt(zArbeitsmuster);
    e.IstErledigt();
}

bool Markierungssuche::LoesungGefunden(const MarkElement& e) const {
    return einRaster(e, [&](const MarkRaster& g) { return g.BedingungErfuellt(zArbeitsmuster); });
}

bool Markierungssuche::LoesungNichtMoeglich(const MarkElement& e) const {
    return !einRaster(e, [&](const MarkRaster& g) { return !g.BedingungNichtErfuellbar(zArbeitsmuster); });
}

void Markierungssuche::LoesungEintragen(int m) {
    const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
    for (int i = 0; i <= laufbahn.FachdatenMax(); ++i) {
        FachDaten& fd = *laufbahn.FachdatenZeigen(i);
        for (int j = 1; j <= zOptLoesung.HalbjahrMax(); ++j)
            if (zOptLoesung.hatLoch(i, j) && fd.KursVorhanden(j))
                fd.KursMarkierungSetzen(j, m, zAPO);
    }
}

bool Markierungssuche::istKandidat(int i, int j) const {
    if (zArbeitsmuster.hatLoch(i, j))
        return false;
    for (int k = 0; k <= zMarkListe->MarkElementMax(); ++k) {
        const MarkElement& e = *zMarkListe->MarkElementZeigen(k);
        if (!e.Erledigt() &&
            einRaster(e, [&](const MarkRaster& g) { return g.Markierbar && g.zLochmuster.hatLoch(i, j); }))
            return true;
    }
    return false;
}

// A candidate already in the work pattern would lose its hole when the search closes it again.
void Markierungssuche::kandidatenSammeln() {
    const Lochmuster laufbahn = LiefereLaufbahnmuster();
    for (int i = 0; i <= laufbahn.FaecherZahl(); ++i)
        for (int j = 1; j <= laufbahn.HalbjahrMax(); ++j)
            if (laufbahn.hatLoch(i, j) && istKandidat(i, j))
                zKandidatenliste.Einfuegen(
                    Kandidat(i, j, zSchueler.Laufbahn.FachdatenZeigen(i)->KursZeigen(j)->Wert()));
}

int Markierungssuche::erreichbarerWert() const {
    int summe = 0;
    for (int a = 0; a <= zKandidatenliste.Max(); ++a)
        summe += std::max(zKandidatenliste.Zeigen(a).Wert, 0);
    return summe;
}

// Judges the work pattern as a trial of value wert: when every open element is met it becomes
// the best selection. False when an open element can no longer be met, so that adding courses
// is pointless.
bool Markierungssuche::versuchBewerten(int wert, int& best) {
    bool alleGefunden = true;
    for (int k = 0; k <= zMarkListe->MarkElementMax(); ++k) {
        const MarkElement& e = *zMarkListe->MarkElementZeigen(k);
        if (e.Erledigt())
            continue;
        if (alleGefunden)
            alleGefunden = LoesungGefunden(e);
        if (!alleGefunden && LoesungNichtMoeglich(e))
            return false;
    }
    if (alleGefunden) {
        zOptLoesung.Uebernehmen(zArbeitsmuster);
        best = wert;
    }
    return true;
}

bool Markierungssuche::knotenErlaubt(int a) {
    if (zErschoepft || zKnoten >= zBudget || a >= MaxKandidaten) {
        zErschoepft = true;
        return false;
    }
    ++zKnoten;
    return true;
}

void Markierungssuche::Versuche(int a, int rest, int wert, int& best) {
    if (best >= rest + wert || a > zKandidatenliste.Max() || !knotenErlaubt(a))
        return;
    const Kandidat k = zKandidatenliste.Zeigen(a);
    zArbeitsmuster.NeuesLoch(k.FachNr, k.Semester);
    int versuch = wert;
    if (k.Wert >= 1) {
        rest -= k.Wert;
        versuch = wert + k.Wert;
    }
    const bool weiter = best >= versuch || versuchBewerten(versuch, best);
    if (weiter)
        Versuche(a + 1, rest, versuch, best);
    zArbeitsmuster.LochSchliessen(k.FachNr, k.Semester);
    Versuche(a + 1, rest, wert, best);
}
