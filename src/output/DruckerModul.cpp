/*
 * Turns sizes given in points into device pixels and sets fonts on a painter. It also draws the
 * grey line that names the program and the date at the page's foot.
 */
#include "output/DruckerModul.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace DruckerModul {

double HorResPoint(const QPaintDevice& geraet, double x) {
    // At 600 dpi, 10 points give 600 / 72 × 10 ≈ 83.3 pixels; the floor of 1 keeps very small
    // sizes from vanishing.
    return std::max(1.0, geraet.logicalDpiX() / 72.0 * x);
}

double VerResPoint(const QPaintDevice& geraet, double x) {
    return std::max(1.0, geraet.logicalDpiY() / 72.0 * x);
}

void Schrift(QPainter& g, double punkte, bool fett, bool kursiv, bool unterstrichen) {
    QFont schrift(u"Arial"_s);
    schrift.setPixelSize(std::max(1, qRound(VerResPoint(*g.device(), punkte))));
    schrift.setBold(fett);
    schrift.setItalic(kursiv);
    schrift.setUnderline(unterstrichen);
    g.setFont(schrift);
}

QString WasserzeichenText(const QDate& datum) {
    return u"Erstellt mit VORKAlite "_s + QStringLiteral(VORKA_VERSION) + u" am "_s +
           datum.toString(u"dd.MM.yyyy"_s);
}

void Wasserzeichen(QPainter& g, const QString& text) {
    g.setPen(QColor(0xAA, 0xAA, 0xAA));
    Schrift(g, 8);
    const double hoehe = QFontMetricsF(g.font(), g.device()).height();
    // drawText takes y as the baseline, so the baseline sits one line height above the page's
    // bottom edge, cut toward zero.
    g.drawText(QPointF(0, Ganz(g.device()->height() - hoehe)), text);
}

} // namespace DruckerModul
