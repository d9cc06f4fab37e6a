#include "ui/wizard/Stundenzeile.h"

#include "output/Stundenformat.h"
#include "student/Stundenstatistik.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/Seite.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Hoehe = 24;

} // namespace

Stundenzeile::Stundenzeile(Seite& seite, int oben, int versatz)
    : QObject(&seite), zSeite(seite), zOben(oben) {
    zStaticStunden = seite.Platziere(new QLabel(u"Stundenzahl"_s, &seite), {53, oben, 100, Hoehe});
    zStaticStunden->setFont(Schriften::Arial(13));
    zStaticStunden->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zTeile.push_back(zStaticStunden);
    zEditStundenAlle = Feld(177 + versatz, 80, u"102"_s, u"Wochenstunden insgesamt"_s);
    const std::array<QString, 3> phasen{u"Einführungsphase"_s, u"Q1"_s, u"Q2"_s};
    for (int i = 0; i < 3; ++i)
        zEditStunden[i] = Feld(260 + versatz + 80 * i, 79, u"34"_s,
                               u"Wochenstunden im Halbjahresschnitt der "_s + phasen[i]);
}

QLineEdit* Stundenzeile::Feld(int links, int breite, const QString& text, const QString& name) {
    auto* feld = zSeite.Platziere(new QLineEdit(text, &zSeite), {links, zOben, breite, Hoehe});
    feld->setAccessibleName(name);
    feld->setFont(Schriften::Arial(13));
    feld->setAlignment(Qt::AlignCenter);
    feld->setReadOnly(true);
    feld->setFocusPolicy(Qt::NoFocus);
    zTeile.push_back(feld);
    return feld;
}

void Stundenzeile::Anzeigen(int oben, const Stundenstatistik& stunden) {
    for (QWidget* w : zTeile)
        zSeite.Verschiebe(w, oben - zOben);
    zOben = oben;
    zEditStunden[0]->setText(Stundenformat(stunden.StundenEPH));
    zEditStunden[1]->setText(Stundenformat(stunden.StundenQ1));
    zEditStunden[2]->setText(Stundenformat(stunden.StundenQ2));
    zEditStundenAlle->setText(Stundenformat(stunden.StundenAlle));
}
