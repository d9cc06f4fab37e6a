#pragma once

#include "ui/wizard/Seite.h"

class Aufgabenfeldlinien;
class KlausurListbox;
class Prueftextfeld;
class QLabel;
class Wahlsitzung;
struct Aenderung;

// Page "Klausuren": the subjects with written exams in the introductory phase.
class SeiteKlausuren final : public Seite {
    Q_OBJECT

public:
    SeiteKlausuren(const QWidget& flaeche, Wahlsitzung& sitzung);

    void Betreten() override;
    // Rebuilds the exam list from the career.
    void UpdateWahldaten();

    QLabel* Ueberschrift6;
    QLabel* Text3;
    QLabel* Text4;
    KlausurListbox* Klausurliste;
    Aufgabenfeldlinien* KLBSeparator;
    Prueftextfeld* PruefungKlausuren;

private:
    void Geaendert(const Aenderung& aenderung);

    Wahlsitzung& zSitzung;
};
