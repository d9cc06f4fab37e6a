#include "ui/wizard/AbiturListbox.h"

#include "regulation/APODatei.h"
#include "student/Schueler.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/Zellennamen.h"

AbiturListbox::AbiturListbox(QWidget* parent, const Schueler& schueler, int fachspalte)
    : Zellenliste(parent, {fachspalte}, Gitter::Keins), zSchueler(schueler) {
    // The pointer tells that a click opens a menu.
    setCursor(Qt::PointingHandCursor);
    MenuetastenAnnehmen();
}

QString AbiturListbox::Zellentipp(int reihe, int) const {
    if (reihe > zSchueler.Laufbahn.FachdatenMax())
        return {};
    return zSchueler.Katalog().FachNameVonKuerzel(zSchueler.Laufbahn.FachdatenZeigen(reihe)->Fachkuerzel);
}

void AbiturListbox::ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int) const {
    if (reihe > zSchueler.Laufbahn.FachdatenMax())
        return;
    FachzelleMalen(g, zelle, zSchueler.Katalog(), *zSchueler.Laufbahn.FachdatenZeigen(reihe));
}

QString AbiturListbox::Zellenname(int reihe, int) const {
    if (reihe > zSchueler.Laufbahn.FachdatenMax())
        return {};
    return Fachansage(zSchueler, *zSchueler.Laufbahn.FachdatenZeigen(reihe));
}
