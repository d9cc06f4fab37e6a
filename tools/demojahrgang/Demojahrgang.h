#pragma once

#include "tools/gemeinsam/Zufall.h"

#include "rules/Panels.h"

#include <QString>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class APOGost;
class Schueler;
struct Konfiguration;

// The demo school's year group: the students of the school's list and more, each with a career
// grown from the demo student's valid one by the changes students make, checked against the
// regulation's rules. Every fourth student carries a fault. The same inputs give the same year
// group.
class Demojahrgang {
public:
    // `schule`: the demo school's configuration (catalogue and student list); `vorlage`: a student
    // of the same catalogue whose career raises no error. The demo school has 60 students; the
    // benchmarks grow larger year groups the same way.
    static constexpr int Jahrgangsgroesse = 60;
    Demojahrgang(const Konfiguration& schule, Schueler& vorlage, int groesse = Jahrgangsgroesse);

    int Anzahl() const { return zAnzahl; }
    static bool MitFehler(int i) { return i % 4 == 3; }
    std::unique_ptr<Schueler> Schuelerin(int i);
    // A later state of a student's choice: other Abitur subjects, and a course dropped.
    std::unique_ptr<Schueler> Nachreichung(Schueler& s);
    // What the wizard's panels raise.
    struct Meldungen {
        int fehler = 0;
        int warnungen = 0;
    };
    Meldungen Pruefen(Schueler& s);

private:
    std::unique_ptr<Schueler> kopie(Schueler& s) const;
    std::unique_ptr<Schueler> grundform(int i);
    std::unique_ptr<Schueler> gueltig(int i);
    using Aenderung = bool (*)(Schueler&, Zufall&);
    // Tries the change a few times on a copy and keeps the first result that keeps every rule
    // and raises no more warnings than before.
    void gueltigAendern(std::unique_ptr<Schueler>& s, Aenderung aenderung, Zufall& z);
    std::unique_ptr<Schueler> fehlerhaft(Schueler& s, int i);

    const Konfiguration& zSchule;
    Schueler& zVorlage;
    std::vector<std::pair<QString, QString>> zErfunden; // surname, first name
    int zAnzahl = 0;
    std::map<const APOGost*, std::unique_ptr<Panelpruefer>> zPruefer;
};
