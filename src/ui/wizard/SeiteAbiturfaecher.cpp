#include "ui/wizard/SeiteAbiturfaecher.h"

#include "marking/MarkMenue.h"
#include "rules/Aktualisieren.h"
#include "student/Schueler.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/AbiturListbox.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/Aufgabenfeldlinien.h"
#include "ui/wizard/Laufbahnbearbeitung.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/PopupKnopf.h"
#include "ui/wizard/Prueftextfeld.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

// At the layout's subject column of 220 pixels; a wider one pushes the text beside the list right.
constexpr QRect ListenOrt(39, 250, 220, 373);
constexpr QRect TextOrt(271, 250, 210, 373);

} // namespace

SeiteAbiturfaecher::SeiteAbiturfaecher(Assistentneu& assistent) : Seite(assistent), zAssistent(assistent) {
    const QFont listenschrift = Schriften::Arial(13);
    zBreiter = Fachspaltenbreite(zAssistent.DerSchueler().Katalog(), listenschrift) - ListenOrt.width();
    Ueberschrift3 = Ueberschrift(u"Wahl der Abiturfächer"_s, Schriften::Arial(20, true));
    Text5 = Mehrzeilig(u"Vier der bereits gewählten Fächer müssen als Abiturfächer gewählt werden. \n"
                       u"\n"
                       u"Wenn du das entsprechende Fach anklickst, erscheint ein Menü, aus dem du das "
                       u"Abiturfach auswählen kannst. Auf dem gleichen Weg kannst du eine Wahl auch wieder "
                       u"rückgängig machen."_s,
                       {40, 100, 440, 140}, Schriften::System());
    Text6 = Mehrzeilig(u"Wenn die Wahl der Abiturfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
                       u"erforderlich sind, werden diese hier angezeigt."_s,
                       {510, 170, 300, 70}, Schriften::System());
    StaticText3 =
        Mehrzeilig(u"Diese Wahl ist vorläufig und muss erst zu Beginn der Qualifikationsphase für die "
                   u"Leistungskurse bzw. zu Beginn des zweiten Jahres der Qualifikationsphase für das "
                   u"3. und 4.\u00a0Abiturfach endgültig festgelegt werden. \n"
                   u"\n"
                   u"Dennoch ist es sinnvoll, bereits jetzt eine erste Option anzugeben. Nur so kannst "
                   u"du sicher sein, dass die geplante Laufbahn auch umgesetzt werden kann. "_s,
                   TextOrt.adjusted(zBreiter, 0, 0, 0), Schriften::System());
    Abiturfachliste =
        Platziere(new AbiturListbox(this, zAssistent.DerSchueler(), ListenOrt.width() + zBreiter),
                  ListenOrt.adjusted(0, 0, zBreiter, 0));
    Abiturfachliste->setFont(listenschrift);
    ALBSeparator = new Aufgabenfeldlinien(*this, ListenOrt.left(), ListenOrt.width() + zBreiter);
    PruefungAbitur = Platziere(new Prueftextfeld(this), {510, 250, 300, 400});
    PruefungAbitur->setFont(Schriften::Arial(13));
    connect(Abiturfachliste, &Zellenliste::ZelleGeklickt, this,
            &SeiteAbiturfaecher::Abiturfachliste_CellClick);
}

void SeiteAbiturfaecher::Betreten() {
    const Schueler& s = zAssistent.DerSchueler();
    ALBSeparator->Setzen(ListenOrt.top(), Laufbahnbearbeitung::Aufgabenfeldzeilen(s, false));
    const int zeilen = s.Laufbahn.FachdatenMax() + 1;
    Abiturfachliste->ZeilenSetzen(zeilen);
    Umplatzieren(Abiturfachliste, {ListenOrt.topLeft(),
                                   QSize(ListenOrt.width() + zBreiter, AbiturListbox::HoeheFuer(zeilen))});
    UpdatePruefungAbitur();
}

void SeiteAbiturfaecher::UpdatePruefungAbitur() {
    PruefungAbitur->Anzeigen(zAssistent.Pruefen(*zAssistent.zAbiturPruefliste));
}

void SeiteAbiturfaecher::Abiturfachliste_CellClick(int reihe) {
    Schueler& s = zAssistent.DerSchueler();
    if (reihe > s.Laufbahn.FachdatenMax())
        return;
    FachDaten& fach = *s.Laufbahn.FachdatenZeigen(reihe);
    MarkMenue eintraege;
    eintraege.FachMarkAnpassen(*s.AktuelleAPO(), fach.Fachkuerzel, fach.Fachmarkierung, fach);
    QMenu menue(this);
    for (const MarkMenueEintrag& e : eintraege.Eintraege()) {
        QAction* a = menue.addAction(PopupKnopf::MenueText(e.Titel));
        a->setCheckable(true);
        a->setChecked(e.markiert);
        a->setData(e.Titel);
    }
    const QAction* gewaehlt = Modales::Menue(menue, QCursor::pos());
    if (!gewaehlt)
        return;
    Laufbahnbearbeitung::FachmarkierungWaehlen(s, fach, gewaehlt->data().toString());
    Abiturfachliste->ZeileNeuZeichnen(reihe);
    UpdatePruefungAbitur();
}
