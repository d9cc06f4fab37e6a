#pragma once

#include <QFont>

// Fonts are sized in pixels: every control is placed on a pixel grid, and its text has to fit
// that grid whatever the screen's resolution.
namespace Schriften {

QFont Arial(int pixel, bool fett = false);
// The platform's standard dialog font; with a size, in that many pixels.
QFont System(int pixel = 0, bool fett = false);

} // namespace Schriften
