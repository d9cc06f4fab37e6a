#include "ui/wizard/Laufbahnzellen.h"

#include "regulation/APODatei.h"
#include "student/FachDaten.h"
#include "ui/wizard/Zellenliste.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

void stilSetzen(QPainter& g, const Zellbild& bild) {
    QFont f = g.font();
    f.setBold(bild.fett);
    f.setItalic(bild.kursiv);
    f.setUnderline(bild.unterstrichen);
    g.setFont(f);
}

} // namespace

Zellbild Kursbild(const MarkDarstellung& d) {
    Zellbild bild{d.Farbe, {}, d.fett, d.kursiv, d.unterstrichen};
    if (d.KurseDarstellen && d.KursZeichenAnzeigen)
        bild.zeichen = d.KursZeichen;
    if (d.geklammert)
        bild.zeichen = u"("_s + bild.zeichen + u")"_s;
    return bild;
}

Zellbild Fachbild(const MarkDarstellung& d) {
    Zellbild bild{d.Farbe, {}, d.fett, d.kursiv, d.unterstrichen};
    if (d.FachDarstellen && d.FachZeichenAnzeigen)
        bild.zeichen = d.FachZeichen;
    return bild;
}

void KurszelleMalen(QPainter& g, const QRect& zelle, const APODatei& katalog, const FachDaten& fach,
                    int halbjahr) {
    if (!fach.KursVorhanden(halbjahr))
        return;
    const auto d = katalog.Darstellung(fach.KursZeigen(halbjahr)->Markierung);
    if (!d)
        return;
    const Zellbild bild = Kursbild(*d);
    g.fillRect(zelle, QColor::fromRgb(bild.farbe));
    g.setPen(Qt::black);
    stilSetzen(g, bild);
    Zellenliste::TextMalen(g, zelle, 10, bild.zeichen);
}

void FachzelleMalen(QPainter& g, const QRect& zelle, const APODatei& katalog, const FachDaten& fach) {
    stilSetzen(g, {});
    if (const auto d = katalog.Darstellung(fach.Fachmarkierung)) {
        const Zellbild bild = Fachbild(*d);
        g.fillRect(zelle, QColor::fromRgb(bild.farbe));
        g.setPen(Qt::black);
        Zellenliste::TextMalen(g, zelle, 5, bild.zeichen);
        stilSetzen(g, bild);
    }
    Zellenliste::TextMalen(g, zelle, 20, fach.Fachkuerzel);
    Zellenliste::TextMalen(g, zelle, 55, katalog.FachNameVonKuerzel(fach.Fachkuerzel));
}
