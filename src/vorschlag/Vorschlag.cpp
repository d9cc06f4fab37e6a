#include "vorschlag/Vorschlag.h"

#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

void kursAendern(const Schueler& schueler, FachDaten& fach, const Einzelaenderung& a) {
    const APOGost& apo = *schueler.AktuelleAPO();
    const auto klausur = Klausurkurs(apo);
    using Art = Einzelaenderung::Art;
    switch (a.art) {
    case Art::Belegen:
        if (schueler.Katalog().FachHalbjahrMoeglich(a.halbjahr, fach.Fachkuerzel))
            fach.KursAn(a.halbjahr);
        break;
    case Art::Abwaehlen:
        fach.KursAus(a.halbjahr);
        break;
    case Art::Schriftlich:
        if (klausur)
            fach.KursMarkierungSetzen(a.halbjahr, *klausur, apo);
        break;
    case Art::Muendlich:
        if (klausur)
            fach.KursMarkierungLoeschen(a.halbjahr, *klausur, apo);
        break;
    case Art::Markieren:
        fach.FachmarkierungSetzen(a.markierung, apo);
        break;
    case Art::Entmarkieren:
        fach.FachmarkierungLoeschen(a.markierung, apo);
        break;
    case Art::Waehlen:
        break;
    }
}

} // namespace

QString Artname(Einzelaenderung::Art art) {
    using Art = Einzelaenderung::Art;
    switch (art) {
    case Art::Belegen:
        return u"belegen"_s;
    case Art::Abwaehlen:
        return u"abwaehlen"_s;
    case Art::Schriftlich:
        return u"schriftlich"_s;
    case Art::Muendlich:
        return u"muendlich"_s;
    case Art::Markieren:
        return u"markieren"_s;
    case Art::Entmarkieren:
        return u"entmarkieren"_s;
    case Art::Waehlen:
        return u"waehlen"_s;
    }
    return {};
}

QString Vorschlag::Text() const {
    QStringList teile;
    for (const Zug& z : zuege)
        teile << z.text;
    return teile.join(u"; "_s);
}

std::vector<Einzelaenderung> Vorschlag::Aenderungen() const {
    std::vector<Einzelaenderung> alle;
    for (const Zug& z : zuege)
        alle.insert(alle.end(), z.aenderungen.begin(), z.aenderungen.end());
    return alle;
}

void Anwenden(Schueler& schueler, const std::vector<Einzelaenderung>& aenderungen) {
    if (!schueler.AktuelleAPO())
        return;
    LaufbahnDaten& laufbahn = schueler.Laufbahn;
    for (const Einzelaenderung& a : aenderungen) {
        if (a.art == Einzelaenderung::Art::Waehlen) {
            if (!laufbahn.FachSchonGewaehlt(a.fach))
                laufbahn.FachdatenAnfuegen(laufbahn.NeuesFach(a.fach));
        } else if (FachDaten* fach = laufbahn.FindeFachdaten(a.fach)) {
            kursAendern(schueler, *fach, a);
        }
    }
    schueler.Geaendert();
}
