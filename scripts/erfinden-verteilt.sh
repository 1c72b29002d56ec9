#!/bin/bash
# Runs `alphametik --erfinden` over a word list in N shards (--teil K/N) with GNU
# parallel, on this machine or on the hosts given, and joins the shards' outputs
# in order: the result is the output of the plain run, byte for byte.
#
#   scripts/erfinden-verteilt.sh [-n N] [-S HOSTS]... [-p ALPHAMETIK] [-d ORDNER] [-o DATEI]
#                                WORTLISTE [ERFINDER-OPTION]...
#
#   -n N          number of shards (default 16)
#   -S HOSTS      passed to parallel's --sshlogin (repeatable; ":" is this machine,
#                 "4/server" four jobs on server); default ":"
#   -j N          jobs at once per host (parallel's --jobs; default: one per core)
#   -p PROGRAMM   alphametik as called on the hosts (default: alphametik)
#   -d ORDNER     working folder for the list, the parts and the job log
#                 (default erfinden-teile); a relative name, the same on the hosts
#                 (under the login's home folder there)
#   -o DATEI      the joined output (default: standard output)
#
# The word list and the parts travel with parallel's --basefile, --return and
# --cleanup. The job log in the working folder lets a second call with the same
# arguments run only the shards that failed or did not run (--resume-failed);
# a call with other arguments or another list is refused. Everything after the
# word list goes to `alphametik --erfinden` as given, each argument quoted.
set -euo pipefail

teile=16
anmeldungen=()
jobs=()
programm=alphametik
ordner=erfinden-teile
ausgabe=

nutzung() {
    echo "Aufruf: scripts/erfinden-verteilt.sh [-n N] [-S RECHNER]... [-j N] [-p ALPHAMETIK] [-d ORDNER] [-o DATEI] WORTLISTE [ERFINDER-OPTION]..." >&2
    exit 2
}

while getopts ':n:S:j:p:d:o:' option; do
    case $option in
        n) teile=$OPTARG ;;
        S) anmeldungen+=(--sshlogin "$OPTARG") ;;
        j) jobs=(--jobs "$OPTARG") ;;
        p) programm=$OPTARG ;;
        d) ordner=$OPTARG ;;
        o) ausgabe=$OPTARG ;;
        *) nutzung ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || nutzung
liste=$1
shift

if ! [[ $teile =~ ^[1-9][0-9]{0,5}$ ]] || [ "$teile" -gt 1000000 ]; then
    echo "erfinden-verteilt: -n erwartet eine Zahl von 1 bis 1000000, nicht $teile." >&2
    exit 2
fi
case $ordner in
    '' | /* | *..*)
        echo "erfinden-verteilt: -d erwartet einen relativen Ordnernamen ohne .., nicht $ordner." >&2
        exit 2
        ;;
esac
if [ ! -r "$liste" ] || [ -d "$liste" ]; then
    echo "erfinden-verteilt: Die Wortliste $liste lässt sich nicht lesen." >&2
    exit 2
fi
if ! command -v parallel >/dev/null; then
    echo "erfinden-verteilt: GNU parallel fehlt (Debian: apt-get install parallel)." >&2
    exit 2
fi
if [ ${#anmeldungen[@]} -eq 0 ]; then
    anmeldungen=(--sshlogin :)
fi

# One argument in single quotes for any POSIX shell: ' becomes '\''.
quoten() {
    local ersetzt=${1//\'/\'\\\'\'}
    printf "'%s'" "$ersetzt"
}

befehl="$(quoten "$programm") --erfinden --teil {}/$teile"
for argument in "$@"; do
    befehl+=" $(quoten "$argument")"
done
befehl+=" $(quoten "$ordner/wortliste") > $(quoten "$ordner")/teil-{}"

# The run's arguments and list: a resumed run must be the same run.
mkdir -p -- "$ordner"
auftrag="$teile $befehl $(sha256sum <"$liste")"
if [ -e "$ordner/auftrag" ]; then
    if [ "$(cat -- "$ordner/auftrag")" != "$auftrag" ]; then
        echo "erfinden-verteilt: $ordner gehört zu einem Lauf mit anderen Argumenten oder einer anderen Liste." >&2
        exit 2
    fi
else
    cp -- "$liste" "$ordner/wortliste"
    printf '%s\n' "$auftrag" >"$ordner/auftrag"
fi

# Files travel only to and from other hosts; on this machine they are in place.
uebertragen=()
for ((i = 1; i < ${#anmeldungen[@]}; i += 2)); do
    if [ "${anmeldungen[i]}" != : ]; then
        uebertragen=(--basefile "$ordner/wortliste" --return "$ordner/teil-{}" --cleanup)
    fi
done

wiederaufnahme=()
if [ -e "$ordner/jobs.log" ]; then
    wiederaufnahme=(--resume-failed)
fi

status=0
seq 1 "$teile" | parallel --will-cite --joblog "$ordner/jobs.log" "${wiederaufnahme[@]}" \
    "${anmeldungen[@]}" "${jobs[@]}" "${uebertragen[@]}" "$befehl" || status=$?
if [ "$status" -ne 0 ]; then
    echo "erfinden-verteilt: $status Teile sind fehlgeschlagen; derselbe Aufruf wiederholt nur sie ($ordner/jobs.log)." >&2
    exit 1
fi

# The parts in order: the output of the plain run.
zusammenfuegen() {
    local k
    for ((k = 1; k <= teile; k++)); do
        cat -- "$ordner/teil-$k"
    done
}
if [ -n "$ausgabe" ]; then
    zusammenfuegen >"$ausgabe"
else
    zusammenfuegen
fi
