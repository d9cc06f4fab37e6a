#include "ui/wizard/Aufgabenfeldlinien.h"

#include "ui/wizard/Seite.h"
#include "ui/wizard/Zellenliste.h"

#include <QFrame>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Hoehe = 2;

} // namespace

Aufgabenfeldlinien::Aufgabenfeldlinien(Seite& seite, int links, int breite)
    : QObject(&seite), zSeite(seite), zLinks(links), zBreite(breite) {
    for (QFrame*& linie : zSeparator) {
        linie = seite.Platziere(new QFrame(&seite), {links, 0, breite, Hoehe});
        linie->setFrameShape(QFrame::HLine);
        linie->setFrameShadow(QFrame::Sunken);
        linie->setAccessibleName(u"Grenze zwischen zwei Aufgabenfeldern"_s);
        linie->setLineWidth(1);
    }
}

void Aufgabenfeldlinien::Setzen(int listenOben, const std::array<int, 3>& zeilen) {
    int y = listenOben;
    for (int k = 0; k < 3; ++k) {
        y += Zellenliste::Zeilenhoehe * zeilen[k];
        zSeite.Umplatzieren(zSeparator[k], {zLinks, y, zBreite, Hoehe});
        zSeparator[k]->raise();
    }
}
