#pragma once

#include <QString>
#include <QStringList>

// The rule language's keyword table and the small recognisers every evaluator shares. Rule texts
// are consumed from the front; the in/out arguments are the caller's remaining text.
namespace Pruefungen {

inline constexpr int ersteBedingung = 1;
inline constexpr int maxBedingung = 7;
inline constexpr int ersteAnweisung = 9;
inline constexpr int maxAnweisung = 10;
inline constexpr int ersterBefehl = 11;
inline constexpr int maxBefehl = 15;

// Class codes of the recognisers.
enum Kennung : int {
    BedWenn = 20,
    BedOder = 21,
    BedUnd = 22,
    BedMark0 = 23,
    BedMarkPlus = 24,
    BedMarkMinus = 25,
    BedNicht = 26,
    BedMengenVergleich = 27,
    BedZahlenVergleich = 28,
    BefPruefung = 30,
    BefEnde = 31,
    BefPruefeFrage = 32,
    BefPruefeAusruf = 33,
    BefIntern = 34,
    BefSprung = 35,
    AnwKeine = 36,
    AnwPunkte = 37,
    AnwAbipunkte = 38,
};

void Init();
void SymboltabelleAnlegen();
const QStringList& symbol();

// Whether s starts with w, ignoring letter case.
bool BeginntMit(const QString& s, const QString& w);

int WelcheBedingung(QString& s);
int WelcheAnweisung(QString& s);
int WelcherBefehl(QString& s);
bool Eingeklammert(QString& s, QString& teil);
int LiesZahl(QString& s);
QString rest(const QString& s);
bool IstWarnung(const QString& s);
int InternKennung(const QString& s);
QString omit(const QString& s, int a, int n);
QString strPos(const QString& s, int i);

// Helpers of the expression readers: the first character as a test and taken off the front (the
// empty text has none), the operator classes of number and set expressions, and a statement
// without its label (the text after its first ":", all of it when there is none).
bool BeginntMitZeichen(const QString& s, QChar c);
QChar ErstesZeichenNehmen(QString& s);
bool IstAdditiv(QChar c);
bool IstMultiplikativ(QChar c);
QString NachDoppelpunkt(const QString& s);

} // namespace Pruefungen
