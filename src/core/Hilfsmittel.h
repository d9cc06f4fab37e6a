#pragma once

#include <QString>

// What a text may hold besides printable characters. A name, a code, a title or a set is one line;
// a message or a rule text may also break its lines and hold tabs. Nothing else of the control
// characters (an escape, NUL, a carriage return, DEL, the C1 range) belongs in any text: the same
// rule holds for every text the program or the tool reads from a file or a source.
enum class Textart { Zeile, Absatz };

// Small text helpers shared across the program.
namespace Hilfsmittel {

// The scrambler's starting shift; every file we read or write uses it.
inline constexpr int ChiffreStart = 3;

QString BoolToStr(bool b);
QString KommaVorneKommaHinten(const QString& s);
QString NoSpace(const QString& s);
// Texts are Unicode throughout, so both encoding helpers only hand the text on.
QString KonvertiereEncoding(const QString& s);
QString Chiffre(const QString& s);
QString DeChiffre(const QString& s);
QString NeueID();

// A whole number as German texts write it, whatever the machine's language: «2.561».
QString Zahl(qint64 n);
// Where the brackets of a rule text first nest deeper than `tiefe` levels (brackets of any kind
// close each other there): the position of that bracket, or -1.
qsizetype ZuTiefeKlammer(QStringView text, int tiefe);
// A piece of a stranger's text fit to be quoted in a message: at most `laenge` characters (then
// «…»), control characters shown as «�» so that nothing reaches a terminal or a dialog as a command.
QString Auszug(QStringView text, int laenge = 40);
// The position of the first control character in the text that its kind does not allow, or -1.
qsizetype ErstesSteuerzeichen(QStringView text, Textart art = Textart::Zeile);
// The text as one line that ErstesSteuerzeichen accepts: a tab or a line break becomes a space, any
// other control character goes. For what a person types or pastes.
QString Einzeilig(QStringView text);
// The integer part of the number at the front of s, as the host's Val would read it:
// optional sign, digits, an optional fraction; 0 when nothing numeric is there.
int ZahlWert(const QString& s);

} // namespace Hilfsmittel
