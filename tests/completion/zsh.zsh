#!/bin/zsh -f
# Checks the zsh completion of alphametik from an installed tree ($1 is the
# installation prefix, share/zsh/vendor-completions/_alphametik below it): an
# interactive zsh without start-up files runs in a pseudo-terminal with compinit,
# each command line is typed and completed, and every match that the
# completion adds is written to a file and compared, sorted, with the expected ones.
emulate -R zsh
zmodload zsh/zpty || { print "zsh/zpty fehlt"; exit 1 }

prefix=${1:A}
verzeichnis=$prefix/share/zsh/vendor-completions
[[ -f $verzeichnis/_alphametik ]] || { print "keine zsh-Vervollständigung in $verzeichnis"; exit 1 }

arbeit=$(mktemp -d) || exit 1
trap 'zpty -d shell 2>/dev/null; rm -rf $arbeit' EXIT
mkdir -p $arbeit/listen/wortliste
touch $arbeit/listen/woerter.txt
treffer=$arbeit/treffer.txt

zpty shell zsh -f -i
zpty -w shell "cd ${(q)arbeit}/listen; PS1='> '; fpath=(${(q)verzeichnis} \$fpath); autoload -U compinit; compinit -u -D"
# compadd writes what it adds to the file; asking for matches only (-O, -A, -D) is passed through.
zpty -w shell 'compadd() { if [[ " $* " == *" -"[OAD]" "* ]]; then builtin compadd "$@"; return; fi; local -a t; builtin compadd -A t "$@"; print -rl -- $t >> '${(q)treffer}'; builtin compadd "$@"; }'
zpty -w shell "zstyle ':completion:*' menu no; zstyle ':completion:*' list-prompt ''; LISTMAX=100000"
# Ctrl-T completes and then prints a numbered marker: the completion has run to its
# end when the marker appears, and with nothing typed ahead (zsh may cut a
# completion short when more keys are waiting).
zpty -w shell 'integer zaehler; fertig() { zle complete-word; print -rn -- "<FERTIG$(( ++zaehler ))>" }; zle -N fertig; bindkey "^T" fertig'

# The matches for command line $1 completed at its end, sorted, on one line, in $erhalten.
integer nummer=0
angebote() {
  : >$treffer
  (( nummer++ ))
  zpty -w -n shell "$1"$'\C-t'
  local ausgabe
  zpty -r -m shell ausgabe "*<FERTIG$nummer>*" || { print "keine Antwort der Shell"; exit 1 }
  zpty -w -n shell $'\C-e\C-u'
  erhalten=${(j: :)${(o)${(u)${(f)"$(<$treffer)"}}}}
}

kerne=${(j: :)${(o)$(seq 1 $(nproc))}}

# Command line (completed at its end) | the matches, sorted
faelle=(
  "alphametik -|--basis --erfinden --fuehrende-nullen --gitter --gleiche-ziffern --help --hoechstens --json --liste --loesungsweg --nur-anzahl --schriftlich --version --vorgabe --vorschlag --ziffern -h"
  "alphametik --gitter -|--basis --fuehrende-nullen --gleiche-ziffern --hoechstens --json --loesungsweg --nur-anzahl --vorgabe --vorschlag --ziffern"
  "alphametik --schriftlich --vorschlag w|woerter.txt wortliste"
  "alphametik --v|--version --vorgabe --vorschlag"
  "alphametik --liste -|"
  # A job may stand anywhere before "--"; after rules those that take rules are offered.
  "alphametik --ziffern 0,2-9 --s|--schriftlich"
  "alphametik --ziffern 0,2-9 --schriftlich -|--basis --fuehrende-nullen --gleiche-ziffern --hoechstens --json --loesungsweg --nur-anzahl --vorgabe --vorschlag"
  "alphametik --basis 12 -|--fuehrende-nullen --gitter --gleiche-ziffern --hoechstens --json --loesungsweg --nur-anzahl --schriftlich --vorgabe --vorschlag --ziffern"
  "alphametik --vorschlag --gitter w|woerter.txt wortliste"
  "alphametik --summanden 2 --erfinden --v|--verschieden"
  "alphametik --basis 12 --liste -|"
    "alphametik SEND -|--basis --fuehrende-nullen --gleiche-ziffern --hoechstens --json --loesungsweg --nur-anzahl --vorgabe --vorschlag --ziffern"
  # The report's options once each, after --gitter as well.
  "alphametik --json --nur-anzahl -|--basis --fuehrende-nullen --gitter --gleiche-ziffern --hoechstens --loesungsweg --schriftlich --vorgabe --vorschlag --ziffern"
  "alphametik --gitter --hoechstens 3 --j|--json"
  "alphametik --basis 3|3 30 31 32 33 34 35 36"
  "alphametik --erfinden -|--alle-ziffern --arbeitsblatt --doppelt-wahr --form --hoechstens --loesungsweg --schaetzen --schwierigkeit --summanden --summe --teil --verschieden -j"
  "alphametik --erfinden --verschieden -|--alle-ziffern --arbeitsblatt --doppelt-wahr --form --hoechstens --loesungsweg --schaetzen --schwierigkeit --summanden --summe --teil -j"
  "alphametik --erfinden --su|--summanden --summe"
  # --summe may be given again, --verschieden once.
  "alphametik --erfinden --summe KUNST --verschieden --su|--summanden --summe"
  "alphametik --erfinden --verschieden --v|"
  "alphametik --erfinden -j |$kerne"
  "alphametik --erfinden --summe |"
  "alphametik --erfinden --summanden |"
  "alphametik --erfinden --teil |"
  "alphametik --erfinden --schwierigkeit |1 2 3 4 5"
  "alphametik --erfinden w|woerter.txt wortliste"
  "alphametik --erfinden -j 2 w|woerter.txt wortliste"
  # One word list; options may still follow it.
  "alphametik --erfinden woerter.txt |--alle-ziffern --arbeitsblatt --doppelt-wahr --form --hoechstens --loesungsweg --schaetzen --schwierigkeit --summanden --summe --teil --verschieden -j"
  "alphametik --erfinden woerter.txt w|"
  # With --form: the forms and their options, no word list.
  "alphametik --erfinden --form |division gitter multiplikation"
  # --form once only; --mit-rest and --ohne-rest exclude each other.
  "alphametik --erfinden --form gitter -|--anzahl --arbeitsblatt --basis --fuehrende-nullen --json --loesungsweg --mit-rest --null-schritt --ohne-rest --rechenzeichen --schwierigkeit --seed --stellen --symbole --teil --ziffern -j"
  "alphametik --erfinden --form division --mit-rest --s|--schwierigkeit --seed --stellen --symbole"
  "alphametik --erfinden --form division --mit-rest --o|"
  "alphametik --erfinden --anzahl 2 --form=division --symbole |bilder buchstaben fragezeichen"
  "alphametik --erfinden --form gitter --schwierigkeit |1 2 3 4 5"
  "alphametik --erfinden --form gitter w|"
)

integer fehler=0
for fall in $faelle; do
  zeile=${fall%%|*}
  erwartet=${fall#*|}
  angebote $zeile
  if [[ $erhalten != $erwartet ]]; then
    print -r -- "FEHLER: '$zeile'"
    print -r -- "  erwartet: '$erwartet'"
    print -r -- "  erhalten: '$erhalten'"
    fehler=1
  fi
done
(( fehler )) || print "$#faelle Fälle richtig vervollständigt."
exit $fehler
