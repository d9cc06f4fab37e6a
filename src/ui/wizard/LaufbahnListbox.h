#pragma once

#include "session/Klickfolgen.h"
#include "ui/wizard/Zellenliste.h"

#include <QStringList>
#include <memory>
#include <vector>

class FachDaten;
class Schueler;

// The career grid of page "Laufbahn": one row per subject of the career, the subject in column 0
// and its courses of the half-years 1 to 6 in the columns 1 to 6, all painted from the display
// codes of their marks. A course the catalogue refuses to switch is hatched. A course whose click
// would add an error to the career's panel shows a thin red corner while the mouse is on it or the
// keyboard's frame is, once its owner has told the grid so: on every cell at once the corners of a
// valid career would be noise. A screen reader hears the errors as the cell's description.
class LaufbahnListbox final : public Zellenliste {
    Q_OBJECT

public:
    LaufbahnListbox(QWidget* parent, const Schueler& schueler, int fachspalte);

    QString Zellenname(int reihe, int spalte) const override;
    // The half-year cells; the subject column does nothing on a click.
    bool Bedienbar(int reihe, int spalte) const override;

    // Whether a click switches exam marks rather than courses: what is hatched depends on it.
    bool Klausurmodus() const { return zKlausurmodus; }
    void KlausurmodusSetzen(bool klausurmodus);

    // What clicks on the courses of a row would add; kept until the row's next news or until
    // the rows change.
    void KlickfolgenSetzen(int reihe, Klickfolgen::Reihe folgen);
    void KlickfolgenVergessen();
    const std::vector<Pruefmeldung>& Klickfolge(int reihe, int halbjahr) const;
    // What the mark of a course means beyond its name: where a hatched one can be taken, or the
    // errors a click would bring.
    QString Zellenbeschreibung(int reihe, int spalte) const override;

    // A completed career shown in place of the student's until it is taken or dropped: its rows,
    // with what it adds framed; no cell takes a click meanwhile.
    void VorschauZeigen(std::shared_ptr<const Schueler> vorschau);
    void VorschauBeenden();
    bool ZeigtVorschau() const { return zVorschau != nullptr; }
    // The career the grid shows: the preview's or the student's.
    const Schueler& Angezeigt() const { return zVorschau ? *zVorschau : zSchueler; }
    // Whether the preview adds the course (or its exam) of the cell, or the whole subject (column 0).
    bool VorschauFuegtHinzu(int reihe, int spalte) const;

protected:
    void ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int spalte) const override;
    // The subject's name; on a hatched course where it can be taken; on a marked one the errors
    // its click would bring.
    QString Zellentipp(int reihe, int spalte) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const FachDaten* Zeilenfach(int reihe) const;
    // The errors a click on the course would bring, without their bullets.
    QStringList Klickfehler(int reihe, int halbjahr) const;
    // The mouse or the keyboard is on the cell.
    bool Angesehen(int reihe, int spalte) const;
    void MausZelleSetzen(QPoint zelle);

    const Schueler& zSchueler;
    std::shared_ptr<const Schueler> zVorschau;
    bool zKlausurmodus = false;
    std::vector<Klickfolgen::Reihe> zKlickfolgen;
    QPoint zMaus{-1, -1}; // x the column, y the row
};
