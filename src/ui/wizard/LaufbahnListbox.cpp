#include "ui/wizard/LaufbahnListbox.h"

#include "student/Schueler.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/Zellennamen.h"

LaufbahnListbox::LaufbahnListbox(QWidget* parent, const Schueler& schueler, int fachspalte)
    : Zellenliste(parent, {fachspalte, 40, 40, 40, 40, 40, 40}, Gitter::SpaltenGepunktet),
      zSchueler(schueler) {}

void LaufbahnListbox::ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int spalte) const {
    if (reihe > zSchueler.Laufbahn.FachdatenMax())
        return;
    const FachDaten& fach = *zSchueler.Laufbahn.FachdatenZeigen(reihe);
    if (spalte == 0)
        FachzelleMalen(g, zelle, zSchueler.Katalog(), fach);
    else
        KurszelleMalen(g, zelle, zSchueler.Katalog(), fach, spalte);
}

QString LaufbahnListbox::Zellenname(int reihe, int spalte) const {
    if (reihe > zSchueler.Laufbahn.FachdatenMax())
        return {};
    const FachDaten& fach = *zSchueler.Laufbahn.FachdatenZeigen(reihe);
    return spalte == 0 ? Fachansage(zSchueler, fach) : Kursansage(zSchueler, fach, spalte);
}

bool LaufbahnListbox::Bedienbar(int, int spalte) const {
    return spalte > 0;
}
