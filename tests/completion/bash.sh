#!/bin/bash
# Checks the bash completion of alphametik as bash-completion loads it from an
# installed tree: $1 is the installation prefix (share/bash-completion/completions/
# alphametik below it), $2 bash-completion's main script. Each case completes a
# command line at its end, as readline hands it over (words split at blanks and at
# "=", as COMP_WORDBREAKS has it), and compares the offers, sorted.
set -uo pipefail

prefix=$1
bash_completion=$2
[ -f "$bash_completion" ] || { echo "bash-completion fehlt: $bash_completion (scripts/pakete.sh installiert es)"; exit 1; }

# shellcheck source=/dev/null
source "$bash_completion"
# Only the installed tree, so that the test sees what the package installs.
export XDG_DATA_DIRS=$prefix/share BASH_COMPLETION_USER_DIR=/nonexistent
__load_completion alphametik || { echo "bash-completion findet keine Vervollständigung für alphametik unter $prefix/share"; exit 1; }
registriert=$(complete -p alphametik 2>&1)
[[ $registriert == 'complete -F _alphametik alphametik' ]] || { echo "falsch registriert: $registriert"; exit 1; }

# A folder with word lists, a subfolder and a file whose name begins with "-".
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit" || exit 1
touch woerter.txt ./-seltsam.txt
mkdir wortliste

# The offers for command line $1, completed at its end, sorted, one line.
angebote()
{
    local zeile=$1 wort teile
    COMP_LINE=$zeile
    COMP_POINT=${#zeile}
    COMP_WORDS=()
    read -ra teile <<<"$zeile"
    for wort in "${teile[@]}"; do
        while [[ $wort == *=* ]]; do
            if [[ -n ${wort%%=*} ]]; then COMP_WORDS+=("${wort%%=*}"); fi
            COMP_WORDS+=("=")
            wort=${wort#*=}
        done
        if [[ -n $wort ]]; then COMP_WORDS+=("$wort"); fi
    done
    if [[ $zeile == *' ' ]]; then COMP_WORDS+=(""); fi
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _alphametik alphametik "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}

kerne=$(seq 1 "$(nproc)" | LC_ALL=C sort | paste -sd ' ')
kerne_mit_1=$(seq 1 "$(nproc)" | grep '^1' | paste -sd ' ')
dateien='-seltsam.txt woerter.txt wortliste'

# Command line (completed at its end) | the offers, sorted by byte
faelle=(
    # First place: the jobs; puzzle words are not guessed.
    "alphametik -|-- --basis --erfinden --fuehrende-nullen --gitter --gleiche-ziffern --help --hoechstens --json --liste --loesungsweg --nur-anzahl --schriftlich --version --vorgabe --vorschlag --ziffern -h"
    "alphametik --e|--erfinden"
    # After --gitter and --schriftlich: the rules, then one file or "-".
    "alphametik --gitter |$dateien"
    "alphametik --schriftlich -|- -- --basis --fuehrende-nullen --gleiche-ziffern --hoechstens --json --loesungsweg --nur-anzahl --vorgabe --vorschlag --ziffern"
    "alphametik --gitter --vorgabe A=7 --b|--basis"
    "alphametik --schriftlich --basis 1|10 11 12 13 14 15 16 17 18 19"
    "alphametik --gitter --vorschlag w|woerter.txt wortliste"
    "alphametik --gitter woerter.txt |"
    "alphametik --schriftlich --l|--loesungsweg"
    "alphametik |"
    "alphametik SEN|"
    # A job may stand anywhere before "--": after rules those that take rules are
    # offered, the job's options and file after it wherever it stands.
    "alphametik --liste |"
    "alphametik --help -|"
    "alphametik --version w|"
    "alphametik --basis 12 --liste |"
    "alphametik SEND --e|"
    "alphametik --vorschlag --g|--gitter --gleiche-ziffern"
    "alphametik --ziffern 0,2-9 --s|--schriftlich"
    "alphametik --ziffern 0,2-9 --schriftlich |$dateien"
    "alphametik --ziffern 0,2-9 --schriftlich w|woerter.txt wortliste"
    "alphametik --gitter woerter.txt --b|--basis"
    "alphametik --summanden 2 --erfinden --v|--verschieden"
    "alphametik --gitter -- --schriftlich |"
    # The solving options: anywhere among the words; a range of numbers for the base.
    "alphametik --v|--version --vorgabe --vorschlag"
    "alphametik --basis 3|3 30 31 32 33 34 35 36"
    "alphametik SEND --vorgabe |"
    "alphametik --ziffern=|"
    "alphametik --gitter --hoechstens 3 --j|--json"
    "alphametik SEND --n|--nur-anzahl"
    "alphametik SEND MORE = -|--basis --fuehrende-nullen --gleiche-ziffern --hoechstens --json --loesungsweg --nur-anzahl --vorgabe --vorschlag --ziffern"
    # After --erfinden: its options, "-" and "--" while no word list is given.
    "alphametik --erfinden -|- -- --alle-ziffern --arbeitsblatt --doppelt-wahr --form --hoechstens --loesungsweg --schaetzen --schwierigkeit --summanden --summe --teil --verschieden -j"
    "alphametik --erfinden --su|--summanden --summe"
    "alphametik --erfinden --verschieden --h|--hoechstens"
    # Word lists: files, once; options may still follow.
    "alphametik --erfinden |$dateien"
    "alphametik --erfinden --arbeitsblatt |$dateien"
    "alphametik --erfinden w|woerter.txt wortliste"
    "alphametik --erfinden --verschieden w|woerter.txt wortliste"
    "alphametik --erfinden --summanden 2-3 --summe KUNST |$dateien"
    "alphametik --erfinden --summanden=2-3 |$dateien"
    "alphametik --erfinden -j4 |$dateien"
    "alphametik --erfinden -j 4 w|woerter.txt wortliste"
    "alphametik --erfinden woerter.txt |"
    "alphametik --erfinden - |"
    "alphametik --erfinden woerter.txt -|-- --alle-ziffern --arbeitsblatt --doppelt-wahr --form --hoechstens --loesungsweg --schaetzen --schwierigkeit --summanden --summe --teil --verschieden -j"
    # After "--" everything is the word list, even a name beginning with "-".
    "alphametik --erfinden -- -|-seltsam.txt"
    "alphametik --erfinden -- woerter.txt |"
    # Values: nothing offered for a word or a free number, never files; threads up to the cores.
    "alphametik --erfinden --doppelt-wahr |de en"
    "alphametik --erfinden --summe |"
    "alphametik --erfinden --summe w|"
    "alphametik --erfinden --summe=|"
    "alphametik --erfinden --summe=w|"
    "alphametik --erfinden --summanden |"
    "alphametik --erfinden --hoechstens |"
    "alphametik --erfinden --schwierigkeit |1 2 3 4 5"
    "alphametik --erfinden --schwierigkeit=|1 2 3 4 5"
    "alphametik --erfinden --teil |"
    "alphametik --erfinden --schaetzen w|woerter.txt wortliste"
    "alphametik --erfinden --teil 2/4 w|woerter.txt wortliste"
    "alphametik --erfinden -j |$kerne"
    "alphametik --erfinden -j 1|$kerne_mit_1"
    # With --form: the forms and their options, no word list.
    "alphametik --erfinden --form |division gitter multiplikation"
    "alphametik --erfinden --form=m|multiplikation"
    "alphametik --erfinden --form gitter -|--anzahl --arbeitsblatt --basis --form --fuehrende-nullen --json --loesungsweg --mit-rest --null-schritt --ohne-rest --rechenzeichen --schwierigkeit --seed --stellen --symbole --teil --ziffern -j"
    "alphametik --erfinden --form gitter --s|--schwierigkeit --seed --stellen --symbole"
    "alphametik --erfinden --anzahl 3 --form division --symbole |bilder buchstaben fragezeichen"
    "alphametik --erfinden --form division --basis 1|10 11 12 13 14 15 16 17 18 19"
    "alphametik --erfinden --form division --schwierigkeit |1 2 3 4 5"
    "alphametik --erfinden --form gitter |"
    "alphametik --erfinden --form gitter --seed |"
    "alphametik --erfinden --form gitter --arbeitsblatt |$dateien"
    # A value is the next word, whatever it looks like, as alphametik reads it.
    "alphametik --erfinden --summe -j |$dateien"
)

fehler=0
pruefen()
{
    local fall zeile erwartet erhalten
    for fall in "$@"; do
        zeile=${fall%%|*}
        erwartet=${fall#*|}
        erhalten=$(angebote "$zeile")
        if [[ $erhalten != "$erwartet" ]]; then
            echo "FEHLER: '$zeile'"
            echo "  erwartet: '$erwartet'"
            echo "  erhalten: '$erhalten'"
            fehler=1
        fi
    done
}
pruefen "${faelle[@]}"

# Options for solving are one line each in their table; --protokoll stands for a
# kind of value that no option has yet (a file), added as such a line.
_alphametik_loesen+='
    --protokoll       datei
'
solver_faelle=(
    "alphametik --b|--basis"
    "alphametik -|-- --basis --erfinden --fuehrende-nullen --gitter --gleiche-ziffern --help --hoechstens --json --liste --loesungsweg --nur-anzahl --protokoll --schriftlich --version --vorgabe --vorschlag --ziffern -h"
    "alphametik --basis 3|3 30 31 32 33 34 35 36"
    "alphametik --basis=1|10 11 12 13 14 15 16 17 18 19"
    "alphametik SEND --g|--gleiche-ziffern"
    "alphametik SEND --p|--protokoll"
    "alphametik SEND --protokoll w|woerter.txt wortliste"
    "alphametik --gleiche-ziffern SEND MORE = MONEY --protokoll=w|woerter.txt wortliste"
    "alphametik --basis 12 SEND |"
    "alphametik SEND -- --g|"
    # Solving options are not options of --erfinden.
    "alphametik --erfinden --b|"
    "alphametik --erfinden --protokoll |$dateien"
)
pruefen "${solver_faelle[@]}"

[ "$fehler" -eq 0 ] && echo "$((${#faelle[@]} + ${#solver_faelle[@]})) Fälle richtig vervollständigt."
exit "$fehler"
