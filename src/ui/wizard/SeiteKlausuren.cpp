#include "ui/wizard/SeiteKlausuren.h"

#include "session/Laufbahnansicht.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/Aufgabenfeldlinien.h"
#include "ui/wizard/KlausurListbox.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/Prueftextfeld.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

// At the layout's name column of 160 pixels; the list grows to the right with a longer one.
constexpr QRect ListenOrt(40, 250, 230, 346);

} // namespace

SeiteKlausuren::SeiteKlausuren(const QWidget& flaeche, Wahlsitzung& sitzung)
    : Seite(flaeche), zSitzung(sitzung) {
    zUeberschrift6 =
        Ueberschrift(u"Wahl der Klausurfächer in der Einführungsphase"_s, Schriften::Arial(20, true));
    zText3 =
        Mehrzeilig(u"Einige der gewählten Fächer musst bzw. kannst du bereits in der Einführungsphase als "
                   u"Klausurfach wählen. \n"
                   u"\n"
                   u"In der Liste kannst du die Fächer markieren, in denen du in der Einführungsphase "
                   u"Klausuren schreiben willst. Diese Entscheidungen können im weiteren Verlauf der "
                   u"Laufbahn verändert werden."_s,
                   {40, 100, 440, 138}, Schriften::System());
    zText4 = Mehrzeilig(u"Wenn die Wahl der Klausurfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
                        u"erforderlich sind, werden diese hier angezeigt."_s,
                        {511, 174, 300, 65}, Schriften::System());
    const QFont listenschrift = Schriften::Arial(13);
    const int namensspalte =
        KlausurListbox::Namensspalte(FachnamenBreite(zSitzung.DerSchueler().Katalog(), listenschrift));
    zListenbreite = KlausurListbox::Kuerzelspalte + namensspalte + KlausurListbox::Kastenbreite;
    zKlausurliste = Platziere(new KlausurListbox(this, namensspalte), ListenOrt);
    zKlausurliste->setFont(listenschrift);
    zKlausurliste->setAccessibleName(u"Klausuren in der Einführungsphase"_s);
    zKLBSeparator = new Aufgabenfeldlinien(*this, ListenOrt.left(), zListenbreite);
    zPruefungKlausuren = Platziere(new Prueftextfeld(this), {510, 250, 300, 400});
    zPruefungKlausuren->setFont(Schriften::Arial(13));
    zPruefungKlausuren->setAccessibleName(u"Meldungen zu den Klausuren"_s);
    zPruefungKlausuren->Verfolgen(zSitzung, Panel::Klausuren);
    connect(zKlausurliste, &KlausurListbox::KlausurGeaendert, &zSitzung, &Wahlsitzung::KlausurenSetzen);
    connect(&zSitzung, &Wahlsitzung::Geaendert, this, &SeiteKlausuren::Geaendert);
}

void SeiteKlausuren::Betreten() {
    UpdateWahldaten();
    zPruefungKlausuren->Anzeigen(zSitzung.AktuelleBewertung().Meldungen(Panel::Klausuren));
}

void SeiteKlausuren::UpdateWahldaten() {
    const Schueler& s = zSitzung.DerSchueler();
    // The lines mark the task fields of the rows the list shows.
    zKLBSeparator->Setzen(ListenOrt.top(), Laufbahnansicht::Aufgabenfeldzeilen(s, true));
    zKlausurliste->Fuellen(Laufbahnansicht::Klausurzeilen(s));
    Umplatzieren(zKlausurliste, {ListenOrt.topLeft(),
                                 QSize(zListenbreite, KlausurListbox::HoeheFuer(zKlausurliste->Zeilen()))});
}

void SeiteKlausuren::Geaendert(const Aenderung& aenderung) {
    if (aenderung.kurse)
        UpdateWahldaten();
}
