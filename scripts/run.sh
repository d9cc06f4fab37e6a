#!/usr/bin/env bash
# Installs what is missing, builds the program and the bundled demo configuration and starts the
# program on a fresh copy of it in build/app/demo. Without a display it starts under a virtual one.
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
# Saving rewrites the configuration as the one student's file, so every start works on a fresh
# copy of the demo school and the next try begins with the whole list again.
arbeit=build/app/demo
mkdir -p "$arbeit"
cp "$demo" "$arbeit/VORKAlite.vkl"
echo "Die Demo-Schule liegt frisch kopiert in $(cd "$arbeit" && pwd)/VORKAlite.vkl."
program=build/app/src/app/VORKAlite
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$arbeit/VORKAlite.vkl"
else
    exec xvfb-run -a "$program" "$arbeit/VORKAlite.vkl"
fi
