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

    ListBoxFaecher = new AuswahlListbox(this, Breite);
    ListBoxFaecher->setGeometry(0, 0, Breite, 100);
    ListBoxFaecher->setFont(QApplication::font("QSmallFont"));
    UebernahmeButton = new QPushButton(u"OK"_s, this);
    UebernahmeButton->setGeometry(240, 110, 100, Knopfhoehe);
    UebernahmeButton->setDefault(true);
    AbbrechenButton = new QPushButton(u"Abbrechen"_s, this);
    AbbrechenButton->setGeometry(13, 110, 100, Knopfhoehe);

    connect(UebernahmeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBoxFaecher, &AuswahlListbox::Uebernehmen, this, &FaecherPalette::ListBoxFaecher_Uebernehmen);
}

void FaecherPalette::Einrichten(const Menge& faecher) {
    ListBoxFaecher->FaecherEintragen(faecher, zSitzung.DerSchueler().Katalog());
    const int hoehe = AuswahlListbox::HoeheFuer(ListBoxFaecher->Zeilen());
    ListBoxFaecher->setGeometry(0, 0, Breite, hoehe);
    UebernahmeButton->move(UebernahmeButton->x(), hoehe + 10);
    AbbrechenButton->move(AbbrechenButton->x(), hoehe + 10);
    setFixedSize(Breite, hoehe + 40);

    ListBoxFaecher->AuswahlSetzen(Laufbahnansicht::Laufbahnfaecher(zSitzung.DerSchueler()));
}

void FaecherPalette::ListBoxFaecher_Uebernehmen() {
    zSitzung.FaecherUebernehmen(zSitzung.DerSchueler().Katalog().ErlaubteFaecherOberstufe(),
                                ListBoxFaecher->AuswahlMenge);
    // A click the career did not take, or a rule that stopped it, leaves no trace in the grid.
    ListBoxFaecher->AuswahlSetzen(Laufbahnansicht::Laufbahnfaecher(zSitzung.DerSchueler()));
}
