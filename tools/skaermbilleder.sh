#!/usr/bin/env bash
# Pictures of every window of KORVADIS, filled with worked examples, made
# without a screen. Builds what is missing, runs in a temporary copy of the
# working folder (the dialogs write there) and writes the PNGs into the folder
# given, by default build/skaermbilleder/. Languages after the folder (DK UK D,
# all three by default).
#
#     bash tools/skaermbilleder.sh [folder] [DK] [UK] [D]
#
# KORVADIS_BUILD names another build folder (default build/).
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
bygmappe="${KORVADIS_BUILD:-$kilde/build}"
maal="${1:-$bygmappe/skaermbilleder}"
shift || true

if [ ! -f "$bygmappe/build.ninja" ]; then
    "$kilde/tools/forbered.sh" "$bygmappe"
else
    cmake --build "$bygmappe" --target korvadis-skaermbilleder arbejdsmappe
fi

mkdir -p "$maal"
maal="$(cd "$maal" && pwd)"
arbejde="$(mktemp -d)"
trap 'rm -rf "$arbejde"' EXIT
cp -a "$bygmappe/work/." "$arbejde/"
cd "$arbejde"
QT_QPA_PLATFORM=offscreen "$bygmappe/tools/skaermbilleder/korvadis-skaermbilleder" "$maal" "$@"
