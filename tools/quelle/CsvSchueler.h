#pragma once

#include "tools/quelle/Quellfehler.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class APODatei;
class Schueler;

// Students from a semicolon-separated export of the school administration software. The header
// names the columns; «Name» (or «Nachname») and «Vorname» are needed, «APOVersion», «Sprachen»
// («E:5-10 F:6-10») and the school's own ID («ID», «Schüler-ID», «GUID») may be there, other
// columns are passed over. A student keeps the school's ID as GUID, so that the year group's export
// finds them in the administration software again; without one they get a fresh GUID. The
// encoding is that of Exportkodierung.h.
std::vector<std::unique_ptr<Schueler>> CsvSchuelerLesen(const QByteArray& bytes, const QString& datei,
                                                        const APODatei& katalog, int standardVersion,
                                                        Fehlerliste& fehler);

// What the administration software knows a student by, from the same export: the names, the
// school's ID and the date of birth as written there («TT.MM.JJJJ»; empty where the export has none).
struct Stammsatz {
    QString name;
    QString vorname;
    QString id;
    QString geburtsdatum;
};
std::vector<Stammsatz> CsvStammsaetzeLesen(const QByteArray& bytes, const QString& datei,
                                           Fehlerliste& fehler);
