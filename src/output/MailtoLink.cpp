#include "output/MailtoLink.h"

QUrl MailtoLink(const QString& adresse, const QString& betreff) {
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(adresse, "@") +
                                 "?subject=" + QUrl::toPercentEncoding(betreff),
                             QUrl::StrictMode);
}
