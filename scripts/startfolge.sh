#!/bin/bash
# Writes cli/Startfolge.txt: the code sections that `alphametik SEND+MORE=MONEY`
# runs, in the order the linker is to put them first into the companion (see
# cli/CMakeLists.txt). Needs valgrind and a Release build of the companion:
#   scripts/startfolge.sh build/cli/alphametik
# The list holds mangled names; a function renamed since is only left out of the
# order (the linker ignores names it does not find), so the list is written anew
# when the start's figures in bench_start drift.
set -euo pipefail
export LC_ALL=C
companion=${1:-build/cli/alphametik}
ziel=$(dirname "$0")/../cli/Startfolge.txt
protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT
valgrind --tool=callgrind --demangle=no --callgrind-out-file="$protokoll" "$companion" SEND+MORE=MONEY >/dev/null 2>&1
# Every function callgrind saw, by its section's name: a constructor's or
# destructor's code lies in the section of its base-object variant (C2, D2), the
# static initialisers of the C++ runtime and main in .text.startup; callgrind
# names the deeper calls of a recursive function with a suffix '2, '3, ..., which
# no section has. Sorted bytewise, so that the list does not change with the locale.
{
    echo '.text.startup*'
    grep -oE "^c?fn=\\([0-9]+\\) (_Z[^ ]*|main)$" "$protokoll" | sed -E "s/^[^ ]* //; s/'[0-9]+\$//" | sort -u |
        sed -E 'p; s/C1(E|I)/C2\1/; s/D1(E|I)/D2\1/' | sort -u | sed 's/^/.text./'
} >"$ziel"
echo "$(wc -l <"$ziel") Abschnitte nach $ziel"
