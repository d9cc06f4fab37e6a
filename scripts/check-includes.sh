#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own. The layers, from the bottom:
#   core < regulation < student < rules < marking < config < vorschlag < output < session < ui < app
# (config is the file format, the loader and the settings a student works with). vorka-tool
# stands on the engine (core to config); the demo year group's generator also names its files as the
# program's saving does (output).
#
# Fails too on run-wide state: a variable declared extern anywhere in src, or a file of output,
# session or ui that reaches into config for more than the values it is handed (the settings, the
# file format); only the start-up (ui/shell/Startablauf.cpp) loads a configuration.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rnE --include='*.h' --include='*.cpp' '^#include "[a-z]+/' src tools | awk -F: '
BEGIN {
    n = split("core regulation student rules marking config vorschlag output session ui app", namen, " ")
    for (i = 1; i <= n; ++i) rang[namen[i]] = i
    rang["tools"] = rang["output"]
    rang["demojahrgang"] = rang["session"]
}
{
    datei = $1; zeile = $2
    ziel = substr($0, length($1) + length($2) + 3)
    sub(/^#include "/, "", ziel); sub(/".*$/, "", ziel)
    if (datei ~ /^tools\/demojahrgang\//) schicht = "demojahrgang"
    else if (datei ~ /^tools\//) schicht = "tools"
    else { schicht = datei; sub(/^src\//, "", schicht); sub(/\/.*$/, "", schicht) }
    oben = ziel; sub(/\/.*$/, "", oben)
    if (oben == schicht || oben == "tools" || !(oben in rang)) next
    if (rang[oben] >= rang[schicht]) {
        printf "%s:%s: the %s layer includes %s, which lies above it\n", datei, zeile, schicht, ziel > "/dev/stderr"
        ++verstoesse
    }
}
END {
    if (verstoesse) {
        printf "%d includes against the direction of the layers (docs/architektur.md)\n", verstoesse > "/dev/stderr"
        exit 1
    }
    print "includes follow the layers"
}'
# Run-wide state: extern variables, and config beyond its values above the engine.
zustand=$( {
    grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*extern[[:space:]]+[^"[:space:]]' src |
        sed 's/$/  <- a run-wide variable/' || true
    grep -rnE --include='*.h' --include='*.cpp' '^#include "config/' src/output src/session src/ui |
        grep -vE '"config/(Einstellungen|Konfiguration)\.h"' |
        grep -vE '^src/ui/shell/Startablauf\.cpp:[0-9]+:#include "config/Konfigurationsdatei\.h"' |
        sed 's/$/  <- only the start-up loads; the rest is handed the values it needs/' || true
} )
if [ -n "$zustand" ]; then
    printf '%s\n' "$zustand" >&2
    echo "run-wide state outside the values that are handed down (docs/architektur.md)" >&2
    exit 1
fi
echo "no run-wide state"
