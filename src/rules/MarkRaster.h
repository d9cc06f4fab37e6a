#pragma once

#include "rules/Kursraster.h"

#include <QString>

// A course grid of a marking element with the number of subjects and courses it asks for, as
// the regulation version stores it; a search judges it through Rastersuche.
class MarkRaster : public Kursraster {
public:
    MarkRaster(const APOGost& version, int markID);

    // «(subjects,courses[<=>]{code})»
    void Decodiere(QString& s) override;

    int MarkID = 0;
    int zFachZahl = 0;
    int zKurszahl = 0;
    QString zKursVergleich = QStringLiteral(">");
};
