#!/bin/bash
# Makes the screenshots in packaging/screenshots/ from the built window program:
# knobelkaefig on a virtual X server, SEND+MORE=MONEY picked from the list and
# solved by mouse clicks, the window grabbed with the message that ends the run
# and again with the report; then zahlenraetsel with the grid and the division of
# raetsel/beispiele/ and with three equations, each opened from the command line
# and solved by Ctrl+Return, the grid's explanation and solving it by hand; last
# the first page of a worksheet from alphametik
# --arbeitsblatt.
# Needs the build in build/ (scripts/starten.sh) and the Debian packages xvfb,
# xdotool, imagemagick and poppler-utils.
set -euo pipefail
cd "$(dirname "$0")/.."

for werkzeug in Xvfb xdotool import pdftoppm; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug fehlt (Pakete xvfb, xdotool, imagemagick, poppler-utils)" >&2; exit 1; }
done
programm=build/window/knobelkaefig
raetselprogramm=build/zahlenraetsel/zahlenraetsel
for p in "$programm" "$raetselprogramm"; do
    [ -x "$p" ] || { echo "$p fehlt: erst bauen (scripts/starten.sh)" >&2; exit 1; }
done
ziel=packaging/screenshots

arbeit="$(mktemp -d)"
xvfb_pid=""
programm_pid=""
aufraeumen() {
    if [ -n "$programm_pid" ]; then kill "$programm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# A free display of its own; Xvfb writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x700x24 -nolisten tcp 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$arbeit/anzeige" ] && break
    sleep 0.1
done
[ -s "$arbeit/anzeige" ] || { echo "Xvfb startet nicht:" >&2; cat "$arbeit/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$arbeit/anzeige")"

# The window's own fonts and texts, whatever the caller's locale.
mkdir -m 700 "$arbeit/laufzeit"
LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$arbeit/laufzeit" "$programm" &
programm_pid=$!
fenster="$(xdotool search --sync --onlyvisible --name '^Knobelkaefig$' | head -1)"

# The window as it lies on the screen, with what lies above it (the message box).
fenster_aufnehmen() {
    local lage
    lage="$(xdotool getwindowgeometry --shell "${2:-$fenster}")"
    wert() { sed -n "s/^$1=\([0-9]*\)$/\1/p" <<<"$lage"; }
    import -window root -crop "$(wert WIDTH)x$(wert HEIGHT)+$(wert X)+$(wert Y)" +repage -strip "$1"
}

# The second row of the list (below the group heading), then "Lösen".
xdotool mousemove --window "$fenster" 560 67 click 1
xdotool mousemove --window "$fenster" 92 464 click 1
meldung="$(xdotool search --sync --onlyvisible --name '^Knobelkäfig$' | head -1)"
sleep 1
fenster_aufnehmen "$ziel/fertig.png"

xdotool windowfocus --sync "$meldung" key Return
sleep 1
fenster_aufnehmen "$ziel/send-more-money.png"
kill "$programm_pid"
wait "$programm_pid" 2>/dev/null || true
programm_pid=""

# zahlenraetsel with a puzzle file, solved by Ctrl+Return (or the keys given
# third, as xdotool's commands after "key"); its recent files go to a folder of
# this run.
raetsel_aufnehmen() {
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$arbeit/laufzeit" XDG_CONFIG_HOME="$arbeit/einstellungen" \
        "$raetselprogramm" "$1" &
    programm_pid=$!
    local raetsel
    raetsel="$(xdotool search --sync --onlyvisible --name 'Zahlenrätsel$' | head -1)"
    sleep 1
    # shellcheck disable=SC2086
    xdotool windowfocus --sync "$raetsel" key ${3:-ctrl+Return}
    sleep 2
    fenster_aufnehmen "$2" "$raetsel"
    kill "$programm_pid"
    wait "$programm_pid" 2>/dev/null || true
    programm_pid=""
}
raetsel_aufnehmen raetsel/beispiele/gitter-buchstaben.txt "$ziel/zahlenraetsel-gitter.png"
raetsel_aufnehmen raetsel/beispiele/division-buchstaben.txt "$ziel/zahlenraetsel-schriftlich.png"
printf 'ABB:C=DB\nE*A=C; FC:GA=B\n' >"$arbeit/gleichungen.txt"
raetsel_aufnehmen "$arbeit/gleichungen.txt" "$ziel/zahlenraetsel-gleichungen.png"
# The explanation's pane on its fourth step (Down three times in the list of steps).
raetsel_aufnehmen raetsel/beispiele/gitter-buchstaben.txt "$ziel/zahlenraetsel-loesungsweg.png" \
    "ctrl+Return sleep 2 key alt+n Down Down Down"
# Solving by hand: the janko grid with a state beside it (opened, the mode comes
# back with it), and a hint.
cp raetsel/beispiele/gitter-buchstaben.txt "$arbeit/janko.txt"
printf 'Zahlenrätsel, selbst gelöst\nSymbole: ABCDEFG\nUnbekannte: 0\nD = 1\nG = 0\nA ≠ 0 1\nB = 2\nC ≠ 0 1 2\nE ≠ 0 1 2\nF ≠ 0 1 2\n' \
    >"$arbeit/janko.txt.selbst"
raetsel_aufnehmen "$arbeit/janko.txt" "$ziel/zahlenraetsel-selbst.png" "ctrl+t"

# The first page of a worksheet of invented grids (needs pdftoppm, poppler-utils).
blatt=$(mktemp --suffix=.pdf)
build/cli/alphametik --erfinden --form gitter --anzahl 20 --seed 7 --arbeitsblatt "$blatt"
pdftoppm -r 72 -png -f 1 -l 1 -singlefile "$blatt" "$ziel/arbeitsblatt"
rm -f "$blatt"
identify "$ziel"/*.png
