#pragma once

#include "ui/wizard/Seite.h"

class AbiturListbox;
class Aufgabenfeldlinien;
class Prueftextfeld;
class QLabel;
class Wahlsitzung;
struct Aenderung;

// Page "Abiturfächer": the four Abitur subjects, set through each subject's menu of hand-set
// markings.
class SeiteAbiturfaecher final : public Seite {
    Q_OBJECT

public:
    SeiteAbiturfaecher(const QWidget& flaeche, Wahlsitzung& sitzung);

    void Betreten() override;

    QLabel* Ueberschrift3() const { return zUeberschrift3; }
    QLabel* Text5() const { return zText5; }
    QLabel* Text6() const { return zText6; }
    QLabel* StaticText3() const { return zStaticText3; }
    AbiturListbox* Abiturfachliste() const { return zAbiturfachliste; }
    Aufgabenfeldlinien* ALBSeparator() const { return zALBSeparator; }
    Prueftextfeld* PruefungAbitur() const { return zPruefungAbitur; }

private:
    // One row per subject of the career, with the task-field lines between them.
    void ZeilenSetzen();
    void Abiturfachliste_CellClick(int reihe);
    void Geaendert(const Aenderung& aenderung);

    Wahlsitzung& zSitzung;
    // How much wider than the layout's 220 pixels the subject column is.
    int zBreiter;
    QLabel* zUeberschrift3;
    QLabel* zText5;
    QLabel* zText6;
    QLabel* zStaticText3;
    AbiturListbox* zAbiturfachliste;
    Aufgabenfeldlinien* zALBSeparator;
    Prueftextfeld* zPruefungAbitur;
};
