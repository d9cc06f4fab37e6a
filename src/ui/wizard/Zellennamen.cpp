#include "ui/wizard/Zellennamen.h"

#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Markierung.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/Schueler.h"
#include "ui/wizard/Laufbahnzellen.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString kursart(const Zellbild& bild) {
    if (bild.zeichen == u"G"_s)
        return u"Grundkurs"_s;
    if (bild.zeichen == u"L"_s)
        return u"Leistungskurs"_s;
    return u"belegt"_s;
}

QString belegt(const APODatei& katalog, const Kurs& kurs) {
    const auto d = katalog.Darstellung(kurs.Markierung);
    if (!d)
        return u"belegt"_s;
    const Zellbild bild = Kursbild(*d);
    QString text = kursart(bild);
    if (bild.unterstrichen)
        text += u" mit Klausur"_s;
    // Bold marks an Abitur subject; its display names which one.
    if (bild.fett)
        text += u", "_s + d->Bezeichnung;
    return text;
}

} // namespace

QString Fachansage(const Schueler& schueler, const FachDaten& fach) {
    QString text = schueler.Katalog().FachNameVonKuerzel(fach.Fachkuerzel);
    const APOGost* apo = schueler.AktuelleAPO();
    for (int i = 0; apo && i <= apo->FachMarkMax(); ++i) {
        const Markierung* m = apo->FachMarkierungZeigen(i);
        if (m->manuell && fach.Fachmarkierung.Enthalten(m->ID))
            text += u", "_s + m->Bezeichnung;
    }
    return text;
}

QString Kursansage(const Schueler& schueler, const FachDaten& fach, int halbjahr) {
    const APODatei& katalog = schueler.Katalog();
    QString text =
        katalog.FachNameVonKuerzel(fach.Fachkuerzel) + u", "_s + katalog.HalbjahrKuerzel(halbjahr) + u", "_s;
    if (fach.KursVorhanden(halbjahr))
        return text + belegt(katalog, *fach.KursZeigen(halbjahr));
    text += u"nicht belegt"_s;
    if (!katalog.FachHalbjahrMoeglich(halbjahr, fach.Fachkuerzel))
        text += u", nicht wählbar"_s;
    return text;
}
