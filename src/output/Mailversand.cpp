#include "output/Mailversand.h"

using namespace Qt::Literals::StringLiterals;

QString Meldung(const Versandergebnis& ergebnis) {
    if (ergebnis.versandt)
        return u"Die Mail wurde erfolgreich versandt!"_s;
    return u"Beim Versenden der Nachricht ist ein Fehler aufgetreten!\nVersuche es erneut!"_s;
}

QString MailNichtEingerichtet() {
    return u"Der Mailversand ist auf diesem Rechner nicht eingerichtet, deshalb wurde keine Mail "
           u"verschickt.\nDeine Wahldatei wurde aber gespeichert. Du kannst sie selbst als Anhang an "
           u"deine Beratungslehrer schicken."_s;
}
