#pragma once

#include "ui/wizard/Seite.h"

class Klickvorschau;
class Laufbahnlegende;
class LaufbahnListbox;
class Prueftextfeld;
class QLabel;
class QPushButton;
class QToolButton;
class Stundenzeile;
class Vervollstaendigungsfeld;
class Wahlsitzung;
struct Aenderung;

// Page "Laufbahn": the whole course career with its weekly hours.
class SeiteLaufbahn final : public Seite {
    Q_OBJECT

public:
    explicit SeiteLaufbahn(Wahlsitzung& sitzung);

    void Betreten() override;
    // Rebuilds the grid from the career: lines, rows, height, and the hours below it.
    void FaecherEintragen();

    QLabel* Ueberschrift4() const { return zUeberschrift4; }
    QLabel* Text7() const { return zText7; }
    QLabel* Text8() const { return zText8; }
    QToolButton* BevFach() const { return zBevFach; }
    QToolButton* Klausurbutton() const { return zKlausurbutton; }
    LaufbahnListbox* Laufbahnliste() const { return zLaufbahnliste; }
    Stundenzeile* Stunden() const { return zStunden; }
    Prueftextfeld* PruefungQualifikation() const { return zPruefungQualifikation; }
    Klickvorschau* Vorschau() const { return zVorschau; }
    Laufbahnlegende* Legende() const { return zLegende; }
    QPushButton* Vervollstaendigen() const { return zVervollstaendigen; }
    Vervollstaendigungsfeld* Vervollstaendigung() const { return zVervollstaendigung; }

private:
    QToolButton* Knopf(const QString& text);
    void Laufbahnliste_CellClick(int reihe, int spalte);
    void BevFach_Action();
    void Geaendert(const Aenderung& aenderung);
    // While the completion searches or its result waits: the grid shows the result, the field its
    // changes in the panel's place, and nothing else on the page takes an edit.
    void VorschauZeigen(bool an);

    Wahlsitzung& zSitzung;
    QLabel* zUeberschrift4;
    QLabel* zText7;
    QLabel* zText8;
    QToolButton* zBevFach;
    QToolButton* zKlausurbutton;
    LaufbahnListbox* zLaufbahnliste;
    Stundenzeile* zStunden;
    Prueftextfeld* zPruefungQualifikation;
    Klickvorschau* zVorschau;
    Laufbahnlegende* zLegende;
    QPushButton* zVervollstaendigen;
    Vervollstaendigungsfeld* zVervollstaendigung;
};
