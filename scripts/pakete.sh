#!/bin/bash
# Installs the Debian packages that building, running and testing need, when any is
# missing. Runs apt-get as root (through sudo when not root).
set -euo pipefail

pakete=(
    g++ cmake make pkgconf
    qt6-base-dev libgl-dev
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth
    bash-completion zsh
    fonts-dejavu-core fonts-liberation
    dpkg-dev file groff-base man-db help2man locales librsvg2-bin lintian desktop-file-utils appstream
    qt6-translations-l10n
)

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
