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

    QLabel* Ueberschrift3;
    QLabel* Text5;
    QLabel* Text6;
    QLabel* StaticText3;
    AbiturListbox* Abiturfachliste;
    Aufgabenfeldlinien* ALBSeparator;
    Prueftextfeld* PruefungAbitur;

private:
    // One row per subject of the career, with the task-field lines between them.
    void ZeilenSetzen();
    void Abiturfachliste_CellClick(int reihe);
    void Geaendert(const Aenderung& aenderung);

    Wahlsitzung& zSitzung;
};
