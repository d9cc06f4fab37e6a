/*
 * Compares two careers subject by subject and lists the single changes that turn `vorher` into
 * `nachher`. Each subject of `nachher` goes through `fachvergleich`, which checks courses, exams
 * and subject markings; subjects only `vorher` has then add one Abwaehlen per course they held.
 */
#include "vorschlag/Laufbahnunterschied.h"

#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"

namespace {

using Art = Einzelaenderung::Art;

bool schriftlich(const FachDaten* fach, int h, std::optional<int> klausur) {
    return fach && klausur && fach->KursVorhanden(h) && fach->KursZeigen(h)->IstMarkiert(*klausur);
}

void fachvergleich(const Schueler& vorher, const FachDaten* alt, const FachDaten& neu,
                   std::vector<Einzelaenderung>& liste) {
    const APODatei& katalog = vorher.Katalog();
    // Without a current APO there is no exam marking, so no Schriftlich or Muendlich changes are
    // listed.
    const auto klausur = vorher.AktuelleAPO() ? Klausurkurs(*vorher.AktuelleAPO()) : std::nullopt;
    const QString& k = neu.Fachkuerzel;
    if (!alt)
        liste.push_back({Art::Waehlen, k, 0, 0});
    for (int h = 1; h <= neu.HalbjahrMax(); ++h) {
        // For a new subject the palette is the baseline: a half-year it allows but `neu` lacks
        // becomes Abwaehlen, one taken that it does not allow becomes Belegen.
        const bool war = alt ? alt->KursVorhanden(h) : katalog.FachHalbjahrMoeglich(h, k);
        if (war != neu.KursVorhanden(h))
            liste.push_back({war ? Art::Abwaehlen : Art::Belegen, k, h, 0});
    }
    for (int h = 1; h <= neu.HalbjahrMax(); ++h) {
        const bool alteKlausur = schriftlich(alt, h, klausur);
        // Muendlich only while the course stays; a dropped course with an exam shows only as
        // Abwaehlen.
        const bool neueKlausur = schriftlich(&neu, h, klausur);
        if (neueKlausur && !alteKlausur)
            liste.push_back({Art::Schriftlich, k, h, 0});
        else if (alteKlausur && !neueKlausur && neu.KursVorhanden(h))
            liste.push_back({Art::Muendlich, k, h, 0});
    }
    // A new subject compares against an empty set, so each of its markings comes out as Markieren.
    const Menge keine;
    const Menge& alteMarken = alt ? alt->Fachmarkierung : keine;
    for (const QString& m : neu.Fachmarkierung.Elemente())
        if (!alteMarken.Enthalten(m))
            liste.push_back({Art::Markieren, k, 0, m.toInt()});
    for (const QString& m : alteMarken.Elemente())
        if (!neu.Fachmarkierung.Enthalten(m))
            liste.push_back({Art::Entmarkieren, k, 0, m.toInt()});
}

} // namespace

std::vector<Einzelaenderung> Unterschied(const Schueler& vorher, const Schueler& nachher) {
    std::vector<Einzelaenderung> liste;
    const LaufbahnDaten& alt = vorher.Laufbahn;
    const LaufbahnDaten& neu = nachher.Laufbahn;
    for (int i = 0; i <= neu.FachdatenMax(); ++i) {
        const FachDaten& fach = *neu.FachdatenZeigen(i);
        fachvergleich(vorher, alt.FindeFachdaten(fach.Fachkuerzel), fach, liste);
    }
    for (int i = 0; i <= alt.FachdatenMax(); ++i) {
        const FachDaten& fach = *alt.FachdatenZeigen(i);
        // Subjects still chosen in `nachher` were compared in the first loop.
        if (neu.FachSchonGewaehlt(fach.Fachkuerzel))
            continue;
        for (int h = 1; h <= fach.HalbjahrMax(); ++h)
            if (fach.KursVorhanden(h))
                liste.push_back({Art::Abwaehlen, fach.Fachkuerzel, h, 0});
    }
    return liste;
}
