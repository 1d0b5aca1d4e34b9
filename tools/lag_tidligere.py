#!/usr/bin/env python3
"""Writes pakke/korvadis-tidligere.txt: the SHA-1 of every version of every shipped
data file (data/ but its README.md) that the git history holds, and of the files as
they are now. An installation ships the list beside its data; when the list of what
a user's working folder took is lost, a copy equal to one of these versions is the
program's and is upgraded, where any other copy is kept as the user's.

    python3 tools/lag_tidligere.py            write the list
    python3 tools/lag_tidligere.py --check    write nothing; exit 1 when a version of
                                              the history other than today's file is
                                              missing from the list, 77 (skipped) when
                                              the history cannot be read

The history cannot be read from a shallow clone, an unpacked source archive or
without git: the list committed with the sources is then shipped as it is.
The pictures the build draws are not in data/; their earlier versions are not
listed.
"""

from __future__ import annotations

import argparse
import hashlib
import subprocess
import sys
from pathlib import Path

ROD = Path(__file__).resolve().parent.parent
DATAMAPPE = ROD / "data"
LISTE = ROD / "pakke" / "korvadis-tidligere.txt"
SPRUNGET_OVER = 77
HOVED = [
    "# SHA-1 of earlier shipped versions of the data files, a name and a checksum a line.",
    "# Made by tools/lag_tidligere.py from the history of data/; do not edit.",
]


def leveret(navn: str) -> bool:
    """A file of data/ that an installation ships (kopier_data.cmake leaves README.md)."""
    return "/" not in navn and navn != "README.md"


def git(*argumenter: str, inddata: bytes | None = None) -> bytes:
    return subprocess.run(["git", "-C", str(ROD), *argumenter], input=inddata,
                          capture_output=True, check=True).stdout


def historiens_udgaver() -> tuple[set[tuple[str, str]] | None, str]:
    """(name, SHA-1) of every version of a shipped file in HEAD's history, or None
    and the reason it cannot be read."""
    try:
        if git("rev-parse", "--is-shallow-repository").strip() == b"true":
            return None, "a shallow clone has only part of the history of data/"
        log = git("log", "--raw", "--no-abbrev", "--full-history", "-m", "--root",
                  "--format=", "HEAD", "--", "data")
    except FileNotFoundError:
        return None, "git is not installed"
    except subprocess.CalledProcessError as fejl:
        return None, "no git history: " + fejl.stderr.decode(errors="replace").strip()
    klatter: dict[str, set[str]] = {}
    for linje in log.decode("utf-8", errors="surrogateescape").splitlines():
        # ":100644 100644 OLD NEW M\tdata/x" (a rename or copy: two paths, the new last)
        if not linje.startswith(":"):
            continue
        hoved, *stier = linje.split("\t")
        felter = hoved.split()
        ny, status, sti = felter[3], felter[4], stier[-1]
        if status.startswith("D") or set(ny) == {"0"} or not felter[1].startswith("100"):
            continue
        if sti.startswith("data/") and leveret(sti[len("data/"):]):
            klatter.setdefault(ny, set()).add(sti[len("data/"):])
    udgaver: set[tuple[str, str]] = set()
    if klatter:
        # One git process for every version: each answer is "SHA TYPE SIZE\n" and the bytes.
        ud = git("cat-file", "--batch", inddata="".join(k + "\n" for k in klatter).encode())
        i = 0
        for klat in klatter:
            slut = ud.index(b"\n", i)
            svar = ud[i:slut].split()
            if svar[-1] == b"missing":
                return None, "the history lacks the contents of data/ (a partial clone)"
            stoerrelse = int(svar[2])
            indhold = ud[slut + 1:slut + 1 + stoerrelse]
            i = slut + 1 + stoerrelse + 1
            sum_ = hashlib.sha1(indhold).hexdigest()
            udgaver.update((navn, sum_) for navn in klatter[klat])
    return udgaver, ""


def dagens_udgaver() -> set[tuple[str, str]]:
    return {(f.name, hashlib.sha1(f.read_bytes()).hexdigest())
            for f in DATAMAPPE.iterdir() if f.is_file() and leveret(f.name)}


def laes_liste() -> set[tuple[str, str]]:
    if not LISTE.exists():
        return set()
    ud = set()
    for linje in LISTE.read_bytes().decode("ascii").splitlines():
        felter = linje.split("\t")
        if linje and not linje.startswith("#") and len(felter) == 2:
            ud.add((felter[0], felter[1]))
    return ud


def main() -> int:
    parser = argparse.ArgumentParser(description="Writes " + str(LISTE.relative_to(ROD)) + ".")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when the list misses an earlier version")
    valg = parser.parse_args()
    historie, grund = historiens_udgaver()
    if historie is None:
        print(f"lag_tidligere.py: skipped: {grund}", file=sys.stderr)
        return SPRUNGET_OVER if valg.check else 1
    nu = dagens_udgaver()
    if valg.check:
        # Today's file is no earlier version yet: a change of data/ committed without
        # running this program passes until the next change of the same file.
        mangler = sorted(historie - nu - laes_liste())
        for navn, sum_ in mangler:
            print(f"lag_tidligere.py: not listed: {navn} {sum_}", file=sys.stderr)
        if mangler:
            print("lag_tidligere.py: run python3 tools/lag_tidligere.py and commit "
                  + str(LISTE.relative_to(ROD)), file=sys.stderr)
            return 1
        print(f"lag_tidligere.py: {len(historie)} versions in the history, each listed or today's")
        return 0
    linjer = HOVED + [f"{navn}\t{sum_}" for navn, sum_ in sorted(historie | nu)]
    indhold = ("\r\n".join(linjer) + "\r\n").encode("ascii")
    if LISTE.exists() and LISTE.read_bytes() == indhold:
        return 0
    LISTE.write_bytes(indhold)
    print(f"lag_tidligere.py: wrote {LISTE.relative_to(ROD)} ({len(linjer) - len(HOVED)} versions)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
