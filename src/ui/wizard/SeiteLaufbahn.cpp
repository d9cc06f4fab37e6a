#include "ui/wizard/SeiteLaufbahn.h"

#include "ui/shell/Schriften.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

SeiteLaufbahn::SeiteLaufbahn(Assistentneu& assistent) : Seite(assistent) {
    Ueberschrift4 = Ueberschrift(u"Planung der Laufbahn"_s, Schriften::System(20, true));
    Text7 =
        Mehrzeilig(u"Zur vollständigen Planung der Laufbahn dient die folgende Übersicht.\n"
                   u"\n"
                   u"Wenn du Fächer hinzufügen oder wieder abwählen willst, klicke auf den Knopf „Fach“. "
                   u"Wenn du einzelne Kurse ab- oder zuwählen willst, klicke auf das entsprechende Feld in "
                   u"der Laufbahn. \n"
                   u"Wenn der Knopf „Klausur“ gedrückt ist, kannst du durch einen Klick auf einzelne Kurse "
                   u"einstellen, ob in dem Kurs eine Klausur geschrieben werden soll oder nicht."_s,
                   {39, 100, 458, 142}, Schriften::System());
    Text8 =
        Mehrzeilig(u"Wenn die Laufbahn Fehler aufweist oder Hinweise erforderlich sind, werden diese hier "
                   u"angezeigt."_s,
                   {510, 170, 300, 70}, Schriften::System());
}
