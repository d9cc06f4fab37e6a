#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class APODatei;
class BinaryReader;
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

inline constexpr int DateiVersion = 12;

// Reads the version field that starts both files. Throws Lesefehler unless it is DateiVersion.
void VersionLesen(BinaryReader& in);
// Reads a whole configuration file's bytes (version field included). Throws Lesefehler.
Konfiguration KonfigurationLesen(const QByteArray& bytes);
// Reads everything behind the version field. Throws Lesefehler.
Konfiguration KonfigurationLesenAbVersion(const QByteArray& rest, qint64 startOffset);
// The file as the loader reads it: single or list mode. Throws Schreibfehler.
QByteArray KonfigurationSchreiben(const Konfiguration& k);
// A single-student configuration, as the program rewrites its own file. Throws Schreibfehler.
QByteArray EinzelKonfigurationSchreiben(const QString& eMailAdresse, const APODatei& katalog,
                                        bool sprachenKorrekt, const Schueler& schueler);

// Run-wide state: the configuration being worked on.
namespace Daten {

// KeineDatei (a FIFO, a device, a folder) and ZuGross are never opened: a FIFO would block the
// program, a device or a huge file would fill the memory.
enum class Oeffnen { Ok, NichtGefunden, NichtLesbar, FalscheVersion, KeineDatei, ZuGross };

extern QString DatenFolder; // the configuration file itself
extern bool mitListe;
extern QString EMailAdresse;
extern bool sprachenKorrekt;
extern std::unique_ptr<APODatei> APODaten;
extern std::unique_ptr<Schuelerliste> dieSchuelerliste;
// In list mode this points into the list (or at a new student owned by neuerSchueler).
extern Schueler* derSchueler;
extern std::unique_ptr<Schueler> eigenerSchueler;

// Where the configuration is looked for, in this order: next to the program, then the system's
// applications folder (in a folder "VORKAlite", then directly).
QStringList Suchorte(const QString& programmOrdner);
// The first of the places that exists; empty when none does.
QString Suchen(const QString& programmOrdner);

// The three start-up messages.
QString Meldung(Oeffnen ergebnis);

// Reads the file and tests its version; on success the bytes are kept for Laden.
Oeffnen Geoeffnet(const QString& datei);
// Reads the rest of the file opened by Geoeffnet into the run-wide state. Throws Lesefehler; then
// the state is as it was before.
void Laden();
// Empties the run-wide state (tests, and before a second configuration is opened).
void Zuruecksetzen();

} // namespace Daten

namespace BasisEinstellungen {
extern bool MehrfachNutzung;
extern bool NeueSchuelerMoeglich;
extern int standardAPOVersion;
} // namespace BasisEinstellungen
