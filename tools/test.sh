#!/usr/bin/env bash
# Builds KORVADIS and runs every test (no display needed).
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
bygmappe="${KORVADIS_BUILD:-$kilde/build}"
"$kilde/tools/forbered.sh" "$bygmappe" "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$bygmappe" --output-on-failure -j "$(nproc)"
