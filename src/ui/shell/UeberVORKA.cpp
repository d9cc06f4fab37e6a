#include "ui/shell/UeberVORKA.h"

#include <QPointer>

UeberVORKA::UeberVORKA() {
    setAttribute(Qt::WA_DeleteOnClose);
}

UeberVORKA* UeberVORKA::Zeigen() {
    static QPointer<UeberVORKA> offen;
    if (!offen)
        offen = new UeberVORKA;
    offen->show();
    offen->raise();
    offen->activateWindow();
    return offen;
}
