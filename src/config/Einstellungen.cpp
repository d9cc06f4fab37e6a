#include "config/Einstellungen.h"

#include "config/Konfigurationsdatei.h"

Einstellungen EinstellungenFuer(const GeladeneKonfiguration& k, bool neuerSchueler) {
    const Konfiguration& i = k.inhalt;
    return {k.datei, i.EMailAdresse, i.MehrfachNutzung, i.mitListe, i.sprachenKorrekt && !neuerSchueler};
}
