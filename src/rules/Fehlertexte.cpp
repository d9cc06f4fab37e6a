#include "rules/Fehlertexte.h"

#include "core/Hilfsmittel.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"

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
    switch (Pruefungen::InternKennung(p->Fehlermeldung)) {
    case StundenEF:
        schueler.ErmittleStundenStatistik();
        return schueler.Stunden.StundenEPH < 34 ? StundenmeldungEF : QString();
    case StundenQ:
        schueler.ErmittleStundenStatistik();
        return schueler.Stunden.StundenQ1 + schueler.Stunden.StundenQ2 < 68 ? StundenmeldungQ : QString();
    default:
        return p->Fehlermeldung;
    }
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
