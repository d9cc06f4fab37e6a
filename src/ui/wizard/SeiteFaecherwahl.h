#pragma once

#include "ui/wizard/Seite.h"

class QLabel;

// Page "Fächerwahl": the subjects of the introductory phase.
class SeiteFaecherwahl final : public Seite {
    Q_OBJECT

public:
    explicit SeiteFaecherwahl(Assistentneu& assistent);

    QLabel* Ueberschrift1;
    QLabel* Text2;
    QLabel* Text1;
};
