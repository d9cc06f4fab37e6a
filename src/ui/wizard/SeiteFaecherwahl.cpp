#include "ui/wizard/SeiteFaecherwahl.h"

#include "regulation/APOGost.h"
#include "session/Laufbahnansicht.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/AuswahlListbox.h"
#include "ui/wizard/Prueftextfeld.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRect ListenOrt(39, 250, 400, 100);

} // namespace

SeiteFaecherwahl::SeiteFaecherwahl(const QWidget& flaeche, Wahlsitzung& sitzung)
    : Seite(flaeche), zSitzung(sitzung) {
    zUeberschrift1 = Ueberschrift(u"Wahl der Fächer in der Einführungsphase"_s, Schriften::Arial(20, true));
    zText2 =
        Mehrzeilig(u"Wähle die Fächer, die du in der Einführungsphase belegen möchtest.\n"
                   u"\n"
                   u"Mit einem Klick auf das entsprechende Kürzel im Feld kannst du ein Fach auswählen.\n"
                   u"Durch einen erneuten Klick auf ein bereits gewähltes Fach machst du die Wahl wieder "
                   u"rückgängig."_s,
                   {40, 100, 440, 138}, Schriften::System());
    zText1 = Mehrzeilig(u"Wenn die Fächerwahl in der Einführungsphase Fehler aufweist oder Hinweise zur "
                        u"Wahlentscheidung erforderlich sind, werden diese hier angezeigt. \n"
                        u"Die Meldungen hier beziehen sich also nur auf die Einführungsphase. "_s,
                        {510, 128, 300, 113}, Schriften::System());
    zListBoxFaecher = Platziere(new AuswahlListbox(this, ListenOrt.width()), ListenOrt);
    zListBoxFaecher->setFont(Schriften::Arial(12));
    zListBoxFaecher->setAccessibleName(u"Fächer der Einführungsphase"_s);
    zPruefungFaecher = Platziere(new Prueftextfeld(this), {510, 250, 300, 400});
    zPruefungFaecher->setFont(Schriften::Arial(12));
    zPruefungFaecher->setAccessibleName(u"Meldungen zur Fächerwahl"_s);

    zListBoxFaecher->FaecherEintragen(zSitzung.Version().ErlaubteFaecherImHalbjahr(1),
                                      zSitzung.DerSchueler().Katalog());
    Umplatzieren(zListBoxFaecher,
                 {ListenOrt.topLeft(),
                  QSize(ListenOrt.width(), AuswahlListbox::HoeheFuer(zListBoxFaecher->Zeilen()))});
    zPruefungFaecher->Verfolgen(zSitzung, Panel::Faecher);
    connect(zListBoxFaecher, &AuswahlListbox::Uebernehmen, this,
            &SeiteFaecherwahl::ListBoxFaecher_Uebernehmen);
    connect(&zSitzung, &Wahlsitzung::Geaendert, this, &SeiteFaecherwahl::Geaendert);
}

void SeiteFaecherwahl::Betreten() {
    FaecherLaden();
    zPruefungFaecher->Anzeigen(zSitzung.AktuelleBewertung().Meldungen(Panel::Faecher));
}

void SeiteFaecherwahl::FaecherLaden() {
    zListBoxFaecher->AuswahlSetzen(Laufbahnansicht::Laufbahnfaecher(zSitzung.DerSchueler()));
}

void SeiteFaecherwahl::ListBoxFaecher_Uebernehmen() {
    zSitzung.FaecherUebernehmen(zSitzung.AlleFaecher(), zListBoxFaecher->AuswahlMenge);
    // A click the career did not take, or a rule that stopped it, leaves no trace in the grid.
    FaecherLaden();
}

void SeiteFaecherwahl::Geaendert(const Aenderung& aenderung) {
    if (aenderung.faecher)
        FaecherLaden();
}
