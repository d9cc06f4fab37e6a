#pragma once

#include "ui/wizard/Seite.h"

class AuswahlListbox;
class Prueftextfeld;
class QLabel;

// Page "Fächerwahl": the subjects of the introductory phase, picked from a grid of codes and
// carried into the career at every click.
class SeiteFaecherwahl final : public Seite {
    Q_OBJECT

public:
    explicit SeiteFaecherwahl(Assistentneu& assistent);

    void Betreten() override;
    // The grid's selection starts as the career, subjects the grid does not show included.
    void FaecherLaden();
    void FaecherSpeichern();
    void UpdatePruefungFaecher();

    QLabel* Ueberschrift1;
    QLabel* Text2;
    QLabel* Text1;
    AuswahlListbox* ListBoxFaecher;
    Prueftextfeld* PruefungFaecher;

private:
    void ListBoxFaecher_Uebernehmen();

    Assistentneu& zAssistent;
};
