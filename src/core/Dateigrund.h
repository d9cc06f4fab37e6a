#pragma once

#include <QString>

// Why the system refused to write a file, as one German sentence for the student or the
// counsellor: the common causes by name (a full disk, a write-protected stick, a missing
// permission), any other by the system's short name of the error. `fehler` is the errno value,
// `ordner` the folder the file was to go to.
QString Schreibgrund(int fehler, const QString& ordner);

// Why the system refused to open a file or a folder for reading.
QString Lesegrund(int fehler);

// «Die Datei … kann nicht geschrieben werden: …», the one text for a file that was not written,
// in the program as in the tool.
QString NichtGeschrieben(const QString& pfad, const QString& grund);
