#!/usr/bin/env bash
# Whole-process start-up of the desktop program against the smallest desktop
# program (korvadis-grundlinje-vindue: one QMainWindow), run in rounds one after
# the other so that all see the same machine: the median of each and their
# ratio; beside it the same window with a menu bar and a line of text (what the
# font set-up alone costs). All end the first time their message loop falls
# idle with the main window on the screen (korvadis through
# KORVADIS_AFSLUT_NAAR_KLAR=1, after every start-up window is made and the
# tables are read), then return from main as usual; each runs in a copy of the
# working folder.
#
#     bash tools/maal_opstart.sh [rounds]         (default 100; offscreen, or
#                                                  the QT_QPA_PLATFORM given)
#     bash tools/maal_opstart.sh --xvfb [rounds]  (an X server of its own with
#                                                  a window manager, as a user has)
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
bygmappe="${KORVADIS_BUILD:-$kilde/build}"
xvfb=0
if [ "${1:-}" = "--xvfb" ]; then
    xvfb=1
    shift
fi
par="${1:-100}"
cmake --build "$bygmappe" --target korvadis korvadis-grundlinje-vindue arbejdsmappe > /dev/null
mappe=$(mktemp -d)
pids=()
ryd_op() {
    for p in "${pids[@]}"; do kill "$p" 2> /dev/null || true; done
    rm -rf "$mappe"
}
trap ryd_op EXIT
cp -a "$bygmappe/work/." "$mappe/"

if ((xvfb)); then
    skaerm=:$((90 + RANDOM % 400))
    Xvfb "$skaerm" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
    pids+=($!)
    sleep 1
    DISPLAY=$skaerm openbox > /dev/null 2>&1 &
    pids+=($!)
    sleep 1
    export DISPLAY=$skaerm QT_QPA_PLATFORM=xcb
else
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi
export KORVADIS_AFSLUT_NAAR_KLAR=1

python3 - "$par" "$bygmappe/src/korvadis" "$bygmappe/tools/korvadis-grundlinje-vindue" "$mappe" <<'PY'
import os, statistics, subprocess, sys, time
par, program, grund, mappe = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
koersler = {
    "korvadis to idle": [program],
    "korvadis-grundlinje-vindue": [grund],
    "  the same with --tekst": [grund, "--tekst"],
}
def tid(cmd):
    # Wall time and the process's own CPU time (user + system), which a
    # machine shared with other work disturbs less.
    t = time.perf_counter()
    p = subprocess.Popen(cmd, cwd=mappe, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, brug = os.wait4(p.pid, 0)
    vaeg = time.perf_counter() - t
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{cmd} ended with {os.waitstatus_to_exitcode(status)}")
    return vaeg, brug.ru_utime + brug.ru_stime
for cmd in koersler.values():
    tid(cmd)  # korvadis's first start writes the default settings file
maalt = {navn: [] for navn in koersler}
for _ in range(par):
    for navn, cmd in koersler.items():
        maalt[navn].append(tid(cmd))
m = {navn: [statistics.median(x[i] for x in r) * 1000 for i in (0, 1)] for navn, r in maalt.items()}
print(f"platform {os.environ['QT_QPA_PLATFORM']}, {par} rounds   median wall   median CPU")
for navn, (vaeg, cpu) in m.items():
    print(f"{navn:32s} {vaeg:8.2f} ms   {cpu:8.2f} ms")
k, g, t = m["korvadis to idle"], m["korvadis-grundlinje-vindue"], m["  the same with --tekst"]
print(f"{'ratio to the empty window':32s} {k[0] / g[0]:8.2f}      {k[1] / g[1]:8.2f}")
print(f"{'ratio to the window with text':32s} {k[0] / t[0]:8.2f}      {k[1] / t[1]:8.2f}")
PY
