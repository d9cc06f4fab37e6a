#include "ui/wizard/Seite.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int RandLinks = 20;
constexpr int RandOben = 12;
constexpr int Spaltenabstand = 30;
constexpr int Zeilenabstand = 10;

} // namespace

Seite::Seite() : zRollbereich(new QScrollArea(this)), zFlaeche(new QWidget) {
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(zRollbereich);
    zRollbereich->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the scrolling surface is no stop of its own.
    zRollbereich->setFocusPolicy(Qt::NoFocus);
    zRollbereich->setWidgetResizable(true);
    zRollbereich->setWidget(zFlaeche);
    zRollbereich->viewport()->setAutoFillBackground(false);
    zFlaeche->setAutoFillBackground(false);
}

QSize Seite::sizeHint() const {
    // As wide as the page's columns need, with room for the scroll bar of a window too low for it.
    return zFlaeche->minimumSizeHint() + QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
}

void Seite::Benennen(const QString& name) {
    // The scrolling parts are the page itself to a screen reader, not unnamed objects of their own.
    for (QWidget* teil : {static_cast<QWidget*>(this), static_cast<QWidget*>(zRollbereich),
                          zRollbereich->viewport(), zFlaeche})
        teil->setAccessibleName(name);
}

QLabel* Seite::Ueberschrift(const QString& text, const QFont& schrift) {
    auto* label = new QLabel(text, zFlaeche);
    label->setFont(schrift);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel* Seite::Mehrzeilig(const QString& text, const QFont& schrift) {
    auto* label = new QLabel(text, zFlaeche);
    label->setFont(schrift);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Accents on capitals may reach above the font's ascent (the dots of "Ü" by two pixels in
    // DejaVu Sans); at the label's top edge the first line would lose them.
    const QFontMetrics masse(schrift);
    label->setContentsMargins(
        0, std::max(0, -masse.boundingRect(QStringLiteral("ÄÖÜ")).top() - masse.ascent()), 0, 0);
    // The column decides the width; the text wraps to it and is as high as it then needs.
    QSizePolicy breiteVonDerSpalte(QSizePolicy::Ignored, QSizePolicy::Preferred);
    breiteVonDerSpalte.setHeightForWidth(true);
    label->setSizePolicy(breiteVonDerSpalte);
    return label;
}

void Seite::Spalten(QLabel* ueberschrift, QLabel* anleitung, QLayout* editor, QLabel* erklaerung,
                    QWidget* panel, int editorbreite, QWidget* ueberPanel) {
    auto* raster = new QGridLayout(zFlaeche);
    raster->setContentsMargins(RandLinks, RandOben, RandLinks, RandOben);
    raster->setHorizontalSpacing(Spaltenabstand);
    raster->setVerticalSpacing(Zeilenabstand);
    raster->addWidget(ueberschrift, 0, 0, 1, 2);
    raster->addWidget(anleitung, 1, 0);
    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(Zeilenabstand);
    if (ueberPanel)
        rechts->addWidget(ueberPanel);
    rechts->addWidget(erklaerung);
    rechts->addStretch();
    raster->addLayout(rechts, 1, 1);
    editor->setContentsMargins(0, 0, 0, 0);
    raster->addLayout(editor, 2, 0, Qt::AlignTop | Qt::AlignLeft);
    raster->addWidget(panel, 2, 1);
    raster->setColumnMinimumWidth(0, std::max(Textspalte, editorbreite));
    raster->setColumnMinimumWidth(1, PanelMindestbreite);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(2, 1);
    panel->setMinimumSize(PanelMindestbreite, PanelMindesthoehe);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Seite::Einspaltig(QLabel* ueberschrift, QLayout* inhalt) {
    auto* raster = new QVBoxLayout(zFlaeche);
    raster->setContentsMargins(RandLinks, RandOben, RandLinks, RandOben);
    raster->setSpacing(Zeilenabstand);
    raster->addWidget(ueberschrift);
    raster->addLayout(inhalt);
    raster->addStretch();
}
