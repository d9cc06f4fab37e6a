#pragma once

#include "ui/wizard/Seite.h"

#include <array>

class Aufgabenfeldlinien;
class LaufbahnListbox;
class Prueftextfeld;
class QLabel;
class QToolButton;
class Stundenzeile;
class Wahlsitzung;
struct Aenderung;
struct Stundenstatistik;

// Page "Laufbahn": the whole course career with its weekly hours.
class SeiteLaufbahn final : public Seite {
    Q_OBJECT

public:
    SeiteLaufbahn(const QWidget& flaeche, Wahlsitzung& sitzung);

    void Betreten() override;
    // Rebuilds the grid from the career: lines, rows, height, and the hours below it.
    void FaecherEintragen();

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
    void StundenZeigen(const Stundenstatistik& stunden);
    void Laufbahnliste_CellClick(int reihe, int spalte);
    void BevFach_Action();
    void Geaendert(const Aenderung& aenderung);

    Wahlsitzung& zSitzung;
};
