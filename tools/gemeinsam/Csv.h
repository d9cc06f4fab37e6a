#pragma once

#include "tools/gemeinsam/Ausgabedatei.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// A table: the heading row first, then one row per record, every cell as plain text.
using Tabelle = std::vector<QStringList>;

// The table semicolon-separated, as German spreadsheet programs open it: fields quoted where they
// need it, lines ended by CR LF. Text cells that a spreadsheet would take for a formula («=», «+»,
// «-», «@») get a leading apostrophe: names typed in by students must not run as formulas.
QString CsvText(const Tabelle& tabelle);

// To the file, as UTF-8 with the byte order mark that spreadsheet programs need to read UTF-8,
// or without it to standard output when no file is named.
void CsvAusgeben(const QString& csv, const std::string& ausgabe);

// Cells as one piece of a row in UTF-8, separated and quoted as CsvText does, without the line end:
// for cells that recur in many rows, encoded once.
QByteArray CsvTeil(const QStringList& zellen);

// The same table row by row, for one too big to hold in memory: to the file, which appears whole
// with abschliessen() (an object destroyed before leaves the old file as it was), or to standard
// output.
class CsvStrom {
public:
    // Throws Abbruch as AusgabedateiSchreiben does.
    explicit CsvStrom(const std::string& ausgabe);

    void zeile(const QStringList& zellen);
    // A row put together from pieces of CsvTeil.
    void zeile(std::initializer_list<QByteArrayView> teile);
    void abschliessen();

private:
    void leeren();

    std::optional<Ausgabestrom> zDatei;
    QByteArray zPuffer;
};
