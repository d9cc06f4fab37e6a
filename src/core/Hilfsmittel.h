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

// A whole number as German texts write it, whatever the machine's language: «2.561».
QString Zahl(qint64 n);
// The deepest nesting of brackets in a rule text; brackets of any kind close each other there.
int Klammertiefe(QStringView text);
// A piece of a stranger's text fit to be quoted in a message: at most `laenge` characters (then
// «…»), control characters shown as «�» so that nothing reaches a terminal or a dialog as a command.
QString Auszug(QStringView text, int laenge = 40);
// Whether the text holds a control character: a line break, a tab, an escape, NUL and the like.
bool HatSteuerzeichen(QStringView text);

} // namespace Hilfsmittel
