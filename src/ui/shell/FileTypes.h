#pragma once

#include <QString>

// The program's two document types. The desktop learns them from the installed MIME package;
// the dialogs filter by them and the start-up tells them apart.
namespace FileTypes {

struct Dokumenttyp {
    QString Anzeigename;
    QString Endung;  // with the dot
    QString Kennung; // reverse-domain type identifier

    // The dialog filter, "Anzeigename (*.endung)".
    QString Filter() const;
    bool Passt(const QString& datei) const;
};

// The configuration file, VORKAlite.vkl.
const Dokumenttyp& VORKAlite();
// The choice file a student saves and mails.
const Dokumenttyp& VORKAWahlDatei();

} // namespace FileTypes
