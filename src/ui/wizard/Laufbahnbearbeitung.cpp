#include "ui/wizard/Laufbahnbearbeitung.h"

#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"

using namespace Qt::Literals::StringLiterals;

namespace Laufbahnbearbeitung {

namespace {

bool klausurzeile(const FachDaten& fd) {
    return fd.KursVorhanden(1) && fd.KursVorhanden(2);
}

} // namespace

Menge Laufbahnfaecher(const Schueler& schueler) {
    Menge faecher;
    for (int i = 0; i <= schueler.Laufbahn.FachdatenMax(); ++i)
        faecher.Einfuegen(schueler.Laufbahn.FachdatenZeigen(i)->Fachkuerzel);
    return faecher;
}

bool FaecherUebernehmen(Schueler& schueler, const Menge& quelle, const Menge& auswahl) {
    bool geaendert = false;
    LaufbahnDaten& laufbahn = schueler.Laufbahn;
    for (const QString& k : quelle.Elemente()) {
        const int o = laufbahn.FindeFachdatenNummer(k);
        if (o < 0 && auswahl.Enthalten(k)) {
            laufbahn.FachdatenAnfuegen(laufbahn.NeuesFach(k));
            geaendert = true;
        } else if (o >= 0 && !auswahl.Enthalten(k)) {
            laufbahn.FachdatenLoeschen(o);
            geaendert = true;
        }
    }
    if (geaendert)
        schueler.Geaendert();
    return geaendert;
}

QString KursKlick(Schueler& schueler, FachDaten& fach, int halbjahr, bool klausurmodus) {
    const APOGost& apo = *schueler.AktuelleAPO();
    const APODatei& katalog = schueler.Katalog();
    QString absage;
    if (klausurmodus) {
        if (const auto m = Klausurkurs(apo))
            fach.KursMarkierungSwitchen(halbjahr, *m, apo);
    } else if (fach.KursVorhanden(halbjahr)) {
        fach.KursAus(halbjahr);
    } else if (katalog.FachHalbjahrMoeglich(halbjahr, fach.Fachkuerzel)) {
        fach.KursAn(halbjahr);
    } else {
        absage = u"Das Fach "_s + katalog.FachNameVonKuerzel(fach.Fachkuerzel) +
                 u" kann in diesem Halbjahr nicht gewählt werden."_s;
    }
    schueler.Geaendert();
    return absage;
}

std::vector<Klausurzeile> Klausurzeilen(const Schueler& schueler) {
    const APOGost& apo = *schueler.AktuelleAPO();
    const auto m = Klausurkurs(apo);
    std::vector<Klausurzeile> zeilen;
    for (int i = 0; i <= schueler.Laufbahn.FachdatenMax(); ++i) {
        const FachDaten& fd = *schueler.Laufbahn.FachdatenZeigen(i);
        if (!klausurzeile(fd))
            continue;
        Klausurzeile z{fd.Fachkuerzel, schueler.Katalog().FachNameVonKuerzel(fd.Fachkuerzel)};
        z.kasten = m && apo.MarkierungMoeglich(*m, 1, fd.Fachkuerzel);
        z.angehakt = z.kasten && fd.KursZeigen(1)->IstMarkiert(*m) && fd.KursZeigen(2)->IstMarkiert(*m);
        zeilen.push_back(z);
    }
    return zeilen;
}

void KlausurenSetzen(Schueler& schueler, const QString& kuerzel, bool angehakt) {
    const APOGost& apo = *schueler.AktuelleAPO();
    FachDaten* fd = schueler.Laufbahn.FindeFachdaten(kuerzel);
    const auto m = Klausurkurs(apo);
    if (!fd || !m)
        return;
    for (int h = 1; h <= 6; ++h) {
        if (angehakt)
            fd->KursMarkierungSetzen(h, *m, apo);
        else
            fd->KursMarkierungLoeschen(h, *m, apo);
    }
    schueler.Geaendert();
}

void FachmarkierungWaehlen(Schueler& schueler, FachDaten& fach, const QString& bezeichnung) {
    const APOGost& apo = *schueler.AktuelleAPO();
    fach.FachmarkierungSwitchen(apo.MarkIDSuchen(bezeichnung), apo);
    schueler.ErmittleStundenStatistik();
    schueler.Geaendert();
}

std::array<int, 3> Aufgabenfeldzeilen(const Schueler& schueler, bool nurKlausurzeilen) {
    const APOGost& apo = *schueler.AktuelleAPO();
    const LaufbahnDaten& laufbahn = schueler.Laufbahn;
    std::array<int, 3> zeilen{};
    for (int feld = 0; feld < 3; ++feld) {
        const Menge* faecher = apo.APOAufgabenfeld(feld);
        if (!faecher)
            continue;
        for (int i = 0; i <= laufbahn.FachdatenMax(); ++i) {
            const FachDaten& fd = *laufbahn.FachdatenZeigen(i);
            if (faecher->Enthalten(fd.Fachkuerzel) && (!nurKlausurzeilen || klausurzeile(fd)))
                ++zeilen[feld];
        }
    }
    return zeilen;
}

} // namespace Laufbahnbearbeitung
