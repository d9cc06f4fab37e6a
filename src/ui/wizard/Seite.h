#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

class QLabel;

// One page of the wizard's tab panel. Its controls are laid out in window coordinates, as the
// layout of the window is given; the page turns them into its own coordinates wherever the tab
// panel happens to put it.
class Seite : public QWidget {
    Q_OBJECT

public:
    // `flaeche`: the window's area that window coordinates count from.
    explicit Seite(const QWidget& flaeche);

    // Brings the page up to date with the student each time it is entered.
    virtual void Betreten() {}

    template <class W> W* Platziere(W* control, const QRect& fensterRechteck) {
        zOrte.push_back({control, fensterRechteck});
        Ausrichten();
        return control;
    }
    // Moves a control by dy pixels down (negative: up).
    void Verschiebe(QWidget* control, int dy);
    // Gives a control a new place, for controls that follow the rows of a list.
    void Umplatzieren(QWidget* control, const QRect& fensterRechteck);
    // Where a control sits in window coordinates.
    QRect FensterRechteck(const QWidget* control) const;

protected:
    // The page heading: 34, 55, 770 × 30, bold, centred.
    QLabel* Ueberschrift(const QString& text, const QFont& schrift);
    // A multi-line label at a window rectangle.
    QLabel* Mehrzeilig(const QString& text, const QRect& fensterRechteck, const QFont& schrift);

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    struct Ort {
        QPointer<QWidget> control;
        QRect rechteck;
    };

    QPoint Versatz() const;
    void Ausrichten();

    const QWidget& zFlaeche;
    std::vector<Ort> zOrte;
};
