#include "output/Mailversand.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString Grund(Versandfehler fehler) {
    switch (fehler) {
    case Versandfehler::KeineVerbindung:
        return u"Der Mailserver war nicht zu erreichen. Prüfe, ob der Rechner mit dem Internet verbunden "
               u"ist.\n"
               u"Versuche es erneut!"_s;
    case Versandfehler::Zeitueberschreitung:
        return u"Der Mailserver hat zu lange nicht geantwortet.\nVersuche es erneut!"_s;
    case Versandfehler::Zertifikat:
        return u"Die Verbindung zum Mailserver war nicht sicher: Sein Zertifikat ließ sich nicht prüfen. "
               u"Deshalb wurde nichts verschickt.\nSag deinen Beratungslehrern Bescheid; deine Wahldatei ist "
               u"gespeichert."_s;
    case Versandfehler::Anmeldung:
        return u"Der Mailserver hat die Anmeldung abgelehnt; das Mailkonto auf diesem Rechner stimmt nicht.\n"
               u"Sag deinen Beratungslehrern Bescheid; deine Wahldatei ist gespeichert."_s;
    case Versandfehler::Sonstiger:
        break;
    }
    return u"Versuche es erneut!"_s;
}

} // namespace

QString Meldung(const Versandergebnis& ergebnis) {
    if (ergebnis.versandt)
        return u"Die Mail wurde erfolgreich versandt!"_s;
    return u"Beim Versenden der Nachricht ist ein Fehler aufgetreten!\n"_s + Grund(ergebnis.fehler);
}

QString MailNichtEingerichtet() {
    return u"Der Mailversand ist auf diesem Rechner nicht eingerichtet, deshalb wurde keine Mail "
           u"verschickt.\nDeine Wahldatei wurde aber gespeichert. Du kannst sie selbst als Anhang an "
           u"deine Beratungslehrer schicken."_s;
}
