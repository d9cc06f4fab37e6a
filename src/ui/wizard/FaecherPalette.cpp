#include "ui/wizard/FaecherPalette.h"

#include "regulation/APODatei.h"
#include "session/Laufbahnansicht.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/wizard/AuswahlListbox.h"

#include <QApplication>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Knopfhoehe = 20;

} // namespace

FaecherPalette::FaecherPalette(int oben, int links, Wahlsitzung& sitzung, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), zSitzung(sitzung) {
    setWindowTitle(u"Fächerauswahl"_s);
    setModal(true);
    setFixedSize(Breite, 148);
    move(links, oben);

    zListBoxFaecher = new AuswahlListbox(this, Breite);
    zListBoxFaecher->setGeometry(0, 0, Breite, 100);
    zListBoxFaecher->setFont(QApplication::font("QSmallFont"));
    zListBoxFaecher->setAccessibleName(windowTitle());
    zUebernahmeButton = new QPushButton(u"OK"_s, this);
    zUebernahmeButton->setGeometry(240, 110, 100, Knopfhoehe);
    zUebernahmeButton->setDefault(true);
    zAbbrechenButton = new QPushButton(u"Abbrechen"_s, this);
    zAbbrechenButton->setGeometry(13, 110, 100, Knopfhoehe);

    connect(zUebernahmeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(zAbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(zListBoxFaecher, &AuswahlListbox::Uebernehmen, this, &FaecherPalette::ListBoxFaecher_Uebernehmen);
}

void FaecherPalette::Einrichten(const Menge& faecher) {
    zListBoxFaecher->FaecherEintragen(faecher, zSitzung.DerSchueler().Katalog());
    const int hoehe = AuswahlListbox::HoeheFuer(zListBoxFaecher->Zeilen());
    zListBoxFaecher->setGeometry(0, 0, Breite, hoehe);
    zUebernahmeButton->move(zUebernahmeButton->x(), hoehe + 10);
    zAbbrechenButton->move(zAbbrechenButton->x(), hoehe + 10);
    setFixedSize(Breite, hoehe + 40);

    zListBoxFaecher->AuswahlSetzen(Laufbahnansicht::Laufbahnfaecher(zSitzung.DerSchueler()));
    // The keyboard starts in the grid; Return still presses "OK".
    zListBoxFaecher->setFocus();
}

void FaecherPalette::ListBoxFaecher_Uebernehmen() {
    zSitzung.FaecherUebernehmen(zSitzung.DerSchueler().Katalog().ErlaubteFaecherOberstufe(),
                                zListBoxFaecher->AuswahlMenge);
    // A click the career did not take, or a rule that stopped it, leaves no trace in the grid.
    zListBoxFaecher->AuswahlSetzen(Laufbahnansicht::Laufbahnfaecher(zSitzung.DerSchueler()));
}
