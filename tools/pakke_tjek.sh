#!/usr/bin/env bash
# Builds the Debian package of the build folder and checks it as far as a
# machine without a fresh system allows: the package's contents, the desktop
# entry, and the installed korvadis-cli calculating the shipped example from
# the installed files (unpacked into a prefix of its own, with a home of its
# own, the installed files read-only).
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
bygmappe="${KORVADIS_BUILD:-$kilde/build}"
cd "$bygmappe"
rm -f korvadis_*.deb
cpack -G DEB > cpack.log
deb=$(ls korvadis_*.deb)
echo "package: $deb"

indhold=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/korvadis ./usr/bin/korvadis-cli ./usr/libexec/korvadis/korvadis-tegning \
         ./usr/share/applications/korvadis.desktop \
         ./usr/share/mime/packages/korvadis-sag.xml \
         ./usr/share/man/man1/korvadis-cli.1.gz \
         ./usr/share/icons/hicolor/48x48/apps/korvadis.png \
         ./usr/share/icons/hicolor/256x256/apps/korvadis.png \
         ./usr/share/korvadis/rogtxt.DK ./usr/share/korvadis/fuel.txt \
         ./usr/share/korvadis/plant5.bmp ./usr/share/korvadis/eksempel-gaskedel.sag \
         ./usr/share/korvadis/korvadis-tidligere.txt; do
    if ! grep -qxF "$f" <<<"$indhold"; then
        # The man page is compressed or not, as CPack makes it.
        if [ "$f" = ./usr/share/man/man1/korvadis-cli.1.gz ] &&
            grep -qxF ./usr/share/man/man1/korvadis-cli.1 <<<"$indhold"; then
            continue
        fi
        echo "missing in the package: $f" >&2
        exit 1
    fi
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no Qt dependency" >&2; exit 1; }

prefix=$(mktemp -d)
hjem=$(mktemp -d)
trap 'chmod -R u+w "$prefix"; rm -rf "$prefix" "$hjem"' EXIT
dpkg-deb -x "$deb" "$prefix"
desktop-file-validate "$prefix/usr/share/applications/korvadis.desktop"
chmod -R a-w "$prefix/usr/share/korvadis"

export QT_QPA_PLATFORM=offscreen
HOME="$hjem" XDG_DATA_HOME="$hjem/.local/share" "$prefix/usr/bin/korvadis-cli" --version
# The first run makes the working folder from the installed data, so the
# example is there to be loaded.
HOME="$hjem" XDG_DATA_HOME="$hjem/.local/share" "$prefix/usr/bin/korvadis-cli" calc \
    "$hjem/.local/share/korvadis/eksempel-gaskedel.sag" --json > "$hjem/calc.json"
grep -q '"ok": true' "$hjem/calc.json" || { cat "$hjem/calc.json" >&2; exit 1; }
cmp "$hjem/.local/share/korvadis/result.dat" "$kilde/tests/calc/data/eksempel-gaskedel.result.dat"
echo "installed korvadis-cli calculated the shipped example: result.dat as the golden file"
# The checksums of earlier versions are the installation's, not a file to copy.
if [ -e "$hjem/.local/share/korvadis/korvadis-tidligere.txt" ]; then
    echo "korvadis-tidligere.txt was copied into the working folder" >&2
    exit 1
fi
# A command that draws is handed on to the installed korvadis-tegning, which
# finds the same working folder.
HOME="$hjem" XDG_DATA_HOME="$hjem/.local/share" "$prefix/usr/bin/korvadis-cli" picture \
    "$hjem/.local/share/korvadis/eksempel-gaskedel.sag" --out "$hjem/anlaeg.png"
head -c 4 "$hjem/anlaeg.png" | grep -q PNG || { echo "no plant picture" >&2; exit 1; }
echo "installed korvadis-cli drew the plant picture through korvadis-tegning"
