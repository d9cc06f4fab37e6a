#pragma once

#include <QString>
#include <vector>

// Where in a source file something stands; line and column count from 1.
struct Fundort {
    QString datei;
    int zeile = 0;
    int spalte = 0;
};

// The errors found in the sources of a build. All of them are collected before anything is
// written, so the school sees every problem of a file in one run.
class Fehlerliste {
public:
    void melden(const Fundort& ort, const QString& meldung);
    bool leer() const { return zFehler.empty(); }
    int anzahl() const { return static_cast<int>(zFehler.size()); }
    // «datei:zeile:spalte: Meldung», one line each, in the order of the files and positions.
    QString text() const;

private:
    struct Eintrag {
        Fundort ort;
        QString meldung;
    };
    std::vector<Eintrag> zFehler;
};
