/*
 * Reads the student's career for display without changing it. It gives the career's subject codes,
 * the row of each given code, the exam list's rows with their check box state, and how many rows
 * each of the first three task fields covers.
 */
#include "session/Laufbahnansicht.h"

#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"

using namespace Qt::Literals::StringLiterals;

namespace Laufbahnansicht {

Menge Laufbahnfaecher(const Schueler& schueler) {
    Menge faecher;
    for (int i = 0; i <= schueler.Laufbahn.FachdatenMax(); ++i)
        faecher.Einfuegen(schueler.Laufbahn.FachdatenZeigen(i)->Fachkuerzel);
    return faecher;
}

std::vector<int> Reihen(const Schueler& schueler, const QStringList& kuerzel) {
    std::vector<int> reihen;
    for (const QString& k : kuerzel)
        reihen.push_back(schueler.Laufbahn.FindeFachdatenNummer(k));
    return reihen;
}

bool InKlausurliste(const FachDaten& fd) {
    return fd.KursVorhanden(1) && fd.KursVorhanden(2);
}

std::vector<Klausurzeile> Klausurzeilen(const Schueler& schueler) {
    const APOGost& apo = *schueler.AktuelleAPO();
    const auto m = Klausurkurs(apo);
    std::vector<Klausurzeile> zeilen;
    for (int i = 0; i <= schueler.Laufbahn.FachdatenMax(); ++i) {
        const FachDaten& fd = *schueler.Laufbahn.FachdatenZeigen(i);
        if (!InKlausurliste(fd))
            continue;
        Klausurzeile z{fd.Fachkuerzel, schueler.Katalog().FachNameVonKuerzel(fd.Fachkuerzel)};
        // The box needs the Klausurkurs mark to exist and be allowed in half-year 1. It counts as
        // ticked only when both first-year courses carry the mark.
        z.kasten = m && apo.MarkierungMoeglich(*m, 1, fd.Fachkuerzel);
        z.angehakt = z.kasten && fd.KursZeigen(1)->IstMarkiert(*m) && fd.KursZeigen(2)->IstMarkiert(*m);
        zeilen.push_back(z);
    }
    return zeilen;
}

std::array<int, 3> Aufgabenfeldzeilen(const Schueler& schueler, bool nurKlausurzeilen) {
    const APOGost& apo = *schueler.AktuelleAPO();
    const LaufbahnDaten& laufbahn = schueler.Laufbahn;
    std::array<int, 3> zeilen{};
    for (int feld = 0; feld < 3; ++feld) {
        const Menge* faecher = apo.APOAufgabenfeld(feld);
        // A field the version does not define stays at 0.
        if (!faecher)
            continue;
        for (int i = 0; i <= laufbahn.FachdatenMax(); ++i) {
            const FachDaten& fd = *laufbahn.FachdatenZeigen(i);
            // Each career subject in the field's set adds one row. With nurKlausurzeilen, only
            // subjects with courses in half-years 1 and 2 count.
            if (faecher->Enthalten(fd.Fachkuerzel) && (!nurKlausurzeilen || InKlausurliste(fd)))
                ++zeilen[feld];
        }
    }
    return zeilen;
}

} // namespace Laufbahnansicht
