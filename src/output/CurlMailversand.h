#pragma once

#include "output/Mailversand.h"

#include <QList>
#include <atomic>
#include <memory>

class QThread;

// Mailversand through libcurl: every mail is delivered on a worker thread of its own, and the
// outcome is posted back to this object's thread. Several mails may be under way at once.
class CurlMailversand final : public Mailversand {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CurlMailversand)

public:
    explicit CurlMailversand(QObject* parent = nullptr);
    // Ends the transfers still under way and waits for their threads; their outcome is dropped.
    ~CurlMailversand() override;

    void Senden(const Mailkonto& konto, const Mailnachricht& nachricht) override;

private:
    std::shared_ptr<std::atomic_bool> zAbbruch;
    QList<QThread*> zArbeiter;
};
