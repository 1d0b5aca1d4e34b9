#!/usr/bin/env bash
# Starts the installed program as a user does, under Xvfb with a window manager,
# and takes screenshots: once from its menu entry (gtk-launch reads the installed
# korvadis.desktop), once by opening the shipped example case as a double-click
# does (gio open, through the installed file type). Installs the build into a
# prefix of its own and uses a home of its own.
#
#     bash tools/menustart.sh [folder]      (default build/menustart/)
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
bygmappe="${KORVADIS_BUILD:-$kilde/build}"
maal="${1:-$bygmappe/menustart}"
mkdir -p "$maal"
maal="$(cd "$maal" && pwd)"
prefix=$(mktemp -d)
hjem=$(mktemp -d)
skaerm=:$((70 + RANDOM % 20))
pids=()
ryd_op() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$prefix" "$hjem"
}
trap ryd_op EXIT

DESTDIR="$prefix" cmake --install "$bygmappe" --prefix /usr > /dev/null
update-mime-database "$prefix/usr/share/mime" > /dev/null
update-desktop-database "$prefix/usr/share/applications"
export HOME="$hjem" XDG_DATA_HOME="$hjem/.local/share" XDG_CONFIG_HOME="$hjem/.config"
export XDG_DATA_DIRS="$prefix/usr/share:/usr/share" PATH="$prefix/usr/bin:$PATH"
export DISPLAY=$skaerm QT_QPA_PLATFORM=xcb
Xvfb "$skaerm" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
sleep 1
openbox > /dev/null 2>&1 &
pids+=($!)
sleep 1

vent_paa_vindue() {
    for _ in $(seq 50); do
        if xdotool search --onlyvisible --name "$1" > /dev/null 2>&1; then
            sleep 1
            return 0
        fi
        sleep 0.2
    done
    echo "no window \"$1\"" >&2
    return 1
}
# Ends the program started on this display, by its process id.
afslut_programmet() {
    for w in $(xdotool search --class korvadis 2>/dev/null); do
        pid=$(xdotool getwindowpid "$w" 2>/dev/null || true)
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    sleep 1
}
billede() {
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$maal/$1"
    echo "$maal/$1"
}

gtk-launch korvadis &
pids+=($!)
vent_paa_vindue "KORVADIS"
billede menustart.png
afslut_programmet

gio open "$XDG_DATA_HOME/korvadis/eksempel-gaskedel.sag" &
pids+=($!)
vent_paa_vindue "KORVADIS"
sleep 2
# "Skorstensberegning" -> "Kedel": the plant description of the loaded and
# calculated case.
vindue=$(xdotool search --onlyvisible --name "KORVADIS" | head -1)
xdotool windowactivate --sync "$vindue" 2>/dev/null || true
xdotool mousemove --window "$vindue" 105 10 click 1
sleep 1
xdotool key Down Down Down Return
vent_paa_vindue "Beskrivelse"
billede sagsfil_aabnet.png
afslut_programmet
