#include "ui/wizard/SeiteAbiturfaecher.h"

#include "ui/shell/Schriften.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

SeiteAbiturfaecher::SeiteAbiturfaecher(Assistentneu& assistent) : Seite(assistent) {
    Ueberschrift3 = Ueberschrift(u"Wahl der Abiturfächer"_s, Schriften::Arial(20, true));
    Text5 = Mehrzeilig(u"Vier der bereits gewählten Fächer müssen als Abiturfächer gewählt werden. \n"
                       u"\n"
                       u"Wenn du das entsprechende Fach anklickst, erscheint ein Menü, aus dem du das "
                       u"Abiturfach auswählen kannst. Auf dem gleichen Weg kannst du eine Wahl auch wieder "
                       u"rückgängig machen."_s,
                       {40, 100, 440, 140}, Schriften::System());
    Text6 = Mehrzeilig(u"Wenn die Wahl der Abiturfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
                       u"erforderlich sind, werden diese hier angezeigt."_s,
                       {510, 170, 300, 70}, Schriften::System());
    StaticText3 =
        Mehrzeilig(u"Diese Wahl ist vorläufig und muss erst zu Beginn der Qualifikationsphase für die "
                   u"Leistungskurse bzw. zu Beginn des zweiten Jahres der Qualifikationsphase für das "
                   u"3. und 4.\u00a0Abiturfach endgültig festgelegt werden. \n"
                   u"\n"
                   u"Dennoch ist es sinnvoll, bereits jetzt eine erste Option anzugeben. Nur so kannst "
                   u"du sicher sein, dass die geplante Laufbahn auch umgesetzt werden kann. "_s,
                   {271, 250, 210, 373}, Schriften::System());
}
