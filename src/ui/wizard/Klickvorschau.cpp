#include "ui/wizard/Klickvorschau.h"

#include "rules/Konfigurationsfehler.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/wizard/LaufbahnListbox.h"

Klickvorschau::Klickvorschau(const Wahlsitzung& sitzung, LaufbahnListbox& liste)
    : QObject(&liste), zSitzung(sitzung), zListe(liste) {
    zTakt.setInterval(0);
    connect(&zTakt, &QTimer::timeout, this, &Klickvorschau::NaechsteReihe);
    connect(&zSitzung, &Wahlsitzung::Bewertet, this, &Klickvorschau::Neu);
}

void Klickvorschau::Neu() {
    zReihe = 0;
    zTakt.start();
}

void Klickvorschau::NaechsteReihe() {
    if (!zListe.isVisible() || zReihe > zSitzung.DerSchueler().Laufbahn.FachdatenMax()) {
        zTakt.stop();
        return;
    }
    try {
        zListe.KlickfolgenSetzen(zReihe, Klickfolgen::FuerReihe(zSitzung, zReihe, zListe.Klausurmodus()));
    } catch (const Konfigurationsfehler&) {
        // The edit itself will tell the rule's fault when the student makes it; a mark is no place
        // for it.
        zListe.KlickfolgenVergessen();
        zTakt.stop();
        return;
    }
    ++zReihe;
}
