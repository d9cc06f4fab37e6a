#include "ui/shell/Modales.h"

#include "ui/shell/QtDialoge.h"

namespace Modales {

namespace {
DialogAnbieter* eingesetzt = nullptr;

DialogAnbieter& anbieter() {
    static QtDialoge echte;
    return eingesetzt ? *eingesetzt : echte;
}
} // namespace

void Warnung(const QString& text) {
    anbieter().Warnung(text);
}

bool JaNein(const QString& titel, const QString& meldung, const QString& erklaerung, Vorgabe vorgabe) {
    return anbieter().JaNein(titel, meldung, erklaerung, vorgabe);
}

QString DateiOeffnen(const Dateidialog& dialog) {
    return anbieter().DateiOeffnen(dialog);
}

QString DateiSpeichern(const Dateidialog& dialog) {
    return anbieter().DateiSpeichern(dialog);
}

QAction* Menue(QMenu& menue, const QPoint& globalePosition) {
    return anbieter().Menue(menue, globalePosition);
}

bool Drucker(QPrinter& drucker) {
    return anbieter().Drucker(drucker);
}

void AnbieterSetzen(DialogAnbieter* neu) {
    eingesetzt = neu;
}

} // namespace Modales
