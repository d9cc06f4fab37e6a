#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own. The layers, from the bottom:
#   core < regulation < student < rules < marking < config < vorschlag < output < session < ui < app
# (config is the run-wide state and the loader: it holds the catalogue and the students). vorka-tool
# stands on the engine (core to config); the demo year group's generator also names its files as the
# program's saving does (output).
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
