#pragma once

#include "ui/wizard/Seite.h"

class Aufgabenfeldlinien;
class KlausurListbox;
class Prueftextfeld;
class QLabel;

// Page "Klausuren": the subjects with written exams in the introductory phase.
class SeiteKlausuren final : public Seite {
    Q_OBJECT

public:
    explicit SeiteKlausuren(Assistentneu& assistent);

    void Betreten() override;
    // Rebuilds the exam list from the career.
    void UpdateWahldaten();
    void UpdatePruefungKlausuren();

    QLabel* Ueberschrift6;
    QLabel* Text3;
    QLabel* Text4;
    KlausurListbox* Klausurliste;
    Aufgabenfeldlinien* KLBSeparator;
    Prueftextfeld* PruefungKlausuren;

private:
    void Klausurliste_CellAction(const QString& kuerzel, bool angehakt);

    Assistentneu& zAssistent;
    int zListenbreite;
};
