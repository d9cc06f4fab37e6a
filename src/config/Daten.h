#pragma once

#include <QString>
#include <memory>

class APODatei;
class Schueler;
class Schuelerliste;

// Run-wide state: the configuration being worked on.
namespace Daten {

extern QString DatenFolder; // the configuration file itself
extern bool mitListe;
extern QString EMailAdresse;
extern bool sprachenKorrekt;
extern std::unique_ptr<APODatei> APODaten;
extern std::unique_ptr<Schuelerliste> dieSchuelerliste;
// In list mode this points into the list (or at a new student owned by neuerSchueler).
extern Schueler* derSchueler;
extern std::unique_ptr<Schueler> eigenerSchueler;

// Empties the run-wide state (tests, and before a second configuration is opened).
void Zuruecksetzen();

} // namespace Daten

namespace BasisEinstellungen {
extern bool MehrfachNutzung;
extern bool NeueSchuelerMoeglich;
extern int standardAPOVersion;
} // namespace BasisEinstellungen
