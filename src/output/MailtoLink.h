#pragma once

#include <QString>
#include <QUrl>

// "mailto:" + address + "?subject=" + subject, with both percent-encoded, so that a name holding
// "&", "?" or "#" cannot add recipients or other fields; the mail program shows the subject as
// written.
QUrl MailtoLink(const QString& adresse, const QString& betreff);
