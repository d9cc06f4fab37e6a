#include "vorschlag/Vorschlag.h"

#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"

#include <QStringList>
#include <array>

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
    // In the order of the enumeration.
    static const std::array<QString, 7> namen{u"belegen"_s,   u"abwaehlen"_s, u"schriftlich"_s,
                                              u"muendlich"_s, u"markieren"_s, u"entmarkieren"_s,
                                              u"waehlen"_s};
    return namen.at(static_cast<std::size_t>(art));
}

QString Vorschlag::Text() const {
    QStringList teile;
    for (const Zug& z : zuege)
        teile << z.text;
    const QString text = teile.join(u"; "_s);
    return folgen.isEmpty() ? text : text + u" (dabei: "_s + folgen + u")"_s;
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
