#pragma once

#include "ui/shell/DialogAnbieter.h"

// The only way the program shows a modal dialog or a pop-up menu.
namespace Modales {

void Warnung(const QString& text);
// True exactly when "Ja" closed the dialog.
bool JaNein(const QString& titel, const QString& meldung, const QString& erklaerung,
            Vorgabe vorgabe = Vorgabe::Ja);
QString DateiOeffnen(const Dateidialog& dialog);
QString DateiSpeichern(const Dateidialog& dialog);
QAction* Menue(QMenu& menue, const QPoint& globalePosition);
bool Drucker(QPrinter& drucker);

// Installs another answerer (not owned); nullptr brings back the real dialogs.
void AnbieterSetzen(DialogAnbieter* anbieter);

} // namespace Modales
