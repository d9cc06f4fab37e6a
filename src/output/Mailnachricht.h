#pragma once

#include <QByteArray>
#include <QString>

class Basisdaten;

// One mail to the counselling teachers: the texts as they are meant, before any transport
// encoding. The sender is the account's mailbox.
struct Mailnachricht {
    QString empfaenger;
    QString betreff;
    QString html;       // the body; the plain-text alternative is empty
    QString anhangName; // the attachment's file name, without path or control characters
    QByteArray anhang;  // its bytes, read when the mail is built
};

inline constexpr auto MailerKennung = "VORKA SMTP"; // value of the "X-Mailer" header

// "Laufbahn von " + surname + ", " + first name, the names as entered: the subject of the mail and
// of the mailto link.
QString LaufbahnBetreff(const Basisdaten& basis);

// The mail that carries a saved choice file: the subject with the names as entered, the greeting
// with the transliterated ones.
Mailnachricht LaufbahnMail(const Basisdaten& basis, const QString& empfaenger, const QString& anhangName,
                           const QByteArray& anhang);

// One plain address "local@domain" and nothing else: no display name, no list, no line break,
// nothing that could end the SMTP command it is sent in.
bool MailadresseGueltig(const QString& adresse);
