#pragma once

#include "rules/Schluesselwoerter.h"

#include <QString>

// The recognisers of the rule language's words (Schluesselwoerter) and the small readers every
// evaluator shares. Rule texts are consumed from the front; the in/out arguments are the caller's
// remaining text.
namespace Pruefungen {

// Whether s starts with w, ignoring letter case; the empty w starts nothing.
bool BeginntMit(const QString& s, const QString& w);

// The word of that kind at the front of s, ignoring letter case; null when none is.
const Schluesselwort* WortAmAnfang(QStringView s, Wortart art, Wortschatz woerter = Schluesselwoerter);
// The text of a word; empty when the table lacks it.
QStringView Wort(Kennung kennung, Wortschatz woerter = Schluesselwoerter);

// Each takes its word off the front of s and tells what it means; without a word, s stays as it
// is and the answer is what such a text is read as.
Kennung WelcheBedingung(QString& s, Wortschatz woerter = Schluesselwoerter);
Kennung WelcheAnweisung(QString& s, Wortschatz woerter = Schluesselwoerter);
Kennung WelcherBefehl(QString& s, Wortschatz woerter = Schluesselwoerter);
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
