#include "marking/Markierungssuche.h"

#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/MarkListe.h"
#include "rules/Auswertung.h"
#include "rules/MarkElement.h"
#include "rules/MarkRaster.h"
#include "student/Schueler.h"

#include <algorithm>

namespace {

template <typename Test> bool einRaster(const Elementstand& e, Test test) {
    return std::any_of(e.raster.begin(), e.raster.end(), test);
}

} // namespace

Markierungssuche::Markierungssuche(Schueler& schueler, long long budget)
    : zSchueler(schueler), zAPO(VersionVon(schueler)), zBudget(budget) {}

Markierungssuche::~Markierungssuche() = default;

// The driving order of one search:
//  1. Start every element open and start the work pattern with the courses that already carry the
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
Suchergebnis Markierungssuche::Markieren(const MarkListe& liste) {
    vorbereiten(liste);
    Suchergebnis ergebnis;
    for (Elementstand& e : zElemente) {
        if (!bedingungGilt(*e.element))
            e.erledigt = true;
        else if (!MarkierenVorbereiten(e))
            return ergebnis;
    }
    for (Elementstand& e : zElemente)
        if (!e.erledigt)
            DirektMarkieren(e);
    for (Elementstand& e : zElemente)
        LoesungVorbereiten(e);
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

// The list stores its elements as texts; the search decodes them for itself.
void Markierungssuche::vorbereiten(const MarkListe& liste) {
    zElemente.clear();
    zDecodiert.clear();
    for (int k = 0; k <= liste.MarkElementMax(); ++k) {
        zDecodiert.push_back(std::make_unique<MarkElement>(zAPO, liste.mark, liste.MarkElementText(k)));
        zElemente.emplace_back(*zDecodiert.back());
    }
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

bool Markierungssuche::MarkierenVorbereiten(Elementstand& e) const {
    e.raster.clear();
    bool markierbar = false;
    for (int r = 0; r <= e.element->RasterMax(); ++r) {
        const MarkRaster& g = *e.element->ZeigeRaster(r);
        e.raster.emplace_back(g, LiefereLochMuster(g));
        markierbar = markierbar || e.raster.back().Markierbar();
    }
    return markierbar;
}

// The half-year tests are made once per column: they cost as much as the tests of a course.
Lochmuster Markierungssuche::LiefereLochMuster(const MarkRaster& g) const {
    QString beschreibung = g.Fachbeschreibung;
    const Menge faecher = beschreibung.isEmpty() ? g.Faecher : ErmittleMenge(zSchueler, beschreibung);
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
                g.KursMoeglich(faecher, fd.Fachkuerzel, kurs))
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

void Markierungssuche::LoesungVorbereiten(Elementstand& e) const {
    if (einRaster(e, [&](const Rastersuche& g) { return g.Erledigt(zArbeitsmuster); }))
        e.erledigt = true;
}

// Only the first two markable grids matter: the element can be marked directly when there is
// exactly one.
void Markierungssuche::DirektMarkieren(Elementstand& e) {
    const Rastersuche* einziges = nullptr;
    int markierbar = 0;
    for (std::size_t r = 0; r < e.raster.size() && markierbar < 2; ++r) {
        if (!e.raster[r].Markierbar())
            continue;
        einziges = &e.raster[r];
        ++markierbar;
    }
    if (markierbar != 1 || !einziges->MarkierungDirektMoeglich())
        return;
    einziges->MarkiereDirekt(zArbeitsmuster);
    e.erledigt = true;
}

bool Markierungssuche::LoesungGefunden(const Elementstand& e) const {
    return einRaster(e, [&](const Rastersuche& g) { return g.BedingungErfuellt(zArbeitsmuster); });
}

bool Markierungssuche::LoesungNichtMoeglich(const Elementstand& e) const {
    return !einRaster(e, [&](const Rastersuche& g) { return !g.BedingungNichtErfuellbar(zArbeitsmuster); });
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
    return std::any_of(zElemente.begin(), zElemente.end(), [&](const Elementstand& e) {
        return !e.erledigt &&
               einRaster(e, [&](const Rastersuche& g) { return g.Markierbar() && g.Muster().hatLoch(i, j); });
    });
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
    for (const Elementstand& e : zElemente) {
        if (e.erledigt)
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
