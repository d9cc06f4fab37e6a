#pragma once

#include "core/Dateiversion.h"

#include <QByteArray>
#include <QString>
#include <memory>

class APODatei;
class Schueler;
class Schuelerliste;

// Everything one configuration file holds, loaded in one pass. Built completely or not at all.
struct Konfiguration {
    Konfiguration();
    ~Konfiguration();
    Konfiguration(Konfiguration&&) noexcept;
    Konfiguration& operator=(Konfiguration&&) noexcept;

    bool mitListe = false;
    QString EMailAdresse;
    bool sprachenKorrekt = true;
    bool MehrfachNutzung = false;
    bool NeueSchuelerMoeglich = false;
    int standardAPOVersion = 0;
    std::unique_ptr<APODatei> APODaten;
    std::unique_ptr<Schueler> derSchueler;           // single mode
    std::unique_ptr<Schuelerliste> dieSchuelerliste; // list mode
};

// Reads a whole configuration file's bytes (version field included). Throws Lesefehler.
Konfiguration KonfigurationLesen(const QByteArray& bytes);
// Reads everything behind the version field. Throws Lesefehler.
Konfiguration KonfigurationLesenAbVersion(const QByteArray& rest, qint64 startOffset);
// The file as the loader reads it: single or list mode. Throws Schreibfehler.
QByteArray KonfigurationSchreiben(const Konfiguration& k);
// A single-student configuration, as the program rewrites its own file. Throws Schreibfehler.
QByteArray EinzelKonfigurationSchreiben(const QString& eMailAdresse, const APODatei& katalog,
                                        bool sprachenKorrekt, const Schueler& schueler);
