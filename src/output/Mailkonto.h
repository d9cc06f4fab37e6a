#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The account the program sends through. It is a setting of the installation, not of the program:
// a school puts an INI file "VORKAlite-mail.ini" next to the configuration file or next to the
// program:
//
//   [Mailkonto]
//   Server=smtp.example.org
//   Port=465
//   Postfach=vorkalite@example.org
//   Passwort="…"
//   CADatei=schule-ca.pem        ; optional, relative to the INI file
//
// The mailbox is both the login and the sender. The connection is TLS from the first byte.
struct Mailkonto {
    QString server;
    int port = 465;
    QString postfach;
    QString passwort;
    QString caDatei; // empty: the system's trusted certificates
};

inline constexpr auto MailkontoDateiname = "VORKAlite-mail.ini";

// Where the account is looked for, in this order.
QStringList MailkontoOrte(const QString& konfigurationsdatei, const QString& programmOrdner);
// The first INI file of the places that exists and names server, mailbox and password.
std::optional<Mailkonto> MailkontoLaden(const QStringList& orte);
