#pragma once

#include <QString>
#include <string>
#include <vector>

// One thing the search for choice files found: a file to read, or a place that could not be searched.
struct Wahldateifund {
    QString pfad;
    QString fehler; // why the folder could not be searched; empty for a file to read
};

// Files as given; folders are searched, with their subfolders, for choice files (*.vkw in any case),
// each folder's finds in the order of their names. Names are kept as the system's bytes
// (core/Dateipfad.h), so a Latin-1 name from a Windows share is found and read like any other. A
// folder that cannot be opened (no permission) or lies too deep is named with why; a link to a folder
// is not followed, so a loop of links ends nowhere. A given path that does not exist stays in the
// list, and reading it says so.
std::vector<Wahldateifund> WahldateienFinden(const std::vector<std::string>& pfade);
