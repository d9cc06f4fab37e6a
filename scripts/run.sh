#!/usr/bin/env bash
# Installs what is missing, builds the program and the bundled demo configuration and starts the
# program on it. Without a display it starts under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORKA_BUILD_TESTS=OFF -DVORKA_BUILD_BENCH=OFF
cmake --build build/app -j"$(nproc)"
demo=build/app/data/VORKAlite.vkl
if [ ! -f "$demo" ]; then
    echo "Die Demo-Konfiguration wurde nicht gebaut." >&2
    exit 1
fi
program=build/app/src/app/VORKAlite
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$demo"
else
    exec xvfb-run -a "$program" "$demo"
fi
