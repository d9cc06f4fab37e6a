#pragma once

#include "ui/shell/Bildfenster.h"

// The about box: the splash picture without a timer, open until it is clicked.
class UeberVORKA final : public Bildfenster {
    Q_OBJECT

public:
    // Shows the box without blocking; while it is open, brings the same box to the front.
    static UeberVORKA* Zeigen();

private:
    UeberVORKA();
};
