#pragma once

class BinaryReader;

// The version field that starts both the configuration and the choice file.
inline constexpr int DateiVersion = 12;
// A school's list with settings of its own (the template of a new career, course sizes) follows
// its students with them. Only such a file carries this version: a program that knows only
// DateiVersion refuses it instead of dropping the settings unseen, and reads every other file.
inline constexpr int DateiVersionMitSchulvorgaben = 13;

// Reads the version field. Throws Lesefehler unless it is DateiVersion.
void VersionLesen(BinaryReader& in);
