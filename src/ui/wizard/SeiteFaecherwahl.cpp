#include "ui/wizard/SeiteFaecherwahl.h"

#include "ui/shell/Schriften.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

SeiteFaecherwahl::SeiteFaecherwahl(Assistentneu& assistent) : Seite(assistent) {
    Ueberschrift1 = Ueberschrift(u"Wahl der Fächer in der Einführungsphase"_s, Schriften::Arial(20, true));
    Text2 = Mehrzeilig(u"Wähle die Fächer, die du in der Einführungsphase belegen möchtest.\n"
                       u"\n"
                       u"Mit einem Klick auf das entsprechende Kürzel im Feld kannst du ein Fach auswählen.\n"
                       u"Durch einen erneuten Klick auf ein bereits gewähltes Fach machst du die Wahl wieder "
                       u"rückgängig."_s,
                       {40, 100, 440, 138}, Schriften::System());
    Text1 = Mehrzeilig(u"Wenn die Fächerwahl in der Einführungsphase Fehler aufweist oder Hinweise zur "
                       u"Wahlentscheidung erforderlich sind, werden diese hier angezeigt. \n"
                       u"Die Meldungen hier beziehen sich also nur auf die Einführungsphase. "_s,
                       {510, 128, 300, 113}, Schriften::System());
}
