#pragma once

#include <QString>

struct GeladeneKonfiguration;

// What the program needs of its configuration once a student is chosen, besides the student: the
// file that keeps the student's state between two starts, the counselling teachers' address, shared
// use (the school's file is then never written), list mode, and whether the languages the file
// holds for the student count as confirmed.
struct Einstellungen {
    QString datei;
    QString eMailAdresse;
    bool mehrfachNutzung = false;
    bool mitListe = false;
    bool sprachenKorrekt = true;
};

// The settings of a loaded configuration for one of its students; a new student's languages are
// not confirmed.
Einstellungen EinstellungenFuer(const GeladeneKonfiguration& k, bool neuerSchueler);
