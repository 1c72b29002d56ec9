#!/bin/bash
# The quick start as the README gives it: scripts/starten.sh --nur-bauen in a
# fresh build folder; then every program path that the README's quick start
# names (build/...) must be there, among them the three programs, and each must
# answer --version.
#   tests/schnellstart/bauen.sh QUELLORDNER
set -euo pipefail
quelle="$1"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT

mapfile -t pfade < <(sed -n '/^## Quick start/,/^## [^Q]/p' "$quelle/README.md" \
    | grep -o '`build/[A-Za-z0-9_]*/[A-Za-z0-9_]*`' | tr -d '`' | sort -u)
fehler=0
for programm in window/knobelkaefig zahlenraetsel/zahlenraetsel cli/alphametik; do
    if ! printf '%s\n' "${pfade[@]}" | grep -qx "build/$programm"; then
        echo "Der Schnellstart im README nennt build/$programm nicht (genannt: ${pfade[*]:-nichts})." >&2
        fehler=1
    fi
done

BAUORDNER="$ordner" "$quelle/scripts/starten.sh" --nur-bauen

for pfad in "${pfade[@]}"; do
    programm="$ordner/${pfad#build/}"
    if [ ! -x "$programm" ]; then
        echo "Der Starter hat $pfad nicht gebaut." >&2
        fehler=1
    elif ! "$programm" --version > /dev/null; then
        echo "$pfad --version scheitert." >&2
        fehler=1
    fi
done
if [ "$fehler" -ne 0 ]; then
    exit 1
fi
echo "Gebaut und aufrufbar: ${pfade[*]}"
