#include "config/Daten.h"

#include "config/Konfigurationsdatei.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"

namespace Daten {

QString DatenFolder;
bool mitListe = false;
QString EMailAdresse;
bool sprachenKorrekt = true;
std::unique_ptr<APODatei> APODaten;
std::unique_ptr<Schuelerliste> dieSchuelerliste;
Schueler* derSchueler = nullptr;
std::unique_ptr<Schueler> eigenerSchueler;

void Zuruecksetzen() {
    GeoeffneteVergessen();
    DatenFolder.clear();
    mitListe = false;
    EMailAdresse.clear();
    sprachenKorrekt = true;
    derSchueler = nullptr;
    eigenerSchueler.reset();
    dieSchuelerliste.reset();
    APODaten.reset();
    BasisEinstellungen::MehrfachNutzung = false;
    BasisEinstellungen::NeueSchuelerMoeglich = false;
    BasisEinstellungen::standardAPOVersion = 0;
}

} // namespace Daten

namespace BasisEinstellungen {
bool MehrfachNutzung = false;
bool NeueSchuelerMoeglich = false;
int standardAPOVersion = 0;
} // namespace BasisEinstellungen
