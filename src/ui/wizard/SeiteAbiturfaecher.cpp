#include "ui/wizard/SeiteAbiturfaecher.h"

#include "marking/MarkMenue.h"
#include "session/Laufbahnansicht.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/AbiturListbox.h"
#include "ui/wizard/Aufgabenfeldlinien.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/PopupKnopf.h"
#include "ui/wizard/Prueftextfeld.h"

#include <QLabel>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

// At the layout's subject column of 220 pixels; a wider one pushes the text beside the list right.
constexpr QRect ListenOrt(39, 250, 220, 373);
constexpr QRect TextOrt(271, 250, 210, 373);

} // namespace

SeiteAbiturfaecher::SeiteAbiturfaecher(const QWidget& flaeche, Wahlsitzung& sitzung)
    : Seite(flaeche), zSitzung(sitzung) {
    const QFont listenschrift = Schriften::Arial(13);
    zBreiter = Fachspaltenbreite(zSitzung.DerSchueler().Katalog(), listenschrift) - ListenOrt.width();
    zUeberschrift3 = Ueberschrift(u"Wahl der Abiturfächer"_s, Schriften::Arial(20, true));
    zText5 = Mehrzeilig(u"Vier der bereits gewählten Fächer müssen als Abiturfächer gewählt werden. \n"
                        u"\n"
                        u"Wenn du das entsprechende Fach anklickst, erscheint ein Menü, aus dem du das "
                        u"Abiturfach auswählen kannst. Auf dem gleichen Weg kannst du eine Wahl auch wieder "
                        u"rückgängig machen."_s,
                        {40, 100, 440, 140}, Schriften::System());
    zText6 = Mehrzeilig(u"Wenn die Wahl der Abiturfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
                        u"erforderlich sind, werden diese hier angezeigt."_s,
                        {510, 170, 300, 70}, Schriften::System());
    zStaticText3 =
        Mehrzeilig(u"Diese Wahl ist vorläufig und muss erst zu Beginn der Qualifikationsphase für die "
                   u"Leistungskurse bzw. zu Beginn des zweiten Jahres der Qualifikationsphase für das "
                   u"3. und 4.\u00a0Abiturfach endgültig festgelegt werden. \n"
                   u"\n"
                   u"Dennoch ist es sinnvoll, bereits jetzt eine erste Option anzugeben. Nur so kannst "
                   u"du sicher sein, dass die geplante Laufbahn auch umgesetzt werden kann. "_s,
                   TextOrt.adjusted(zBreiter, 0, 0, 0), Schriften::System());
    zAbiturfachliste =
        Platziere(new AbiturListbox(this, zSitzung.DerSchueler(), ListenOrt.width() + zBreiter),
                  ListenOrt.adjusted(0, 0, zBreiter, 0));
    zAbiturfachliste->setFont(listenschrift);
    zAbiturfachliste->setAccessibleName(u"Abiturfächer"_s);
    zALBSeparator = new Aufgabenfeldlinien(*this, ListenOrt.left(), ListenOrt.width() + zBreiter);
    zPruefungAbitur = Platziere(new Prueftextfeld(this), {510, 250, 300, 400});
    zPruefungAbitur->setFont(Schriften::Arial(13));
    zPruefungAbitur->setAccessibleName(u"Meldungen zu den Abiturfächern"_s);
    zPruefungAbitur->Verfolgen(zSitzung, Panel::Abitur);
    connect(zAbiturfachliste, &Zellenliste::ZelleGeklickt, this,
            &SeiteAbiturfaecher::Abiturfachliste_CellClick);
    connect(&zSitzung, &Wahlsitzung::Geaendert, this, &SeiteAbiturfaecher::Geaendert);
}

void SeiteAbiturfaecher::Betreten() {
    ZeilenSetzen();
    zPruefungAbitur->Anzeigen(zSitzung.AktuelleBewertung().Meldungen(Panel::Abitur));
}

void SeiteAbiturfaecher::ZeilenSetzen() {
    const Schueler& s = zSitzung.DerSchueler();
    zALBSeparator->Setzen(ListenOrt.top(), Laufbahnansicht::Aufgabenfeldzeilen(s, false));
    const int zeilen = s.Laufbahn.FachdatenMax() + 1;
    zAbiturfachliste->ZeilenSetzen(zeilen);
    Umplatzieren(zAbiturfachliste, {ListenOrt.topLeft(),
                                    QSize(ListenOrt.width() + zBreiter, AbiturListbox::HoeheFuer(zeilen))});
}

void SeiteAbiturfaecher::Geaendert(const Aenderung& aenderung) {
    if (aenderung.faecher)
        ZeilenSetzen();
    else
        zAbiturfachliste->ZeilenNeuZeichnen(
            Laufbahnansicht::Reihen(zSitzung.DerSchueler(), aenderung.geaenderteFaecher));
}

void SeiteAbiturfaecher::Abiturfachliste_CellClick(int reihe) {
    const Schueler& s = zSitzung.DerSchueler();
    if (reihe > s.Laufbahn.FachdatenMax())
        return;
    const FachDaten& fach = *s.Laufbahn.FachdatenZeigen(reihe);
    MarkMenue eintraege;
    eintraege.FachMarkAnpassen(zSitzung.Version(), fach.Fachkuerzel, fach.Fachmarkierung, fach);
    QMenu menue(this);
    for (const MarkMenueEintrag& e : eintraege.Eintraege()) {
        QAction* a = menue.addAction(PopupKnopf::MenueText(e.Titel));
        a->setCheckable(true);
        a->setChecked(e.markiert);
        a->setData(e.Titel);
    }
    const QAction* gewaehlt = Modales::Menue(menue, zAbiturfachliste->Menueort(reihe, 0));
    if (gewaehlt)
        zSitzung.FachmarkierungWaehlen(QString(fach.Fachkuerzel), gewaehlt->data().toString());
}
