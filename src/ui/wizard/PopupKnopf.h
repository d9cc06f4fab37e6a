#pragma once

#include <QToolButton>
#include <functional>

class QMenu;

// A bevel button with a pop-up menu. A press first goes to `MausGedrueckt`; when that reports the
// press as handled, no menu opens. Otherwise the attached menu opens (if the button has one and it
// holds items) and the chosen item is reported by `Gewaehlt`.
class PopupKnopf final : public QToolButton {
    Q_OBJECT

public:
    explicit PopupKnopf(QWidget* parent);

    // A menu item's text with its ampersands shown as such rather than as shortcut marks.
    static QString MenueText(const QString& text);

    std::function<bool()> MausGedrueckt;
    QMenu* Popup;
    bool HatMenue = false;

signals:
    void Gewaehlt(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Druecken();
};
