#pragma once

#include "ui/wizard/Seite.h"

#include <array>

class Aufgabenfeldlinien;
class LaufbahnListbox;
class Prueftextfeld;
class QLabel;
class QToolButton;
class Stundenzeile;

// Page "Laufbahn": the whole course career with its weekly hours.
class SeiteLaufbahn final : public Seite {
    Q_OBJECT

public:
    explicit SeiteLaufbahn(Assistentneu& assistent);

    void Betreten() override;
    // Rebuilds the grid from the career: lines, rows, height, hours, checks.
    void FaecherEintragen();
    void UpdateStunden();
    void UpdatePruefungQualifikation();

    QLabel* Ueberschrift4;
    QLabel* Text7;
    QLabel* Text8;
    QToolButton* BevFach;
    QToolButton* Klausurbutton;
    std::array<QToolButton*, 6> BevHalbjahr{};
    LaufbahnListbox* Laufbahnliste;
    Aufgabenfeldlinien* LBSeparator;
    Stundenzeile* Stunden;
    Prueftextfeld* PruefungQualifikation;

private:
    QToolButton* Knopf(const QString& text, const QRect& ort);
    void Laufbahnliste_CellClick(int reihe, int spalte);
    void BevFach_Action();

    Assistentneu& zAssistent;
    // How much wider than the layout's 220 pixels the subject column is.
    int zBreiter;
};
