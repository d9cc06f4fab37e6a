#include "output/Mailnachricht.h"

#include "core/Hilfsmittel.h"
#include "output/Wahldateiname.h"
#include "student/Basisdaten.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

QString LaufbahnBetreff(const Basisdaten& basis) {
    return u"Laufbahn von "_s + basis.Name + u", "_s + basis.Vorname;
}

Mailnachricht LaufbahnMail(const Basisdaten& basis, const QString& empfaenger, const QString& anhangName,
                           const QByteArray& anhang) {
    Mailnachricht m;
    m.empfaenger = empfaenger;
    m.betreff = LaufbahnBetreff(basis);
    // The names are the student's own typing: as HTML they must stay text.
    m.html = u"Herzlicher Gru&szlig; von "_s + basis.VornameKorrigiert().toHtmlEscaped() + u" "_s +
             basis.NameKorrigiert().toHtmlEscaped();
    m.anhangName = DateinamenSicher(anhangName);
    m.anhang = anhang;
    return m;
}

bool MailadresseGueltig(const QString& adresse) {
    // Anchored at the very end: a plain «$» would also match before a final line break.
    static const QRegularExpression muster(QRegularExpression::anchoredPattern(
        u"[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?"_s));
    return adresse.size() <= 254 && Hilfsmittel::ErstesSteuerzeichen(adresse) < 0 &&
           muster.match(adresse).hasMatch();
}
