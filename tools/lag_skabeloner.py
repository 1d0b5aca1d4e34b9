#!/usr/bin/env python3
"""Writes the report templates data/report00.*, report01.*, report02.*, report04.*, report05.*.

One description per page serves the three languages, so the pages of DK, D and UK
hold the same tags in the same places and only their words differ. The columns
are laid out here: a right-aligned field (the ">h>" form) ends in a fixed column
whatever the length of its tag.

    python3 tools/lag_skabeloner.py            write the templates
    python3 tools/lag_skabeloner.py --check    write nothing; exit 1 when a file differs

Tags the program replaces (see data/README.md): "<v<TAG>" inserts a value at its
own length; "<TAG>h>" right-aligns it in the width of the written tag; a cell tag
with three numbers written bare ("<DIN86.1.2>") is padded to the tag's width;
"<!>" empties its line when the line's first replaced value is empty; "<^>"
at a line's start marks a section heading, left out with its underline when
no line of its section is left.
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

ROD = Path(__file__).resolve().parent.parent
DATAMAPPE = ROD / "data"
KODESIDE = "cp1252"
SPROG = ("DK", "D", "UK")
BREDDE = 79          # no line is wider
FELTKANT = 58        # right edge of the right-aligned single values
# The EN 13384-1 requirements' values stand further left, so that a status
# that says why a requirement is not judged still ends within BREDDE.
KRAVKANT = 44
TABELKOLONNE = 27    # where the first section column starts
CELLE = 13           # width of one section column


def t3(dk, d=None, uk=None):
    """A text in the three languages; one text serves all three."""
    return (dk, dk if d is None else d, dk if uk is None else uk)


def linje(tekst):
    return ("linje", t3(*tekst) if isinstance(tekst, tuple) else t3(tekst))


def felt(label, tag, enhed="", udraab=False):
    """Label, the value right-aligned to FELTKANT, the unit."""
    return ("felt", t3(*label) if isinstance(label, tuple) else t3(label), tag,
            t3(*enhed) if isinstance(enhed, tuple) else t3(enhed), udraab)


def vfelt(label, tag, efter="", udraab=False):
    """Label, then the value at its own length."""
    return ("vfelt", t3(*label) if isinstance(label, tuple) else t3(label), tag,
            t3(*efter) if isinstance(efter, tuple) else t3(efter), udraab)


def driftspunkt():
    """The fan's operating point as handed over, and the standard it is taken to."""
    return [*afsnit(("Driftspunkt for røgsugeren", "Betriebspunkt des Rauchsaugers",
                     "Operating point of the fan")),
            felt(("Røgmængde", "Abgasvolumenstrom", "Flue-gas flow"), "<RM01", "m3/h"),
            felt(("Røggastemperatur", "Abgastemperatur", "Flue-gas temperature"), "<RT01", "°C"),
            felt(("Trykbehov", "Druckbedarf", "Pressure needed"), "<DP02", "Pa"),
            vfelt(("Grundlag", "Grundlage", "Basis"), "<GR01")]


def sektioner(label, raekke, kolonne):
    """One row of a section table: the cell in each of the four sections."""
    return ("sektioner", t3(*label) if isinstance(label, tuple) else t3(label), raekke, kolonne)


def tom():
    return ("linje", t3(""))


def lav_linje(post, i):
    art = post[0]
    if art == "linje":
        return post[1][i]
    if art in ("felt", "vfelt"):
        _, label, tag, efter, udraab = post
        start = ("<!>" if udraab else "   ") + label[i]
        if art == "vfelt":
            return start.ljust(34) + "<v" + tag + ">" + efter[i]
        skrevet = tag + ">h>"
        fyld = FELTKANT - len(skrevet) - len(start)
        if fyld < 1:
            raise SystemExit(f"label too long for its field: {label[i]!r}")
        return start + " " * fyld + skrevet + (" " + efter[i] if efter[i] else "")
    if art == "sektioner":
        _, label, r, c = post
        tekst = ("  " + label[i]).ljust(TABELKOLONNE)
        if len(tekst) > TABELKOLONNE:
            raise SystemExit(f"label too long for the table: {label[i]!r}")
        for k in range(1, 5):
            celle = f"<DIN{r}.{c}.{k}>h>"
            tekst += celle.rjust(CELLE)
        return tekst
    if art == "krav":
        return lav_krav(post, i)
    raise SystemExit(f"unknown row {art}")


def sektionshoved(ord_):
    return ("linje", tuple(" " * TABELKOLONNE + "".join(f"{o} {k}".rjust(CELLE) for k in range(1, 5))
                           for o in ord_))


OVERSKRIFT = "<^>"   # marks a section heading
STREG = "=" * BREDDE
TYND = "-" * BREDDE


def overskrift(titel):
    return [linje(STREG), linje(titel), linje(STREG)]


def projekthoved():
    return [
        vfelt(("Projekt", "Projekt", "Project"), "<PR01"),
        vfelt(("Initialer", "Kürzel", "Initials"), "<IN01"),
        vfelt(("Dato", "Datum", "Date"), "<DA01"),
        tom(),
    ]


def afsnit(titel):
    """A section's heading and its underline. The heading is marked, so the
    page leaves it out when no line of its section is left."""
    t = t3(*titel) if isinstance(titel, tuple) else t3(titel)
    return [("linje", tuple(OVERSKRIFT + x for x in t)), linje(TYND)]


# ---------------------------------------------------------------------------
# Page 0: project data and a summary of the plant and its operating point.
# ---------------------------------------------------------------------------
PROJEKTDATA = [
    *overskrift(("KORVADIS Røgsugerprogram - Projektdata",
                 "KORVADIS Rauchsaugerprogramm - Projektdaten",
                 "KORVADIS chimney fan program - Project data")),
    tom(),
    *projekthoved(),
    *afsnit(("Anlæg (DIN 4705)", "Anlage (DIN 4705)", "Plant (DIN 4705)")),
    vfelt(("Brændsel", "Brennstoff", "Fuel"), "<DIN1.2", udraab=True),
    felt(("Varmeeffekt QN", "Nennwärmeleistung QN", "Heat output QN"), "<DIN2.1", "kW",
         udraab=True),
    felt(("Røggasmassestrøm", "Abgasmassenstrom", "Flue-gas mass flow"), "<DIN4.1", "kg/s"),
    felt(("Røggastemperatur ved afgang tW", "Abgastemperatur am Stutzen tW",
          "Flue-gas temperature at outlet tW"), "<DIN5.1", "°C"),
    felt(("Røggastemperatur ved skorstenstop tob", "Abgastemperatur an der Mündung tob",
          "Flue-gas temperature at the top tob"), "<DIN70.1", "°C"),
    felt(("Skorstenstræk Pz", "Förderdruck Pz", "Draught Pz"), "<DIN95.1", "Pa"),
    felt(("Trækbehov Pze", "Förderdruckbedarf Pze", "Draught needed Pze"), "<DIN88.1", "Pa"),
    felt(("Pz - Pze (negativ: røgsuger nødvendig)", "Pz - Pze (negativ: Rauchsauger nötig)",
          "Pz - Pze (negative: fan needed)"), "<DIN99.1", "Pa"),
    tom(),
    *driftspunkt(),
    tom(),
    *afsnit(("Valgte produkter", "Gewählte Produkte", "Chosen products")),
    vfelt(("Røgsuger", "Rauchsauger", "Chimney fan"), "<NA01", udraab=True),
    vfelt(("Røgsugertilbehør", "Rauchsaugerzubehör", "Fan accessory"), "<FL01", " mm",
          udraab=True),
    vfelt(("Montage", "Montage", "Mounting"), "<EA01", udraab=True),
    vfelt(("Tilbehør flowkontrol", "Zubehör Durchflussregelung", "Flow-control accessory"),
          "<SJ01", udraab=True),
    vfelt(("Brændertype", "Brennertyp", "Burner type"), "<BR01", udraab=True),
    vfelt(("Automatik", "Steuerung", "Control"), "<NA02", udraab=True),
    linje("<!><v<BL01>"),
    linje(TYND),
    linje(("Beregnet med KORVADIS efter DIN 4705. Værdierne gælder for de indtastede data.",
           "Mit KORVADIS nach DIN 4705 berechnet; gültig für die eingegebenen Daten.",
           "Calculated with KORVADIS to DIN 4705. The values hold for the data entered.")),
]

# ---------------------------------------------------------------------------
# Page 1: the chosen fan, its accessories and its values at the operating point.
# ---------------------------------------------------------------------------
ROGSUGER = [
    linje("DB#ROG"),
    *overskrift(("Røgsuger", "Rauchsauger", "Chimney fan")),
    tom(),
    *projekthoved(),
    *afsnit(("Valgt røgsuger", "Gewählter Rauchsauger", "Chosen fan")),
    vfelt(("Betegnelse", "Bezeichnung", "Designation"), "<NA01"),
    vfelt(("Familie", "Baureihe", "Family"), "<DT01"),
    vfelt(("Model", "Modell", "Model"), "<DB04"),
    vfelt(("Varenummer", "Artikelnummer", "Item number"), "<DB02", udraab=True),
    vfelt(("Motor", "Motor", "Motor"), "<DB05", udraab=True),
    vfelt(("Største eleffekt", "Größte Leistungsaufnahme", "Largest electric input"), "<DB06",
          " W", udraab=True),
    vfelt(("Vægt", "Gewicht", "Weight"), "<DB07", " kg", udraab=True),
    vfelt(("Største røggastemperatur", "Höchste Abgastemperatur", "Highest flue-gas temperature"),
          "<DB08", " °C", udraab=True),
    vfelt(("Kapslingsklasse", "Schutzart", "Protection class"), "<DB09", udraab=True),
    vfelt(("Materiale", "Werkstoff", "Material"), "<DB10", udraab=True),
    vfelt(("Arbejdsområde (luft 20 °C)", "Arbeitsbereich (Luft 20 °C)", "Working range (air 20 °C)"),
          "<DB51", (" - <v<DB52> m3/h", " - <v<DB52> m3/h", " - <v<DB52> m3/h")),
    tom(),
    *afsnit(("Anlæggets krav ved skorstenstoppen", "Anforderung der Anlage an der Mündung",
             "What the plant needs at the chimney top")),
    felt(("Røgmængde", "Abgasvolumenstrom", "Flue-gas flow"), "<RM01", "m3/h"),
    felt(("Røgmængde", "Abgasvolumenstrom", "Flue-gas flow"), "<RM02", "m3/s"),
    felt(("Røggastemperatur", "Abgastemperatur", "Flue-gas temperature"), "<RT02", "°C"),
    felt(("Trykbehov ved røggastemperaturen", "Druckbedarf bei Abgastemperatur",
          "Pressure needed at flue-gas temperature"), "<DP02", "Pa"),
    felt(("Trykbehov omregnet til luft 20 °C", "Druckbedarf umgerechnet auf Luft 20 °C",
          "Pressure needed, referred to air at 20 °C"), "<DP01", "Pa"),
    vfelt(("Grundlag", "Grundlage", "Basis"), "<GR01"),
    tom(),
    *afsnit(("Røgsugerens data ved røgmængden", "Daten des Rauchsaugers beim Volumenstrom",
             "The fan's values at the required flow")),
    felt(("Omdrejningstal", "Drehzahl", "Speed"), "<OM01", "1/min", udraab=True),
    felt(("Optaget eleffekt", "Leistungsaufnahme", "Electric input"), "<EF01", "W", udraab=True),
    felt(("Virkningsgrad", "Wirkungsgrad", "Efficiency"), "<KA01", "%", udraab=True),
    felt(("Lydtryk i 3 m afstand", "Schalldruck in 3 m Abstand", "Sound pressure at 3 m"),
         "<RO01", "dB(A)", udraab=True),
    felt(("Strømforbrug", "Stromaufnahme", "Current"), "<MI01", "A", udraab=True),
    tom(),
    linje("DB#FLA"),
    *afsnit(("Røgsugertilbehør", "Rauchsaugerzubehör", "Fan accessory")),
    vfelt(("Tilbehør og flange", "Zubehör und Flansch", "Accessory and flange"), "<FL01", " mm",
          udraab=True),
    vfelt(("Montage", "Montage", "Mounting"), "<EA01", udraab=True),
    vfelt(("Varenummer", "Artikelnummer", "Item number"), "<DB02", udraab=True),
    tom(),
    linje("DB#SPJ"),
    *afsnit(("Flowkontrol", "Durchflussregelung", "Flow control")),
    vfelt(("Tilbehør flowkontrol", "Zubehör Durchflussregelung", "Flow-control accessory"),
          "<SJ01", udraab=True),
    vfelt(("Varenummer", "Artikelnummer", "Item number"), "<DB02", udraab=True),
    tom(),
    *afsnit(("Beskrivelse", "Beschreibung", "Description")),
    *[linje(f"<!>  <v<BE{n:02d}>") for n in range(1, 21)],
]

# ---------------------------------------------------------------------------
# Page 2: the control.
# ---------------------------------------------------------------------------
AUTOMATIK = [
    linje("DB#AUT"),
    *overskrift(("Automatik", "Steuerung", "Control")),
    tom(),
    *projekthoved(),
    *afsnit(("Valgt automatik", "Gewählte Steuerung", "Chosen control")),
    vfelt(("Betegnelse", "Bezeichnung", "Designation"), "<NA02", udraab=True),
    vfelt(("Navn i produktdata", "Name in den Produktdaten", "Name in the product data"),
          "<DT01", udraab=True),
    vfelt(("Til automatiktype", "Für Steuerungsart", "For control type"), "<DB02", udraab=True),
    vfelt(("Varenummer", "Artikelnummer", "Item number"), "<DB03", udraab=True),
    vfelt(("Forsyning", "Versorgung", "Supply"), "<DB04", udraab=True),
    tom(),
    *afsnit(("Styrer røgsugeren", "Steuert den Rauchsauger", "Controls the fan")),
    vfelt(("Røgsuger", "Rauchsauger", "Chimney fan"), "<NA01"),
    felt(("Røgmængde", "Abgasvolumenstrom", "Flue-gas flow"), "<RM01", "m3/h"),
    felt(("Røggastemperatur", "Abgastemperatur", "Flue-gas temperature"), "<RT02", "°C"),
    felt(("Trykbehov", "Druckbedarf", "Pressure needed"), "<DP02", "Pa"),
    vfelt(("Tilbehør flowkontrol", "Zubehör Durchflussregelung", "Flow-control accessory"),
          "<SJ01", udraab=True),
    tom(),
    *afsnit(("Beskrivelse", "Beschreibung", "Description")),
    *[linje(f"<!>  <v<BE{n:02d}>") for n in range(21, 41)],
]

# ---------------------------------------------------------------------------
# Page 4: the DIN 4705 report. The heat producer's section is chosen by its
# marker line; what follows "#ROGROR" is kept for every plant.
# ---------------------------------------------------------------------------
SEKTION = ("Sektion", "Abschnitt", "Section")


def tekstlinjer(klasse, form, placering):
    """Shape, position and class of each section on one line, shown for sections
    that have a length (the shape cell is empty otherwise, and "<!>" empties the
    line). Shape and position are padded to their tag's width."""
    ud = [linje(tuple(" " * 16 + f"{f:<12}{p:<12}{k}" for f, p, k in (
        ("Form", "Placering", "Klasse"), ("Form", "Lage", "Klasse"),
        ("Shape", "Position", "Class"))))]
    for k in range(1, 5):
        ud.append(linje(tuple(
            f"<!>  {SEKTION[i]} {k}:".ljust(16)
            + f"<DIN{form}.1.{k}> <DIN{placering}.1.{k}> <v<DIN{klasse}.1.{k}>"
            for i in range(3))))
    return ud


def vaegge(raekke_s, kolonne_s, raekke_da, kolonne_da):
    ud = []
    for k in range(1, 5):
        ud.append(linje(tuple(
            f"<!>  {SEKTION[i]} {k}: s = <v<DIN{raekke_s}.{kolonne_s}.{k}> m,"
            f" Da = <v<DIN{raekke_da}.{kolonne_da}.{k}> m" for i in range(3))))
    return ud


def afgang():
    return [
        felt(("Undertryk bag varmegiver PW", "Förderdruck hinter Feuerstätte PW",
              "Draught behind the heat producer PW"), "<DIN6.1", "Pa"),
        vfelt(("Tværsnitsform røgafgang", "Querschnitt des Abgasstutzens",
               "Cross-section of the outlet"), "<DIN7.1"),
        felt(("Hydraulisk diameter Dh0", "Hydraulischer Durchmesser Dh0",
              "Hydraulic diameter Dh0"), "<DIN7.6", "m"),
        felt(("Tværsnitsareal A0", "Querschnittsfläche A0", "Cross-section area A0"), "<DIN7.4",
             "m²"),
        felt(("Omkreds U0", "Umfang U0", "Perimeter U0"), "<DIN7.5", "m"),
        felt(("Tryktab forbrændingsluft PL", "Druckverlust Verbrennungsluft PL",
              "Pressure loss of combustion air PL"), "<DIN9.1", "Pa"),
        felt(("Røggassens densitet i afgangen rho0", "Abgasdichte im Stutzen rho0",
              "Flue-gas density in the outlet rho0"), "<DIN73.1", "kg/m³"),
        felt(("Hastighed i afgangen w0", "Geschwindigkeit im Stutzen w0",
              "Velocity in the outlet w0"), "<DIN74.1", "m/s"),
    ]


DIN = [
    *overskrift(("DIN 4705 - Beregning af røggasvejen",
                 "DIN 4705 - Berechnung des Abgaswegs",
                 "DIN 4705 - Calculation of the flue-gas path")),
    tom(),
    *projekthoved(),
    *afsnit(("Brændsel og røggas", "Brennstoff und Abgas", "Fuel and flue gas")),
    vfelt(("Brændsel", "Brennstoff", "Fuel"), "<DIN1.2", udraab=True),
    felt(("CO2-indhold i røggas", "CO2-Gehalt im Abgas", "CO2 content of the flue gas"),
         "<DIN3.1", "%"),
    felt(("Røggasmassestrøm m", "Abgasmassenstrom m", "Flue-gas mass flow m"), "<DIN4.1",
         "kg/s"),
    felt(("Røggastemperatur ved afgang tW", "Abgastemperatur am Stutzen tW",
          "Flue-gas temperature at outlet tW"), "<DIN5.1", "°C"),
    felt(("Gaskonstant for røggas R", "Gaskonstante des Abgases R",
          "Gas constant of the flue gas R"), "<DIN42.1", "J/(kg K)"),
    felt(("Vanddampindhold", "Wasserdampfgehalt", "Water-vapour content"), "<DIN43.1", "%"),
    felt(("Dugpunkt tp", "Taupunkt tp", "Dew point tp"), "<DIN44.1", "°C"),
    tom(),
    linje("#KEDEL"),
    *afsnit(("Kedel", "Heizkessel", "Boiler")),
    felt(("Varmeeffekt QN", "Nennwärmeleistung QN", "Heat output QN"), "<DIN2.1", "kW"),
    felt(("Virkningsgrad", "Wirkungsgrad", "Efficiency"), "<DIN2.2", "%"),
    felt(("Indfyret effekt", "Feuerungswärmeleistung", "Heat input"), "<DIN2.3", "kW"),
    *afgang(),
    tom(),
    linje("#PEJS"),
    *afsnit(("Åben pejs (DIN 18895)", "Offener Kamin (DIN 18895)", "Open fireplace (DIN 18895)")),
    felt(("Pejsåbningens højde h", "Höhe der Feuerraumöffnung h", "Height of the opening h"),
         "<maal_h", "m"),
    felt(("Mål a", "Maß a", "Dimension a"), "<maal_a", "m"),
    felt(("Mål b", "Maß b", "Dimension b"), "<maal_b", "m"),
    felt(("Mål c", "Maß c", "Dimension c"), "<maal_c", "m"),
    felt(("Areal af pejsåbningen AF", "Fläche der Feuerraumöffnung AF", "Area of the opening AF"),
         "<areal ", "m²"),
    felt(("Lufthastighed i åbningen", "Luftgeschwindigkeit in der Öffnung",
          "Air velocity in the opening"), "<hast_a", "m/s"),
    felt(("Luftmængde gennem åbningen", "Luftvolumenstrom durch die Öffnung",
          "Air flow through the opening"), "<vol_a ", "m3/h"),
    *afgang(),
    tom(),
    linje("#BOVN"),
    *afsnit(("Brændeovn", "Kaminofen", "Wood-burning stove")),
    *afgang(),
    tom(),
    linje("#ROGROR"),
    *afsnit(("Forudsætninger", "Randbedingungen", "Design conditions")),
    felt(("Geodætisk højde z", "Geodätische Höhe z", "Altitude z"), "<DIN35.1", "m"),
    felt(("Udeluftens tryk pL", "Luftdruck pL", "Outside air pressure pL"), "<DIN36.1", "Pa"),
    felt(("Udetemperatur tL", "Außenlufttemperatur tL", "Outside air temperature tL"),
         "<DIN37.1", "°C"),
    felt(("Omgivelsestemperatur ved mundingen tuo", "Umgebungstemperatur an der Mündung tuo",
          "Ambient temperature at the mouth tuo"), "<DIN39.1", "°C"),
    felt(("Gaskonstant for luft RL", "Gaskonstante der Luft RL", "Gas constant of air RL"),
         "<DIN40.1", "J/(kg K)"),
    felt(("Udeluftens densitet rhoL", "Dichte der Außenluft rhoL", "Density of outside air rhoL"),
         "<DIN41.1", "kg/m³"),
    felt(("Korrektion for svingende drift SH", "Korrektur für schwankenden Betrieb SH",
          "Correction for fluctuating operation SH"), "<DIN45.1"),
    felt(("Strømningsteknisk sikkerhedstal SE", "Strömungssicherheitszahl SE",
          "Flow safety number SE"), "<DIN46.1"),
    tom(),
    linje("#NYSIDE"),
    *afsnit(("Røgrør", "Verbindungsstück", "Flue pipe")),
    *tekstlinjer(11, 14, 17),
    *vaegge(15, 11, 15, 13),
    sektionshoved(SEKTION),
    sektioner(("Længde L [m]", "Länge L [m]", "Length L [m]"), 12, 1),
    sektioner(("Effektiv højde H [m]", "Wirksame Höhe H [m]", "Effective height H [m]"), 13, 1),
    sektioner(("Hydr. diameter Dh [m]", "Hydr. Durchmesser Dh [m]", "Hydr. diameter Dh [m]"),
              14, 6),
    sektioner(("Areal A [m²]", "Fläche A [m²]", "Area A [m²]"), 14, 4),
    sektioner(("Omkreds U [m]", "Umfang U [m]", "Perimeter U [m]"), 14, 5),
    sektioner(("Isolans [m²K/W]", "Wärmedurchl.w. [m²K/W]", "Insulance [m²K/W]"), 16, 1),
    sektioner(("alfa a [W/(m²K)]", "alpha a [W/(m²K)]", "alpha a [W/(m²K)]"), 18, 1),
    sektioner(("Ruhed r [m]", "Rauigkeit r [m]", "Roughness r [m]"), 19, 1),
    sektioner(("Sum enkeltmodstande", "Summe Einzelwiderst.", "Sum of single resist."), 85, 6),
    sektioner(("Indgangstemp. te [°C]", "Eintrittstemp. te [°C]", "Entry temp. te [°C]"), 47, 1),
    sektioner(("cp [J/(kg K)]", "cp [J/(kg K)]", "cp [J/(kg K)]"), 48, 1),
    sektioner(("alfa i [W/(m²K)]", "alpha i [W/(m²K)]", "alpha i [W/(m²K)]"), 49, 1),
    sektioner(("k [W/(m²K)]", "k [W/(m²K)]", "k [W/(m²K)]"), 50, 1),
    sektioner(("Afkølingstal K", "Auskühlzahl K", "Cooling number K"), 51, 1),
    sektioner(("Middeltemp. tm [°C]", "Mitteltemp. tm [°C]", "Mean temp. tm [°C]"), 52, 1),
    sektioner(("k1 (SH = 1) [W/(m²K)]", "k1 (SH = 1) [W/(m²K)]", "k1 (SH = 1) [W/(m²K)]"), 55, 1),
    sektioner(("K1", "K1", "K1"), 56, 1),
    sektioner(("tm1 [°C]", "tm1 [°C]", "tm1 [°C]"), 57, 1),
    sektioner(("Densitet rho [kg/m³]", "Dichte rho [kg/m³]", "Density rho [kg/m³]"), 75, 1),
    sektioner(("Hastighed w [m/s]", "Geschwindigkeit w [m/s]", "Velocity w [m/s]"), 76, 1),
    sektioner(("zeta overgang", "zeta Übergang", "zeta of the transition"), 79, 1),
    sektioner(("Tryktab overgang Po [Pa]", "Verlust Übergang Po [Pa]", "Loss at transition Po"),
              80, 1),
    sektioner(("Statisk træk PH [Pa]", "Ruhedruck PH [Pa]", "Static draught PH [Pa]"), 81, 1),
    sektioner(("Dyn. tryk dPdyn [Pa]", "Dyn. Druck dPdyn [Pa]", "Dyn. pressure dPdyn [Pa]"), 82, 1),
    sektioner(("Sikkerhedstal S", "Sicherheitszahl S", "Safety number S"), 83, 1),
    sektioner(("Friktionstal psi", "Reibungszahl psi", "Friction factor psi"), 84, 1),
    sektioner(("Tryktab PR [Pa]", "Druckverlust PR [Pa]", "Pressure loss PR [Pa]"), 86, 1),
    sektioner(("PR + Po [Pa]", "PR + Po [Pa]", "PR + Po [Pa]"), 86, 2),
    sektioner(("Netto trækbehov [Pa]", "Netto-Bedarf [Pa]", "Net draught need [Pa]"), 87, 1),
    sektioner(("Trækbehov Pze [Pa]", "Förderdruckbedarf Pze", "Draught needed Pze [Pa]"), 88, 1),
    tom(),
    felt(("Røggastemperatur ved røgrørets udgang to", "Abgastemperatur am Ende des V.-Stücks to",
          "Flue-gas temperature at the pipe's end to"), "<DIN54.1", "°C"),
    felt(("Det samme uden svingende drift to1", "Dasselbe ohne schwankenden Betrieb to1",
          "The same without fluctuation to1"), "<DIN58.1", "°C"),
    tom(),
    linje("#NYSIDE"),
    *afsnit(("Skorsten", "Schornstein", "Chimney")),
    *tekstlinjer(21, 24, 27),
    *vaegge(25, 1, 25, 2),
    sektionshoved(SEKTION),
    sektioner(("Længde L [m]", "Länge L [m]", "Length L [m]"), 22, 1),
    sektioner(("Effektiv højde H [m]", "Wirksame Höhe H [m]", "Effective height H [m]"), 23, 1),
    sektioner(("Hydr. diameter Dh [m]", "Hydr. Durchmesser Dh [m]", "Hydr. diameter Dh [m]"),
              24, 6),
    sektioner(("Areal A [m²]", "Fläche A [m²]", "Area A [m²]"), 24, 4),
    sektioner(("Omkreds U [m]", "Umfang U [m]", "Perimeter U [m]"), 24, 5),
    sektioner(("Isolans [m²K/W]", "Wärmedurchl.w. [m²K/W]", "Insulance [m²K/W]"), 26, 1),
    sektioner(("alfa a [W/(m²K)]", "alpha a [W/(m²K)]", "alpha a [W/(m²K)]"), 28, 1),
    sektioner(("Ruhed r [m]", "Rauigkeit r [m]", "Roughness r [m]"), 29, 1),
    sektioner(("Omgivelsestemp. tu [°C]", "Umgebungstemp. tu [°C]", "Ambient temp. tu [°C]"),
              38, 1),
    sektioner(("Sum enkeltmodstande", "Summe Einzelwiderst.", "Sum of single resist."), 93, 7),
    sektioner(("Indgangstemp. te [°C]", "Eintrittstemp. te [°C]", "Entry temp. te [°C]"), 59, 1),
    sektioner(("cp [J/(kg K)]", "cp [J/(kg K)]", "cp [J/(kg K)]"), 60, 1),
    sektioner(("alfa i [W/(m²K)]", "alpha i [W/(m²K)]", "alpha i [W/(m²K)]"), 61, 1),
    sektioner(("k [W/(m²K)]", "k [W/(m²K)]", "k [W/(m²K)]"), 62, 1),
    sektioner(("Afkølingstal K", "Auskühlzahl K", "Cooling number K"), 63, 1),
    sektioner(("Middeltemp. tm [°C]", "Mitteltemp. tm [°C]", "Mean temp. tm [°C]"), 64, 1),
    sektioner(("Udgangstemp. to [°C]", "Austrittstemp. to [°C]", "Exit temp. to [°C]"), 66, 1),
    sektioner(("k1 (SH = 1) [W/(m²K)]", "k1 (SH = 1) [W/(m²K)]", "k1 (SH = 1) [W/(m²K)]"), 67, 1),
    sektioner(("K1", "K1", "K1"), 68, 1),
    sektioner(("tm1 [°C]", "tm1 [°C]", "tm1 [°C]"), 69, 1),
    sektioner(("to1 [°C]", "to1 [°C]", "to1 [°C]"), 70, 1),
    sektioner(("Indre vægtemp. Tiob [°C]", "Innenwandtemp. Tiob", "Inner wall temp. Tiob"), 72, 1),
    sektioner(("Densitet rho [kg/m³]", "Dichte rho [kg/m³]", "Density rho [kg/m³]"), 77, 1),
    sektioner(("Hastighed w [m/s]", "Geschwindigkeit w [m/s]", "Velocity w [m/s]"), 78, 1),
    sektioner(("Statisk træk PH [Pa]", "Ruhedruck PH [Pa]", "Static draught PH [Pa]"), 89, 1),
    sektioner(("Dyn. tryk dPdyn [Pa]", "Dyn. Druck dPdyn [Pa]", "Dyn. pressure dPdyn [Pa]"), 90, 1),
    sektioner(("Sikkerhedstal S", "Sicherheitszahl S", "Safety number S"), 91, 1),
    sektioner(("Friktionstal psi", "Reibungszahl psi", "Friction factor psi"), 92, 1),
    sektioner(("Tryktab PR [Pa]", "Druckverlust PR [Pa]", "Pressure loss PR [Pa]"), 94, 1),
    sektioner(("Træk Pz [Pa]", "Förderdruck Pz [Pa]", "Draught Pz [Pa]"), 95, 1),
    tom(),
    *afsnit(("Resultater ved skorstenstoppen", "Ergebnisse an der Mündung",
             "Results at the chimney top")),
    felt(("Røggastemperatur tob", "Abgastemperatur tob", "Flue-gas temperature tob"),
         "<DIN70.1", "°C"),
    felt(("Indre vægtemperatur Tiob", "Innenwandtemperatur Tiob", "Inner wall temperature Tiob"),
         "<DIN72.1", "°C"),
    felt(("Skorstenstræk Pz", "Förderdruck Pz", "Draught Pz"), "<DIN95.1", "Pa"),
    felt(("Trækbehov Pze", "Förderdruckbedarf Pze", "Draught needed Pze"), "<DIN88.1", "Pa"),
    felt(("Mindste træk Pzmin", "Mindestförderdruck Pzmin", "Minimum draught Pzmin"), "<DIN96.1",
         "Pa"),
    felt(("Mindste hastighed wmin", "Mindestgeschwindigkeit wmin", "Minimum velocity wmin"),
         "<DIN97.1", "m/s"),
    felt(("Største slankhed (H/Dh)max", "Größte Schlankheit (H/Dh)max",
          "Greatest slenderness (H/Dh)max"), "<DIN98.1"),
    tom(),
    *afsnit(("Betingelser (opfyldt når værdien er positiv)",
             "Bedingungen (erfüllt, wenn der Wert positiv ist)",
             "Conditions (met when the value is positive)")),
    felt(("Trækbetingelse Pz - Pze", "Druckbedingung Pz - Pze", "Draught Pz - Pze"), "<DIN99.1",
         "Pa"),
    felt(("Temperaturbetingelse Tiob - Tg", "Temperaturbedingung Tiob - Tg",
          "Temperature Tiob - Tg"), "<DIN100.1", "K"),
    felt(("Mindste træk Pz - Pzmin", "Mindestförderdruck Pz - Pzmin", "Minimum draught Pz - Pzmin"),
         "<DIN101.1", "Pa"),
    felt(("Hastighed wm - wmin", "Geschwindigkeit wm - wmin", "Velocity wm - wmin"), "<DIN102.1",
         "m/s"),
    felt(("Slankhed (H/Dh)max - H/Dh", "Schlankheit (H/Dh)max - H/Dh",
          "Slenderness (H/Dh)max - H/Dh"), "<DIN103.1"),
    tom(),
    linje(("Er trækbetingelsen ikke opfyldt, vælges en røgsuger (siden Røgsuger).",
           "Ist die Druckbedingung nicht erfüllt: Rauchsauger wählen (Seite Rauchsauger).",
           "If the draught condition is not met, choose a chimney fan (page Chimney fan).")),
]

# ---------------------------------------------------------------------------
# Page 5: the EN 13384-1 check beside the DIN report. Its values come from the
# "<EN01".."<EN69" block of the value table; a boiler and a stove share the
# body, an open fireplace gets the one line that the standard has no rule for it.
# ---------------------------------------------------------------------------
EN_NOMINEL = 2   # tag number of the nominal load's first entry
EN_LAVESTE = 31  # the lowest load's
EN_INDDATA = 60  # the inputs' lines, as many as there are
EN_PL = 66       # PL of the four runs
KRAV = (
    ("Træk PZ - PZe", "Förderdruck PZ - PZe", "Draught PZ - PZe", "Pa"),
    ("Træk PZ - PB", "Förderdruck PZ - PB", "Draught PZ - PB", "Pa"),
    ("Største træk PZemax - PZmax", "Größter Zug PZemax - PZmax", "Greatest draught PZemax - PZmax",
     "Pa"),
    ("Temperatur Tiob - Tig", "Temperatur Tiob - Tig", "Temperature Tiob - Tig", "K"),
)
KOERSELSVAERDIER = ("PH [Pa]", "PR [Pa]", "PZ [Pa]", "PZe [Pa]", "PB [Pa]", "PZmax [Pa]",
                    "PZemax [Pa]", "Tob [°C]", "Tiob [°C]", "Tig [°C]")


def en(n):
    return f"<EN{n:02d}"


def krav(label, tag, enhed, opfyldt, udraab):
    """A requirement: label, its value right-aligned, the unit, whether it is met."""
    return ("krav", t3(*label), tag, enhed, opfyldt, udraab)


def lav_krav(post, i):
    _, label, tag, enhed, opfyldt, udraab = post
    start = ("<!>" if udraab else "   ") + label[i]
    skrevet = tag + ">h>"
    fyld = KRAVKANT - len(skrevet) - len(start)
    if fyld < 1:
        raise SystemExit(f"label too long for its field: {label[i]!r}")
    return (start + " " * fyld + skrevet + " " + enhed).ljust(KRAVKANT + 5) + "<v" + opfyldt + ">"


def en_last(foerste, udraab):
    ud = [linje(("<!><v" + en(foerste) + ">") if udraab else ("   <v" + en(foerste) + ">")),
          linje(TYND)]
    for k, (dk, d, uk, enhed) in enumerate(KRAV):
        ud.append(krav((dk, d, uk), en(foerste + 1 + k), enhed, en(foerste + 5 + k), udraab))
    return ud


def en_koersler():
    ud = [*afsnit(("Kørsler (P: trækkrav, T: temperaturkrav)", "Berechnungen (P: Druck, T: Temperatur)",
                   "Runs (P: draught, T: temperature)")),
          ("linje", tuple(" " * TABELKOLONNE + "".join(o.rjust(CELLE) for o in ord_) for ord_ in (
              ("Nominel P", "Nominel T", "Laveste P", "Laveste T"),
              ("Nenn P", "Nenn T", "Kleinste P", "Kleinste T"),
              ("Nominal P", "Nominal T", "Lowest P", "Lowest T"))))]
    raekker = [(navn, [en(EN_NOMINEL + 9 + j), en(EN_NOMINEL + 19 + j),
                       en(EN_LAVESTE + 9 + j), en(EN_LAVESTE + 19 + j)])
               for j, navn in enumerate(KOERSELSVAERDIER)]
    # PL after PH and PR, so that PZ = PH - PR - PL reads down a column.
    raekker.insert(2, ("PL [Pa]", [en(EN_PL + k) for k in range(4)]))
    for navn, celler in raekker:
        ud.append(linje(("  " + navn).ljust(TABELKOLONNE) +
                        "".join((c + ">h>").rjust(CELLE) for c in celler)))
    return ud


def en_inddata():
    return [*afsnit(("Indgangsværdier", "Eingaben", "Inputs")),
            *(linje("<!><v" + en(EN_INDDATA + k) + ">") for k in range(6))]


EN_KROP = [
    linje("<!><v" + en(1) + ">"),
    *en_inddata(),
    tom(),
    *afsnit(("Krav (opfyldt når værdien ikke er negativ)",
             "Anforderungen (erfüllt, wenn der Wert nicht negativ ist)",
             "Requirements (met when the value is not negative)")),
    *en_last(EN_NOMINEL, False),
    tom(),
    *en_last(EN_LAVESTE, True),
    tom(),
    *en_koersler(),
    tom(),
    *driftspunkt(),
]

EN13384 = [
    *overskrift(("KORVADIS Røgsugerprogram - EN 13384-1 eftervisning",
                 "KORVADIS Rauchsaugerprogramm - Nachweis nach EN 13384-1",
                 "KORVADIS Chimney Fan Program - EN 13384-1 check")),
    *projekthoved(),
    linje("#KEDEL"),
    *EN_KROP,
    linje("#PEJS"),
    linje(("EN 13384-1 giver ingen regel for åbne pejse.",
           "EN 13384-1 enthält keine Regel für offene Kamine.",
           "EN 13384-1 gives no rule for open fireplaces.")),
    linje(("Anlægget eftervises kun efter DIN 4705.",
           "Die Anlage wird nur nach DIN 4705 nachgewiesen.",
           "The plant is checked to DIN 4705 only.")),
    linje("#BOVN"),
    *EN_KROP,
    linje("#ROGROR"),
]

SIDER = {"report00": PROJEKTDATA, "report01": ROGSUGER, "report02": AUTOMATIK, "report04": DIN,
         "report05": EN13384}


def skabeloner():
    ud = {}
    for navn, poster in SIDER.items():
        for i, kode in enumerate(SPROG):
            linjer = [lav_linje(p, i) for p in poster]
            for l in linjer:
                if len(l) > BREDDE:
                    raise SystemExit(f"{navn}.{kode}: line wider than {BREDDE}: {l!r}")
            ud[f"{navn}.{kode}"] = "".join(l + "\r\n" for l in linjer).encode(KODESIDE)
    return ud


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a template differs")
    args = parser.parse_args()
    forskellige = []
    for navn, indhold in skabeloner().items():
        fil = DATAMAPPE / navn
        if args.check:
            if not fil.exists() or fil.read_bytes() != indhold:
                forskellige.append(navn)
        else:
            fil.write_bytes(indhold)
    if forskellige:
        print("lag_skabeloner: not up to date: " + ", ".join(forskellige), file=sys.stderr)
        return 1
    print(f"lag_skabeloner: {len(SIDER) * len(SPROG)} templates")
    return 0


if __name__ == "__main__":
    sys.exit(main())
