#pragma once

#include <QString>

// The road from a document event to the first working window: splash screen, finding, opening,
// testing and loading the configuration, then the selection window or the wizard.
class Startablauf {
public:
    enum class Ergebnis {
        Geoeffnet, // a working window is open
        Beenden,   // the student has been told why nothing opened; the program ends
        Abgelehnt, // a window is already working on a configuration; it stays as it is
    };

    // `programmOrdner` is where the configuration is looked for first.
    explicit Startablauf(QString programmOrdner);

    void SplashDauerSetzen(int ms) { zSplashDauer = ms; }

    // With an empty `datei`, the configuration is searched for.
    Ergebnis Ausfuehren(const QString& datei);

    // The wizard for Daten::derSchueler.
    static Ergebnis AssistentOeffnen();

private:
    QString Suchen() const;
    Ergebnis Laden(const QString& datei) const;
    Ergebnis NaechstesFenster() const;

    QString zProgrammOrdner;
    int zSplashDauer;
};
