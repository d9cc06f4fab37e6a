#pragma once

#include "ui/wizard/Seite.h"

class QLabel;

// Page "Abiturfächer": the four Abitur subjects.
class SeiteAbiturfaecher final : public Seite {
    Q_OBJECT

public:
    explicit SeiteAbiturfaecher(Assistentneu& assistent);

    QLabel* Ueberschrift3;
    QLabel* Text5;
    QLabel* Text6;
    QLabel* StaticText3;
};
