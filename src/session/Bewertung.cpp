/*
 * Counts the hours before copying them. Each panel's messages then come from the run list at the
 * same index, all sharing one raster store.
 */
#include "session/Bewertung.h"

#include "regulation/Pruefliste.h"
#include "student/Schueler.h"

Bewertung Bewerten(Schueler& schueler, const Lauflisten& listen, Rasterspeicher& speicher) {
    Bewertung b;
    schueler.ErmittleStundenStatistik();
    b.stunden = schueler.Stunden;
    for (std::size_t i = 0; i < listen.size(); ++i)
        b.meldungen[i] = Aktualisieren(schueler, *listen[i], &speicher);
    return b;
}
