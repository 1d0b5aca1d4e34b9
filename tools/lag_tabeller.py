#!/usr/bin/env python3
"""Writes the shipped reference tables in data/ and their names in tools/tekster/tabeller.tsv.

The rows live here, once: the Danish name goes into field 2 of the table and into
the Danish column of the text source, so the two cannot drift apart. Derived
values (insulance of the classes, contraction points referred to the outlet) are
computed here from the layer build-ups and published values below; data/README.md
gives the sources.

    python3 tools/lag_tabeller.py            write the tables and tabeller.tsv
    python3 tools/lag_tabeller.py --check    write nothing; exit 1 when a file differs

Both modes also check what the program relies on: Windows-1252, CR LF, tabs,
every named field present, and that no name of fuel.txt, form.txt or matr.txt
occurs inside another name of its table in any language (the program finds a
row by the first name that contains the chosen one).
"""

from __future__ import annotations

import argparse
import math
import sys
from pathlib import Path

import datafiler

ROD = Path(__file__).resolve().parent.parent
DATAMAPPE = ROD / "data"
TSV = ROD / "tools" / "tekster" / "tabeller.tsv"
KODESIDE = "cp1252"


def isolans_lag(d0, d1, l1, d2=0.0, l2=0.0, d3=0.0, l3=0.0):
    """Insulance [m2K/W] of up to three concentric layers, referred to the inner surface."""
    r = 0.0
    for inde, ude, lam in ((d0, d1, l1), (d1, d2, l2), (d2, d3, l3)):
        if inde > 0 and ude / inde > 1 and lam > 0:
            r += (d0 / 2) / lam * math.log(ude / inde)
    return r


def vaegtykkelse_lag(d0, d1, l1, d2=0.0, l2=0.0, d3=0.0, l3=0.0):
    """Wall thickness [m]: from d0 to the outermost diameter of a layer the insulance counts."""
    yderst = d0
    for inde, ude, lam in ((d0, d1, l1), (d1, d2, l2), (d2, d3, l3)):
        if inde > 0 and ude / inde > 1 and lam > 0:
            yderst = max(yderst, ude)
    return (yderst - d0) / 2


# ---------------------------------------------------------------------------
# Fuels. Fields 4-20 are F1..F17. The heat-capacity coefficients go by position:
# F10 = constant term, F11 = linear, F12 = quadratic (all per % CO2), F13 = the
# denominator term (1/%); in EN 13384-1 these are called fc0, fc1, fc2, fc3.
# F1 = CO2max [%] and F2 = net calorific value [MJ/kg] are informative only; F2
# also goes into the names, after "Hu" (med_hu below).
# ---------------------------------------------------------------------------
# (nr, DK, D, UK, F1 CO2max, F2 Hi, fm1, fm2, fR, fc0, fc1, fc2, fc3, fw, fx1, fx2, fx3, code, group)
BRAENDSLER = [
    (100100, "Naturgas H", "Erdgas H", "Natural gas H",
     "11.8", "49.1", "3.72", "0.053", "0.0032", "23.0", "0.015", "-0.000007", "0.0142", "56",
     "8.6", "0.078", "10.2", 3, 3),
    (100101, "Naturgas L", "Erdgas L", "Natural gas L",
     "11.7", "38.0", "3.75", "0.054", "0.0033", "23.5", "0.015", "-0.000007", "0.0144", "57",
     "8.6", "0.078", "10.2", 3, 3),
    (100102, "Flaskegas (propan)", "Flüssiggas (Propan)", "LPG (propane)",
     "13.7", "46.4", "4.30", "0.047", "0.0010", "17.2", "0.0130", "-0.0000038", "0.0111", "75",
     "10.0", "0.078", "11.85", 3, 3),
    (100103, "Fyringsgasolie", "Heizöl EL", "Heating oil EL (gas oil)",
     "15.4", "42.7", "4.89", "0.044", "-0.0004", "12.8", "0.0127", "-0.0000056", "0.0089", "106.5",
     "11.4", "0.078", "13.5", 3, 2),
    (100104, "Brænde (kløvet træ)", "Scheitholz", "Firewood (split logs)",
     "20.3", "13.7", "6.89", "0.076", "0.0002", "15.4", "0.016", "-0.000011", "0.0111", "90",
     "0", "0", "0", 2, 1),
    (100105, "Træpiller", "Holzpellets", "Wood pellets",
     "20.3", "16.8", "6.66", "0.060", "-0.0010", "11.6", "0.015", "-0.000012", "0.0091", "127",
     "0", "0", "0", 1, 1),
    (100106, "Koks", "Koks", "Coke",
     "20.6", "31.1", "7.29", "0.030", "-0.0040", "0.5", "0.0118", "-0.0000102", "0.0019", "2000",
     "0", "0", "0", 1, 1),
    (100107, "Stenkul (antracit)", "Steinkohle (Anthrazit)", "Hard coal (anthracite)",
     "20.5", "32.3", "6.41", "0.034", "-0.0031", "4.5", "0.0122", "-0.0000090", "0.0047", "380",
     "0", "0", "0", 1, 1),
    (100108, "Brunkulsbriketter", "Braunkohlebriketts", "Brown coal briquettes",
     "18.9", "19.9", "6.57", "0.051", "-0.0017", "9.7", "0.0130", "-0.0000072", "0.0077", "152",
     "0", "0", "0", 1, 1),
]
PLANTEBILLEDE = {1: "plant3.bmp", 2: "plant4.bmp", 3: "plant5.bmp"}


def med_hu(navn: str, hi: str, komma: bool) -> str:
    """A fuel's list entry: its name, then its net calorific value F2 after "Hu".

    The reports print the part before the first "Hu" as the fuel's name, so the
    value must come after the name and the name itself must hold no "Hu".
    """
    return f"{navn}  Hu {hi.replace('.', ',') if komma else hi} MJ/kg"


# ---------------------------------------------------------------------------
# Placements: outside, room ambient and mouth ambient temperature, lowest and
# highest ambient, limit temperature of the inner wall ("tp" = dew point).
# ---------------------------------------------------------------------------
PLACERINGER = [
    (100200, "Skorsten i opvarmet bygning", "Schornstein im beheizten Gebäude",
     "Chimney inside a heated building", "15", "20", "0", "15", "20", "tp"),
    (100201, "Skorsten i fyrrum eller kælder", "Schornstein im Heizraum oder Keller",
     "Chimney in a boiler room or cellar", "15", "15", "0", "15", "15", "tp"),
    (100202, "Skorsten gennem uopvarmet loft eller kold skakt",
     "Schornstein durch unbeheizten Dachraum oder kalten Schacht",
     "Chimney through an unheated loft or cold shaft", "15", "20", "0", "0", "15", "tp"),
    (100203, "Skorsten udvendigt på bygningen", "Schornstein außen am Gebäude",
     "Chimney outside the building", "15", "20", "0", "-15", "15", "tp"),
    (100204, "Fugtufølsom skorsten (våd drift)", "Feuchteunempfindlicher Schornstein (Nassbetrieb)",
     "Moisture-resistant chimney (wet operation)", "15", "20", "-15", "-15", "20", "0"),
]

# Order and codes are fixed: circular, square, rectangular.
FORMER = [
    (100300, "Rund", "Rund", "Circular", 1),
    (100301, "Kvadratisk", "Quadratisch", "Square", 2),
    (100302, "Rektangulær", "Rechteckig", "Rectangular", 3),
]

# ---------------------------------------------------------------------------
# Conductivities [W/(m K)] used in the class build-ups (also offered in isol.txt).
# ---------------------------------------------------------------------------
LAMBDA_RUSTFRI = 15.0
LAMBDA_STAAL = 50.0
LAMBDA_ALU = 220.0
LAMBDA_PP = 0.22
LAMBDA_ULD = 0.050  # stone wool at the 100-150 degC mean temperature of a working flue
LAMBDA_LER = 1.0  # clay / fireclay liner
LAMBDA_LETBETON = 0.45
LAMBDA_TEGL = 0.70

# Classes: (nr, DK, D, UK, wall thickness s [m], layers d0, d1, l1, d2, l2, d3, l3).
# The build-up gives the insulance at its reference inner diameter d0.
def dobbeltvaegget(isolering_mm: float, d0: float = 0.150):
    d1 = d0 + 0.001  # 0.5 mm stainless inner pipe
    d2 = d1 + 2 * isolering_mm / 1000
    d3 = d2 + 0.001  # 0.5 mm stainless outer casing
    return (d0, d1, LAMBDA_RUSTFRI, d2, LAMBDA_ULD, d3, LAMBDA_RUSTFRI)


def keramisk(isolering_mm: float, d0: float = 0.160):
    d1 = d0 + 0.024  # 12 mm clay liner
    if isolering_mm:
        d2 = d1 + 2 * isolering_mm / 1000
        d3 = d2 + 0.100  # 50 mm lightweight-concrete shell
        return (d0, d1, LAMBDA_LER, d2, LAMBDA_ULD, d3, LAMBDA_LETBETON)
    d2 = d1 + 0.100
    return (d0, d1, LAMBDA_LER, d2, LAMBDA_LETBETON)


def enkeltvaegget(tykkelse: float, lam: float, d0: float = 0.150):
    return (d0, d0 + 2 * tykkelse, lam)


def muret(vaeg: float, d0: float = 0.140):
    # Flue 14 x 14 cm taken as a circle of its hydraulic diameter.
    return (d0, d0 + 2 * vaeg, LAMBDA_TEGL)


ROGROR = [
    (100400, "Enkeltvægget rustfrit stålrør 1 mm", "Einwandiges Edelstahlrohr 1 mm",
     "Single-wall stainless steel pipe 1 mm", 0.001, enkeltvaegget(0.001, LAMBDA_RUSTFRI)),
    (100401, "Enkeltvægget sort stålrør 2 mm", "Einwandiges Stahlrohr schwarz 2 mm",
     "Single-wall black steel pipe 2 mm", 0.002, enkeltvaegget(0.002, LAMBDA_STAAL)),
    (100402, "Enkeltvægget aluminiumsrør 1 mm", "Einwandiges Aluminiumrohr 1 mm",
     "Single-wall aluminium pipe 1 mm", 0.001, enkeltvaegget(0.001, LAMBDA_ALU)),
    (100403, "Dobbeltvægget røgrør, 25 mm mineraluld",
     "Doppelwandiges Abgasrohr, 25 mm Mineralwolle",
     "Twin-wall flue pipe, 25 mm mineral wool", 0.026, dobbeltvaegget(25)),
    (100404, "Dobbeltvægget røgrør, 32 mm mineraluld",
     "Doppelwandiges Abgasrohr, 32 mm Mineralwolle",
     "Twin-wall flue pipe, 32 mm mineral wool", 0.033, dobbeltvaegget(32)),
    (100405, "Plastrør (PP) 2 mm til kondenserende kedler",
     "Kunststoffrohr (PP) 2 mm für Brennwertkessel",
     "Plastic pipe (PP) 2 mm for condensing boilers", 0.002,
     enkeltvaegget(0.002, LAMBDA_PP, d0=0.080)),
]

ROGSKOR = [
    (100500, "Dobbeltvægget stålskorsten, 25 mm isolering",
     "Doppelwandiger Edelstahlschornstein, 25 mm Dämmung",
     "Twin-wall steel chimney, 25 mm insulation", 0.026, dobbeltvaegget(25)),
    (100501, "Dobbeltvægget stålskorsten, 32 mm isolering",
     "Doppelwandiger Edelstahlschornstein, 32 mm Dämmung",
     "Twin-wall steel chimney, 32 mm insulation", 0.033, dobbeltvaegget(32)),
    (100502, "Dobbeltvægget stålskorsten, 50 mm isolering",
     "Doppelwandiger Edelstahlschornstein, 50 mm Dämmung",
     "Twin-wall steel chimney, 50 mm insulation", 0.051, dobbeltvaegget(50)),
    (100503, "Enkeltvægget stålskorsten eller foringsrør 1 mm",
     "Einwandiger Edelstahlschornstein oder Innenrohr 1 mm",
     "Single-wall steel chimney or liner 1 mm", 0.001, enkeltvaegget(0.001, LAMBDA_RUSTFRI)),
    (100504, "Keramisk systemskorsten, 30 mm isolering",
     "Keramischer Systemschornstein, 30 mm Dämmung",
     "Ceramic system chimney, 30 mm insulation", 0.092, keramisk(30)),
    (100505, "Keramisk systemskorsten, 50 mm isolering",
     "Keramischer Systemschornstein, 50 mm Dämmung",
     "Ceramic system chimney, 50 mm insulation", 0.112, keramisk(50)),
    (100506, "Keramisk rør i letbetonelement, uisoleret",
     "Keramikrohr im Leichtbetonmantel, ungedämmt",
     "Clay liner in lightweight-concrete block, uninsulated", 0.062, keramisk(0)),
    (100507, "Muret skorsten, ½ sten (115 mm)", "Gemauerter Schornstein, ½ Stein (115 mm)",
     "Brick chimney, half-brick wall (115 mm)", 0.115, muret(0.115)),
    (100508, "Muret skorsten, 1 sten (240 mm)", "Gemauerter Schornstein, 1 Stein (240 mm)",
     "Brick chimney, one-brick wall (240 mm)", 0.240, muret(0.240)),
]

# ---------------------------------------------------------------------------
# Pipe materials: mean surface roughness [m] (EN 13384-1 Table B.4 values).
# The first row is the default of a new section.
# ---------------------------------------------------------------------------
MATERIALER = [
    (100600, "Rustfrit stål", "Edelstahl", "Stainless steel", "0.001"),
    (100601, "Stål, svejset", "Stahl, geschweißt", "Welded steel", "0.001"),
    (100602, "Aluminium", "Aluminium", "Aluminium", "0.001"),
    (100603, "Plast (PP)", "Kunststoff (PP)", "Plastic (PP)", "0.001"),
    (100604, "Glas", "Glas", "Glass", "0.001"),
    (100605, "Keramisk foringsrør", "Keramik-Innenrohr", "Clay flue liner", "0.0015"),
    (100606, "Metal, loddet eller falset", "Metall, gelötet oder gefalzt",
     "Soldered or seamed metal", "0.002"),
    (100607, "Flexrør (korrugeret)", "Flexrohr (gewellt)", "Flexible liner (corrugated)", "0.005"),
    (100608, "Beton", "Beton", "Concrete", "0.003"),
    (100609, "Fibercement", "Faserzement", "Fibre cement", "0.003"),
    (100610, "Murværk (tegl)", "Mauerwerk (Ziegel)", "Brickwork (masonry)", "0.005"),
]

# Insulation and wall materials: thermal conductivity [W/(m K)].
ISOLERING = [
    (100700, "Mineraluld, 10 °C", "Mineralwolle, 10 °C", "Mineral wool, 10 °C", "0.040"),
    (100701, "Mineraluld, 100 °C", "Mineralwolle, 100 °C", "Mineral wool, 100 °C", "0.046"),
    (100702, "Mineraluld, 200 °C", "Mineralwolle, 200 °C", "Mineral wool, 200 °C", "0.063"),
    (100703, "Keramisk fibermåtte, 200 °C", "Keramikfasermatte, 200 °C",
     "Ceramic fibre blanket, 200 °C", "0.095"),
    (100704, "Vermiculit, løs", "Vermiculit, lose Schüttung", "Vermiculite, loose fill", "0.063"),
    (100705, "Perlite, løs", "Perlit, lose Schüttung", "Expanded perlite, loose fill", "0.071"),
    (100706, "Perlitbeton, isolerende", "Perlitbeton, wärmedämmend",
     "Perlite concrete, insulating", "0.10"),
    (100707, "Letbeton (pimpsten, letklinker)", "Leichtbeton (Bims, Blähton)",
     "Lightweight concrete (pumice, expanded clay)", "0.45"),
    (100708, "Teglmurværk, massivt", "Vollziegelmauerwerk", "Solid brickwork", "0.70"),
    (100709, "Chamotte (ildfast ler), 100 °C", "Schamotte, 100 °C", "Fireclay (chamotte), 100 °C",
     "1.0"),
    (100710, "Isolerende ildfast sten, 300 °C", "Feuerleichtstein, 300 °C",
     "Insulating firebrick, 300 °C", "0.10"),
    (100711, "Beton", "Beton", "Concrete", "1.28"),
    (100712, "Armeret beton", "Stahlbeton", "Reinforced concrete", "2.3"),
    (100713, "Rustfrit stål", "Edelstahl", "Stainless steel", "15"),
    (100714, "Stål", "Stahl", "Carbon steel", "50"),
    (100715, "Aluminium", "Aluminium", "Aluminium", "220"),
    (100716, "Plast (PP)", "Kunststoff (PP)", "Plastic (PP)", "0.22"),
]

# ---------------------------------------------------------------------------
# Single resistances by group. Group 6 is the contraction table: its points are
# built below from the published values.
# ---------------------------------------------------------------------------
ENKELT_DK, ENKELT_D, ENKELT_UK = "enkeltstående", "einzeln", "isolated"
TAET_DK, TAET_D, TAET_UK = "tæt efter hinanden", "dicht aufeinander", "closely spaced"


def forhold(x: float, dec: int = 1) -> tuple[str, str]:
    s = f"{x:.{dec}f}"
    return s.replace(".", ","), s


def grp1():
    linjer = []
    # Mitred direction changes: isolated (straight run to the next fitting at
    # least 30 Dh) and closely spaced (2 to 30 Dh). 15 deg: linear between 10 and 30 deg.
    for v, enk, taet in ((15, "0.125", "0.15"), (30, "0.20", "0.30"), (45, "0.30", "0.40"),
                         (60, "0.50", "0.70"), (90, "1.20", "1.60")):
        for zeta, dk, d, uk in ((enk, ENKELT_DK, ENKELT_D, ENKELT_UK),
                                (taet, TAET_DK, TAET_D, TAET_UK)):
            linjer.append((f"Knæk {v}° ({dk})", f"Umlenkung scharfkantig {v}° ({d})",
                           f"Mitred bend {v}° ({uk})", zeta))
    # Curved bends by R/Dh.
    for grad, vaerdier in ((90, ((0.5, "1.00", "1.20"), (0.75, "0.40", "0.50"), (1.0, "0.25", "0.30"),
                                 (1.5, "0.20", "0.20"), (2.0, "0.20", "0.20"))),
                           (60, ((0.5, "0.60", "1.00"), (0.75, "0.30", "0.40"), (1.0, "0.20", "0.30"),
                                 (1.5, "0.20", "0.20"), (2.0, "0.10", "0.10")))):
        for rd, enk, taet in vaerdier:
            rk, rp = forhold(rd, 2 if rd == 0.75 else 1)
            if enk == taet:
                linjer.append((f"Bøjning {grad}°, R/D = {rk}", f"Bogen {grad}°, R/D = {rk}",
                               f"Bend {grad}°, R/D = {rp}", enk))
                continue
            for zeta, dk, d, uk in ((enk, ENKELT_DK, ENKELT_D, ENKELT_UK),
                                    (taet, TAET_DK, TAET_D, TAET_UK)):
                linjer.append((f"Bøjning {grad}°, R/D = {rk} ({dk})",
                               f"Bogen {grad}°, R/D = {rk} ({d})",
                               f"Bend {grad}°, R/D = {rp} ({uk})", zeta))
    # Smaller curved bends: isolated 90 deg values times the angle factor for smooth bends.
    for grad, rd, zeta in ((45, 1.0, "0.15"), (45, 1.5, "0.12"), (30, 1.0, "0.11"), (15, 1.0, "0.06")):
        rk, rp = forhold(rd)
        linjer.append((f"Bøjning {grad}°, R/D = {rk}", f"Bogen {grad}°, R/D = {rk}",
                       f"Bend {grad}°, R/D = {rp}", zeta))
    # Segmented 90 deg bends by segment length a/Dh.
    for segmenter, vaerdier in (("2 × 45°", ("0.40", "0.30", "0.30")),
                                ("3 × 30°", ("0.25", "0.18", "0.17")),
                                ("4 × 22,5°", ("0.17", "0.13", "0.12"))):
        for ad, zeta in zip((1.0, 1.5, 2.0), vaerdier):
            ak, ap = forhold(ad)
            seg_uk = segmenter.replace(",", ".")
            linjer.append((f"Segmentbøjning 90°, {segmenter}, a/D = {ak}",
                           f"Segmentbogen 90°, {segmenter}, a/D = {ak}",
                           f"Segmented bend 90°, {seg_uk}, a/D = {ap}", zeta))
    return linjer


def grp3():
    linjer = []
    # Sudden enlargement, referred to the velocity in the narrower (upstream) pipe.
    for x, zeta in ((0.2, "0.70"), (0.4, "0.40"), (0.6, "0.20"), (0.8, "0.10")):
        k, p = forhold(x)
        linjer.append((f"Pludselig udvidelse, A1/A2 = {k}", f"Plötzliche Erweiterung, A1/A2 = {k}",
                       f"Sudden enlargement, A1/A2 = {p}", zeta))
    # Conical reducers by cone angle, referred to the narrower (downstream) pipe.
    for x, vaerdier in ((0.25, ("0.04", "0.07", "0.17")), (0.45, ("0.05", "0.07", "0.14"))):
        k, p = forhold(x, 2)
        for grad, zeta in zip((30, 60, 90), vaerdier):
            linjer.append((f"Konisk indsnævring {grad}°, A2/A1 = {k}",
                           f"Konische Verengung {grad}°, A2/A1 = {k}",
                           f"Conical reducer {grad}°, A2/A1 = {p}", zeta))
    return linjer


GRUPPER = {
    1: grp1(),
    2: [
        ("T-stykke 90°, tilløb fra afgrening", "T-Stück 90°, Zulauf aus Abzweig",
         "Tee 90°, flow from branch", "1.20"),
        ("T-stykke 45°, tilløb fra afgrening", "T-Stück 45°, Zulauf aus Abzweig",
         "Tee 45°, flow from branch", "0.40"),
        ("T-stykke, gennemløb ligeud", "T-Stück, gerader Durchgang",
         "Tee, straight-through flow", "0.20"),
    ],
    3: grp3(),
    4: [
        ("Indløb, skarpkantet", "Einlauf, scharfkantig", "Inlet, sharp-edged", "0.50"),
        ("Indløb, afrundet", "Einlauf, abgerundet", "Inlet, rounded", "0.10"),
        ("Luftindtag med rist", "Lufteinlass mit Gitter", "Air intake with grille", "1.70"),
        ("Luftindtag (terminal), H/D = 1,0", "Zuluftöffnung (Terminal), H/D = 1,0",
         "Air inlet terminal, H/D = 1.0", "1.00"),
        ("Røgrørstilslutning til skorsten, 90°", "Einführung des Verbindungsstücks, 90°",
         "Flue pipe connection to chimney, 90°", "1.20"),
        ("Røgrørstilslutning til skorsten, 45°", "Einführung des Verbindungsstücks, 45°",
         "Flue pipe connection to chimney, 45°", "0.40"),
    ],
    5: [
        ("Munding, åben", "Mündung, offen", "Mouth, open", "0.00"),
        ("Munding, konisk", "Mündung, konisch", "Mouth, conical", "0.05"),
        ("Regnhætte, H/D = 1,0", "Regenhaube, H/D = 1,0", "Rain cap, H/D = 1.0", "1.00"),
        ("Regnhætte, H/D = 0,5", "Regenhaube, H/D = 0,5", "Rain cap, H/D = 0.5", "1.50"),
        ("Vindhætte, statisk (typisk værdi)", "Schornsteinaufsatz, statisch (typischer Wert)",
         "Static cowl (typical value)", "1.00"),
    ],
    7: [
        ("Spjæld, helt åbent", "Drosselklappe, ganz offen", "Damper, fully open", "0.25"),
        ("Røggasspjæld (motor/termisk), åbent", "Abgasklappe (motorisch/thermisch), offen",
         "Flue-gas damper (motorised/thermal), open", "0.25"),
        ("Trækstabilisator, lukket", "Zugbegrenzer (Nebenluftvorrichtung), geschlossen",
         "Draught stabiliser, closed", "0.20"),
    ],
    8: [
        ("Gnistfanger (net, 60 % fri areal)", "Funkenschutzgitter (60 % freie Fläche)",
         "Spark arrester mesh (60 % free area)", "0.96"),
        ("Fuglenet (80 % fri areal)", "Vogelschutzgitter (80 % freie Fläche)",
         "Bird guard mesh (80 % free area)", "0.32"),
        ("Rensestykke, gennemløb", "Reinigungsöffnung, Durchgang",
         "Cleaning piece, straight-through", "0.20"),
        ("Lyddæmper (typisk værdi)", "Schalldämpfer (typischer Wert)", "Silencer (typical value)",
         "0.50"),
    ],
}

# Sudden contraction A2/A1 -> zeta referred to the narrower pipe (EN 13384-1 Table B.8
# line 6; the points between its 0.4/0.6/0.8/1.0 values from 0.5*(1 - x)^0.75).
SAMMENTRAEKNING = [(0.1, 0.46), (0.2, 0.42), (0.3, 0.38), (0.4, 0.33), (0.5, 0.30),
                   (0.6, 0.25), (0.7, 0.20), (0.8, 0.15), (0.9, 0.09), (1.0, 0.0)]


def zeta_linjer():
    """Rows of zeta.txt as (nr, DK, D, UK, field4, field5, group, field8)."""
    rk = []
    for gruppe in range(1, 9):
        nr = 101000 + 100 * gruppe
        if gruppe == 6:
            for i, (x, zeta) in enumerate(SAMMENTRAEKNING):
                k, p = forhold(x)
                # The calculation applies field 4 to the dynamic pressure in the heat
                # producer's outlet, the wider section: refer the value to it.
                henfoert = zeta / (x * x)
                rk.append((nr + i, f"Pludselig indsnævring, A2/A1 = {k}",
                           f"Plötzliche Verengung, A2/A1 = {k}",
                           f"Sudden contraction, A2/A1 = {p}",
                           f"{henfoert:.4f}", f"{zeta:.2f}", gruppe, p))
            continue
        for i, (dk, d, uk, zeta) in enumerate(GRUPPER[gruppe]):
            rk.append((nr + i, dk, d, uk, "", zeta, gruppe, ""))
    return rk


# The user's own classes: one example, a 200 mm twin-wall chimney with 50 mm wool.
EGNE_KLASSER = [
    ("Ø200 DW50", "0.200", "0.201", "15", "0.301", "0.05", "0.302", "15"),
]


# ---------------------------------------------------------------------------
def linje(felter: list[str]) -> str:
    return "\t".join(felter)


def byg() -> tuple[dict[str, list[list[str]]], list[tuple[int, str, str, str]], dict]:
    tabeller: dict[str, list[list[str]]] = {}
    tekster: list[tuple[int, str, str, str]] = []
    navne: dict[str, list[tuple[str, str, str]]] = {}

    def navn(fil, nr, dk, d, uk):
        tekster.append((nr, dk, d, uk))
        navne.setdefault(fil, []).append((dk, d, uk))

    rk = []
    for (nr, dk, d, uk, *f, kode, gruppe) in BRAENDSLER:
        f1, f2, fm1, fm2, fr, c0, c1, c2, c3, fw, x1, x2, x3 = f
        dk, d, uk = med_hu(dk, f2, True), med_hu(d, f2, True), med_hu(uk, f2, False)
        navn("fuel.txt", nr, dk, d, uk)
        vaerdier = [f1, f2, "0", "0", "0", fm1, fm2, fr, "0", c0, c1, c2, c3, fw, x1, x2, x3]
        assert len(vaerdier) == 17
        rk.append([str(nr), dk, ""] + vaerdier + [str(kode), PLANTEBILLEDE[gruppe], str(gruppe)])
    tabeller["fuel.txt"] = rk

    rk = []
    for (nr, dk, d, uk, *temp) in PLACERINGER:
        navn("plac.txt", nr, dk, d, uk)
        rk.append([str(nr), dk, "", "1"] + temp)
    tabeller["plac.txt"] = rk

    rk = []
    for (nr, dk, d, uk, kode) in FORMER:
        navn("form.txt", nr, dk, d, uk)
        rk.append([str(nr), dk, "", str(kode)])
    tabeller["form.txt"] = rk

    for fil, klasser in (("rogror.txt", ROGROR), ("rogskor.txt", ROGSKOR)):
        rk = []
        for (nr, dk, d, uk, s, lag) in klasser:
            navn(fil, nr, dk, d, uk)
            rk.append([str(nr), dk, "", f"{s:.3f}", f"{isolans_lag(*lag):.2f}"])
        tabeller[fil] = rk

    rk = []
    for (nr, dk, d, uk, ruhed) in MATERIALER:
        navn("matr.txt", nr, dk, d, uk)
        rk.append([str(nr), dk, "", "", ruhed])
    tabeller["matr.txt"] = rk

    rk = []
    for (nr, dk, d, uk, lam) in ISOLERING:
        navn("isol.txt", nr, dk, d, uk)
        rk.append([str(nr), dk, "", "", "", "", lam])
    tabeller["isol.txt"] = rk

    rk = []
    for (nr, dk, d, uk, f4, f5, gruppe, f8) in zeta_linjer():
        navn("zeta.txt", nr, dk, d, uk)
        rk.append([str(nr), dk, "", f4, f5, "", str(gruppe), f8, "", f"zeta{gruppe}.bmp"])
    tabeller["zeta.txt"] = rk

    rk = []
    for (klassenavn, d1, d2, l1, d3, l2, d4, l3) in EGNE_KLASSER:
        tal_ = [float(v) for v in (d1, d2, l1, d3, l2, d4, l3)]
        r = isolans_lag(*tal_)
        tykkelse = vaegtykkelse_lag(*tal_)
        rk.append([klassenavn, d1, d2, l1, d3, l2, d4, l3, f"{r:.2f}", f"{tykkelse:.2f}"])
    tabeller["matr1.txt"] = rk

    return tabeller, tekster, navne


# Text-number blocks of each table's names.
BLOKKE = {
    "fuel.txt": (100100, 100199), "plac.txt": (100200, 100299), "form.txt": (100300, 100302),
    "rogror.txt": (100400, 100499), "rogskor.txt": (100500, 100599),
    "matr.txt": (100600, 100699), "isol.txt": (100700, 100799), "zeta.txt": (101000, 101999),
}
# Fields each file must carry on every line.
FELTANTAL = {
    "fuel.txt": 23, "plac.txt": 10, "form.txt": 4, "rogror.txt": 5, "rogskor.txt": 5,
    "matr.txt": 5, "isol.txt": 7, "zeta.txt": 10, "matr1.txt": 10,
}
FIND_LINJE_TABELLER = ("fuel.txt", "form.txt", "matr.txt")


def kontroller(tabeller, tekster, navne) -> list[str]:
    fejl = []
    # Name rule: a row is found by the first name that contains the chosen one, so
    # no name may lie inside another name of its table (checked without regard to
    # case, which is stricter than the program's case-sensitive search).
    for fil in FIND_LINJE_TABELLER:
        for sprog in range(3):
            liste = [n[sprog] for n in navne[fil]]
            for i, a in enumerate(liste):
                for j, b in enumerate(liste):
                    if i != j and a.lower() in b.lower():
                        alvor = "finds the wrong row" if j < i else "contains another name"
                        fejl.append(f"{fil}: {b!r} (row {j + 1}) {alvor}: {a!r} (row {i + 1})")
    # A report names the fuel by the part of its entry before the first "Hu".
    for dk, d, uk in navne["fuel.txt"]:
        for n in (dk, d, uk):
            if not 0 < n.find("  Hu ") == n.find("Hu") - 2:
                fejl.append(f"fuel.txt: {n!r} must read name, two blanks, then Hu")
    numre = [t[0] for t in tekster]
    if len(numre) != len(set(numre)):
        fejl.append("a text number is used twice")
    for fil, (lav, hoj) in BLOKKE.items():
        for felter in tabeller[fil]:
            if not lav <= int(felter[0]) <= hoj:
                fejl.append(f"{fil}: text number {felter[0]} outside {lav}-{hoj}")
    for fil, rk in tabeller.items():
        for nr, felter in enumerate(rk, 1):
            if len(felter) != FELTANTAL[fil]:
                fejl.append(f"{fil}:{nr}: {len(felter)} fields, expected {FELTANTAL[fil]}")
            for f in felter:
                if "\t" in f or "\r" in f or "\n" in f:
                    fejl.append(f"{fil}:{nr}: separator inside a field")
            if len(linje(felter).encode(KODESIDE)) > 1000:
                fejl.append(f"{fil}:{nr}: line longer than 1000 characters")
    for nr, *t in tekster:
        for s in t:
            if len(s.encode(KODESIDE)) > 255:
                fejl.append(f"text {nr} longer than 255 characters")
    # zeta.txt: groups 1..n without gaps, ascending; only group 6 holds the digit 6;
    # the contraction points rise in area ratio, at most 10, none at ratio 0.
    grupper = [int(f[6]) for f in tabeller["zeta.txt"]]
    if grupper != sorted(grupper) or sorted(set(grupper)) != list(range(1, max(grupper) + 1)):
        fejl.append("zeta.txt: groups not ascending from 1 without gaps")
    for f in tabeller["zeta.txt"]:
        if "6" in f[6] and f[6] != "6":
            fejl.append(f"zeta.txt: group {f[6]} would be read as a contraction point")
    punkter = [float(f[7]) for f in tabeller["zeta.txt"] if "6" in f[6]]
    if not punkter or len(punkter) > 10 or punkter != sorted(punkter) or punkter[0] <= 0:
        fejl.append("zeta.txt: contraction points must rise, at most 10, above ratio 0")
    for rk_ in tabeller["zeta.txt"]:
        gruppe = int(rk_[6])
        if rk_[9] != f"zeta{gruppe}.bmp":
            fejl.append(f"zeta.txt: row {rk_[0]} has picture {rk_[9]}")
    return fejl


def filindhold(rk: list[list[str]]) -> bytes:
    return "".join(linje(f) + "\r\n" for f in rk).encode(KODESIDE)


def tsvindhold(tekster) -> bytes:
    hoved = [
        "# Names of the reference tables in data/ (fuel, placements, shapes, classes,",
        "# materials, insulation, single resistances). Written by tools/lag_tabeller.py",
        "# from the same rows as the tables: edit the rows there, not here.",
        "# number<TAB>Danish<TAB>German<TAB>English",
    ]
    return datafiler.tsvindhold(hoved, tekster)


def main() -> int:
    parser = argparse.ArgumentParser(description="Writes the reference tables in data/.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a file is missing or differs")
    args = parser.parse_args()

    tabeller, tekster, navne = byg()
    fejl = kontroller(tabeller, tekster, navne)
    if fejl:
        for f in fejl:
            print(f"lag_tabeller: {f}", file=sys.stderr)
        return 2

    filer = {DATAMAPPE / fil: filindhold(rk) for fil, rk in tabeller.items()}
    filer[TSV] = tsvindhold(tekster)
    if datafiler.skriv_eller_tjek("lag_tabeller", ROD, filer, args.check):
        return 1
    print(f"lag_tabeller: {len(tabeller)} tables, {len(tekster)} names checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
