#!/usr/bin/env python3
"""Builds the language text tables data/rogtxt.DK, .D, .UK and the help files data/help.DK, .D, .UK.

Sources are tools/tekster/*.tsv (UTF-8, LF), one entry a line:

    number<TAB>Danish<TAB>German<TAB>English

Lines beginning with "#" and blank lines are skipped; a column may be empty.
Texts are taken exactly as written, blanks at either end included, because
several texts are padded to line up in fixed-pitch pictures.

The program looks a text up by reading its table from the top and stops at the
first greater number, so the tables must be sorted ascending; each line is
"number<blank>text" (only the number for an empty text), Windows-1252, CR LF.

The help files come from tools/tekster/hjaelp.<language>.txt (UTF-8, LF) and
are written in Windows-1252 with CR LF. A topic begins with a line
"#EMNE <number> <title>"; the lines up to the next such line are its text
(a blank line separates paragraphs, a line beginning with "- " is a bullet).

    python3 tools/byg_tekster.py            write the tables and help files
    python3 tools/byg_tekster.py --check    only tell whether they are up to date
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

ROD = Path(__file__).resolve().parent.parent
KILDEMAPPE = ROD / "tools" / "tekster"
DATAMAPPE = ROD / "data"

# Column order of the sources and the table each column becomes.
SPROG = (("DK", "Danish"), ("D", "German"), ("UK", "English"))

KODESIDE = "cp1252"
MAKS_LAENGDE = 255  # the program reads at most this many characters of a text
MINDSTE_NUMMER = 0
STOERSTE_NUMMER = 2**31 - 1

# Numbers that must never be in a table, with the reason.
FORBUDTE = {
    99210: "the lookup-failure message is composed with the missing number in it; "
    "a table entry would replace it by a fixed text",
}


# Topics that the windows open; each help file must have all of them.
HJAELPEEMNER = (0, 10, 20, 30, 50, 70, 80, 90, 100, 105, 110, 120)
EMNEMAERKE = "#EMNE "


class Kildefejl(Exception):
    """A fault in a source file, reported with its place."""


def laes_kilde(sti: Path) -> list[tuple[int, tuple[str, str, str], str]]:
    """Reads one .tsv file; returns (number, texts, place) per entry."""
    poster = []
    try:
        indhold = sti.read_bytes().decode("utf-8")
    except UnicodeDecodeError as fejl:
        raise Kildefejl(f"{sti}: not UTF-8 ({fejl})") from fejl
    for nr, linje in enumerate(indhold.split("\n"), start=1):
        sted = f"{sti.relative_to(ROD)}:{nr}"
        if linje.endswith("\r"):
            raise Kildefejl(f"{sted}: CR line end; the sources use LF")
        if not linje.strip() or linje.startswith("#"):
            continue
        felter = linje.split("\t")
        if len(felter) != 4:
            raise Kildefejl(
                f"{sted}: {len(felter)} columns, expected 4 "
                "(number, Danish, German, English separated by tabs)"
            )
        tal_tekst = felter[0]
        if not tal_tekst.isascii() or not tal_tekst.isdigit():
            raise Kildefejl(f"{sted}: {tal_tekst!r} is not a text number")
        tal = int(tal_tekst)
        if not MINDSTE_NUMMER <= tal <= STOERSTE_NUMMER:
            raise Kildefejl(f"{sted}: {tal} is outside the 32-bit range")
        if tal in FORBUDTE:
            raise Kildefejl(f"{sted}: {tal} must stay out of the tables: {FORBUDTE[tal]}")
        tekster = (felter[1], felter[2], felter[3])
        for (kode, navn), tekst in zip(SPROG, tekster):
            try:
                bytestreng = tekst.encode(KODESIDE)
            except UnicodeEncodeError as fejl:
                tegn = tekst[fejl.start : fejl.end]
                raise Kildefejl(
                    f"{sted}: {navn} text of {tal} has {tegn!r} (U+{ord(tegn[0]):04X}), "
                    "which Windows-1252 lacks"
                ) from fejl
            if len(bytestreng) > MAKS_LAENGDE:
                raise Kildefejl(
                    f"{sted}: {navn} text of {tal} is {len(bytestreng)} characters, "
                    f"at most {MAKS_LAENGDE} are read"
                )
            if any(ord(c) < 32 for c in tekst):
                raise Kildefejl(f"{sted}: {navn} text of {tal} holds a control character")
        poster.append((tal, tekster, sted))
    return poster


def saml(kilder: list[Path]) -> tuple[dict[int, tuple[str, str, str]], list[str]]:
    """Merges all sources; a number given twice must have the same texts."""
    tabel: dict[int, tuple[tuple[str, str, str], str]] = {}
    konflikter = []
    for sti in kilder:
        for tal, tekster, sted in laes_kilde(sti):
            if tal in tabel:
                tidligere, tidligere_sted = tabel[tal]
                if tidligere != tekster:
                    konflikter.append(
                        f"{tal} differs: {tidligere_sted} {tidligere!r} against {sted} {tekster!r}"
                    )
                continue
            tabel[tal] = (tekster, sted)
    if konflikter:
        raise Kildefejl("conflicting texts:\n  " + "\n  ".join(konflikter))

    advarsler = []
    for tal, (tekster, sted) in sorted(tabel.items()):
        if tekster[0]:
            for (kode, navn), tekst in zip(SPROG[1:], tekster[1:]):
                if not tekst:
                    advarsler.append(f"{sted}: {tal} has no {navn} text")
    return {tal: tekster for tal, (tekster, _) in tabel.items()}, advarsler


def tabelindhold(tabel: dict[int, tuple[str, str, str]], kolonne: int) -> bytes:
    linjer = []
    for tal in sorted(tabel):
        tekst = tabel[tal][kolonne]
        linjer.append(f"{tal} {tekst}" if tekst else f"{tal}")
    return "".join(linje + "\r\n" for linje in linjer).encode(KODESIDE)


def hjaelpeindhold(sti: Path) -> tuple[bytes, list[int]]:
    """Checks one help source; returns the help file's bytes and its topic numbers."""
    try:
        tekst = sti.read_bytes().decode("utf-8")
    except UnicodeDecodeError as fejl:
        raise Kildefejl(f"{sti}: not UTF-8 ({fejl})") from fejl
    linjer = tekst.split("\n")
    while linjer and linjer[-1] == "":
        linjer.pop()
    emner: list[int] = []
    for nr, linje in enumerate(linjer, start=1):
        sted = f"{sti.relative_to(ROD)}:{nr}"
        if linje.endswith("\r"):
            raise Kildefejl(f"{sted}: CR line end; the sources use LF")
        if linje.startswith("#"):
            hoved = linje[len(EMNEMAERKE) :].split(" ", 1) if linje.startswith(EMNEMAERKE) else []
            if len(hoved) != 2 or not hoved[0].isdigit() or not hoved[1].strip():
                raise Kildefejl(f"{sted}: a topic line reads \"#EMNE <number> <title>\"")
            emne = int(hoved[0])
            if emne in emner:
                raise Kildefejl(f"{sted}: topic {emne} given twice")
            emner.append(emne)
        elif not emner and linje.strip():
            raise Kildefejl(f"{sted}: text before the first topic line")
        try:
            linje.encode(KODESIDE)
        except UnicodeEncodeError as fejl:
            tegn = linje[fejl.start : fejl.end]
            raise Kildefejl(
                f"{sted}: {tegn!r} (U+{ord(tegn[0]):04X}) is not in Windows-1252"
            ) from fejl
    mangler = [e for e in HJAELPEEMNER if e not in emner]
    if mangler:
        raise Kildefejl(f"{sti.relative_to(ROD)}: topics missing: {mangler}")
    return "".join(linje + "\r\n" for linje in linjer).encode(KODESIDE), emner


def main() -> int:
    parser = argparse.ArgumentParser(
        description="Builds data/rogtxt.DK, .D, .UK and data/help.DK, .D, .UK."
    )
    parser.add_argument(
        "--check",
        action="store_true",
        help="write nothing; exit 1 when an output file is missing or out of date",
    )
    args = parser.parse_args()

    kilder = sorted(KILDEMAPPE.glob("*.tsv"))
    if not kilder:
        print(f"byg_tekster: no .tsv files in {KILDEMAPPE}", file=sys.stderr)
        return 2
    try:
        tabel, advarsler = saml(kilder)
    except Kildefejl as fejl:
        print(f"byg_tekster: {fejl}", file=sys.stderr)
        return 2
    for advarsel in advarsler:
        print(f"byg_tekster: warning: {advarsel}", file=sys.stderr)

    udfald: list[tuple[Path, bytes]] = []
    for kolonne, (kode, _) in enumerate(SPROG):
        udfald.append((DATAMAPPE / f"rogtxt.{kode}", tabelindhold(tabel, kolonne)))
    try:
        danske_emner = None
        for kode, _ in SPROG:
            indhold, emner = hjaelpeindhold(KILDEMAPPE / f"hjaelp.{kode}.txt")
            if danske_emner is None:
                danske_emner = emner
            elif emner != danske_emner:
                raise Kildefejl(
                    f"hjaelp.{kode}.txt has the topics {emner}, the Danish file {danske_emner}"
                )
            udfald.append((DATAMAPPE / f"help.{kode}", indhold))
    except (Kildefejl, FileNotFoundError) as fejl:
        print(f"byg_tekster: {fejl}", file=sys.stderr)
        return 2

    foraeldet = []
    for maal, indhold in udfald:
        if maal.exists() and maal.read_bytes() == indhold:
            continue
        if args.check:
            foraeldet.append(maal.name)
            continue
        DATAMAPPE.mkdir(exist_ok=True)
        midlertidig = maal.with_name(maal.name + ".ny")
        midlertidig.write_bytes(indhold)
        midlertidig.replace(maal)
        print(f"byg_tekster: wrote {maal.relative_to(ROD)}")

    if foraeldet:
        print(
            "byg_tekster: out of date: " + ", ".join(foraeldet)
            + " (run python3 tools/byg_tekster.py)",
            file=sys.stderr,
        )
        return 1
    navne = ", ".join(p.name for p in kilder)
    print(f"byg_tekster: {len(tabel)} texts from {navne}; help topics {danske_emner}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
