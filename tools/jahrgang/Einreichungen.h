#pragma once

#include "tools/jahrgang/Sammeln.h"

#include <vector>

class Schuelerliste;

// Students hand in again after counselling, save once more into a subfolder, or mail a copy: a
// year group's folder holds several files of one student. Only the newest of them counts.

// Marks every row whose student has a newer file (by the file's modification time; the path
// decides a tie) as replaced by it. One student: the same ID in the file, or else the same name
// and first name, unless the two files carry two different IDs of the school's list (two students
// of one name). A file that cannot be read takes part where it still shows the student.
void EineWahlJeSchueler(std::vector<Uebersichtszeile>& zeilen);

// A student of the school's list, as the configuration names them.
struct Listenschueler {
    QString name;
    QString vorname;
    QString guid;
};

// The students of the list without any file (matched by ID, else by name and first name), in
// the list's order; marks the counted rows of students who are not on the list.
std::vector<Listenschueler> MitListeAbgleichen(std::vector<Uebersichtszeile>& zeilen,
                                               const Schuelerliste& liste);
