#include "output/CurlMailversand.h"

#include "output/SmtpsUebertragung.h"

#include <QThread>

CurlMailversand::CurlMailversand(QObject* parent)
    : Mailversand(parent), zAbbruch(std::make_shared<std::atomic_bool>(false)) {}

CurlMailversand::~CurlMailversand() {
    zAbbruch->store(true);
    for (QThread* arbeiter : std::as_const(zArbeiter)) {
        arbeiter->wait();
        delete arbeiter;
    }
}

void CurlMailversand::Senden(const Mailkonto& konto, const Mailnachricht& nachricht) {
    QThread* arbeiter = QThread::create([this, konto, nachricht, abbruch = zAbbruch] {
        const Versandergebnis ergebnis = SmtpsSenden(konto, nachricht, *abbruch);
        // The destructor waits for this thread, so the object is still alive here; a posted call
        // that has not run when it dies is dropped with it.
        QMetaObject::invokeMethod(
            this, [this, ergebnis] { emit Beendet(ergebnis); }, Qt::QueuedConnection);
    });
    zArbeiter.append(arbeiter);
    connect(arbeiter, &QThread::finished, this, [this, arbeiter] {
        zArbeiter.removeOne(arbeiter);
        arbeiter->deleteLater();
    });
    arbeiter->start();
}
