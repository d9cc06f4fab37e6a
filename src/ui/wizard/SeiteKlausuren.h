#pragma once

#include "ui/wizard/Seite.h"

class QLabel;

// Page "Klausuren": the subjects with written exams in the introductory phase.
class SeiteKlausuren final : public Seite {
    Q_OBJECT

public:
    explicit SeiteKlausuren(Assistentneu& assistent);

    QLabel* Ueberschrift6;
    QLabel* Text3;
    QLabel* Text4;
};
