#!/usr/bin/env bash
# Whole-process speed of korvadis-cli calc against the smallest Qt Core program
# (korvadis-grundlinje), run in pairs one after the other so that both see the
# same machine: the median of each and their ratio. The case is the golden
# four-plus-four-section gas boiler (tests/calc/data/gaskedel_fire_sektioner.sag).
#
#     bash tools/maal_hastighed.sh [pairs]      (default 200)
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
bygmappe="${KORVADIS_BUILD:-$kilde/build}"
par="${1:-200}"
cmake --build "$bygmappe" --target korvadis-cli korvadis-grundlinje arbejdsmappe > /dev/null
mappe=$(mktemp -d)
trap 'rm -rf "$mappe"' EXIT
cp -a "$bygmappe/work/." "$mappe/"
cp "$kilde/tests/calc/data/gaskedel_fire_sektioner.sag" "$mappe/fire.sag"
cli="$bygmappe/src/korvadis-cli"
grund="$bygmappe/tools/korvadis-grundlinje"
"$cli" calc "$mappe/fire.sag" --workdir "$mappe" > /dev/null

python3 - "$par" "$cli" "$grund" "$mappe" <<'PY'
import statistics, subprocess, sys, time
par, cli, grund, mappe = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
def tid(cmd):
    t = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - t
a, b = [], []
for _ in range(par):
    a.append(tid([cli, "calc", mappe + "/fire.sag", "--workdir", mappe]))
    b.append(tid([grund]))
ma, mb = statistics.median(a), statistics.median(b)
print(f"korvadis-cli calc (4+4 sections): {ma*1000:.2f} ms")
print(f"korvadis-grundlinje:              {mb*1000:.2f} ms")
print(f"ratio:                            {ma/mb:.2f}")
PY
