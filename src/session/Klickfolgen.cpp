/*
 * Finds, for each course cell of the career grid, the career-panel errors a click would add. The
 * current errors are taken once as a set of texts. Each click that would change something is tried
 * through WasWaere on the Qualifikation panel. Warnings and errors whose text is already shown are
 * then dropped. FuerRaster reuses one current set for all rows.
 */
#include "session/Klickfolgen.h"

#include "session/Bearbeitungen.h"
#include "session/Wahlbarkeit.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"

#include <QSet>

namespace {

QSet<QString> fehlertexte(const std::vector<Pruefmeldung>& meldungen) {
    QSet<QString> texte;
    for (const Pruefmeldung& m : meldungen)
        if (!m.warnung)
            texte.insert(m.text);
    return texte;
}

// The click changes something: a course goes on or off, or an exam mark switches on a course.
bool wirksam(const Schueler& s, const FachDaten& fach, int halbjahr, bool klausurmodus) {
    if (Wahlbarkeit::Gesperrt(s, fach, halbjahr, klausurmodus))
        return false;
    return !klausurmodus || fach.KursVorhanden(halbjahr);
}

std::vector<Pruefmeldung> neueFehler(const Wahlsitzung& sitzung, const QSet<QString>& bisher, int reihe,
                                     int halbjahr, bool klausurmodus) {
    const Schueler& s = sitzung.DerSchueler();
    const FachDaten& fach = *s.Laufbahn.FachdatenZeigen(reihe);
    // A locked click, or an exam-mode click on a missing course, changes nothing and so adds
    // nothing.
    if (!wirksam(s, fach, halbjahr, klausurmodus))
        return {};
    std::vector<Pruefmeldung> neu = sitzung.WasWaere(
        Bearbeitungen::Kursklick(s, fach.Fachkuerzel, halbjahr, klausurmodus), Panel::Qualifikation);
    // Comparison is by text only, so a new error worded like one already shown is not counted.
    std::erase_if(neu, [&](const Pruefmeldung& m) { return m.warnung || bisher.contains(m.text); });
    return neu;
}

QSet<QString> jetzt(const Wahlsitzung& sitzung) {
    return fehlertexte(sitzung.AktuelleBewertung().Meldungen(Panel::Qualifikation));
}

Klickfolgen::Reihe fuerReihe(const Wahlsitzung& sitzung, const QSet<QString>& bisher, int reihe,
                             bool klausurmodus) {
    Klickfolgen::Reihe folgen;
    // Half-year h goes to index h - 1, covering half-years 1 to 6.
    for (int h = 1; h <= static_cast<int>(folgen.size()); ++h)
        folgen[h - 1] = neueFehler(sitzung, bisher, reihe, h, klausurmodus);
    return folgen;
}

} // namespace

namespace Klickfolgen {

Reihe FuerReihe(const Wahlsitzung& sitzung, int reihe, bool klausurmodus) {
    return fuerReihe(sitzung, jetzt(sitzung), reihe, klausurmodus);
}

std::vector<Reihe> FuerRaster(const Wahlsitzung& sitzung, bool klausurmodus) {
    const QSet<QString> bisher = jetzt(sitzung);
    std::vector<Reihe> raster;
    // FachdatenMax is the last row index, so rows run from 0 to it inclusive.
    for (int reihe = 0; reihe <= sitzung.DerSchueler().Laufbahn.FachdatenMax(); ++reihe)
        raster.push_back(fuerReihe(sitzung, bisher, reihe, klausurmodus));
    return raster;
}

} // namespace Klickfolgen
