#!/bin/bash
# Installs what is missing, builds everything and runs every test:
#   1. the release build with the window, all tests (the window's headless on the
#      offscreen platform), including the slow pass over the built-in collection;
#   2. everything again under AddressSanitizer and UndefinedBehaviorSanitizer:
#      the libraries, the companion, the window library, the program and all
#      tests but the slow pass, the window's offscreen, with the monkey driving
#      the window at random for AFFE_SEKUNDEN seconds (seed: the date);
#   3. the fuzzers (the addition's solver, the reader and engine of every shape,
#      the readers of grids and written long division) for a bounded time each on
#      their seed corpora;
#   4. the Debian packages: built, checked, installed, run and removed again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/pakete.sh
jobs="$(nproc)"

echo "== Release-Build mit Fenster =="
# Tests and benchmarks on explicitly: scripts/starten.sh configures build/ without them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"

echo "== Sanitizer-Build mit Fenster =="
# One sanitizer build covers the Qt-free code and the window: our code is
# instrumented, Qt is not. The Qt-free configuration stays checked by the
# fuzzer's build below. The window tests run offscreen only; their runs on Xvfb
# belong to the release build.
cmake -S . -B build-sanitizer -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_GUI=ON -DBUILD_BENCHMARKS=OFF -DENABLE_SANITIZERS=ON \
    -DAFFE_SEKUNDEN="${AFFE_SEKUNDEN:-60}"
cmake --build build-sanitizer -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/window/lsan-unterdrueckungen.txt:print_suppressions=0" \
    ctest --test-dir build-sanitizer --output-on-failure --no-tests=error -j"$jobs" --label-exclude slow -E '^(window|zahlenraetsel)\.x11\.'

echo "== Fuzzer =="
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_GUI=OFF \
    -DBUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF -DBUILD_FUZZERS=ON -DENABLE_SANITIZERS=ON
cmake --build build-fuzz -j"$jobs" --target fuzz_loeser fuzz_rechnung fuzz_raetsel
arbeitskorpus="$(mktemp -d)"
arbeitskorpus_rechnung="$(mktemp -d)"
arbeitskorpus_raetsel="$(mktemp -d)"
trap 'rm -rf "$arbeitskorpus" "$arbeitskorpus_rechnung" "$arbeitskorpus_raetsel"' EXIT
build-fuzz/fuzz/fuzz_loeser -max_total_time="${FUZZ_SEKUNDEN:-60}" -max_len=256 -print_final_stats=1 \
    "$arbeitskorpus" fuzz/korpus
build-fuzz/fuzz/fuzz_rechnung -max_total_time="${FUZZ_SEKUNDEN:-60}" -max_len=128 -print_final_stats=1 \
    "$arbeitskorpus_rechnung" fuzz/korpus-rechnung
# The layouts' readers: FUZZ_SEKUNDEN as well, but at most 30 seconds.
fuzz_raetsel_sekunden="${FUZZ_SEKUNDEN:-60}"
if ((fuzz_raetsel_sekunden > 30)); then
    fuzz_raetsel_sekunden=30
fi
build-fuzz/fuzz/fuzz_raetsel -max_total_time="$fuzz_raetsel_sekunden" -max_len=256 -print_final_stats=1 \
    "$arbeitskorpus_raetsel" fuzz/korpus-raetsel

echo "== Debian-Pakete =="
scripts/pakete-bauen.sh
scripts/pakete-pruefen.sh
echo "Alle Tests bestanden."
