#pragma once

#include "ui/wizard/Zellenliste.h"

class Schueler;

// The subjects of the career on page "Abiturfächer", painted as the career grid paints its subject
// column. A click on a subject opens the menu of its hand-set markings (the page's part).
class AbiturListbox final : public Zellenliste {
    Q_OBJECT

public:
    AbiturListbox(QWidget* parent, const Schueler& schueler, int fachspalte);

    QString Zellenname(int reihe, int spalte) const override;

protected:
    void ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int spalte) const override;
    // The subject's full name.
    QString Zellentipp(int reihe, int spalte) const override;

private:
    const Schueler& zSchueler;
};
