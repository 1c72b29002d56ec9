# bash completion for alphametik, the command-line companion of Knobelkäfig.
# Installed as /usr/share/bash-completion/completions/alphametik; bash-completion
# loads it the first time a command line starting with alphametik is completed.
#
# alphametik has jobs, chosen by an option anywhere before "--" (--erfinden,
# --gitter, --schriftlich, --liste, --help, --version), and solves puzzles when
# none is given. Each job's options
# are a table below, one line per option: its name and the kind of its value,
#   -        no value
#   frei     a value that cannot be offered (a word, a number)
#   threads  a number of threads: 1 to the number of processors
#   N..M     a whole number from N to M
#   datei    a file name
#   a,b      one of the words a, b
# A long option's value may follow in the next word or after "=".

# Options that choose a job, one a call; nothing else may go with the first four.
_alphametik_auftraege='
    -h            -
    --help        -
    --version     -
    --liste       -
    --erfinden    -
    --gitter      -
    --schriftlich -
'
# Options for solving puzzles (no job option).
_alphametik_loesen='
    --vorgabe          frei
    --ziffern          frei
    --gleiche-ziffern  -
    --fuehrende-nullen -
    --basis            2..36
    --vorschlag        -
    --loesungsweg      -
    --hoechstens       frei
    --nur-anzahl       -
    --json             -
'
# Options after --gitter and --schriftlich; their operand is one file or "-".
_alphametik_raetsel='
    --vorgabe          frei
    --ziffern          frei
    --gleiche-ziffern  -
    --fuehrende-nullen -
    --basis            2..36
    --vorschlag        -
    --loesungsweg      -
    --hoechstens       frei
    --nur-anzahl       -
    --json             -
'
# Options after --erfinden; its operand is one word list, a file or "-".
_alphametik_erfinden='
    --summanden   frei
    --verschieden -
    --alle-ziffern -
    --doppelt-wahr de,en
    --summe       frei
    -j            threads
    --hoechstens  frei
    --schwierigkeit 1..5
    --teil        frei
    --schaetzen   -
    --loesungsweg -
    --arbeitsblatt datei
    --form        gitter,division,multiplikation
'
# Options after --erfinden --form (anywhere after --erfinden); no operand.
_alphametik_formen='
    --form             gitter,division,multiplikation
    --anzahl           frei
    --seed             frei
    --symbole          buchstaben,bilder,fragezeichen
    --stellen          frei
    --rechenzeichen    frei
    --mit-rest         -
    --ohne-rest        -
    --null-schritt     -
    --schwierigkeit    1..5
    --arbeitsblatt     datei
    --loesungsweg      -
    --json             -
    --teil             frei
    -j                 threads
    --ziffern          frei
    --basis            2..19
    --fuehrende-nullen -
'

# The kind of value that option $2 takes in table $1; empty if it is none of its options.
_alphametik_art()
{
    local name art
    while read -r name art; do
        if [[ $name == "$2" ]]; then
            printf '%s\n' "$art"
            return
        fi
    done <<<"$1"
}

# The option names of table $1.
_alphametik_namen()
{
    local name art
    while read -r name art; do
        if [[ -n $name ]]; then
            printf '%s\n' "$name"
        fi
    done <<<"$1"
}

_alphametik()
{
    local cur prev words cword split
    _init_completion -s || return

    # The job, wherever it stands before "--"; eine_datei: its operand is one file
    # (a word list, a layout) or "-".
    local tabelle=$_alphametik_loesen auftrag= eine_datei=false i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --) break ;;
            -h | --help | --version | --liste) return ;;
            --erfinden)
                auftrag=${words[i]}
                tabelle=$_alphametik_erfinden
                eine_datei=true
                # With --form before the current word: the forms' options, no word list.
                local w
                for w in "${words[@]:2:cword-2}"; do
                    [[ $w == -- ]] && break
                    if [[ $w == --form ]]; then
                        tabelle=$_alphametik_formen
                        eine_datei=false
                        break
                    fi
                done
                ;;
            --gitter | --schriftlich)
                auftrag=${words[i]}
                tabelle=$_alphametik_raetsel
                eine_datei=true
                ;;
        esac
    done

    # The words before the current one: the options with their values, "--", the operands.
    local art ende=false operanden=0 wert=
    i=1
    while ((i < cword)); do
        if $ende || [[ ${words[i]} != -?* ]]; then
            ((operanden += 1))
        elif [[ ${words[i]} == -- ]]; then
            ende=true
        else
            art=$(_alphametik_art "$tabelle" "${words[i]}")
            if [[ -n $art && $art != - ]]; then
                ((i += 1))
                ((i == cword)) && wert=$art
            fi
        fi
        ((i += 1))
    done
    if $split; then
        wert=$(_alphametik_art "$tabelle" "$prev")
    fi

    if [[ -n $wert ]]; then
        case $wert in
            threads) COMPREPLY=($(compgen -W "$(seq 1 "$(nproc 2>/dev/null || echo 1)")" -- "$cur")) ;;
            datei) _filedir ;;
            [0-9]*..[0-9]*) COMPREPLY=($(compgen -W "$(seq "${wert%..*}" "${wert#*..}")" -- "$cur")) ;;
            *,*) COMPREPLY=($(compgen -W "${wert//,/ }" -- "$cur")) ;;
        esac
        return
    fi

    if ! $ende && [[ $cur == -* ]]; then
        local namen
        namen=$(_alphametik_namen "$tabelle")
        if ((cword == 1)); then
            namen+=" $(_alphametik_namen "$_alphametik_auftraege") --"
        elif [[ -z $auftrag ]] && ((operanden == 0)); then
            # After rules and before any word, the jobs that take rules.
            namen+=' --gitter --schriftlich'
        elif $eine_datei; then
            namen+=' --'
            ((operanden == 0)) && namen+=' -'
        fi
        COMPREPLY=($(compgen -W "$namen" -- "$cur"))
        return
    fi

    if $eine_datei && ((operanden == 0)); then
        _filedir
    fi
}
complete -F _alphametik alphametik
