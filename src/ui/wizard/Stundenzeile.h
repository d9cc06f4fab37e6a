#pragma once

#include <QObject>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class Seite;
struct Stundenstatistik;

// The weekly hours below the career grid: "Stundenzahl", the whole upper school, and the yearly
// averages of the introductory phase and the two years of the qualification phase, each under its
// two half-year columns.
class Stundenzeile final : public QObject {
    Q_OBJECT

public:
    // `versatz`: how far right of the layout the half-year columns stand.
    Stundenzeile(Seite& seite, int oben, int versatz);

    // Moves the row to `oben` (window coordinates) and shows the hours.
    void Anzeigen(int oben, const Stundenstatistik& stunden);

    QLabel* StaticStunden() const { return zStaticStunden; }
    QLineEdit* EditStundenAlle() const { return zEditStundenAlle; }
    // EditStunden(1..3) are the elements 0..2.
    QLineEdit* EditStunden(int i) const { return zEditStunden.at(i); }

private:
    QLineEdit* Feld(int links, int breite, const QString& text, const QString& name);

    Seite& zSeite;
    std::vector<QWidget*> zTeile;
    int zOben;
    QLabel* zStaticStunden;
    QLineEdit* zEditStundenAlle;
    std::array<QLineEdit*, 3> zEditStunden{};
};
