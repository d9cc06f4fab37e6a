#pragma once

#include "tools/Quellfehler.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class APODatei;
class Schueler;

// The text of an export file: UTF-8 with or without byte order mark, or Windows-1252 when the
// bytes are no valid UTF-8 (older administration software still writes that).
QString ExportText(const QByteArray& bytes);

// Students from a semicolon-separated export of the school administration software. The header
// names the columns; «Name» and «Vorname» are needed, «APOVersion» and «Sprachen» («E:5-10 F:6-10»)
// may be there, other columns are passed over. Every student gets a fresh GUID.
std::vector<std::unique_ptr<Schueler>> CsvSchuelerLesen(const QByteArray& bytes, const QString& datei,
                                                        const APODatei& katalog, int standardVersion,
                                                        Fehlerliste& fehler);
