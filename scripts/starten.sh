#!/bin/bash
# Installs what building needs, builds both programs (build/window/knobelkaefig,
# build/cli/alphametik) and opens the window. Tests and benchmarks are left out,
# and with them the tools they need; scripts/testen.sh switches them on again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/pakete.sh bauen
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target knobelkaefig alphametik
exec build/window/knobelkaefig
