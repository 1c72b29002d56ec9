#!/bin/bash
# Installs the Debian packages that are missing for a purpose:
#   scripts/pakete.sh bauen   building and running both programs (scripts/starten.sh)
#   scripts/pakete.sh         that, and everything the tests and the package
#                             checks need (scripts/testen.sh, scripts/pakete-bauen.sh)
# Runs apt-get as root (through sudo when not root).
set -euo pipefail

# Compiler, CMake (with pkg-config, which Qt's CMake files call), Qt with its German
# texts, the headers of xkbcommon (without them every configure reports three times
# "Could NOT find XKB", which Qt's CMake files look for though the programs need
# nothing of it), the JSON library of the companion's --json, the fonts the window
# asks for, and cairo and pango for the worksheets of alphametik --arbeitsblatt.
bauen=(
    g++ cmake make pkgconf
    qt6-base-dev libgl-dev libxkbcommon-dev qt6-translations-l10n nlohmann-json3-dev
    fonts-dejavu-core fonts-liberation
    libcairo2-dev libpango1.0-dev
)
# GoogleTest and Google Benchmark, clang for the fuzzer, an X server for the window
# tests, the shells for the completion tests, GNU parallel for the test of
# scripts/erfinden-verteilt.sh, the tools of the Debian packages and their checks,
# poppler's pdftotext and pdfinfo for the test of the worksheets.
pruefen=(
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth
    bash-completion zsh
    parallel
    poppler-utils
    dpkg-dev file groff-base man-db help2man locales librsvg2-bin lintian desktop-file-utils appstream
)

case "${1:-alles}" in
    bauen) pakete=("${bauen[@]}") ;;
    alles) pakete=("${bauen[@]}" "${pruefen[@]}") ;;
    *)
        echo "Aufruf: scripts/pakete.sh [bauen]" >&2
        exit 2
        ;;
esac

fehlend=()
for paket in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$paket")
    fi
done
if [ ${#fehlend[@]} -eq 0 ]; then
    exit 0
fi

als_root=()
if [ "$(id -u)" -ne 0 ]; then
    als_root=(sudo)
fi
echo "Installiere: ${fehlend[*]}"
"${als_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
