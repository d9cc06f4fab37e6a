#pragma once

#include <QString>

class Basisdaten;

// The name the save dialog suggests for the choice file: "VORKAlite " + surname + "," + first
// name + ".vkw" with the transliterated names. Whatever a name holds, the result is one plain file
// name in the chosen folder, short enough for the file system: over-long names are cut, each keeping
// its beginning and an «…».
QString WahlDateiVorschlag(const Basisdaten& basis);
// The same for the plan as a PDF: "Laufbahn " + surname + "," + first name + ".pdf".
QString PdfDateiVorschlag(const Basisdaten& basis);

// The text without path separators, control and formatting characters and the characters that
// common file systems refuse in a name.
QString DateinamenSicher(const QString& text);
