#pragma once

#include <QObject>
#include <QTimer>

class LaufbahnListbox;
class Wahlsitzung;

// Works out, after every edit, what a click on each course of the career grid would add to the
// career's panel, and tells the grid row by row. One row per turn of the event loop, so a click
// never waits for more than a row; the next edit starts over. A grid off screen stops the work,
// and entering its page starts it again.
class Klickvorschau final : public QObject {
    Q_OBJECT

public:
    Klickvorschau(const Wahlsitzung& sitzung, LaufbahnListbox& liste);

    // From the first row again, for the choice and the grid's mode as they are now.
    void Neu();
    // All rows are done.
    bool Fertig() const { return !zTakt.isActive(); }

private:
    void NaechsteReihe();

    const Wahlsitzung& zSitzung;
    LaufbahnListbox& zListe;
    QTimer zTakt;
    int zReihe = 0;
};
