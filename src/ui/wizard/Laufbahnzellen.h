#pragma once

#include "regulation/MarkDarstellung.h"

#include <QString>

class APODatei;
class FachDaten;
class QFont;
class QPainter;
class QRect;

// How a cell of the career shows a subject or a course: what the catalogue's display code for its
// marks says. The career grid and the Abitur list paint their cells from it.
struct Zellbild {
    Farbwert farbe = Weiss;
    // The course letter, or the subject's symbol.
    QString zeichen;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
};

// A course cell: the letter only when the code shows course letters, in parentheses when the code
// says so.
Zellbild Kursbild(const MarkDarstellung& d);
// A subject cell with its subject-level marks' display code.
Zellbild Fachbild(const MarkDarstellung& d);

// The course of `halbjahr`: nothing when the subject has no course there or its marks select no
// display code; otherwise the fill and the letter at x 10.
void KurszelleMalen(QPainter& g, const QRect& zelle, const APODatei& katalog, const FachDaten& fach,
                    int halbjahr);
// A course cell's fill and letter as `bild` says.
void KursbildMalen(QPainter& g, const QRect& zelle, const Zellbild& bild);
// The subject: symbol at x 5, code at x 20, name at x 55; fill and style from the display code of
// the subject's own marks, plain when they select none.
void FachzelleMalen(QPainter& g, const QRect& zelle, const APODatei& katalog, const FachDaten& fach);

// A course the catalogue does not let the student switch: thin grey diagonal lines over the cell.
void SchraffurMalen(QPainter& g, const QRect& zelle);
// A course whose click would add an error: a small red triangle in the cell's top right corner.
void FehlereckeMalen(QPainter& g, const QRect& zelle);

// What a completion would add, before it is taken: a frame inside the cell in the colour of the
// suggestions.
void VorschaumarkeMalen(QPainter& g, const QRect& zelle);

// How wide the longest subject name of the catalogue is in `schrift`.
int FachnamenBreite(const APODatei& katalog, const QFont& schrift);
// The width of a subject cell that shows every subject name of the catalogue in full, in bold (a
// subject cell's widest style): at least the layout's 220 pixels, at most 300.
int Fachspaltenbreite(const APODatei& katalog, const QFont& schrift);
