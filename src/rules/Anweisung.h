#pragma once

#include "rules/Pruefungen.h"

#include <QString>

// The statement of a check taken apart once: its kind (the class code of WelcherBefehl) and the
// texts that the walk over a run list needs from it.
struct Anweisung {
    int befehl = Pruefungen::BefPruefung;
    int liste = 0;         // a call: the list named after its bracket
    QString marke;         // "sprung": the label
    bool nurMarke = false; // "sprung" without a condition: the jump is always taken
    QString bedingung;     // "sprung": its condition; an ordinary check: the text behind a label prefix
    QString nachMarke;     // an ordinary check reached by a jump: the text after its first ":"
    QString text;          // an ordinary check: the statement, which a jump's label is matched against
};

Anweisung AnweisungLesen(const QString& pruefbedingung);
