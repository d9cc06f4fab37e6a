/*
 * Takes a check's statement apart once by its command class, filling only the fields that class
 * uses and leaving the rest at their defaults.
 */
#include "rules/Anweisung.h"
#include "core/Hilfsmittel.h"

using namespace Pruefungen;

Anweisung AnweisungLesen(const QString& pruefbedingung) {
    Anweisung a;
    QString s = pruefbedingung;
    a.befehl = WelcherBefehl(s);
    switch (a.befehl) {
    case BefPruefeFrage:
    case BefPruefeAusruf:
        // The list number is read from the text after its first character.
        a.liste = Hilfsmittel::ZahlWert(s.mid(1));
        break;
    case BefSprung:
        // When Eingeklammert reports a label alone, the jump is unconditional; otherwise a second
        // call fills the condition.
        a.nurMarke = Eingeklammert(s, a.marke);
        if (!a.nurMarke)
            Eingeklammert(s, a.bedingung);
        break;
    case BefPruefung:
        a.text = s;
        // With a '#' prefix the condition is the text that NachDoppelpunkt yields; otherwise it is
        // the whole statement.
        a.bedingung = BeginntMitZeichen(s, u'#') ? NachDoppelpunkt(s) : s;
        a.nachMarke = NachDoppelpunkt(s);
        break;
    default:
        break;
    }
    return a;
}
