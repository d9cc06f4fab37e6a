#include "ui/wizard/Laufbahnzellen.h"

#include "regulation/APODatei.h"
#include "student/FachDaten.h"
#include "ui/wizard/Prueftextfeld.h"
#include "ui/wizard/Zellenliste.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Kuerzelabstand = 20;
constexpr int Namensabstand = 55;
constexpr int Fachspalte = 220;
// Wider, and the check panel beside the grid would grow too narrow to read.
constexpr int FachspalteHoechstens = 300;
const QColor Schraffurfarbe(0xB0, 0xB0, 0xB0);
constexpr int Eckenlaenge = 7;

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
    KursbildMalen(g, zelle, Kursbild(*d));
}

void KursbildMalen(QPainter& g, const QRect& zelle, const Zellbild& bild) {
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
    Zellenliste::TextMalen(g, zelle, Kuerzelabstand, fach.Fachkuerzel);
    Zellenliste::TextMalen(g, zelle, Namensabstand, katalog.FachNameVonKuerzel(fach.Fachkuerzel));
}

void SchraffurMalen(QPainter& g, const QRect& zelle) {
    g.fillRect(zelle, QBrush(Schraffurfarbe, Qt::BDiagPattern));
}

void FehlereckeMalen(QPainter& g, const QRect& zelle) {
    const QPoint oben = zelle.topRight();
    const QPoint ecke[3] = {oben, oben - QPoint(Eckenlaenge, 0), oben + QPoint(0, Eckenlaenge)};
    g.save();
    g.setPen(Qt::NoPen);
    g.setBrush(QColor::fromRgb(Prueftextfeld::Fehlerfarbe));
    g.drawPolygon(ecke, 3);
    g.restore();
}

void VorschaumarkeMalen(QPainter& g, const QRect& zelle) {
    g.save();
    g.setPen(QPen(QColor::fromRgb(Prueftextfeld::Vorschlagsfarbe), 2));
    g.setBrush(Qt::NoBrush);
    g.drawRect(zelle.adjusted(2, 2, -2, -2));
    g.restore();
}

int FachnamenBreite(const APODatei& katalog, const QFont& schrift) {
    const QFontMetrics masse(schrift);
    int breite = 0;
    for (int i = 0; i <= katalog.FaecherMax(); ++i)
        breite = std::max(breite, masse.horizontalAdvance(katalog.FachZeigen(i)->Bezeichnung));
    return breite;
}

int Fachspaltenbreite(const APODatei& katalog, const QFont& schrift) {
    QFont fett = schrift;
    fett.setBold(true);
    // As much room after the name as the code has before it.
    return std::clamp(Namensabstand + FachnamenBreite(katalog, fett) + Zellenliste::Textrand, Fachspalte,
                      FachspalteHoechstens);
}
