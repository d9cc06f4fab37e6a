#include "ui/wizard/SeiteKlausuren.h"

#include "ui/shell/Schriften.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

SeiteKlausuren::SeiteKlausuren(Assistentneu& assistent) : Seite(assistent) {
    Ueberschrift6 =
        Ueberschrift(u"Wahl der Klausurfächer in der Einführungsphase"_s, Schriften::Arial(20, true));
    Text3 =
        Mehrzeilig(u"Einige der gewählten Fächer musst bzw. kannst du bereits in der Einführungsphase als "
                   u"Klausurfach wählen. \n"
                   u"\n"
                   u"In der Liste kannst du die Fächer markieren, in denen du in der Einführungsphase "
                   u"Klausuren schreiben willst. Diese Entscheidungen können im weiteren Verlauf der "
                   u"Laufbahn verändert werden."_s,
                   {40, 100, 440, 138}, Schriften::System());
    Text4 = Mehrzeilig(u"Wenn die Wahl der Klausurfächer Fehler aufweist oder Hinweise zur Wahlentscheidung "
                       u"erforderlich sind, werden diese hier angezeigt."_s,
                       {511, 174, 300, 65}, Schriften::System());
}
