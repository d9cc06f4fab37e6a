#pragma once

#include "config/Konfiguration.h"
#include "tools/jahrgang/Einreichungen.h"
#include "tools/jahrgang/Kursbildung.h"
#include "tools/jahrgang/Sammeln.h"

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// What the counsellor's year-group commands (collect, kurse, kurswahl, bericht, …) are given.
struct JahrgangOptionen {
    std::string config;
    std::string ausgabe;
    std::vector<std::string> pfade;
    Kursgrenzen groessen; // for the commands that count courses
};

// Adds --config, -o and the choice files to a year-group command; `ausgabe` says what -o writes.
void JahrgangOptionenAnfuegen(CLI::App& befehl, JahrgangOptionen& o, const std::string& ausgabe);

// A year group: the configuration the choice files were written with, one row per file (each file
// once, however often it was named), and, for a configuration with the school's list, the
// students of the list without a file.
struct Jahrgang {
    Konfiguration konfiguration;
    std::vector<Uebersichtszeile> zeilen;
    std::vector<Listenschueler> ohneAbgabe;
    int doppeltGenannt = 0;
};

// A progress line on standard error for long runs, "12 von 60 <was>", written over itself: from
// more than `ab` items on, every `schritt` items and at the end. The result itself may go to
// standard output.
std::function<void(int, int)> Fortschrittszeile(const QString& was, int ab, int schritt);

// Reads the configuration and checks every choice file, with a progress line on standard error
// for a big year group; counts one file per student. Throws Abbruch when no choice file is found.
Jahrgang JahrgangLesen(const JahrgangOptionen& o, const Sammelweise& weise = {});

// The same in two steps, for a command that streams: the configuration first, so that the command
// can prepare what takes each row as it is read (Sammelweise), then the files.
Jahrgang JahrgangOeffnen(const JahrgangOptionen& o);
void JahrgangSammeln(Jahrgang& j, const JahrgangOptionen& o, const Sammelweise& weise);

// Says on standard error what the counts leave out or take instead: every file that could not be
// read or checked (with the student where the file still names them and why), every file replaced
// by a newer one of the same student, files named twice, and the comparison with the school's
// list. Throws Abbruch when not a single file counts, or with `gelesenReicht` (the overview, which
// shows what it could read of a file it could not check) when not a single file could be read.
void JahrgangMelden(const Jahrgang& j, bool gelesenReicht = false);
