#pragma once

#include "ui/wizard/Seite.h"

class AbiturListbox;
class Aufgabenfeldlinien;
class Prueftextfeld;
class QLabel;

// Page "Abiturfächer": the four Abitur subjects, set through each subject's menu of hand-set
// markings.
class SeiteAbiturfaecher final : public Seite {
    Q_OBJECT

public:
    explicit SeiteAbiturfaecher(Assistentneu& assistent);

    void Betreten() override;
    void UpdatePruefungAbitur();

    QLabel* Ueberschrift3;
    QLabel* Text5;
    QLabel* Text6;
    QLabel* StaticText3;
    AbiturListbox* Abiturfachliste;
    Aufgabenfeldlinien* ALBSeparator;
    Prueftextfeld* PruefungAbitur;

private:
    void Abiturfachliste_CellClick(int reihe);

    Assistentneu& zAssistent;
    // How much wider than the layout's 220 pixels the subject column is.
    int zBreiter;
};
