#pragma once

#include "rules/Regelform.h"
#include "rules/Schluesselwoerter.h"

#include <QHash>
#include <QString>
#include <vector>

class APOGost;
class Menge;

// Reads rule texts into the prepared form. It reads exactly as the evaluator that reads the text
// (Textauswertung) does, to the same depth and leaving the same rest, so the prepared form
// evaluates to what that evaluator would give; it only does not evaluate while it reads.
class Uebersetzer {
public:
    Uebersetzer(const APOGost& version, Regelform::Programm& form,
                Pruefungen::Wortschatz woerter = Pruefungen::Schluesselwoerter);

    // Each returns the node of the expression at the front of its text; `menge` and `zahl` leave
    // the rest of the text as the evaluator leaves it.
    int bedingung(QString s);
    int menge(QString& s);
    int zahl(QString& s);

    // Writes the masks, once every subject and marking is numbered.
    void abschliessen();

private:
    int neueBedingung(const Regelform::Bedingung& b);
    int wennDann(QString& s);
    int glieder(QString& s, Regelform::Bedingungsart art);
    int vergleich(QString& s, Regelform::Bedingungsart art);
    template <typename Term, typename Lesen>
    Regelform::Spanne summe(QString& s, std::vector<Term>& ziel, Lesen termLesen);
    Regelform::Spanne mengenTerm(QString& s);
    Regelform::Mengenfaktor mengenFaktor(QString& s);
    Regelform::Spanne zahlTerm(QString& s);
    Regelform::Zahlfaktor zahlFaktor(QString& s);
    int raster(QString& s);
    void rasterFuellen(const class Kursraster& k, Regelform::Raster& r);
    int maske(std::vector<int> klassen);
    // The classes of the elements a set's text holds between its commas, as Menge::Enthalten
    // matches them: whole, not trimmed.
    std::vector<int> klassenDerFelder(const Menge& m, const Textklassen& klassen) const;

    const APOGost& zVersion;
    Regelform::Programm& zForm;
    Pruefungen::Wortschatz zWoerter;
    std::vector<std::vector<int>> zMasken;
    QHash<QString, int> zRasterNachText;
    int zTiefe = 0;
};
