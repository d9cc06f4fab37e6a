#pragma once

#include "vorschlag/Vorschlag.h"

#include <QString>
#include <QStringList>
#include <vector>

class APODatei;
class Schueler;

// Half-years in the student's words: "in EF.1", "in Q2.1 und Q2.2", "von der Q1.1 bis zur Q2.2",
// "in EF.1, Q1.1 und Q2.1".
QString Halbjahrtext(const APODatei& katalog, std::vector<int> halbjahre);

// What the changes do, one line per subject in the order the subjects first come up:
// "Spanisch (neu einsetzend) von der EF.1 bis zur Q2.2 belegen, mit Klausuren von der EF.1 bis
// zur Q2.1", "Deutsch als 1. Leistungsfach wählen". `schueler` is the student before the changes:
// a subject that comes new counts in the half-years the palette gives it, less those taken away.
QStringList Aenderungszeilen(const Schueler& schueler, const std::vector<Einzelaenderung>& aenderungen);

// The same as one sentence; subjects that change alike share it ("Englisch und Französisch in
// EF.1 schriftlich belegen").
QString Aenderungstext(const Schueler& schueler, const std::vector<Einzelaenderung>& aenderungen);
