#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run KORVADIS,
# then configures and builds into the given folder. Quick when nothing changed.
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
bygmappe="${1:-$kilde/build}"
shift || true

pakker=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
        libgtest-dev libbenchmark-dev fonts-liberation fonts-dejavu-core
        qt6-translations-l10n desktop-file-utils libwmf-dev pkg-config poppler-utils clang
        fonts-urw-base35 xvfb openbox xdotool x11-apps netpbm libgtk-3-bin libglib2.0-bin
        debootstrap)
mangler=()
for p in "${pakker[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mangler+=("$p")
done
if ((${#mangler[@]})); then
    echo "Installing: ${mangler[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${mangler[@]}"
fi

if [ ! -f "$bygmappe/build.ninja" ]; then
    cmake -S "$kilde" -B "$bygmappe" -G Ninja "$@"
fi
cmake --build "$bygmappe"
