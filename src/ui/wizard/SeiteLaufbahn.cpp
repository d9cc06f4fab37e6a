#include "ui/wizard/SeiteLaufbahn.h"

#include "rules/Aktualisieren.h"
#include "student/Schueler.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/Aufgabenfeldlinien.h"
#include "ui/wizard/FaecherPalette.h"
#include "ui/wizard/LaufbahnListbox.h"
#include "ui/wizard/Laufbahnbearbeitung.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/Prueftextfeld.h"
#include "ui/wizard/Stundenzeile.h"

#include <QLabel>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// At the layout's subject column of 220 pixels. A wider one moves everything right of it (the
// half-year columns with their headings and hour fields) and narrows the check panel.
constexpr QRect ListenOrt(39, 274, 460, 310);
constexpr int Fachspalte = 220;
constexpr QRect PanelOrt(510, 250, 300, 400);
constexpr int KnopfOben = 250;
constexpr int Knopfhoehe = 22;

} // namespace

SeiteLaufbahn::SeiteLaufbahn(Assistentneu& assistent) : Seite(assistent), zAssistent(assistent) {
    const QFont listenschrift = Schriften::Arial(13);
    zBreiter = Fachspaltenbreite(zAssistent.DerSchueler().Katalog(), listenschrift) - Fachspalte;
    Ueberschrift4 = Ueberschrift(u"Planung der Laufbahn"_s, Schriften::System(20, true));
    Text7 =
        Mehrzeilig(u"Zur vollständigen Planung der Laufbahn dient die folgende Übersicht.\n"
                   u"\n"
                   u"Wenn du Fächer hinzufügen oder wieder abwählen willst, klicke auf den Knopf „Fach“. "
                   u"Wenn du einzelne Kurse ab- oder zuwählen willst, klicke auf das entsprechende Feld in "
                   u"der Laufbahn. \n"
                   u"Wenn der Knopf „Klausur“ gedrückt ist, kannst du durch einen Klick auf einzelne Kurse "
                   u"einstellen, ob in dem Kurs eine Klausur geschrieben werden soll oder nicht."_s,
                   {39, 100, 458, 142}, Schriften::System());
    Text8 =
        Mehrzeilig(u"Wenn die Laufbahn Fehler aufweist oder Hinweise erforderlich sind, werden diese hier "
                   u"angezeigt."_s,
                   {510 + zBreiter, 170, 300 - zBreiter, 70}, Schriften::System());

    BevFach = Knopf(u"Fach"_s, {39, KnopfOben, 160 + zBreiter, Knopfhoehe});
    Klausurbutton = Knopf(u"Klausur"_s, {199 + zBreiter, KnopfOben, 60, Knopfhoehe});
    Klausurbutton->setCheckable(true);
    const std::array<QString, 6> halbjahre{u"Eph.1"_s, u"Eph.2"_s, u"Q1.1"_s,
                                           u"Q1.2"_s,  u"Q2.1"_s,  u"Q2.2"_s};
    for (int n = 0; n < 6; ++n) {
        BevHalbjahr[n] = Knopf(halbjahre[n], {259 + zBreiter + 40 * n, KnopfOben, 40, Knopfhoehe});
        // Column headings only: a press goes nowhere.
        BevHalbjahr[n]->setAttribute(Qt::WA_TransparentForMouseEvents);
        BevHalbjahr[n]->setFocusPolicy(Qt::NoFocus);
    }

    Laufbahnliste = Platziere(new LaufbahnListbox(this, zAssistent.DerSchueler(), Fachspalte + zBreiter),
                              ListenOrt.adjusted(0, 0, zBreiter, 0));
    Laufbahnliste->setFont(listenschrift);
    LBSeparator = new Aufgabenfeldlinien(*this, ListenOrt.left(), ListenOrt.width() + zBreiter);
    Stunden = new Stundenzeile(*this, 585, zBreiter);
    PruefungQualifikation = Platziere(new Prueftextfeld(this), PanelOrt.adjusted(zBreiter, 0, 0, 0));
    PruefungQualifikation->setFont(Schriften::System());

    connect(BevFach, &QToolButton::clicked, this, &SeiteLaufbahn::BevFach_Action);
    connect(Laufbahnliste, &Zellenliste::ZelleGeklickt, this, &SeiteLaufbahn::Laufbahnliste_CellClick);
}

QToolButton* SeiteLaufbahn::Knopf(const QString& text, const QRect& ort) {
    auto* knopf = Platziere(new QToolButton(this), ort);
    knopf->setText(text);
    knopf->setFont(Schriften::Arial(12));
    return knopf;
}

void SeiteLaufbahn::Betreten() {
    FaecherEintragen();
}

void SeiteLaufbahn::FaecherEintragen() {
    const Schueler& s = zAssistent.DerSchueler();
    const int zeilen = s.Laufbahn.FachdatenMax() + 1;
    Laufbahnliste->ZeilenSetzen(zeilen);
    LBSeparator->Setzen(ListenOrt.top(), Laufbahnbearbeitung::Aufgabenfeldzeilen(s, false));
    Umplatzieren(Laufbahnliste, {ListenOrt.topLeft(),
                                 QSize(ListenOrt.width() + zBreiter, LaufbahnListbox::HoeheFuer(zeilen))});
    UpdateStunden();
    UpdatePruefungQualifikation();
}

void SeiteLaufbahn::UpdateStunden() {
    Schueler& s = zAssistent.DerSchueler();
    s.ErmittleStundenStatistik();
    Stunden->Anzeigen(ListenOrt.top() + LaufbahnListbox::HoeheFuer(Laufbahnliste->Zeilen()) + 2, s.Stunden);
}

void SeiteLaufbahn::UpdatePruefungQualifikation() {
    PruefungQualifikation->Anzeigen(zAssistent.Pruefen(*zAssistent.zQualifikationPruefliste));
}

void SeiteLaufbahn::Laufbahnliste_CellClick(int reihe, int spalte) {
    Schueler& s = zAssistent.DerSchueler();
    if (reihe > s.Laufbahn.FachdatenMax() || spalte == 0)
        return;
    const QString absage = Laufbahnbearbeitung::KursKlick(s, *s.Laufbahn.FachdatenZeigen(reihe), spalte,
                                                          Klausurbutton->isChecked());
    if (!absage.isEmpty())
        Modales::Warnung(absage);
    Laufbahnliste->ZeileNeuZeichnen(reihe);
    UpdateStunden();
    UpdatePruefungQualifikation();
}

void SeiteLaufbahn::BevFach_Action() {
    const QRect fenster = zAssistent.geometry();
    const QRect knopf = FensterRechteck(BevFach);
    FaecherPalette palette(fenster.top(), fenster.left() + knopf.right() + 1, zAssistent.DerSchueler(),
                           &zAssistent);
    palette.Einrichten(zAssistent.AlleFaecher);
    palette.exec();
    FaecherEintragen();
}
