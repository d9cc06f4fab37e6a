#pragma once

#include "tools/blockung/Blockungsaufgabe.h"

#include <vector>

class APODatei;
struct Uebersichtszeile;

// The half-year after `vorher`, carried over from its blocking `b`: a course that keeps at least
// one student keeps its name and, pinned, its rail, and every student who stays in a subject keeps
// the course (Blockungsmodell::bisher). Only what changes is left to the search: students who join
// a subject, subjects that begin (project courses, Zusatzkurse) and further courses where a group
// outgrows the ones it keeps. A course none of whose students stay ends. The counsellor's wishes
// belong to the half-year they were written for and are not carried over.
Blockungsaufgabe FolgeaufgabeBilden(const std::vector<Uebersichtszeile>& zeilen, const APODatei& katalog,
                                    const Blockungsaufgabe& vorher, const Blockung& b);
