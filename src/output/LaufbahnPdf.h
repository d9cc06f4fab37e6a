#pragma once

#include "core/AtomaresSchreiben.h"

#include <QByteArray>
#include <QString>

class Schueler;

// The printed plan as a PDF document of one A4 page, drawn exactly as on paper.
QByteArray LaufbahnPdf(const Schueler& schueler, const QString& wasserzeichen);

// Writes the plan to `pfad` whole or not at all. Refuses a path that exists and is no regular file
// (a device, a pipe, a folder).
Schreibergebnis LaufbahnPdfSchreiben(const QString& pfad, const Schueler& schueler,
                                     const QString& wasserzeichen);
