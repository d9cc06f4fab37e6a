#pragma once

#include "rules/Schluesselwoerter.h"
#include "tools/quelle/Regeltexte.h"

#include <QString>
#include <vector>

// Walks a condition or a number expression the way the evaluator reads it and reports what the
// evaluator would silently get wrong: a word it does not know, a missing comparison character, a
// set where a number belongs, text it never reads (after a comparison, or after the expression in
// a bracket). The evaluator accepts all of these and quietly answers false or ignores the rest.
// Expects balanced brackets nested at most MaxSchachtelung deep (the walk follows them); stops at
// the first problem of a text.
void BedingungPruefen(const QString& text, int von, int bis, std::vector<Regelproblem>& probleme,
                      Pruefungen::Wortschatz woerter = Pruefungen::Schluesselwoerter);
void ZahlausdruckPruefen(const QString& text, std::vector<Regelproblem>& probleme);

// The position of the bracket that closes the one at `auf` (brackets of any kind close each
// other), or -1.
int KlammerEnde(const QString& text, int auf);
