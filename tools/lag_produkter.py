#!/usr/bin/env python3
"""Writes the shipped product range in data/ and its names in tools/tekster/produkter.tsv.

The range is fictional: chimney fans built from fan physics (data/README.md, "Product
range"), their fan accessories and flanges, flow-control accessories and controls, and one
description file per fan and control in each language. The rows live here, once; every
derived value (curves, report-value curves, description lines) is computed below.

    python3 tools/lag_produkter.py            write the files
    python3 tools/lag_produkter.py --check    write nothing; exit 1 when a file differs

Both modes check what the program relies on: Windows-1252, CR LF, tabs, every field the
readers take, five-digit family codes, picture names in capitals, text numbers in their
block, and that each accessory's model fragments pick exactly the fans meant.
"""

from __future__ import annotations

import argparse
import math
import sys
from pathlib import Path

import datafiler

ROD = Path(__file__).resolve().parent.parent
DATAMAPPE = ROD / "data"
TSV = ROD / "tools" / "tekster" / "produkter.tsv"
KODESIDE = "cp1252"
SPROG = ("DK", "D", "UK")

# ---------------------------------------------------------------------------
# Fan physics (air of 20 degC). Shut-off pressure p0 = psi * rho * u^2 / 2 with the tip speed
# u = pi * D * n / 60; free delivery Qfree = phi * (pi/4) * D^2 * u. The curve shape
# p = p0 * (1 + 0.2 x - 1.2 x^2), x = Q / Qfree, has a slight hump at low flow and reaches 0
# at free delivery; it is used from 0.1 to 0.92 Qfree.
# ---------------------------------------------------------------------------
RHO20 = 1.205  # kg/m3
PSI = 1.0  # pressure coefficient of a radial impeller in an open chimney-top housing
PHI = 0.38  # flow coefficient at free delivery
QMIN_ANDEL = 0.10
QMAX_ANDEL = 0.92
SLIP = 0.04  # an induction motor's speed falls about 4 % from no load to full load
# Overall efficiency (static air power / electric input) at the best point: small
# shaded-pole and capacitor motors 0.15-0.25.
ETA_BEDST = {160: 0.14, 190: 0.16, 225: 0.19, 250: 0.21, 280: 0.23, 315: 0.17, 355: 0.18}
KW_LYD = 28.0  # dB: specific sound power of small radial fans (20-30)
AFSTAND_LYD = 17.5  # dB from sound power to sound pressure at 3 m over a hemisphere
COS_PHI = 0.85
SPAENDING = 230.0


def fan(d_mm: int, n: int) -> dict:
    u = math.pi * d_mm / 1000 * n / 60
    p0 = PSI * RHO20 * u * u / 2
    qfri = PHI * math.pi / 4 * (d_mm / 1000) ** 2 * u * 3600
    a0, a1, a2 = p0, 0.2 * p0 / qfri, -1.2 * p0 / qfri**2
    qmin = round(QMIN_ANDEL * qfri / 5) * 5
    qmax = round(QMAX_ANDEL * qfri / 10) * 10

    def tryk(q):
        return a0 + a1 * q + a2 * q * q

    # Electric input P1 = Pm (0.45 + 0.75 x - 0.2 x^2); Pm from the best point (x = 0.5).
    luft_bedst = 0.5 * qfri / 3600 * tryk(0.5 * qfri)
    pm = luft_bedst / (ETA_BEDST[d_mm] * (0.45 + 0.375 - 0.05))
    p1 = (0.45 * pm, -0.2 * pm / qfri**2, 0.75 * pm / qfri)  # constant, quadratic, linear
    omdr = (float(n), 0.0, -SLIP * n / qfri)

    def p1_ved(q):
        return p1[0] + p1[1] * q * q + p1[2] * q

    # Efficiency [%] over the range, as the least-squares quadratic of eta(Q) = Q p / P1.
    punkter = [qmin + (qmax - qmin) * i / 40 for i in range(41)]
    eta = [q / 3600 * tryk(q) / p1_ved(q) * 100 for q in punkter]
    c0, c1, c2 = mindste_kvadrater(punkter, eta)
    virkningsgrad = (c0, c2, c1)

    # Sound pressure at 3 m [dB(A)] at two flows; the report draws a power law through them.
    def lyd(q):
        return KW_LYD + 10 * math.log10(q / 3600) + 20 * math.log10(tryk(q)) - AFSTAND_LYD

    # Current [A] at two flows; the report draws a straight line through them.
    def strom(q):
        return p1_ved(q) / (SPAENDING * COS_PHI)

    q1, q2 = round(0.3 * qfri), round(0.8 * qfri)
    return {
        "d": d_mm, "n": n, "qmin": qmin, "qmax": qmax, "a0": a0, "a1": a1, "a2": a2,
        "pm": pm, "p1": p1, "omdr": omdr, "virkningsgrad": virkningsgrad,
        "lyd": (f"{q1}/{lyd(q1):.1f}", f"{q2}/{lyd(q2):.1f}"),
        "strom": (f"{q1}/{strom(q1):.3f}", f"{q2}/{strom(q2):.3f}"),
        "qfri": qfri, "p0": p0,
    }


def mindste_kvadrater(xs, ys):
    """c0, c1, c2 of the quadratic c0 + c1 x + c2 x^2 closest to the points."""
    s = [sum(x**k for x in xs) for k in range(5)]
    t = [sum(y * x**k for x, y in zip(xs, ys)) for k in range(3)]
    m = [[s[0], s[1], s[2], t[0]], [s[1], s[2], s[3], t[1]], [s[2], s[3], s[4], t[2]]]
    for i in range(3):
        p = max(range(i, 3), key=lambda r: abs(m[r][i]))
        m[i], m[p] = m[p], m[i]
        for r in range(3):
            if r != i:
                f = m[r][i] / m[i][i]
                m[r] = [a - f * b for a, b in zip(m[r], m[i])]
    return tuple(m[i][3] / m[i][i] for i in range(3))


def g(v: float, sig: int = 5) -> str:
    """A number in the tables: plain decimal notation with `sig` significant digits."""
    if v == 0:
        return "0"
    dec = max(0, sig - 1 - int(math.floor(math.log10(abs(v)))))
    tekst = f"{v:.{dec}f}"
    if "." in tekst:
        tekst = tekst.rstrip("0").rstrip(".")
    return tekst


# ---------------------------------------------------------------------------
# The range. Family codes are the text numbers of the family names (dialoger.tsv):
# 85400 stoves and fireplaces, 85430 solid-fuel boilers, 85440 oil and gas boilers without
# flow control, 85450 with draught control, 85480 gas fireplaces without chimney.
# "QK" in a model gives the flange family LQK, "QKT" the family LQKT.
# (family, series, D, n, suffix, mounting text DK/D/UK)
# ---------------------------------------------------------------------------
TOP = ("Monteres på skorstenstoppen", "Montage auf dem Schornsteinkopf", "Mounted on the chimney top")
VAEG = ("Monteres på ydervæggen, vandret afkast", "Montage an der Außenwand, waagerechter Ausblas",
        "Mounted on the outer wall, horizontal discharge")
ROGSUGERE = [
    (85400, "RS", 190, 1440, "QK", TOP),
    (85400, "RS", 225, 1440, "QK", TOP),
    (85400, "RS", 250, 1440, "QK", TOP),
    (85400, "RS", 280, 1440, "QKT", TOP),
    (85400, "RS", 355, 940, "QKT", TOP),
    (85430, "RSK", 190, 1440, "QKT", TOP),
    (85430, "RSK", 225, 1440, "QKT", TOP),
    (85430, "RSK", 250, 1440, "QKT", TOP),
    (85430, "RSK", 315, 940, "QKT", TOP),
    (85440, "RG", 190, 1440, "QK", TOP),
    (85440, "RG", 225, 1440, "QK", TOP),
    (85440, "RG", 250, 1440, "QK", TOP),
    (85450, "RGS", 190, 1440, "QKT", TOP),
    (85450, "RGS", 225, 1440, "QKT", TOP),
    (85450, "RGS", 280, 1440, "QKT", TOP),
    (85480, "RV", 160, 1440, "", VAEG),
    (85480, "RV", 190, 1440, "", VAEG),
]
ROGSUGERFELTER = 72


def vaegt(d_mm: int, vaeg: bool) -> float:
    """Weight [kg]: motor about 3.5 kg plus a stainless housing whose sheet grows with D^2."""
    return 3.5 + (6.0 if not vaeg else 4.0) * (d_mm / 250) ** 2


def model(serie, d, suffiks):
    return f"{serie} {d}" + (f" {suffiks}" if suffiks else "")


def basenavn(serie, d, suffiks):
    return f"{serie}{d}{suffiks}"


def rogsuger_linjer():
    linjer, beskrivelser = [], {}
    for familie, serie, d, n, suffiks, montage in ROGSUGERE:
        f = fan(d, n)
        felter = [""] * ROGSUGERFELTER
        navn = basenavn(serie, d, suffiks)
        felter[0] = str(familie)
        # Fields 2 and 5-10 are free for the report pages: article number, motor, largest
        # electric input [W], weight [kg], highest flue-gas temperature [degC], enclosure,
        # material (a text number).
        felter[1] = f"{familie // 10}-{d}"
        felter[2] = navn
        felter[3] = model(serie, d, suffiks)
        felter[4] = "230 V 1~ 50 Hz"
        felter[5] = f"{f['pm']:.0f}"
        felter[6] = f"{vaegt(d, montage is VAEG):.1f}"
        felter[7] = "250"
        felter[8] = "IP 54"
        # The material as a text number of the language table (the material names), so
        # the page shows it in its own language.
        felter[9] = "100600" if montage is TOP else "100602"
        felter[50] = g(f["qmin"])
        felter[51] = g(f["qmax"])
        felter[52] = g(f["a0"], 4)
        felter[53] = g(f["a2"], 4)
        felter[54] = g(f["a1"], 4)
        felter[55:58] = [g(v, 4) for v in f["virkningsgrad"]]
        felter[58:60] = list(f["lyd"])
        felter[60:62] = list(f["strom"])
        felter[63:66] = [g(v, 4) for v in f["omdr"]]
        felter[66:69] = [g(v, 4) for v in f["p1"]]
        felter[71] = navn + ".BMP"
        linjer.append(felter)
        beskrivelser[navn] = fan_beskrivelse(felter[3], f, montage)
    return linjer, beskrivelser


def fan_beskrivelse(mdl, f, montage):
    d, n = f["d"], f["n"]
    pol = 4 if n > 1000 else 6
    dk = [
        f"Røgsuger {mdl}",
        f"Radialhjul Ø {d} mm, {pol}-polet motor 230 V~ 50 Hz, {n} min-1",
        f"Største optagne effekt {f['pm']:.0f} W",
        f"Arbejdsområde {f['qmin']}-{f['qmax']} m3/h, største tryk {f['p0']:.0f} Pa ved 20 °C",
        "Røggastemperatur højst 250 °C i drift",
        montage[0] + ", hus i rustfrit stål",
    ]
    de = [
        f"Rauchsauger {mdl}",
        f"Radiallaufrad Ø {d} mm, {pol}-poliger Motor 230 V~ 50 Hz, {n} min-1",
        f"Größte Leistungsaufnahme {f['pm']:.0f} W",
        f"Arbeitsbereich {f['qmin']}-{f['qmax']} m3/h, größter Druck {f['p0']:.0f} Pa bei 20 °C",
        "Abgastemperatur im Betrieb höchstens 250 °C",
        montage[1] + ", Gehäuse aus Edelstahl",
    ]
    uk = [
        f"Chimney fan {mdl}",
        f"Radial impeller Ø {d} mm, {pol}-pole motor 230 V~ 50 Hz, {n} rpm",
        f"Maximum electric input {f['pm']:.0f} W",
        f"Operating range {f['qmin']}-{f['qmax']} m3/h, highest pressure {f['p0']:.0f} Pa at 20 °C",
        "Flue-gas temperature in operation at most 250 °C",
        montage[2] + ", stainless steel housing",
    ]
    return (dk, de, uk)


# ---------------------------------------------------------------------------
# Fan accessories (flanger.txt). A line fits a fan whose list entry contains field 4 or 5 and
# whose flange family (from "QK"/"QKT") equals field 3. Names carry "LQK" so that the flange
# diameter can be chosen. (text number, DK, D, UK, family, fragments, diameters, bounds, picture)
# ---------------------------------------------------------------------------
FLANGER = [
    (44000, "Bundplade LQK 190/225", "Bodenplatte LQK 190/225", "Base plate LQK 190/225",
     "LQK", ("RS 190", "RS 225"), ("150", "160", "180", ""), ("130", "200"), "BUNDLQK1.BMP"),
    (44001, "Bundplade LQK 250", "Bodenplatte LQK 250", "Base plate LQK 250",
     "LQK", ("RS 250", ""), ("180", "200", "250", ""), ("150", "250"), "BUNDLQK2.BMP"),
    (44002, "Skorstensadapter LQK 190/225", "Schornsteinadapter LQK 190/225",
     "Chimney adapter LQK 190/225",
     "LQK", ("RG 190", "RG 225"), ("130", "150", "160", "180"), ("100", "200"), "ADAPLQK1.BMP"),
    (44003, "Skorstensadapter LQK 250", "Schornsteinadapter LQK 250", "Chimney adapter LQK 250",
     "LQK", ("RG 250", ""), ("180", "200", "", ""), ("150", "250"), "ADAPLQK2.BMP"),
    (44010, "Flangeplade LQKT 190/225", "Flanschplatte LQKT 190/225", "Flange plate LQKT 190/225",
     "LQKT", ("RSK 190", "RSK 225"), ("150", "160", "180", ""), ("130", "200"), "FLPLQKT1.BMP"),
    (44011, "Flangeplade LQKT 250/315", "Flanschplatte LQKT 250/315", "Flange plate LQKT 250/315",
     "LQKT", ("RSK 250", "RSK 315"), ("200", "250", "", ""), ("180", "300"), "FLPLQKT2.BMP"),
    (44012, "Konsol LQKT 190/225", "Konsole LQKT 190/225", "Bracket LQKT 190/225",
     "LQKT", ("RGS 190", "RGS 225"), ("130", "150", "", ""), ("100", "180"), "KONSLQK1.BMP"),
    (44013, "Konsol LQKT 280", "Konsole LQKT 280", "Bracket LQKT 280",
     "LQKT", ("RGS 280", "RS 280"), ("200", "250", "", ""), ("180", "300"), "KONSLQK2.BMP"),
    (44014, "Topplade LQKT 355", "Kopfplatte LQKT 355", "Top plate LQKT 355",
     "LQKT", ("RS 355", ""), ("250", "300", "", ""), ("200", "300"), "TOPLQKT.BMP"),
]
FLANGEFELTER = 18

# Flow-control accessories (spjeld.txt): the name is shown as written. A picture other than the
# logo's marks a damper with a pressure loss.
SPJAELD = [
    ("Trækstabilisator DS 150", "LOGO.BMP"),
    ("TVR-spjæld 130", "TVR130.BMP"),
    ("TVR-spjæld 150", "TVR150.BMP"),
    ("TVR-spjæld 180", "TVR180.BMP"),
]
SPJAELDFELTER = 19

# Controls (automati.txt): (text number, DK, D, UK, codes served, base name, description)
AUTOMATIK = [
    (44100, "Trækstyring DBN 1", "Zugsteuerung DBN 1", "Draught control DBN 1", "DBN", "DBN1",
     ("Trækstyring med ét trin: røgsugeren starter før brænderen, og brænderen frigives når "
      "trækket er etableret.",
      "Einstufige Zugsteuerung: der Rauchsauger läuft vor dem Brenner an, der Brenner wird bei "
      "aufgebautem Zug freigegeben.",
      "Single-stage draught control: the fan starts before the burner, which is released once "
      "the draught is established.")),
    (44101, "Trækstyring DBN/PZ", "Zugsteuerung DBN/PZ", "Draught control DBN/PZ", "DBN PZ",
     "DBNPZ",
     ("Trækstyring med pressostat: virker både som DBN-styring og som PZ-styring.",
      "Zugsteuerung mit Druckwächter: arbeitet als DBN- und als PZ-Steuerung.",
      "Draught control with pressure switch: works both as DBN and as PZ control.")),
    (44102, "Pressostatstyring PZ 2", "Druckwächtersteuerung PZ 2", "Pressure switch control PZ 2",
     "PZ", "PZ2",
     ("Pressostatstyring: stopper fyringen, hvis trækket falder under det indstillede tryk.",
      "Druckwächtersteuerung: schaltet die Feuerung ab, wenn der Zug unter den eingestellten "
      "Druck fällt.",
      "Pressure switch control: stops the firing when the draught falls below the set "
      "pressure.")),
    (44103, "Spjæld- og røgsugerstyring DN 417 C", "Klappen- und Rauchsaugersteuerung DN 417 C",
     "Damper and fan control DN 417 C", "DN417C", "DN417C",
     ("Styrer røgspjæld og røgsuger sammen med brænderen; trykføler i røgrøret.",
      "Steuert Abgasklappe und Rauchsauger mit dem Brenner; Druckfühler im Verbindungsstück.",
      "Controls flue damper and fan together with the burner; pressure sensor in the flue "
      "pipe.")),
    (44104, "Røgsugerstyring DN 417 V", "Rauchsaugersteuerung DN 417 V",
     "Fan control DN 417 V", "DN417V", "DN417V",
     ("Røgsugerstyring for 2-trins brændere: omdrejningstallet følger brænderens trin.",
      "Rauchsaugersteuerung für zweistufige Brenner: die Drehzahl folgt der Brennerstufe.",
      "Fan control for two-stage burners: the speed follows the burner stage.")),
    (44105, "Omdrejningsregulator HVW 35", "Drehzahlregler HVW 35", "Speed controller HVW 35",
     "HVW35", "HVW35",
     ("Trinløs omdrejningsregulator med kedelspærre, til 2-trins brændere og portionsfyrede "
      "kedler.",
      "Stufenloser Drehzahlregler mit Kesselsperre, für zweistufige Brenner und handbeschickte "
      "Kessel.",
      "Continuous speed controller with boiler interlock, for two-stage burners and batch-fired "
      "boilers.")),
]
AUTOMATIKFELTER = 34
# Lines every control description carries after its own.
AUTOMATIK_FAELLES = (
    ("Forsyning 230 V~ 50 Hz, kapsling IP 54", "Mindst én sikkerhedskontakt i brænderens kreds",
     "Tilslutning efter ledningsdiagrammet"),
    ("Versorgung 230 V~ 50 Hz, Schutzart IP 54", "Mindestens ein Sicherheitskontakt im Brennerkreis",
     "Anschluss nach dem Schaltplan"),
    ("Supply 230 V~ 50 Hz, enclosure IP 54", "At least one safety contact in the burner circuit",
     "Connect as the wiring diagram shows"),
)


def byg():
    filer: dict[str, list[list[str]]] = {}
    beskrivelser: dict[str, tuple[list[str], list[str], list[str]]] = {}
    tekster = []

    linjer, fanbesk = rogsuger_linjer()
    filer["rogsuger.txt"] = linjer
    beskrivelser.update(fanbesk)

    rk = []
    for (nr, dk, d, uk, fam, frag, diam, graenser, billede) in FLANGER:
        tekster.append((nr, dk, d, uk))
        felter = [""] * FLANGEFELTER
        # Field 2 is free for the report pages: the article number.
        felter[0], felter[1], felter[2] = str(nr), f"7{nr % 100:03d}", fam
        felter[3], felter[4] = frag
        felter[7:11] = list(diam)
        felter[11:13] = list(graenser)
        felter[17] = billede
        rk.append(felter)
    filer["flanger.txt"] = rk

    rk = []
    for i, (navn, billede) in enumerate(SPJAELD, 1):
        felter = [""] * SPJAELDFELTER
        felter[1] = f"8{i:03d}"  # free field: the article number
        felter[2] = navn
        felter[18] = billede
        rk.append(felter)
    filer["spjeld.txt"] = rk

    rk = []
    for (nr, dk, d, uk, koder, base, besk) in AUTOMATIK:
        tekster.append((nr, dk, d, uk))
        felter = [""] * AUTOMATIKFELTER
        felter[0], felter[1] = str(nr), koder
        # Free fields for the report pages: article number, supply.
        felter[2], felter[3] = f"9{nr % 100:03d}", "230 V~ 50 Hz"
        felter[30], felter[31], felter[33] = base, base + ".BMP", base + ".WMF"
        rk.append(felter)
        beskrivelser[base] = tuple(
            [navn_, tekst] + list(AUTOMATIK_FAELLES[i])
            for i, (navn_, tekst) in enumerate(zip((dk, d, uk), besk)))
    filer["automati.txt"] = rk
    return filer, beskrivelser, tekster


FELTANTAL = {"rogsuger.txt": ROGSUGERFELTER, "flanger.txt": FLANGEFELTER,
             "spjeld.txt": SPJAELDFELTER, "automati.txt": AUTOMATIKFELTER}
FAMILIER = (85400, 85430, 85440, 85450, 85480)


def flangefamilie(mdl: str) -> str:
    fam = ""
    if "QK" in mdl:
        fam = "LQK"
    if "QKT" in mdl:
        fam = "LQKT"
    return fam


def kontroller(filer, beskrivelser, tekster) -> list[str]:
    fejl = []
    for fil, rk in filer.items():
        for nr, felter in enumerate(rk, 1):
            if len(felter) != FELTANTAL[fil]:
                fejl.append(f"{fil}:{nr}: {len(felter)} fields, expected {FELTANTAL[fil]}")
            for f in felter:
                if "\t" in f or "\r" in f or "\n" in f:
                    fejl.append(f"{fil}:{nr}: separator inside a field")
                if len(f.encode(KODESIDE)) > 255:
                    fejl.append(f"{fil}:{nr}: field longer than 255 characters")
            if len("\t".join(felter).encode(KODESIDE)) > 1000:
                fejl.append(f"{fil}:{nr}: line longer than 1000 characters")
    modeller = [f[3] for f in filer["rogsuger.txt"]]
    for felter in filer["rogsuger.txt"]:
        if int(felter[0]) not in FAMILIER or len(felter[0]) != 5:
            fejl.append(f"rogsuger.txt: family {felter[0]!r} is searched by no rule")
        if not felter[71].endswith(".BMP"):
            fejl.append(f"rogsuger.txt: picture {felter[71]} not in capitals")
    for fam in FAMILIER:
        if not any(int(f[0]) == fam for f in filer["rogsuger.txt"]):
            fejl.append(f"rogsuger.txt: no fan of family {fam}")
    # Each fragment names the fans it is meant for and no other: a fragment inside another
    # model or inside a family name would offer the accessory to the wrong fan.
    for felter in filer["flanger.txt"]:
        for frag in felter[3:5]:
            if not frag:
                continue
            traf = [m for m in modeller if frag in m]
            if len(traf) != 1:
                fejl.append(f"flanger.txt: fragment {frag!r} matches {traf}")
            elif flangefamilie(traf[0]) != felter[2]:
                fejl.append(f"flanger.txt: {frag!r} is of family {flangefamilie(traf[0])}")
        lav, hoj = int(felter[11]), int(felter[12])
        for dia in felter[7:11]:
            if dia and not lav <= int(dia) <= hoj:
                fejl.append(f"flanger.txt: diameter {dia} outside {lav}-{hoj}")
        if not felter[7] or not felter[8]:
            fejl.append("flanger.txt: fields 8 and 9 must both hold a diameter")
        navn = next(t for t in tekster if t[0] == int(felter[0]))
        if not all("LQK" in n for n in navn[1:]):
            fejl.append(f"flanger.txt: {navn[1]!r} lacks LQK: its flange could not be chosen")
    for nr, *_ in tekster:
        if not 44000 <= nr <= 44999:
            fejl.append(f"text number {nr} outside 44000-44999")
    if len({t[0] for t in tekster}) != len(tekster):
        fejl.append("a text number is used twice")
    for felter in filer["automati.txt"]:
        for i in (31, 33):
            if felter[i] != felter[i].upper():
                fejl.append(f"automati.txt: picture {felter[i]} not in capitals")
    koder = " ".join(f[1] for f in filer["automati.txt"])
    for kode in ("DBN", "PZ", "DN417C", "DN417V", "HVW35"):
        if kode not in koder:
            fejl.append(f"automati.txt: no control for {kode}")
    if not any(len(f[1].split()) > 1 for f in filer["automati.txt"]):
        fejl.append("automati.txt: no line serves two codes")
    billeder = [f[18] for f in filer["spjeld.txt"]]
    if "LOGO.BMP" not in billeder or all(b == "LOGO.BMP" for b in billeder):
        fejl.append("spjeld.txt: needs an accessory without and one with a damper picture")
    for base, sprog in beskrivelser.items():
        for linjer in sprog:
            for linje in linjer:
                linje.encode(KODESIDE)
    return fejl


def filindhold(rk: list[list[str]]) -> bytes:
    return "".join("\t".join(f) + "\r\n" for f in rk).encode(KODESIDE)


def tekstindhold(linjer: list[str]) -> bytes:
    return "".join(l + "\r\n" for l in linjer).encode(KODESIDE)


def tsvindhold(tekster) -> bytes:
    hoved = [
        "# Names of the fan accessories and controls in data/flanger.txt and data/automati.txt.",
        "# Written by tools/lag_produkter.py from the same rows as the tables: edit the rows",
        "# there, not here. number<TAB>Danish<TAB>German<TAB>English",
    ]
    return datafiler.tsvindhold(hoved, tekster)


def main() -> int:
    parser = argparse.ArgumentParser(description="Writes the product range in data/.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a file is missing or differs")
    args = parser.parse_args()

    filer, beskrivelser, tekster = byg()
    fejl = kontroller(filer, beskrivelser, tekster)
    if fejl:
        for f in fejl:
            print(f"lag_produkter: {f}", file=sys.stderr)
        return 2

    ud = {DATAMAPPE / fil: filindhold(rk) for fil, rk in filer.items()}
    for base, sprog in beskrivelser.items():
        for kode, linjer in zip(SPROG, sprog):
            ud[DATAMAPPE / f"{base}.{kode}"] = tekstindhold(linjer)
    ud[TSV] = tsvindhold(tekster)
    if datafiler.skriv_eller_tjek("lag_produkter", ROD, ud, args.check):
        return 1
    print(f"lag_produkter: {len(filer)} tables, {len(beskrivelser)} descriptions checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
