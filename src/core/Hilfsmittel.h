#pragma once

#include <QString>

// Small text helpers shared across the program.
namespace Hilfsmittel {

// The scrambler's starting shift; every file we read or write uses it.
inline constexpr int ChiffreStart = 3;

QString BoolToStr(bool b);
QString KommaVorneKommaHinten(const QString& s);
QString NoSpace(const QString& s);
// Texts are Unicode throughout, so both encoding helpers only hand the text on.
QString EncodeIt(const QString& s);
QString KonvertiereEncoding(const QString& s);
QString Chiffre(const QString& s);
QString DeChiffre(const QString& s);
QString NeueID();

} // namespace Hilfsmittel
