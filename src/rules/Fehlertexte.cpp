#include "rules/Fehlertexte.h"

#include "core/Hilfsmittel.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"

#include <cmath>

namespace {

enum InternerText { StundenEF = 2, StundenQ = 3 };

const Pruefung* pruefungZuNummer(const Schueler& schueler, int nummer) {
    const APOGost* apo = schueler.AktuelleAPO();
    const Pruefliste* liste = apo ? apo->PrueflistenZeigenByID(nummer / 100) : nullptr;
    return liste ? liste->PruefungZeigen(nummer % 100 - 1) : nullptr;
}

int hunderter(const QString& element) {
    return Hilfsmittel::ZahlWert(element) / 100;
}

} // namespace

QString FehlerText(Schueler& schueler, int nummer) {
    const Pruefung* p = pruefungZuNummer(schueler, nummer);
    if (!p)
        return {};
    const int kennung = Pruefungen::InternKennung(p->Fehlermeldung);
    if (kennung != StundenEF && kennung != StundenQ)
        return p->Fehlermeldung;
    schueler.ErmittleStundenStatistik();
    if (FehlendeStunden(schueler.Stunden, kennung) == 0)
        return {};
    return kennung == StundenEF ? StundenmeldungEF : StundenmeldungQ;
}

int Stundenkennung(const Schueler& schueler, int nummer) {
    const Pruefung* p = pruefungZuNummer(schueler, nummer);
    const int kennung = p ? Pruefungen::InternKennung(p->Fehlermeldung) : 0;
    return kennung == StundenEF || kennung == StundenQ ? kennung : 0;
}

// The averages the two hour messages ask for: 34 in the introductory phase, 34 over both years of
// the qualification phase. What is missing counts in hours of single half-years.
int FehlendeStunden(const Stundenstatistik& st, int kennung) {
    const double fehlt = kennung == StundenEF ? 34 - st.StundenEPH : 68 - (st.StundenQ1 + st.StundenQ2);
    return fehlt > 0 ? static_cast<int>(std::ceil(fehlt * 2)) : 0;
}

Menge& Fehlermenge(Schueler& schueler) {
    return schueler.Basis.Fehlermenge;
}

Menge& AlleFehler(Schueler& schueler) {
    return schueler.Basis.Fehlermenge;
}

void FehlermengeLeeren(Schueler& schueler) {
    schueler.Basis.Fehlermenge.Leeren();
}

Menge Fehlermenge(const Schueler& schueler, int gruppe) {
    Menge ergebnis;
    const Menge& alle = schueler.Basis.Fehlermenge;
    const APOGost* apo = schueler.AktuelleAPO();
    const int anzahl = alle.Anzahl();
    int i = 1;
    while (i <= anzahl && hunderter(alle.Element(i)) != gruppe)
        ++i;
    for (++i; i <= anzahl; ++i) {
        const QString element = alle.Element(i);
        const int liste = hunderter(element);
        if (liste != gruppe && apo && apo->AllePruefungen().Enthalten(liste))
            break;
        ergebnis.Einfuegen(Hilfsmittel::ZahlWert(element));
    }
    return ergebnis;
}

Menge FehlermengeOhneWarnungen(Schueler& schueler, int gruppe) {
    const Menge gruppenfehler = Fehlermenge(schueler, gruppe);
    Menge ergebnis;
    for (int i = 1; i <= gruppenfehler.Anzahl(); ++i) {
        const int nummer = Hilfsmittel::ZahlWert(gruppenfehler.Element(i));
        if (!Pruefungen::IstWarnung(FehlerText(schueler, nummer)))
            ergebnis.Einfuegen(nummer);
    }
    return ergebnis;
}
