#pragma once

#include "output/Mailkonto.h"
#include "output/Mailnachricht.h"

#include <QObject>
#include <QString>

// Why a mail was not sent, as far as it tells the student what to do: a connection that could not
// be made or took too long may work a minute later; a certificate that does not check out or a
// refused login will not, and the school has to know.
enum class Versandfehler { Sonstiger, KeineVerbindung, Zeitueberschreitung, Zertifikat, Anmeldung };

// How one mail ended. `code` is the server's last SMTP reply (0 when none came, e.g. when nobody
// answered); `text` says what went wrong and never holds the password.
struct Versandergebnis {
    bool versandt = false;
    int code = 0;
    QString text;
    Versandfehler fehler = Versandfehler::Sonstiger;
};

// Sends mails without blocking the caller. Each call of Senden is one mail, with the account as
// it is at that moment; its outcome arrives later as Beendet, on the thread this object lives in.
class Mailversand : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void Senden(const Mailkonto& konto, const Mailnachricht& nachricht) = 0;

signals:
    void Beendet(const Versandergebnis& ergebnis);
};

// What the student is told about a finished mail.
QString Meldung(const Versandergebnis& ergebnis);
// Told instead of sending when the installation has no mail account.
QString MailNichtEingerichtet();
