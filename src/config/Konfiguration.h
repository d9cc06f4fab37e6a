#pragma once

#include "config/Schulvorgaben.h"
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
    Schulvorgaben vorgaben;                          // list mode
};

// Reads a whole configuration file's bytes (version field included). Throws Lesefehler.
Konfiguration KonfigurationLesen(const QByteArray& bytes);
// The version field the file of `k` starts with.
int KonfigurationsVersion(const Konfiguration& k);
// Whether the loader reads a configuration with this version field.
bool KonfigurationsversionBekannt(int version);
// Reads everything behind the version field. Throws Lesefehler.
Konfiguration KonfigurationLesenAbVersion(const QByteArray& rest, qint64 startOffset, int version);
// The file as the loader reads it: single or list mode; a list with the school's settings in the
// version that holds them, every other file in the one older programs read. Throws Schreibfehler.
QByteArray KonfigurationSchreiben(const Konfiguration& k);
// A single-student configuration, as the program rewrites its own file. Throws Schreibfehler.
QByteArray EinzelKonfigurationSchreiben(const QString& eMailAdresse, const APODatei& katalog,
                                        bool sprachenKorrekt, const Schueler& schueler);
