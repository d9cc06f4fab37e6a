#include "rules/KursStatistik.h"

#include "regulation/APOGost.h"
#include "regulation/Berechnung.h"
#include "rules/Auswertung.h"
#include "student/Schueler.h"

namespace {

int berechne(const Schueler& schueler, int formel) {
    const Berechnung* b =
        schueler.AktuelleAPO() ? schueler.AktuelleAPO()->BerechnungZeigenbyID(formel) : nullptr;
    if (!b)
        return 0;
    QString text = b->Formel;
    return Ganzzahl(ErmittleZahl(schueler, text));
}

} // namespace

KursStatistik LiefereKursStatistikALt(const Schueler& schueler) {
    KursStatistik k;
    k.LKAnzahl = berechne(schueler, KursStatistik::LKAnzahlFormel);
    k.LKWertung = berechne(schueler, KursStatistik::LKWertungFormel);
    k.LKDefizite = berechne(schueler, KursStatistik::LKDefiziteFormel);
    k.GKAnzahl = berechne(schueler, KursStatistik::GKAnzahlFormel);
    k.GKWertung = berechne(schueler, KursStatistik::GKWertungFormel);
    k.GKDefizite = berechne(schueler, KursStatistik::GKDefiziteFormel);
    for (int i = 1; i <= 3; ++i)
        k.Stunden[i] = berechne(schueler, KursStatistik::StundenFormel[i]);
    for (int i = 1; i <= 4; ++i)
        k.Kurse[i] = berechne(schueler, KursStatistik::KurseFormel[i]);
    return k;
}
