#pragma once

#include "ui/wizard/Seite.h"

class QLabel;

// Page "Laufbahn": the whole course career with its weekly hours.
class SeiteLaufbahn final : public Seite {
    Q_OBJECT

public:
    explicit SeiteLaufbahn(Assistentneu& assistent);

    QLabel* Ueberschrift4;
    QLabel* Text7;
    QLabel* Text8;
};
