#!/bin/bash
# Checks the Debian packages that scripts/pakete-bauen.sh left in build-paket/:
#   1. desktop entry and AppStream file as shipped (desktop-file-validate,
#      appstreamcli), manual pages without hyphenated words, binaries hardened
#      and stripped, lintian without errors;
#   2. both packages installed with apt-get, the installed programs run from PATH;
#   3. both packages purged again, and nothing that they installed left behind.
# Installs and removes system packages: run as root (CI does).
set -euo pipefail
cd "$(dirname "$0")/.."

fehler() {
    echo "FEHLER: $*" >&2
    exit 1
}

debs=()
for paket in alphametik knobelkaefig; do
    gefunden=(build-paket/"$paket"_*.deb)
    if [ ${#gefunden[@]} -ne 1 ] || [ ! -f "${gefunden[0]}" ]; then
        fehler "kein (oder mehr als ein) $paket-Paket in build-paket/"
    fi
    debs+=("$(realpath "${gefunden[0]}")")
done

arbeit="$(mktemp -d)"
knobelkaefig_pid=""
aufraeumen() {
    if [ -n "$knobelkaefig_pid" ]; then kill "$knobelkaefig_pid" 2>/dev/null || true; fi
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

for deb in "${debs[@]}"; do
    echo "--- $(basename "$deb")"
    dpkg-deb --info "$deb"
    dpkg-deb --contents "$deb"
    dpkg-deb --extract "$deb" "$arbeit/inhalt"
done

echo "--- Desktop-Einträge und AppStream"
for eintrag in knobelkaefig zahlenraetsel; do
    ausgabe="$(desktop-file-validate "$arbeit/inhalt/usr/share/applications/$eintrag.desktop" 2>&1)" ||
        fehler "desktop-file-validate $eintrag.desktop: $ausgabe"
    echo "$ausgabe"
    if grep -qE 'error|warning' <<<"$ausgabe"; then fehler "desktop-file-validate meldet Fehler oder Warnungen"; fi
done
appstreamcli validate --no-net --pedantic "$arbeit"/inhalt/usr/share/metainfo/*.metainfo.xml
# The metainfo file together with the desktop entry and the icons it names.
appstreamcli validate-tree --no-net "$arbeit/inhalt"

echo "--- Handbuchseiten"
# Rendered at several widths: no word broken by a hyphen (groff's patterns are
# English and break German words wrongly), and a name line that whatis can read.
for seite in "$arbeit"/inhalt/usr/share/man/man1/*.1.gz; do
    name="$(basename "$seite" .1.gz)"
    for breite in 60 80 100 132; do
        text="$(zcat "$seite" | groff -k -man -Tutf8 -rLL="$breite"n 2>/dev/null)"
        if grep -q '‐' <<<"$text"; then
            fehler "$name(1) trennt Wörter bei $breite Spalten: $(grep '‐' <<<"$text" | head -1)"
        fi
    done
    lexgrog "$seite" || fehler "$name(1): lexgrog kann den Namensabschnitt nicht lesen"
done
zcat "$arbeit/inhalt/usr/share/man/man1/alphametik.1.gz" | grep -qx '\.SH BEISPIELE' ||
    fehler "alphametik(1) ohne Abschnitt BEISPIELE"

echo "--- Härtung"
# The compiler and linker flags of the build (fortify leaves no trace in a binary
# whose buffers have no size known at compile time), then the binaries themselves.
cache="$(grep -E '^CMAKE_(CXX|EXE_LINKER)_FLAGS:' build-paket/CMakeCache.txt)"
for flagge in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wl,-z,relro -Wl,-z,now; do
    grep -qe "$flagge" <<<"$cache" || fehler "build-paket ist ohne $flagge gebaut"
done
for programm in "$arbeit"/inhalt/usr/bin/*; do
    name="$(basename "$programm")"
    # Captured first: grep -q on a pipe would end readelf early (SIGPIPE under pipefail).
    art="$(file "$programm")"
    kopf="$(readelf -lW -dW --dyn-syms "$programm")"
    grep -q 'pie executable.*, stripped$' <<<"$art" || fehler "$name: kein gestripptes PIE-Programm"
    grep -q 'GNU_RELRO' <<<"$kopf" || fehler "$name: ohne RELRO"
    grep -q 'BIND_NOW' <<<"$kopf" || fehler "$name: ohne BIND_NOW"
    grep -q '__stack_chk_fail' <<<"$kopf" || fehler "$name: ohne Stapelschutz"
    echo "$name: PIE, gestrippt, RELRO, BIND_NOW, Stapelschutz"
done

echo "--- lintian"
# Errors fail; so does any hardening finding but hardening-no-fortify-functions:
# lintian reports that when no fortified call was emitted, which happens when the
# compiler cannot know the buffer sizes; the flag itself is checked above.
if ! lintian --display-info --display-experimental --pedantic --fail-on error "${debs[@]}" 2>&1 | tee "$arbeit/lintian.txt"; then
    fehler "lintian meldet Fehler"
fi
if grep 'hardening-' "$arbeit/lintian.txt" | grep -vq 'hardening-no-fortify-functions'; then
    fehler "lintian: Härtung unvollständig"
fi

echo "--- Installieren"
# A run that stopped half-way may have left the packages installed.
for paket in knobelkaefig alphametik; do
    if dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -qE 'installed|config-files'; then
        apt-get purge -y "$paket"
    fi
done
# Paths that exist before the installation (shared folders such as /usr/bin) may
# stay after the removal; nothing else may.
for deb in "${debs[@]}"; do
    dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^/\?$'
done | while read -r pfad; do
    if [ -e "$pfad" ] || [ -L "$pfad" ]; then echo "$pfad"; fi
done >"$arbeit/vorher.txt"

DEBIAN_FRONTEND=noninteractive apt-get install -y "${debs[@]}"
dpkg -L alphametik knobelkaefig | grep -vx '/\.' | sort -u >"$arbeit/dateien.txt"

[ "$(command -v alphametik)" = /usr/bin/alphametik ] || fehler "alphametik ist nicht /usr/bin/alphametik im PATH"
[ "$(command -v knobelkaefig)" = /usr/bin/knobelkaefig ] || fehler "knobelkaefig ist nicht /usr/bin/knobelkaefig im PATH"
[ "$(command -v zahlenraetsel)" = /usr/bin/zahlenraetsel ] || fehler "zahlenraetsel ist nicht /usr/bin/zahlenraetsel im PATH"

alphametik SEND+MORE=MONEY | tee "$arbeit/bericht.txt"
grep -qx '10652' "$arbeit/bericht.txt" || fehler "alphametik: Lösung 9567 + 1085 = 10652 fehlt"
if command -v man >/dev/null; then
    man -w alphametik knobelkaefig zahlenraetsel
fi
# The shell completion where bash-completion and zsh find it.
bash -c 'source /usr/share/bash-completion/bash_completion && __load_completion alphametik && complete -p alphametik' ||
    fehler "bash-completion findet die Vervollständigung für alphametik nicht"
if command -v zsh >/dev/null; then
    zsh -fc 'autoload -U compinit && compinit -u -D && [[ $_comps[alphametik] == _alphametik ]]' ||
        fehler "zsh findet die Vervollständigung für alphametik nicht"
fi

QT_QPA_PLATFORM=offscreen knobelkaefig &
knobelkaefig_pid=$!
sleep 2
kill -0 "$knobelkaefig_pid" 2>/dev/null || fehler "knobelkaefig läuft nach 2 s nicht mehr"
kill "$knobelkaefig_pid"
wait "$knobelkaefig_pid" 2>/dev/null || true
knobelkaefig_pid=""
echo "knobelkaefig lief nach 2 s noch und wurde beendet."

# The number puzzle window answers without a display, and writes its PDF without one.
env -u DISPLAY -u WAYLAND_DISPLAY zahlenraetsel --version | tee "$arbeit/version.txt"
grep -q '^zahlenraetsel (Knobelkäfig) ' "$arbeit/version.txt" || fehler "zahlenraetsel --version antwortet nicht"
printf '%s\n' 'ABC + DDE = FCF' ' +     +     +' 'CB  + BGE = BCA' ' =     =     =' 'AEE + CBG = DGAE' \
    >"$arbeit/gitter.txt"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$arbeit" zahlenraetsel --pdf "$arbeit/gitter.pdf" "$arbeit/gitter.txt" ||
    fehler "zahlenraetsel --pdf scheitert"
[ "$(head -c 5 "$arbeit/gitter.pdf")" = "%PDF-" ] || fehler "zahlenraetsel --pdf schreibt kein PDF"
echo "zahlenraetsel --pdf: $(wc -c <"$arbeit/gitter.pdf") Bytes"

echo "--- Entfernen"
apt-get purge -y knobelkaefig alphametik
uebrig=0
while read -r pfad; do
    if { [ -e "$pfad" ] || [ -L "$pfad" ]; } && ! grep -qxF "$pfad" "$arbeit/vorher.txt"; then
        echo "übrig: $pfad" >&2
        uebrig=1
    fi
done <"$arbeit/dateien.txt"
[ "$uebrig" -eq 0 ] || fehler "nach dem Entfernen sind Dateien der Pakete übrig"
echo "Pakete geprüft: $(wc -l <"$arbeit/dateien.txt") Pfade installiert und wieder entfernt."
