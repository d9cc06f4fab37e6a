#include "ui/wizard/SeiteKlausuren.h"

#include "rules/Aktualisieren.h"
#include "student/Schueler.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/Aufgabenfeldlinien.h"
#include "ui/wizard/KlausurListbox.h"
#include "ui/wizard/Laufbahnbearbeitung.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/Prueftextfeld.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

// At the layout's name column of 160 pixels; the list grows to the right with a longer one.
constexpr QRect ListenOrt(40, 250, 230, 346);

} // namespace

SeiteKlausuren::SeiteKlausuren(Assistentneu& assistent) : Seite(assistent), zAssistent(assistent) {
    Ueberschrift6 =
        Ueberschrift(u"Wahl der Klausurfächer in der Einführungsphase"_s, Schriften::Arial(20, true));
    Text3 =
        Mehrzeilig(u"Einige der gewählten Fächer musst bzw. kannst du bereits in der Einführungsphase als "
                   u"Klausurfach wählen. \n"
                   u"\n"
                   u"In der Liste kannst du die Fächer markieren, in denen du in der Einführungsphase "
                   u"Klausuren schreiben willst. Diese Entscheidungen können im weiteren Verlauf der "
                   u"Laufbahn verändert werden."_s,
                   {40, 100, 440, 138}, Schriften::System());
    Text4 = Mehrzeilig(u"Wenn die Wahl der Klausurfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
                       u"erforderlich sind, werden diese hier angezeigt."_s,
                       {511, 174, 300, 65}, Schriften::System());
    const QFont listenschrift = Schriften::Arial(13);
    const int namensspalte =
        KlausurListbox::Namensspalte(FachnamenBreite(zAssistent.DerSchueler().Katalog(), listenschrift));
    zListenbreite = KlausurListbox::Kuerzelspalte + namensspalte + KlausurListbox::Kastenbreite;
    Klausurliste = Platziere(new KlausurListbox(this, namensspalte), ListenOrt);
    Klausurliste->setFont(listenschrift);
    KLBSeparator = new Aufgabenfeldlinien(*this, ListenOrt.left(), zListenbreite);
    PruefungKlausuren = Platziere(new Prueftextfeld(this), {510, 250, 300, 400});
    PruefungKlausuren->setFont(Schriften::Arial(13));
    connect(Klausurliste, &KlausurListbox::KlausurGeaendert, this, &SeiteKlausuren::Klausurliste_CellAction);
}

void SeiteKlausuren::Betreten() {
    UpdateWahldaten();
    UpdatePruefungKlausuren();
}

void SeiteKlausuren::UpdateWahldaten() {
    const Schueler& s = zAssistent.DerSchueler();
    // The lines mark the task fields of the rows the list shows.
    KLBSeparator->Setzen(ListenOrt.top(), Laufbahnbearbeitung::Aufgabenfeldzeilen(s, true));
    Klausurliste->Fuellen(Laufbahnbearbeitung::Klausurzeilen(s));
    Umplatzieren(Klausurliste, {ListenOrt.topLeft(),
                                QSize(zListenbreite, KlausurListbox::HoeheFuer(Klausurliste->Zeilen()))});
}

void SeiteKlausuren::UpdatePruefungKlausuren() {
    PruefungKlausuren->Anzeigen(zAssistent.Pruefen(*zAssistent.zKlausurPruefliste));
}

void SeiteKlausuren::Klausurliste_CellAction(const QString& kuerzel, bool angehakt) {
    Laufbahnbearbeitung::KlausurenSetzen(zAssistent.DerSchueler(), kuerzel, angehakt);
    UpdatePruefungKlausuren();
}
