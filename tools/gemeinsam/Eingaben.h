#pragma once

#include <QByteArray>
#include <QString>
#include <string>

class APODatei;
struct Konfiguration;
struct WahlDatei;

// Every file a command reads goes through here. Schools pass these files around by mail and USB
// stick, and collect reads whatever a folder holds: only a regular file of at most
// Grenzen::DateiBytes is read, and a broken file is named, since a configuration and a choice file
// are often read together. The files read are remembered, so that no output replaces one of them.

// A file name from the command line, as Dateipfad.h keeps it: bytes that are not UTF-8 reach open()
// unchanged.
QString Pfadargument(const std::string& argument);

// The bytes of a file. Throws Abbruch naming the file and why it was not read.
QByteArray DateiLesen(const QString& pfad);
// Both throw Lesefehler naming the file.
Konfiguration KonfigurationAusDatei(const QString& pfad);
WahlDatei WahlDateiAusDatei(const QString& pfad, const APODatei& katalog);

// Whether the two paths name the same file, also through a link or a hard link; for files that do
// not exist yet, whether writing to them would land in the same place (Schreibziel).
bool GleicheDatei(const QString& a, const QString& b);
// Whether this run has read the file.
bool IstEingabe(const QString& pfad);
