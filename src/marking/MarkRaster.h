#pragma once

#include "marking/Lochmuster.h"
#include "rules/Kursraster.h"

#include <QString>

// A course grid of a marking element with the number of subjects and courses it asks for.
class MarkRaster : public Kursraster {
public:
    MarkRaster(const APOGost& version, int markID);

    // «(subjects,courses[<=>]{code})»
    void Decodiere(QString& s) override;

    int MarkID = 0;
    int zFachZahl = 0;
    int zKurszahl = 0;
    QString zKursVergleich = QStringLiteral(">");
    bool Markierbar = true;

    // ---- The marking search (marking/MarkRasterSuche.cpp) ----
    // The grid's own pattern: the courses it could mark. With a subject count it keeps only the
    // rows that hold enough courses, and the grid stays markable when enough such rows remain.
    void UebernehmeLochMuster(const Lochmuster& l);
    // The trial w meets the grid.
    bool BedingungErfuellt(const Lochmuster& w) const;
    // The trial w meets the grid in a way no further selection can undo.
    bool Erledigt(const Lochmuster& w) const;
    // No selection that adds to the trial w can meet the grid.
    bool BedingungNichtErfuellbar(const Lochmuster& w) const;
    // Every course of the grid's pattern must be marked: there is no choice to search.
    bool MarkierungDirektMoeglich() const;
    void MarkiereDirekt(Lochmuster& w) const { zLochmuster.MarkiereDirekt(w); }
    QString LiefereDebugString() const;

    Lochmuster zLochmuster;
};
