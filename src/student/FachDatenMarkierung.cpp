#include "student/FachDaten.h"

#include "regulation/APOGost.h"

// The order of insertions and removals below is part of the rules: a marking that a follower
// adds may be taken away again by what the new marking replaces, and a removal may free a
// marking further down the list of blockades.

void FachDaten::KursMarkierungSetzen(int i, int m, const APOGost& apo) {
    if (!kursDa(i))
        return;
    Menge& marken = zKurs[i]->Markierung;
    if (!apo.MarkierungMoeglich(m, i, Fachkuerzel, marken))
        return;
    marken.Einfuegen(m);
    marken.MengeEinfuegen(apo.FolgeMark(m, Fachkuerzel, i));
    marken.MengeEntnehmen(apo.MarkUeber(m));
    apo.BlockadenEntfernen(marken);
}

void FachDaten::KursMarkierungLoeschen(int i, int m, const APOGost& apo) {
    if (!kursDa(i))
        return;
    Menge& marken = zKurs[i]->Markierung;
    marken.Entnehmen(m);
    marken.MengeEntnehmen(apo.MarkLoesch(m));
    marken.MengeEinfuegen(apo.FolgeMarkZuMenge(marken, Fachkuerzel, i));
    marken.Einfuegen(0);
    apo.BlockadenEntfernen(marken);
}

void FachDaten::KursMarkierungSwitchen(int i, int m, const APOGost& apo) {
    if (!KursVorhanden(i))
        return;
    if (zKurs[i]->IstMarkiert(m))
        KursMarkierungLoeschen(i, m, apo);
    else
        KursMarkierungSetzen(i, m, apo);
}

void FachDaten::AlleKursMarkierungenSetzen(int m, const APOGost& apo) {
    for (int i = 1; i <= HalbjahrMax(); ++i)
        KursMarkierungSetzen(i, m, apo);
}

void FachDaten::AlleKursMarkierungenLoeschen(int m, const APOGost& apo) {
    for (int i = 1; i <= HalbjahrMax(); ++i)
        if (kursDa(i) && zKurs[i]->IstMarkiert(m))
            KursMarkierungLoeschen(i, m, apo);
}

void FachDaten::FachmarkierungSetzen(int m, const APOGost& apo) {
    if (!apo.FachMarkierungMoeglich(m, Fachkuerzel, Fachmarkierung))
        return;
    AlleKursMarkierungenSetzen(m, apo);
    // The subject takes the marking only when at least one taken course took it.
    if (MarkierteAnzahl(m) == 0)
        return;
    Fachmarkierung.Einfuegen(m);
    Fachmarkierung.MengeEinfuegen(apo.FolgeFachMark(m, Fachkuerzel));
    Fachmarkierung.MengeEntnehmen(apo.MarkUeber(m));
    apo.BlockadenEntfernen(Fachmarkierung);
}

void FachDaten::FachmarkierungLoeschen(int m, const APOGost& apo) {
    Fachmarkierung.Entnehmen(m);
    Fachmarkierung.MengeEntnehmen(apo.MarkLoesch(m));
    Fachmarkierung.MengeEinfuegen(apo.FolgeFachMarkZuMenge(Fachmarkierung, Fachkuerzel));
    apo.BlockadenEntfernen(Fachmarkierung);
    AlleKursMarkierungenLoeschen(m, apo);
}

void FachDaten::FachmarkierungSwitchen(int m, const APOGost& apo) {
    if (Fachmarkierung.Enthalten(m))
        FachmarkierungLoeschen(m, apo);
    else if (apo.FachMarkierungMoeglich(m, Fachkuerzel, Fachmarkierung))
        FachmarkierungSetzen(m, apo);
    else if (EinKursMarkiert(m))
        AlleKursMarkierungenLoeschen(m, apo);
    else
        AlleKursMarkierungenSetzen(m, apo);
}
