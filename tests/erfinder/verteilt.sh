#!/bin/bash
# Checks scripts/erfinden-verteilt.sh on this machine (-S :, two jobs at once):
# $1 is alphametik, $2 the source tree. The joined shards equal the plain run
# byte for byte; arguments with blanks, quotes and $(...) reach alphametik as
# given; a shard that failed is run again by the same call, and only it; a
# working folder of another run is refused.
set -uo pipefail

alphametik=$1
quelle=$2
skript=$quelle/scripts/erfinden-verteilt.sh
command -v parallel >/dev/null || { echo "GNU parallel fehlt (scripts/pakete.sh installiert es)"; exit 1; }

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit" || exit 1
fehler=0
pruefen() {
    if [ "$2" != "$3" ]; then
        echo "FEHLER: $1: erwartet »$3«, erhalten »$2«"
        fehler=1
    fi
}

# alphametik behind a name with a blank and a quote, which writes down its
# arguments, drops the argument --kennung=... (a test of the quoting), and
# fails once for shard 3 while the file "einmal-scheitern" exists.
mkdir "bin mit 'leerzeichen"
programm="$arbeit/bin mit 'leerzeichen/alpha metik"
cat >"$programm" <<EOF
#!/bin/bash
printf '%s|' "\$@" >>"$arbeit/aufrufe"
echo >>"$arbeit/aufrufe"
if [ "\$3" = 3/4 ] && [ -e "$arbeit/einmal-scheitern" ]; then
    rm "$arbeit/einmal-scheitern"
    exit 1
fi
argumente=()
for a in "\$@"; do
    [[ \$a == --kennung=* ]] || argumente+=("\$a")
done
exec "$alphametik" "\${argumente[@]}"
EOF
chmod +x "$programm"

liste=$quelle/tools/wortlisten/oz.txt
"$alphametik" --erfinden --summanden 2-3 --summe=DOROTHY --summe 'OZ' "$liste" >plain 2>/dev/null
[ -s plain ] || { echo "FEHLER: der einfache Lauf findet nichts"; exit 1; }
"$alphametik" --erfinden "$liste" >plain-alle 2>/dev/null

# The plain run over the whole list, in 4 and in 9 shards.
for n in 4 9; do
    "$skript" -n "$n" -S : -j 2 -p "$alphametik" -d "alle-$n" "$liste" >verteilt 2>/dev/null
    pruefen "Status bei $n Teilen" "$?" 0
    cmp -s plain-alle verteilt || { echo "FEHLER: $n Teile ergeben nicht die Ausgabe des einfachen Laufs"; fehler=1; }
done

# A shard fails: status 1 and no output; the same call runs only that shard again.
rm -f verteilt
touch einmal-scheitern
ordner="teile \$(touch boese) 'x'"
kennung="--kennung=a  b \"c\" 'd' \$(touch boese) \`touch boese\` ; touch boese"
"$skript" -n 4 -S : -j 2 -p "$programm" -d "$ordner" -o verteilt "$liste" --summanden 2-3 --summe=DOROTHY "$kennung" --summe 'OZ' 2>/dev/null
pruefen "Status mit einem fehlgeschlagenen Teil" "$?" 1
pruefen "Aufrufe beim ersten Mal" "$(wc -l <aufrufe)" 4
[ -e verteilt ] && { echo "FEHLER: Ausgabe trotz eines fehlgeschlagenen Teils"; fehler=1; }
"$skript" -n 4 -S : -j 2 -p "$programm" -d "$ordner" -o verteilt "$liste" --summanden 2-3 --summe=DOROTHY "$kennung" --summe 'OZ' 2>/dev/null
pruefen "Status beim Wiederholen" "$?" 0
pruefen "Aufrufe nach dem Wiederholen" "$(wc -l <aufrufe)" 5
pruefen "der wiederholte Aufruf" "$(tail -n 1 aufrufe)" "--erfinden|--teil|3/4|--summanden|2-3|--summe=DOROTHY|$kennung|--summe|OZ|$ordner/wortliste|"
cmp -s plain verteilt || { echo "FEHLER: die Teile nach dem Wiederholen ergeben nicht den einfachen Lauf"; fehler=1; }
[ -e boese ] && { echo "FEHLER: der Ordnername wurde als Befehl ausgeführt"; fehler=1; }

# The same folder for another run, and wrong calls.
"$skript" -n 4 -S : -p "$programm" -d "$ordner" "$liste" --summanden 2 >/dev/null 2>meldung
pruefen "Status bei einem fremden Ordner" "$?" 2
pruefen "Meldung bei einem fremden Ordner" "$(cat meldung)" \
    "erfinden-verteilt: $ordner gehört zu einem Lauf mit anderen Argumenten oder einer anderen Liste."
for falsch in "-n 0" "-n x" "-d /tmp/abs" "-d ../oben" "-q"; do
    # shellcheck disable=SC2086
    "$skript" $falsch -p "$alphametik" "$liste" >/dev/null 2>&1
    pruefen "Status bei $falsch" "$?" 2
done
"$skript" -p "$alphametik" gibt-es-nicht.txt >/dev/null 2>&1
pruefen "Status ohne lesbare Liste" "$?" 2

exit $fehler
