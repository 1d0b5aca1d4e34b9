#!/usr/bin/env bash
# Whole-process start-up of the desktop program against the smallest desktop
# program (korvadis-grundlinje-vindue: one QMainWindow), run in pairs one after
# the other so that both see the same machine: the median of each and their
# ratio. Both end the first time their message loop falls idle with the main
# window on the screen (korvadis through KORVADIS_AFSLUT_NAAR_KLAR=1, after
# every start-up window is made and the tables are read), then return from
# main as usual; each runs in a copy of the working folder.
#
#     bash tools/maal_opstart.sh [pairs]          (default 100; offscreen, or
#                                                  the QT_QPA_PLATFORM given)
#     bash tools/maal_opstart.sh --xvfb [pairs]   (an X server of its own with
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
def tid(cmd):
    # Wall time and the process's own CPU time (user + system), which a
    # machine shared with other work disturbs less.
    t = time.perf_counter()
    p = subprocess.Popen([cmd], cwd=mappe, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, brug = os.wait4(p.pid, 0)
    vaeg = time.perf_counter() - t
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0:
        sys.exit(f"{cmd} ended with {p.returncode}")
    return vaeg, brug.ru_utime + brug.ru_stime
tid(program)  # the first start writes the default settings file
tid(grund)
a, b = [], []
for _ in range(par):
    a.append(tid(program))
    b.append(tid(grund))
def median(r, i):
    return statistics.median(x[i] for x in r) * 1000
print(f"platform: {os.environ['QT_QPA_PLATFORM']}, {par} pairs      wall      CPU")
print(f"korvadis to idle:                 {median(a, 0):7.2f} ms {median(a, 1):7.2f} ms")
print(f"korvadis-grundlinje-vindue:       {median(b, 0):7.2f} ms {median(b, 1):7.2f} ms")
print(f"ratio:                            {median(a, 0) / median(b, 0):7.2f}    {median(a, 1) / median(b, 1):7.2f}")
PY
