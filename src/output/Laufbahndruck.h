#pragma once

#include <QString>

class QPainter;
class Schueler;

// The student's plan on one page of the painter's device (a printer page, a PDF, an image): the
// title, the career as a table against the six half-years in the symbols, colours and styles of
// the wizard's grid, the weekly hours, and the languages of lower secondary school. A longer
// career runs off the bottom edge; there is only ever one page. Changes no data.
void LaufbahnDrucken(QPainter& g, const Schueler& schueler, const QString& wasserzeichen);
