#include "ui/shell/Menueplatz.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

Menueplatz::Menueplatz(QMenu& menue, const QPoint& wunsch) : zMenue(menue), zWunsch(wunsch) {
    const QScreen* schirm = QGuiApplication::screenAt(wunsch);
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    // The style keeps a menu this far from the screen's edges.
    const int rand = menue.style()->pixelMetric(QStyle::PM_MenuDesktopFrameWidth, nullptr, &menue);
    zFrei = schirm->availableGeometry().adjusted(rand, rand, -rand, -rand);
    // One scrolling column rather than several side by side: the arrow keys walk one list, and a
    // screen reader reads it as one.
    menue.setStyleSheet(u"QMenu { menu-scrollable: 1; }"_s);
    menue.installEventFilter(this);
}

Menueplatz::~Menueplatz() {
    zMenue.removeEventFilter(this);
}

QRect Menueplatz::Eingepasst(const QSize& groesse, const QPoint& wunsch, const QRect& frei) {
    const QSize passend = groesse.boundedTo(frei.size());
    return {QPoint(std::clamp(wunsch.x(), frei.left(), frei.right() + 1 - passend.width()),
                   std::clamp(wunsch.y(), frei.top(), frei.bottom() + 1 - passend.height())),
            passend};
}

// The toolkit places a menu against the whole screen and, once it must scroll, at the screen's
// top; set right before the menu appears, the place and size here win.
bool Menueplatz::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &zMenue && ereignis->type() == QEvent::Show)
        zMenue.setGeometry(Eingepasst(zMenue.sizeHint(), zWunsch, zFrei));
    return false;
}
