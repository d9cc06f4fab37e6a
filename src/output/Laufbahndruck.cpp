#include "output/Laufbahndruck.h"

#include "output/DruckerModul.h"
#include "output/Stundenformat.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace DruckerModul;

namespace {

QColor Farbe(Farbwert wert) {
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | wert));
}

class Seite {
public:
    Seite(QPainter& maler, const Schueler& schueler)
        : g(maler), s(schueler), katalog(schueler.Katalog()), f(Ganz(HorResPoint(*maler.device(), 220))),
          e(Ganz(HorResPoint(*maler.device(), 40))), a(Ganz(VerResPoint(*maler.device(), 30))),
          d(Ganz((maler.device()->width() - f - 6 * e) / 2.0)), b(d + f), o(b + 6 * e),
          // A hairline of one device pixel would all but vanish at a printer's resolution.
          stift(Qt::black, Ganz(HorResPoint(*maler.device(), 0.5))) {}

    void Zeichnen(const QString& wasserzeichen) {
        Wasserzeichen(g, wasserzeichen);
        g.setPen(stift);
        double c = Titel();
        Schrift(g, 12);
        c = Kopfzeile(c);
        for (int i = 0; i <= s.Laufbahn.FachdatenMax(); ++i)
            c = Fachzeile(i, c);
        Stundenzeile(c);
        Sprachen(c + a);
    }

private:
    double Texthoehe() const { return QFontMetricsF(g.font(), g.device()).height(); }
    double Textbreite(const QString& text) const {
        return QFontMetricsF(g.font(), g.device()).horizontalAdvance(text);
    }
    // The baseline that centres the current font in a row from y of height h.
    double Grundlinie(double y, double h) const {
        return y + h / 2 - Texthoehe() / 2 + QFontMetricsF(g.font(), g.device()).ascent();
    }
    // Centred in a column from x of width w.
    void Zentriert(const QString& text, double x, double w, double y, double h) {
        g.drawText(QPointF(x + Ganz(w / 2 - Textbreite(text) / 2), Grundlinie(y, h)), text);
    }
    // The text, ending in "…" where it would be wider than `breite`.
    QString Gekuerzt(const QString& text, double breite) const {
        return QFontMetricsF(g.font(), g.device()).elidedText(text, Qt::ElideRight, breite);
    }
    void Linie(double x1, double y1, double x2, double y2) { g.drawLine(QLineF(x1, y1, x2, y2)); }
    int Punkte(double x) const { return Ganz(HorResPoint(*g.device(), x)); }

    double Titel() {
        Schrift(g, 14, true);
        const double hoehe = Texthoehe();
        g.drawText(QPointF(d, hoehe + 100), Titeltext(o - d));
        return Ganz(hoehe + 100 + 200);
    }

    // No wider than the table. The two names share the room: a name that needs less than half of
    // it leaves the rest to the other, and a name that does not fit ends in "…", so the first name
    // is never pushed off the page by a long surname.
    QString Titeltext(double breite) const {
        const QString anfang = u"Laufbahnplanung für "_s, komma = u", "_s;
        const double platz = breite - Textbreite(anfang + komma);
        const double name = Textbreite(s.Basis.Name), vorname = Textbreite(s.Basis.Vorname);
        if (name + vorname <= platz)
            return anfang + s.Basis.Name + komma + s.Basis.Vorname;
        const double fuerName = std::min(name, std::max(platz / 2, platz - vorname));
        return anfang + Gekuerzt(s.Basis.Name, fuerName) + komma +
               Gekuerzt(s.Basis.Vorname, platz - fuerName);
    }

    double Kopfzeile(double c) {
        const double unten = c + a;
        Linie(d, c, o, c);
        Linie(d, c, d, unten);
        Zentriert(u"Fach"_s, d, f, c, a);
        Linie(b, c, b, unten);
        double u = b;
        for (int k = 1; k <= 6; ++k) {
            Zentriert(katalog.HalbjahrKuerzel(k), u, e, c, a);
            u += e;
            Linie(u, c, u, unten);
        }
        Linie(d, unten, o, unten);
        return unten;
    }

    double Fachzeile(int i, double c) {
        Linie(d, c, d, c + a);
        DruckeLaufbahnZelle(i, 0, d, c, f, a);
        Linie(b, c, b, c + a);
        double x = b;
        for (int l = 1; l <= 6; ++l) {
            DruckeLaufbahnZelle(i, l, x, c, e, a);
            x += e;
            Linie(x, c, x, c + a);
        }
        Linie(d, c + a, o, c + a);
        return c + a;
    }

    void Fuellen(Farbwert farbe, double x, double y, double w, double h) {
        if (farbe != Weiss)
            g.fillRect(QRectF(x + 1, y + 1, w - 2, h - 2), Farbe(farbe));
    }

    void DruckeLaufbahnZelle(int i, int spalte, double x, double y, double w, double h) {
        const FachDaten* fd = s.Laufbahn.FachdatenZeigen(i);
        if (spalte == 0) {
            Schrift(g, 12);
            if (const auto dar = katalog.Darstellung(fd->Fachmarkierung)) {
                Fuellen(dar->Farbe, x, y, w, h);
                g.setPen(stift);
                const bool zeichen = dar->FachDarstellen && dar->FachZeichenAnzeigen;
                g.drawText(QPointF(x + Punkte(5), Grundlinie(y, h)), zeichen ? dar->FachZeichen : QString());
                Schrift(g, 12, dar->fett, dar->kursiv, dar->unterstrichen);
            }
            g.drawText(QPointF(x + Punkte(25), Grundlinie(y, h)), fd->Fachkuerzel);
            g.drawText(QPointF(x + Punkte(60), Grundlinie(y, h)),
                       Gekuerzt(katalog.FachNameVonKuerzel(fd->Fachkuerzel), w - Punkte(65)));
            return;
        }
        if (!fd->KursVorhanden(spalte))
            return;
        const auto dar = katalog.Darstellung(fd->KursZeigen(spalte)->Markierung);
        if (!dar)
            return;
        Fuellen(dar->Farbe, x, y, w, h);
        g.setPen(stift);
        Schrift(g, 12, dar->fett, dar->kursiv, dar->unterstrichen);
        QString text = dar->KurseDarstellen && dar->KursZeichenAnzeigen ? dar->KursZeichen : QString();
        if (dar->geklammert)
            text = u"("_s + text + u")"_s;
        Zentriert(text, x, w, y, h);
    }

    void Stundenzeile(double c) {
        const Stundenstatistik stunden = s.StundenBerechnen();

        Schrift(g, 12, true);
        const double y = Grundlinie(c, a);
        const auto mittig = [&](double wert, double mitte) {
            const QString text = Stundenformat(wert);
            g.drawText(QPointF(Ganz(mitte - Textbreite(text) / 2), y), text);
        };
        Linie(d, c, d, c + a);
        g.drawText(QPointF(d + Punkte(60), y), u"Stunden:"_s);
        mittig(stunden.StundenAlle, d + f - e);
        Linie(b, c, b, c + a);
        mittig(stunden.StundenEPH, b + e);
        Linie(b + 2 * e, c, b + 2 * e, c + a);
        mittig(stunden.StundenQ1, b + 3 * e);
        Linie(b + 4 * e, c, b + 4 * e, c + a);
        mittig(stunden.StundenQ2, b + 5 * e);
        Linie(o, c, o, c + a);
        Linie(d, c + a, o, c + a);
    }

    void Sprachen(double unten) {
        Schrift(g, 12, true);
        const double y = Texthoehe() + unten + 200;
        g.drawText(QPointF(d, y), u"Fremdsprachen in der Sekundarstufe I: "_s);
        double zeile = y;
        Schrift(g, 12);
        const double abstand = Texthoehe() + QFontMetricsF(g.font(), g.device()).ascent();
        for (int j = 1; j <= s.Basis.Sprachen->Anzahl(); ++j) {
            const SprachKurs* sprache = s.Basis.Sprachen->ZeigeSprache(j);
            const double grund = zeile + abstand;
            g.drawText(
                QPointF(d + Punkte(5), grund),
                Gekuerzt(sprache->Fach + u" - "_s + katalog.FachNameVonKuerzel(sprache->Fach), Punkte(95)));
            g.drawText(QPointF(d + Punkte(105), grund), u"von "_s + sprache->VonSIKlasseDruck());
            g.drawText(QPointF(d + Punkte(205), grund), u"bis "_s + sprache->BisSIKlasseDruck());
            zeile += abstand;
        }
    }

    QPainter& g;
    const Schueler& s;
    const APODatei& katalog;
    const int f; // subject column
    const int e; // half-year column
    const int a; // row height
    const int d; // left edge of the table
    const int b; // left edge of the first half-year column
    const int o; // right edge of the table
    const QPen stift;
};

} // namespace

void LaufbahnDrucken(QPainter& g, const Schueler& schueler, const QString& wasserzeichen) {
    Seite(g, schueler).Zeichnen(wasserzeichen);
}
