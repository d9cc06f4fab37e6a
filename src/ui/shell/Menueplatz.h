#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QMenu;

// Keeps a pop-up menu inside the free area of the screen it opens on (the screen without its
// taskbar) for as long as this object lives: a menu taller than that area becomes one scrolling
// column instead of running past the edge, and one that would cross an edge moves back in.
class Menueplatz final : public QObject {
public:
    Menueplatz(QMenu& menue, const QPoint& wunsch);
    ~Menueplatz() override;
    Menueplatz(const Menueplatz&) = delete;
    Menueplatz& operator=(const Menueplatz&) = delete;

    // Where a menu of `groesse` asked for at `wunsch` lies within `frei`.
    static QRect Eingepasst(const QSize& groesse, const QPoint& wunsch, const QRect& frei);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QMenu& zMenue;
    QPoint zWunsch;
    QRect zFrei;
};
