#pragma once

#include <QString>
#include <memory>
#include <vector>

class Schueler;
struct Einstellungen;

// The road from a document event to the first working window: splash screen, finding, opening,
// testing and loading the configuration, then the selection window or the wizard. Keeps every
// configuration it loaded for the windows that work on it.
class Startablauf {
public:
    enum class Ergebnis {
        Geoeffnet, // a working window is open
        Beenden,   // the student has been told why nothing opened; the program ends
        Abgelehnt, // a window is already working on a configuration; it stays as it is
    };

    // `programmOrdner` is where the configuration is looked for first.
    explicit Startablauf(QString programmOrdner);
    ~Startablauf();
    Startablauf(const Startablauf&) = delete;
    Startablauf& operator=(const Startablauf&) = delete;

    void SplashDauerSetzen(int ms) { zSplashDauer = ms; }

    // With an empty `datei`, the configuration is searched for.
    Ergebnis Ausfuehren(const QString& datei);

    // The wizard for a student of a loaded configuration.
    static Ergebnis AssistentOeffnen(Schueler& schueler, const Einstellungen& einstellungen);

private:
    struct Dokument;

    QString Suchen() const;
    Ergebnis Laden(const QString& datei);
    static Ergebnis NaechstesFenster(Dokument& dokument);

    QString zProgrammOrdner;
    int zSplashDauer;
    std::vector<std::unique_ptr<Dokument>> zDokumente;
};
