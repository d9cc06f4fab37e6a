#include "ui/shell/Schriften.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace Schriften {

QFont Arial(int pixel, bool fett) {
    QFont f(u"Arial"_s);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

QFont System(int pixel, bool fett) {
    QFont f = QApplication::font();
    if (pixel > 0)
        f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

} // namespace Schriften
