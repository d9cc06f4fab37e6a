#pragma once

#include "ui/wizard/Zellenliste.h"

class Schueler;

// The career grid of page "Laufbahn": one row per subject of the career, the subject in column 0
// and its courses of the half-years 1 to 6 in the columns 1 to 6, all painted from the display
// codes of their marks.
class LaufbahnListbox final : public Zellenliste {
    Q_OBJECT

public:
    LaufbahnListbox(QWidget* parent, const Schueler& schueler, int fachspalte);

    QString Zellenname(int reihe, int spalte) const override;
    // The half-year cells; the subject column does nothing on a click.
    bool Bedienbar(int reihe, int spalte) const override;

protected:
    void ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int spalte) const override;

private:
    const Schueler& zSchueler;
};
