#pragma once

#include "ui/shell/DialogAnbieter.h"

// The toolkit's own dialogs, parented to the window in front.
class QtDialoge final : public DialogAnbieter {
public:
    void Warnung(const QString& text) override;
    bool JaNein(const QString& titel, const QString& meldung, const QString& erklaerung,
                Vorgabe vorgabe) override;
    QString DateiOeffnen(const Dateidialog& dialog) override;
    QString DateiSpeichern(const Dateidialog& dialog) override;
    QAction* Menue(QMenu& menue, const QPoint& globalePosition) override;
    bool Drucker(QPrinter& drucker) override;
};
