20 KORVADIS Rauchsaugerprogramm
70 Projekt
85 &Neues Projekt
90 Projekt öffnen
100 Projekt speichern
130 &Drucken
140 Beenden
150 Schornsteinberechnung
160 &Randbedingungen
165 Materialien
170 Heizkessel
180 Offener Kamin
190 Kaminofen
200 Produktauswahl
210 Rauchsauger
220 Sprache
235 Dänisch
236 Deutsch
237 Englisch
240 Hilfe
250 Hilfesystem
260 Info
270 KORVADIS Rauchsaugerprogramm
271 Version 1.0 Beta-Test
300 Anlagenbeschreibung
310 &Brennstoff
320 &Wärmeerzeuger
322 Offener Ka&min
323 &Kaminofen
330 &Verbindungsstück
340 &Schornstein
342 B&erechnen
350 Auswahl
351 Brennstoffauswahl
520 Beschreibung des Wärmeerzeugers
530 Nennwärmeleistung
540 Wirkungsgrad
550 Feuerungswärmeleistung
560 CO2-Gehalt im Abgas
570 Abgasmassenstrom
580 Notwendiger Förderdruck der Feuerstätte
590 Abgastemperatur
593 Querschnittsform Abgasstutzen
595 Geschwindigkeit
600 Durchmesser Abgasstutzen
604 Maß A
605 Maß B
650 Druckverlust Verbrennungsluftzufuhr
670 Vorläufiger hydraulischer Durchmesser
675 DIN 4705
676 DIN 18895
680 Randbedingungen
780 Beschreibung Verbindungsstück
785 Lage des Schornsteins
790 Gesamtlänge
795 Innen
796 Außen
800 Wirksame Höhe
810 Durchmesser Verbindungsstück
820 Wangendicke
830 Wärmedurchlasswiderstand
840 Rauigkeit der Innenfläche
845 Abschnitt
850 Umgebungstemperatur
860 Einzelwiderstände
865 Material
890 Klasse Verbindungsstück
897 Querschnittsform Verbindungsstück
900 Verbindungsstück im Freien
955 Zeta-Wert berechnen
960 Einzelwiderstände
970 Liste der Einzelwiderstände
980 Gewählte Einzelwiderstände
985 Laden
995 Speichern
1100 Durchmesser Schornstein
1110 Beschreibung Schornstein
1120 Schornstein im Freien
1130 Querschnittsform
1140 Schornsteinklasse
1300 Randbedingungen
1310 Geodätische Höhe
1320 Außentemperatur
1330 Umgebungstemperatur
1340 Umgebungstemperatur an der Mündung
1350 Gaskonstante der Luft
1360 Korrekturfaktor für instationären Betrieb
1370 Strömungssicherheitszahl
1380 Verhältnis Verbrennungsluft/Abgas
5000 Produktauswahl
5010 Kriterien
5020 Produktinformation
5030 KORVADIS Rauchsauger
5040 Übernommene Werte
5041 Werte an der Schornsteinmündung
5050 Wärmequelle/-erzeuger
5052 Heizkessel
5054 Offener Kamin, Kaminofen
5060 Brennstoff
5065 Abgasführung
5066 Ohne Schornstein
5067 Druckverlust
5068 Mit Schornstein
5070 Zugregelung
5080 Zubehör Zugregelung
5090 Rauchsaugertyp
5100 Rauchsaugerzubehör
5110 Brennertyp
5120 Abgastemperatur
5130 Abgasvolumenstrom
5140 Zugbedarf
5142 Flanschdurchmesser
5145 Steuerungstyp
5200 Gas
5210 Öl
5220 Fester Brennstoff
5230 Rauchsauger
5240 Verbindungsstück
5248 JOU-Montage
5250 Nicht gewünscht
5270 1-stufig
5280 2-stufig
5290 Handbeschickt
5300 Stoker
5360 Temperatur über 250 °C.
5400 &Kennlinie
5410 &Ergebnisse
6000 Kennlinie
6003 Anlagenkennlinie
6004 Gewählter Rauchsauger
6005 Weitere mögliche Rauchsauger
6010 Volumenstrom    [m3/h]
6020 Druck           [Pa]  
6031 Für Rauchsauger : 
6032 Betriebspunkt
6033 Abgastemperatur [°C]
6034 Dichte          [kg/m3]
6036 Betriebspunkt inkl. TVR-Klappe
6040 Kein Rauchsauger gefunden. Ändern Sie Volumenstrom, Zugbedarf oder Temperatur.
6050  Schnittpunkt [Volumenstrom,Zugbedarf] = [
6060  m3/h , 
6070  Pa]
7000 Ergebnisse der Produktauswahl
7010 Projektdaten
7020 Kürzel
7030 Datum
7050 An Drucker senden
7060 Druckereinrichtung
7070 Kop&ieren
7080 Projektdaten
7090 Rauchsauger
7100 Steuerung
7120 Grafik
7130 DIN 4705 Ergebnisse
7140 tob        =
7150 Abgasstrom =
7160 Zugbedarf  =
7170 m   =
7180 tw  =
7190 QN  =
7200 CO2 =
7210 Pz-Pze           =
7220 Tiob-Tg          =
7230 Pz-Pzmin         =
7240 wm-wmin          =
7250 (H/Dh)-(H/Dh)max =
30000 Es ist kein Brennstoff gewählt.
30010 Maß A des Abgasstutzens am Kessel ist nicht angegeben.
30011 Maß A des Abgasstutzens der Feuerstätte ist nicht angegeben.
30020 Maß A des Verbindungsstücks ist nicht angegeben.
30030 Maß A des Schornsteins ist nicht angegeben.
30040 Länge des Verbindungsstücks ist nicht angegeben
30050 Länge des Schornsteins ist nicht angegeben
30060 Der Abgasmassenstrom muss größer als 0 sein.
30061 Der CO2-Gehalt muss größer als 0 sein.
30062 Die Gaskonstante der Luft muss größer als 0 sein.
30063 Negative Maße in Abschnitt %1.
30064 Die Temperaturberechnung konvergiert nicht.
30065 Der Name %1 ist in %2 nicht vorhanden.
80700 Klassen und Materialien
80710 Definition der Klasse
80720 Bezeichnung/Klasse
80730 Materialien
80740 D1
80750 D2 und Wärmeleitfähigkeit
80760 D3 und Wärmeleitfähigkeit
80770 D4 und Wärmeleitfähigkeit
80771 Wärmeleitfähigkeit (D1-D2)
80772 Wärmeleitfähigkeit (D2-D3)
80773 Wärmeleitfähigkeit (D3-D4)
80780 Wärmedurchlasswiderstand
80781 Wärmedurchlasskoeffizient
80790 Neu
80791 Löschen
85400 Rauchsauger für Kaminofen und Kamin
85430 Rauchsauger für feste Brennstoffe
85440 Rauchsauger für Öl- und Gaskessel
85450 Rauchsauger mit Zugregelung
85480 Rauchsauger für Gaskamin ohne Schornstein
86800 Beschreibung offener Kamin
86805 Beschreibung Kaminofen
86810 Maß h
86820 Maß a
86830 Maß b
86840 Maß c
86850 Öffnungsfläche AF
89000 [m]
89002 [mm]
89005 [m2]
89010 [%]
89020 [m2°C/W]
89021 [W/m2K]
89030 [°C]
89040 Zeta
89045 Zetasumme
89050 [kW]
89060 [%]
89070 [kg/s]
89080 [Pa]
89090 [J/kg/°C]
89100 [m3/h]
89110 [m/s]
89120 [W/m/K]
89999
99015 Projektdateien  (*.SAG)|*.SAG|
99016 Alle Dateien  (*.*)  |*.*
99017 Zeta-Dateien  (*.ZET)|*.ZET|
99020 &OK
99030 &Abbrechen
99060 &Hilfe
99120 Warnung
99130 Fehler
99140 Info
99150 Bestätigen
99200 Die Zahl muss im Bereich liegen:
99220 Speichern
99230 Die Datei existiert bereits. Überschreiben?
99240 FEHLER 
