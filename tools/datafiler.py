"""What the data generators in tools/ share: the names file they write beside
their tables, and writing their outputs or checking that they are current."""

from __future__ import annotations

import sys
from pathlib import Path


def tsvindhold(hoved: list[str], tekster) -> bytes:
    """A text source for byg_tekster.py: comment lines, then number<TAB>DK<TAB>D<TAB>UK."""
    linjer = hoved + [f"{nr}\t{dk}\t{d}\t{uk}" for nr, dk, d, uk in sorted(tekster)]
    return ("\n".join(linjer) + "\n").encode("utf-8")


def skriv_eller_tjek(program: str, rod: Path, ud: dict[Path, bytes], tjek: bool) -> int:
    """Writes every file whose bytes differ; with tjek, writes nothing and
    returns 1 when any file is missing or differs."""
    forskellige = []
    for sti, indhold in ud.items():
        if sti.exists() and sti.read_bytes() == indhold:
            continue
        if tjek:
            forskellige.append(str(sti.relative_to(rod)))
            continue
        sti.parent.mkdir(parents=True, exist_ok=True)
        sti.write_bytes(indhold)
        print(f"{program}: wrote {sti.relative_to(rod)}")
    if forskellige:
        print(f"{program}: out of date: " + ", ".join(forskellige), file=sys.stderr)
        return 1
    return 0
