#pragma once

#include "tools/quelle/Quellfehler.h"

#include <QByteArrayView>
#include <optional>

// The TOML library walks every dotted part of a key and of a table header one level deeper, by
// recursion, and refuses only arrays and inline tables beyond 256 levels: a key of a few thousand
// parts ("a.a.a…", 10 KB) overflows a 1 MB stack. So the text is looked over first, and keys,
// headers and brackets together may nest at most this deep, far beyond any catalogue (which needs 5).
inline constexpr int MaxTomlTiefe = 256;

// Where the text first nests deeper than MaxTomlTiefe (line and column count from 1), or none.
// Only the structure is followed: strings and comments are skipped, everything else is left to the
// library, which reports its own errors.
std::optional<Fundort> ZuTiefeTomlStelle(QByteArrayView text, const QString& datei);
