#pragma once

#include "rules/Auswertung.h"
#include "rules/Schluesselwoerter.h"

// The evaluator that reads the rule text itself, character by character, as it evaluates: the
// reference that the prepared rules (Regelprogramm) must match exactly, and the evaluator of texts
// that are none of the configuration's rules. Same contract as the functions of Auswertung.h.
namespace Textauswertung {

Menge FachMenge(const Schueler& schueler, const Kursraster& raster);
Menge ErmittleMenge(const Schueler& schueler, QString& ausdruck);
float ErmittleZahl(const Schueler& schueler, QString& ausdruck);
bool Pruefe(const Schueler& schueler, QString bedingung,
            Pruefungen::Wortschatz woerter = Pruefungen::Schluesselwoerter);
void Pruefen(Schueler& schueler, const Pruefliste& laufliste);

} // namespace Textauswertung
