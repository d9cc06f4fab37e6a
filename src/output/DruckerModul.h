#pragma once

#include <QDate>
#include <QString>

class QPaintDevice;
class QPainter;

// Sizes on the printed page are given in typographic points and drawn in the device's own pixels,
// so the page looks the same on a 72 dpi preview and a 1200 dpi printer.
namespace DruckerModul {

// x points as horizontal device pixels: resolution / 72 × x, but at least 1.
double HorResPoint(const QPaintDevice& geraet, double x);
// The same with the vertical resolution.
double VerResPoint(const QPaintDevice& geraet, double x);
// The whole part of a size, cut toward zero.
inline int Ganz(double x) {
    return static_cast<int>(x);
}

// Sets the font "Arial" at the size in points, converted with VerResPoint.
void Schrift(QPainter& g, double punkte, bool fett = false, bool kursiv = false, bool unterstrichen = false);

// Which program made the page, and when.
QString WasserzeichenText(const QDate& datum);
// The text in light grey, 8 points, at the bottom left of the page.
void Wasserzeichen(QPainter& g, const QString& text);

} // namespace DruckerModul
