#!/usr/bin/env bash
# Builds KORVADIS and starts it in its working folder (build/work, made from data/).
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
"$kilde/tools/forbered.sh" "$kilde/build"
cd "$kilde/build/work"
exec "$kilde/build/src/korvadis" "$@"
