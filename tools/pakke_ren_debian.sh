#!/usr/bin/env bash
# Installs the built Debian package with apt on a fresh minimal Debian 12 (a
# chroot made by debootstrap from the mirror this machine's apt uses), so its
# Depends are resolved from Debian's archive as on a user's machine. Then, as an
# ordinary user: korvadis-cli calculates the shipped example against the golden
# result.dat and draws its picture, the working folder is made in the user's
# data folder, the desktop program starts (offscreen, and on the host's Xvfb
# when there is one); the installed files stay unwritten, a purge leaves no
# packaged file, and on a second install beside the desktop's cache tools the
# menu entry and the file type are registered by their triggers (and
# unregistered again). Needs root. The bare system is kept for the day in the
# build folder, so a second run the same day skips debootstrap;
# KORVADIS_BEHOLD_ROD=1 keeps the chroot (unmounted) for a look after the run.
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
bygmappe="$(cd "${KORVADIS_BUILD:-$kilde/build}" && pwd)"
rod="$bygmappe/ren-debian"
gemme="$bygmappe/ren-debian-grund"
start=$SECONDS

fejl() {
    echo "pakke_ren_debian: FAILED: $*" >&2
    exit 1
}
trin() { echo "--- [$((SECONDS - start)) s] $*"; }

[ "$(id -u)" -eq 0 ] || fejl "needs root (debootstrap, chroot, mount)"
command -v debootstrap > /dev/null || fejl "debootstrap is missing (bash tools/forbered.sh installs it)"

# The package tools/pakke_tjek.sh built; made here when it is missing or older
# than a program of the build folder.
cd "$bygmappe"
shopt -s nullglob
pakker=(korvadis_*.deb)
shopt -u nullglob
nyere_program() {
    find "$bygmappe" \( -path "$rod" -o -path "$bygmappe/_CPack_Packages" \) -prune -o \
        -type f -perm -u+x -newer "$1" -print -quit
}
if ((${#pakker[@]} != 1)) || [ -n "$(nyere_program "${pakker[0]}")" ]; then
    rm -f korvadis_*.deb
    cpack -G DEB > cpack.log
    pakker=(korvadis_*.deb)
fi
deb="${pakker[0]}"
echo "package: $deb"

# The host's Debian sources for bookworm, as "URI SUITE COMPONENTS..." lines,
# from one-line lists and deb822 files alike (disabled entries left out).
vaertens_kilder() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" {
                 i = 2
                 if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                 line = $i " " $(i + 1)
                 for (j = i + 2; j <= NF && $j !~ /^#/; j++) line = line " " $j
                 print line
             }' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             {
                 delete v
                 for (i = 1; i <= NF; i++) {
                     if ($i ~ /^#/ || $i ~ /^[ \t]/ || index($i, ":") == 0) continue
                     k = tolower(substr($i, 1, index($i, ":") - 1))
                     v[k] = substr($i, index($i, ":") + 1)
                 }
                 if (!("uris" in v) || tolower(v["enabled"]) ~ /no/ || v["types"] !~ /(^|[ \t])deb([ \t]|$)/) next
                 nu = split(v["uris"], u, " "); ns = split(v["suites"], s, " ")
                 for (a = 1; a <= nu; a++) for (b = 1; b <= ns; b++) print u[a], s[b], v["components"]
             }' "$f"
    done
}
kilder=$(vaertens_kilder | awk '$2 ~ /^bookworm(-updates|-security)?$/ && / main( |$)/' | tr -s ' ' | sort -u)
spejl=$(awk '$2 == "bookworm" { print $1; exit }' <<< "$kilder")
[ -n "$spejl" ] || fejl "no Debian bookworm mirror in /etc/apt/sources.list{,.d}"
echo "mirror: $spejl"

# Processes still running in the chroot (a program the timeout left) would keep
# its mounts busy; they are all ours.
stop_processer() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2> /dev/null)" = "$rod" ] && kill -9 "${p#/proc/}" 2> /dev/null || true
    done
}
monteringer() {
    findmnt -rn -o TARGET | awk -v r="$rod" '$0 == r || index($0, r "/") == 1' | sort -r
}
# Unmounts everything below the chroot, deepest first, and removes it only when
# nothing is mounted there any more; rm stays on the chroot's own file system
# in any case.
rydop() {
    local status=$? m
    set +e
    [ -n "${xvfb:-}" ] && kill "$xvfb"
    stop_processer
    for m in $(monteringer); do
        umount "$m" || umount -l "$m"
    done
    if [ -n "$(monteringer)" ]; then
        echo "pakke_ren_debian: still mounted below $rod, left in place:" >&2
        monteringer >&2
        exit 1
    fi
    if [ "${KORVADIS_BEHOLD_ROD:-}" != 1 ]; then
        rm -rf --one-file-system "$rod"
    fi
    exit "$status"
}

[ -z "$(monteringer)" ] || fejl "something is mounted below $rod already (an earlier run?): $(monteringer)"
rm -rf --one-file-system "$rod"
trap rydop EXIT
trap "exit 1" INT TERM HUP

# The bare system: today's copy, or a new one from debootstrap.
grund="$gemme/bookworm-minbase-$(date +%Y%m%d).tar"
ekstra=()
grep -q '^https:' <<< "$kilder" && ekstra=(--include=ca-certificates)
mkdir -p "$rod"
if [ -f "$grund" ]; then
    trin "bare Debian 12 from $grund"
    tar -C "$rod" -xf "$grund"
else
    trin "debootstrap --variant=minbase bookworm"
    debootstrap --variant=minbase "${ekstra[@]}" bookworm "$rod" "$spejl" > "$bygmappe/ren-debian-debootstrap.log" 2>&1 ||
        { tail -20 "$bygmappe/ren-debian-debootstrap.log" >&2; fejl "debootstrap (log: $bygmappe/ren-debian-debootstrap.log)"; }
    [ -z "$(monteringer)" ] || fejl "debootstrap left mounts below $rod"
    rm -rf "$gemme"
    mkdir -p "$gemme"
    tar -C "$rod" -cf "$grund.ny" . && mv "$grund.ny" "$grund"
fi
trin "bare system ready ($(du -sh --one-file-system "$rod" | cut -f1))"

# The sources of a Debian 12 installed from this mirror; name resolution as on
# the host; no services started by package scripts. debootstrap made the
# device nodes in /dev itself, so only /proc is mounted.
awk '{ printf "deb %s %s", $1, $2; for (i = 3; i <= NF; i++) printf " %s", $i; print "" }' <<< "$kilder" > "$rod/etc/apt/sources.list"
cp -L /etc/resolv.conf "$rod/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' > "$rod/usr/sbin/policy-rc.d"
chmod 755 "$rod/usr/sbin/policy-rc.d"
[ -c "$rod/dev/null" ] || fejl "no /dev/null in the bare system"
mount -t proc proc "$rod/proc"

i_rod() {
    chroot "$rod" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
som_bruger() {
    chroot "$rod" /usr/bin/setpriv --reuid=bruger --regid=bruger --init-groups \
        /usr/bin/env -i -C /home/bruger PATH=/usr/bin:/bin HOME=/home/bruger USER=bruger \
        LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@"
}
# apt with its output kept in a log of the build folder; the tail on failure.
apt_log() {
    local log="$bygmappe/ren-debian-$1.log"
    shift
    i_rod "$@" > "$log" 2>&1 || { tail -30 "$log" >&2; fejl "$* (log: $log)"; }
    echo "$log"
}
installer_pakken() {
    cp "$deb" "$rod/tmp/"
    chmod 644 "$rod/tmp/$deb"
    apt_log "$1" sh -c "cd /tmp && apt install -y ./$deb" > /dev/null
    grep -E '^(Need to get|After this operation)' "$bygmappe/ren-debian-$1.log" || true
    [ "$(i_rod dpkg-query -W -f='${Status}' korvadis)" = "install ok installed" ] || fejl "korvadis not installed after apt install"
}
# Purges the package and checks no file of its list is left; a directory may
# stay when another package owns it or something else still lies in it.
fjern_pakken() {
    local liste="$rod/tmp/korvadis.list" f
    i_rod dpkg -L korvadis > "$liste"
    apt_log "$1" apt-get purge -y korvadis > /dev/null
    i_rod dpkg-query -W -f='${Status}' korvadis 2> /dev/null | grep -q 'install ok installed' &&
        fejl "korvadis still installed after the purge"
    while read -r f; do
        [ "$f" = /. ] && continue
        if [ -d "$rod$f" ] && [ ! -L "$rod$f" ]; then
            if [ -z "$(ls -A "$rod$f")" ] && ! i_rod dpkg -S "$f" > /dev/null 2>&1; then
                fejl "empty directory left after the purge: $f"
            fi
        elif [ -e "$rod$f" ] || [ -L "$rod$f" ]; then
            fejl "packaged file left after the purge: $f"
        fi
    done < "$liste"
    [ ! -e "$rod/usr/share/korvadis" ] || fejl "/usr/share/korvadis left after the purge"
    echo "purged: none of the $(wc -l < "$liste") packaged paths left"
}

trin "apt-get update"
apt_log apt-update apt-get update > /dev/null
trin "apt install ./$deb (first install: every dependency from the archive)"
installer_pakken apt-install
i_rod useradd -m -s /bin/sh bruger

trin "korvadis-cli as an ordinary user"
version=$(som_bruger korvadis-cli --version) || fejl "korvadis-cli --version"
echo "$version"
grep -qF "$(dpkg-deb -f "$deb" Version)" <<< "$version" || fejl "korvadis-cli --version does not name the package's version"
arbejd="$rod/home/bruger/.local/share/korvadis"
som_bruger korvadis-cli calc /usr/share/korvadis/eksempel-gaskedel.sag --json > "$rod/tmp/calc.json" ||
    { cat "$rod/tmp/calc.json" >&2; fejl "korvadis-cli calc of the shipped example"; }
grep -q '"ok": true' "$rod/tmp/calc.json" || { cat "$rod/tmp/calc.json" >&2; fejl "calc of the shipped example is not ok"; }
[ -d "$arbejd" ] || fejl "no working folder ~/.local/share/korvadis"
[ "$(i_rod stat -c %U /home/bruger/.local/share/korvadis)" = bruger ] || fejl "the working folder is not the user's"
cmp "$arbejd/result.dat" "$kilde/tests/calc/data/eksempel-gaskedel.result.dat" ||
    fejl "result.dat of the shipped example differs from the golden file"
# The checksums of earlier versions serve the upgrade from where they are
# installed; they are never the user's to copy.
mangler=$(cd "$rod/usr/share/korvadis" && find . -type f ! -name korvadis-tidligere.txt |
    while read -r f; do [ -e "$arbejd/$f" ] || echo "$f"; done)
[ -z "$mangler" ] || fejl "shipped files not in the working folder: $mangler"
[ ! -e "$arbejd/korvadis-tidligere.txt" ] || fejl "korvadis-tidligere.txt was copied into the working folder"
echo "calc of the shipped example: result.dat as the golden file, working folder ~/.local/share/korvadis"
# A command that draws goes through the programs that link Qt Gui.
som_bruger korvadis-cli picture /usr/share/korvadis/eksempel-gaskedel.sag --out anlaeg.png ||
    fejl "korvadis-cli picture of the shipped example"
head -c 4 "$rod/home/bruger/anlaeg.png" | grep -q PNG || fejl "korvadis-cli picture wrote no PNG"
echo "picture of the shipped example: $(stat -c %s "$rod/home/bruger/anlaeg.png") bytes of PNG"

# The desktop program for 5 s on a Qt platform: it must still run when the
# timeout ends it, with no missing plugin, library or font on stderr.
start_skrivebordet() {
    local navn=$1 status=0
    shift
    trin "the desktop program ($navn) for 5 s"
    som_bruger "$@" timeout 5 korvadis /usr/share/korvadis/eksempel-gaskedel.sag 2> "$rod/tmp/korvadis.err" || status=$?
    if [ -s "$rod/tmp/korvadis.err" ]; then
        echo "its stderr:"
        sed 's/^/    /' "$rod/tmp/korvadis.err"
    fi
    ((status == 124)) || fejl "korvadis ($navn) ended with status $status before the timeout (a crash, an abort or a failed start)"
    if grep -Ei 'qt\.qpa\.plugin|platform plugin|failed to start|cannot load library|QFontDatabase' "$rod/tmp/korvadis.err"; then
        fejl "the desktop program's stderr ($navn) shows a missing plugin, library or font"
    fi
    echo "korvadis ($navn) ran until the timeout"
}
start_skrivebordet offscreen
# On an X server as a user's desktop has it: the xcb plugin and the X
# libraries come from the chroot's packages. The host's Xvfb is reached
# through its abstract socket, which a chroot shares.
if command -v Xvfb > /dev/null; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3> "$bygmappe/ren-debian-xvfb.nr" 2> "$bygmappe/ren-debian-xvfb.log" &
    xvfb=$!
    for _ in $(seq 50); do
        [ -s "$bygmappe/ren-debian-xvfb.nr" ] && break
        sleep 0.1
    done
    [ -s "$bygmappe/ren-debian-xvfb.nr" ] || fejl "Xvfb did not start (log: $bygmappe/ren-debian-xvfb.log)"
    start_skrivebordet "xcb on Xvfb" env QT_QPA_PLATFORM=xcb DISPLAY=":$(cat "$bygmappe/ren-debian-xvfb.nr")"
    kill "$xvfb"
    wait "$xvfb" || true
    xvfb=""
else
    echo "no Xvfb on this machine: the desktop program was started offscreen only"
fi

trin "installed files unwritten"
[ -z "$(i_rod dpkg -V korvadis)" ] || fejl "installed files changed: $(i_rod dpkg -V korvadis)"
nye=$(comm -13 <(i_rod dpkg -L korvadis | grep '^/usr/share/korvadis/' | sort) \
    <(i_rod find /usr/share/korvadis -mindepth 1 | sort))
[ -z "$nye" ] || fejl "files the package does not ship appeared in /usr/share/korvadis: $nye"
echo "dpkg -V korvadis: no changes; nothing new in /usr/share/korvadis"

trin "apt-get purge korvadis"
fjern_pakken apt-purge

# A desktop's cache tools (and gio to ask the file type database); their
# triggers must pick the menu entry and the file type up at the next install.
trin "second install beside desktop-file-utils, shared-mime-info, libglib2.0-bin"
apt_log apt-skrivebord apt-get install -y --no-install-recommends desktop-file-utils shared-mime-info libglib2.0-bin > /dev/null
installer_pakken apt-install-2
for t in desktop-file-utils shared-mime-info; do
    grep -q "^Processing triggers for $t" "$bygmappe/ren-debian-apt-install-2.log" || fejl "the $t trigger did not run on install"
done
i_rod desktop-file-validate /usr/share/applications/korvadis.desktop || fejl "desktop-file-validate"
grep -q '^application/x-korvadis-sag=.*korvadis\.desktop' "$rod/usr/share/applications/mimeinfo.cache" ||
    fejl "update-desktop-database did not register korvadis.desktop for application/x-korvadis-sag"
cp "$rod/usr/share/korvadis/eksempel-gaskedel.sag" "$rod/home/bruger/proeve.sag"
type=$(som_bruger gio info -a standard::content-type proeve.sag 2> /dev/null | awk '/standard::content-type/ { print $2 }')
[ "$type" = application/x-korvadis-sag ] || fejl "a .sag file is of type '$type', not application/x-korvadis-sag"
# gio has been seen once, on a heavily loaded machine, to list no application
# right after the triggers ran; asked again it did. Three tries a second apart,
# and what it said when it never does.
for forsoeg in 1 2 3; do
    gio_svar=$(som_bruger gio mime application/x-korvadis-sag 2>&1) || true
    grep -q korvadis.desktop <<< "$gio_svar" && break
    [ "$forsoeg" -lt 3 ] && sleep 1
done
grep -q korvadis.desktop <<< "$gio_svar" ||
    fejl "korvadis.desktop is not an application for application/x-korvadis-sag (gio: $gio_svar)"
echo "triggers ran; desktop-file-validate passes; a .sag file is application/x-korvadis-sag, opened by korvadis.desktop"

trin "apt-get purge korvadis (with the cache tools)"
fjern_pakken apt-purge-2
for t in desktop-file-utils shared-mime-info; do
    grep -q "^Processing triggers for $t" "$bygmappe/ren-debian-apt-purge-2.log" || fejl "the $t trigger did not run on purge"
done
! grep -q 'korvadis' "$rod/usr/share/applications/mimeinfo.cache" || fejl "mimeinfo.cache still names korvadis after the purge"
[ ! -e "$rod/usr/share/mime/application/x-korvadis-sag.xml" ] || fejl "the file type is still known after the purge"

trin "fresh Debian 12: the package installs, runs and purges cleanly"
