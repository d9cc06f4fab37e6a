#pragma once

class BinaryReader;

// The version field that starts both the configuration and the choice file.
inline constexpr int DateiVersion = 12;

// Reads the version field. Throws Lesefehler unless it is DateiVersion.
void VersionLesen(BinaryReader& in);
