#include "ui/wizard/Seite.h"

#include <QLabel>

Seite::Seite(const QWidget& flaeche) : zFlaeche(flaeche) {}

QPoint Seite::Versatz() const {
    if (!zFlaeche.isAncestorOf(this))
        return {};
    return mapTo(&zFlaeche, QPoint(0, 0));
}

void Seite::Ausrichten() {
    const QPoint versatz = Versatz();
    for (const Ort& ort : zOrte)
        if (ort.control)
            ort.control->setGeometry(ort.rechteck.translated(-versatz));
}

void Seite::Verschiebe(QWidget* control, int dy) {
    for (Ort& ort : zOrte)
        if (ort.control == control)
            ort.rechteck.translate(0, dy);
    Ausrichten();
}

void Seite::Umplatzieren(QWidget* control, const QRect& fensterRechteck) {
    for (Ort& ort : zOrte)
        if (ort.control == control)
            ort.rechteck = fensterRechteck;
    Ausrichten();
}

QRect Seite::FensterRechteck(const QWidget* control) const {
    return control->geometry().translated(Versatz());
}

QLabel* Seite::Ueberschrift(const QString& text, const QFont& schrift) {
    auto* label = Platziere(new QLabel(text, this), {34, 55, 770, 30});
    label->setFont(schrift);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Seite::Mehrzeilig(const QString& text, const QRect& fensterRechteck, const QFont& schrift) {
    auto* label = Platziere(new QLabel(text, this), fensterRechteck);
    label->setFont(schrift);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void Seite::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Ausrichten();
}

void Seite::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Ausrichten();
}
