#pragma once

#include <QString>
#include <QtGlobal>

// Colours are plain 0xRRGGBB values so the engine needs no GUI module.
using Farbwert = quint32;
inline constexpr Farbwert Weiss = 0xFFFFFF;

// How a course or a subject row with a given mark is drawn.
struct MarkDarstellung {
    MarkDarstellung(int id, const QString& bezeichnung, bool fachMarkierung = false)
        : ID(id), Bezeichnung(bezeichnung), FachMarkierung(fachMarkierung) {}

    bool FachDarstellen = false;
    bool KurseDarstellen = false;
    bool FachZeichenAnzeigen = false;
    QString FachZeichen;
    bool KursZeichenAnzeigen = false;
    QString KursZeichen;
    bool fett = false;
    bool kursiv = false;
    bool geklammert = false;
    bool unterstrichen = false;
    bool FarbeAnzeigen = false;
    Farbwert Farbe = Weiss;
    int ID = 0;
    QString Bezeichnung;
    bool FachMarkierung = false;
};
