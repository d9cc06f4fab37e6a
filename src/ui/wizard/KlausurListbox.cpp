#include "ui/wizard/KlausurListbox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Textabstand = 4;
constexpr int NamensspalteMindestens = 160;
// Wider, and the list would reach the check panel.
constexpr int NamensspalteHoechstens = 360;

} // namespace

KlausurListbox::KlausurListbox(QWidget* parent, int namensspalte)
    : Zellenliste(parent, {Kuerzelspalte, namensspalte, Kastenbreite}, Gitter::SpaltenGepunktet) {
    connect(this, &Zellenliste::ZelleGeklickt, this, &KlausurListbox::Klick);
}

int KlausurListbox::Namensspalte(int namensbreite) {
    return std::clamp(Textabstand + namensbreite + Textrand, NamensspalteMindestens, NamensspalteHoechstens);
}

void KlausurListbox::Fuellen(std::vector<Laufbahnansicht::Klausurzeile> zeilen) {
    zInhalt = std::move(zeilen);
    ZeilenSetzen(static_cast<int>(zInhalt.size()));
}

void KlausurListbox::ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int spalte) const {
    const Laufbahnansicht::Klausurzeile& z = zInhalt.at(reihe);
    if (spalte == 0) {
        TextMalen(g, zelle, Textabstand, z.kuerzel);
    } else if (spalte == 1) {
        TextMalen(g, zelle, Textabstand, z.name);
    } else if (z.kasten) {
        QStyleOptionButton kasten;
        kasten.initFrom(this);
        const QSize groesse(style()->pixelMetric(QStyle::PM_IndicatorWidth, &kasten, this),
                            style()->pixelMetric(QStyle::PM_IndicatorHeight, &kasten, this));
        kasten.rect = QRect(QPoint(), groesse);
        kasten.rect.moveCenter(zelle.center());
        kasten.state |= z.angehakt ? QStyle::State_On : QStyle::State_Off;
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &kasten, &g, this);
    }
}

QString KlausurListbox::Zellenname(int reihe, int spalte) const {
    if (reihe < 0 || reihe >= static_cast<int>(zInhalt.size()))
        return {};
    const Laufbahnansicht::Klausurzeile& z = zInhalt[reihe];
    if (spalte == 0)
        return z.kuerzel;
    if (spalte == 1)
        return z.name;
    if (!z.kasten)
        return z.name + u", keine Klausur wählbar"_s;
    return z.name + (z.angehakt ? u", Klausuren, angehakt"_s : u", Klausuren, nicht angehakt"_s);
}

bool KlausurListbox::Bedienbar(int reihe, int spalte) const {
    return spalte == Kastenspalte && reihe >= 0 && reihe < static_cast<int>(zInhalt.size()) &&
           zInhalt[reihe].kasten;
}

QString KlausurListbox::Zellentipp(int reihe, int spalte) const {
    return spalte < Kastenspalte ? zInhalt.at(reihe).name : QString();
}

void KlausurListbox::Klick(int reihe, int spalte) {
    const Laufbahnansicht::Klausurzeile& z = zInhalt.at(reihe);
    if (spalte != Kastenspalte || !z.kasten)
        return;
    // The box shows the career: it changes when the career does.
    emit KlausurGeaendert(z.kuerzel, !z.angehakt);
}
