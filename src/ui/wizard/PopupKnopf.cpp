#include "ui/wizard/PopupKnopf.h"

#include "ui/shell/Modales.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

PopupKnopf::PopupKnopf(QWidget* parent) : QToolButton(parent), Popup(new QMenu(this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QString PopupKnopf::MenueText(const QString& text) {
    return QString(text).replace(u'&', u"&&"_s);
}

void PopupKnopf::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QToolButton::mousePressEvent(event);
        return;
    }
    event->accept();
    Druecken();
}

void PopupKnopf::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Menu) {
        event->accept();
        Druecken();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void PopupKnopf::Druecken() {
    if (MausGedrueckt && MausGedrueckt())
        return;
    if (!HatMenue || Popup->isEmpty())
        return;
    setDown(true);
    const QAction* gewaehlt = Modales::Menue(*Popup, mapToGlobal(rect().bottomLeft()));
    setDown(false);
    if (gewaehlt)
        emit Gewaehlt(QString(gewaehlt->text()).replace(u"&&"_s, u"&"_s));
}
