#include "ui/wizard/Zellenliste.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <numeric>

namespace {

const QColor Gitterfarbe(0xC0, 0xC0, 0xC0);
const QColor Rahmenfarbe(0x80, 0x80, 0x80);
constexpr int Grundlinie = 14;

} // namespace

Zellenliste::Zellenliste(QWidget* parent, std::vector<int> spaltenbreiten, Gitter gitter)
    : QWidget(parent), zBreiten(std::move(spaltenbreiten)), zGitter(gitter) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Zellenliste::ZeilenSetzen(int zeilen) {
    zZeilen = std::max(zeilen, 0);
    update();
}

QRect Zellenliste::ZellenRechteck(int reihe, int spalte) const {
    const int links = std::accumulate(zBreiten.begin(), zBreiten.begin() + spalte, Rand);
    return {links, Rand + reihe * Zeilenhoehe, zBreiten.at(spalte), Zeilenhoehe};
}

void Zellenliste::ZeileNeuZeichnen(int reihe) {
    update(QRect(0, Rand + reihe * Zeilenhoehe, width(), Zeilenhoehe));
}

void Zellenliste::ZeilenNeuZeichnen(const std::vector<int>& reihen) {
    for (const int reihe : reihen)
        ZeileNeuZeichnen(reihe);
}

void Zellenliste::TextMalen(QPainter& g, const QRect& zelle, int x, const QString& text) {
    g.drawText(zelle.left() + x, zelle.top() + Grundlinie,
               g.fontMetrics().elidedText(text, Qt::ElideRight, zelle.width() - x));
}

int Zellenliste::ReiheBei(int y) const {
    const int innen = y - Rand;
    if (innen < 0)
        return -1;
    const int reihe = innen / Zeilenhoehe;
    return reihe < zZeilen ? reihe : -1;
}

int Zellenliste::SpalteBei(int x) const {
    int links = Rand;
    for (int spalte = 0; spalte < Spalten(); ++spalte) {
        if (x >= links && x < links + zBreiten[spalte])
            return spalte;
        links += zBreiten[spalte];
    }
    return -1;
}

QString Zellenliste::Zellentipp(int, int) const {
    return {};
}

bool Zellenliste::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* hilfe = static_cast<QHelpEvent*>(event);
    const int reihe = ReiheBei(hilfe->pos().y());
    const int spalte = SpalteBei(hilfe->pos().x());
    const QString tipp = reihe >= 0 && spalte >= 0 ? Zellentipp(reihe, spalte) : QString();
    if (tipp.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Within the cell the tip stays; the next cell asks again.
        QToolTip::showText(hilfe->globalPos(), tipp, this, ZellenRechteck(reihe, spalte));
    }
    return true;
}

void Zellenliste::paintEvent(QPaintEvent* event) {
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    g.setFont(font());
    const QRect neu = event->rect();
    for (int reihe = 0; reihe < zZeilen; ++reihe) {
        for (int spalte = 0; spalte < Spalten(); ++spalte) {
            const QRect zelle =
                ZellenRechteck(reihe, spalte).intersected(rect().adjusted(Rand, Rand, -Rand, -Rand));
            if (!zelle.intersects(neu))
                continue;
            g.save();
            g.setClipRect(zelle);
            g.setPen(Qt::black);
            ZelleMalen(g, ZellenRechteck(reihe, spalte), reihe, spalte);
            g.restore();
        }
    }
    GitterMalen(g);
}

void Zellenliste::GitterMalen(QPainter& g) const {
    const int unten = Rand + zZeilen * Zeilenhoehe;
    if (zGitter != Gitter::Keins) {
        g.setPen(QPen(Gitterfarbe, 1, zGitter == Gitter::Voll ? Qt::SolidLine : Qt::DotLine));
        int x = Rand;
        for (int spalte = 0; spalte + 1 < Spalten(); ++spalte) {
            x += zBreiten[spalte];
            g.drawLine(x - 1, Rand, x - 1, height() - Rand - 1);
        }
    }
    if (zGitter == Gitter::Voll)
        for (int y = Rand + Zeilenhoehe - 1; y < unten; y += Zeilenhoehe)
            g.drawLine(Rand, y, width() - Rand - 1, y);
    g.setPen(Rahmenfarbe);
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Zellenliste::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const int reihe = ReiheBei(event->position().toPoint().y());
    const int spalte = SpalteBei(event->position().toPoint().x());
    if (reihe >= 0 && spalte >= 0)
        emit ZelleGeklickt(reihe, spalte);
}
