#pragma once

#include "core/Menge.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class Menue;
class Pruefliste;
struct Pruefmeldung;
class Rasterspeicher;
class QTabWidget;
class Schueler;
class Seite;
class SeiteAbiturfaecher;
class SeiteAbschluss;
class SeiteBasisdaten;
class SeiteFaecherwahl;
class SeiteKlausuren;
class SeiteLaufbahn;

// The wizard: six pages on which the student edits their own record in place, in any order.
// Throws Konfigurationsfehler when the student's regulation version is missing or its check lists
// cannot be built.
class Assistentneu final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int Breite = 847;
    static constexpr int Hoehe = 688;

    explicit Assistentneu(Schueler& schueler);
    ~Assistentneu() override;

    Schueler& DerSchueler() const { return zSchueler; }
    // The quit command: asks first while there are unsaved changes.
    void Beenden();
    // The messages of one check panel's run list for the student's current choice.
    std::vector<Pruefmeldung> Pruefen(const Pruefliste& laufliste);

    QTabWidget* Phasen;
    Menue* Menueleiste;
    SeiteBasisdaten* Basisdaten;
    SeiteFaecherwahl* Faecherwahl;
    SeiteKlausuren* Klausuren;
    SeiteAbiturfaecher* Abiturfaecher;
    SeiteLaufbahn* Laufbahn;
    SeiteAbschluss* Abschluss;

    // The subjects of upper secondary school that the student's regulation version allows.
    Menge AlleFaecher;
    // The run lists of the four pages with checks, built once for the student's version.
    std::unique_ptr<Pruefliste> zFachPruefliste;
    std::unique_ptr<Pruefliste> zKlausurPruefliste;
    std::unique_ptr<Pruefliste> zQualifikationPruefliste;
    std::unique_ptr<Pruefliste> zAbiturPruefliste;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FensterBauen();
    void Zentrieren();
    void PrueflistenBauen();
    void TitelSetzen();
    void Phasen_Change(int index);

    Schueler& zSchueler;
    // The course grids of the version's rule texts, decoded once for all panels and clicks.
    std::unique_ptr<Rasterspeicher> zRasterspeicher;
};
