#!/bin/bash
# Installs what building needs, builds the three programs (build/window/knobelkaefig,
# build/zahlenraetsel/zahlenraetsel, build/cli/alphametik) and opens the window.
# Tests and benchmarks are left out, and with them the tools they need;
# scripts/testen.sh switches them on again.
#   scripts/starten.sh              build and open the window
#   scripts/starten.sh --nur-bauen  build only, open nothing
# BAUORDNER names another build folder than build/ (the test of this script
# builds in a fresh one); CMAKE_BUILD_PARALLEL_LEVEL the number of compile jobs,
# else one per processor.
set -euo pipefail
cd "$(dirname "$0")/.."

oeffnen=1
case "${1:-}" in
    "") ;;
    --nur-bauen) oeffnen=0 ;;
    *)
        echo "Aufruf: scripts/starten.sh [--nur-bauen]" >&2
        exit 2
        ;;
esac
ordner="${BAUORDNER:-build}"

scripts/pakete.sh bauen
cmake -S . -B "$ordner" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF
cmake --build "$ordner" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target knobelkaefig zahlenraetsel alphametik
if [ "$oeffnen" -eq 1 ]; then
    exec "$ordner"/window/knobelkaefig
fi
