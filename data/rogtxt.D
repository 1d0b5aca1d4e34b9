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
280 Die Hilfedatei wurde nicht gefunden:
281 Das Thema fehlt in der Hilfedatei:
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
42000 EN 13384-1
42001 Der Abgasmassenstrom bei kleinster Wärmeleistung ist nicht angegeben.
42002 Die Temperaturberechnung nach EN 13384-1 konvergiert nicht.
42003 EN 13384-1 enthält keine Regel für offene Kamine. Die Anlage wird nur nach DIN 4705 nachgewiesen.
42010 Nennwärmeleistung
42011 Kleinste Wärmeleistung
42012 Keine kleinste Wärmeleistung angegeben.
42013 nicht beurteilt: PWmax fehlt
42014 Berechnung
42015 Nenn, P
42016 Nenn, T
42017 Kleinste, P
42018 Kleinste, T
42030 EN 13384-1: Betrieb und Wind
42031 Betrieb
42032 Trocken
42033 Feucht (kondensierend)
42034 Windverhältnisse an der Mündung
42035 Nicht ungünstig (0 Pa)
42036 Ungünstig, Binnenland (25 Pa)
42037 Ungünstig, Küstennähe (40 Pa)
42038 Windverhältnisse bestimmen
42039 Lage der Mündung
42040 Mehr als 40 cm über dem First
42041 Mehr als 2,30 m waagerecht von der Dachfläche
42042 Dachneigung
42043 Mündung und Luftansaugung auf derselben Seite des Firsts
42044 Weniger als 1 m waagerecht vom First
42045 Gebäude innerhalb 15 m, breiter als 30° und höher als 10°
42046 Weniger als 20 km von der Küste
42047 [°]
42050 EN 13384-1: kleinste Wärmeleistung
42051 Kleinste Wärmeleistung QNmin
42052 Massenstrom bei kleinster Wärmeleistung
42053 Abgastemperatur bei kleinster Wärmeleistung
42054 CO2 bei kleinster Wärmeleistung
42055 Förderdruck PW bei kleinster Wärmeleistung
42056 Verbrennungsluft PB bei kleinster Wärmeleistung
42057 Größter zulässiger Zug PWmax
42058 0 = nicht angegeben (ohne QNmin nur Nennlast; ohne PWmax keine Anforderung an den größten Zug)
42059 EN 13384-1...
42060 Zone (EN 13384-1)
42061 Aufstellraum
42062 Beheizter Bereich
42063 Unbeheizt, innen
42064 Im Freien
42100 %1, Abschnitt %2: Die Zone ist "Im Freien", der Anteil im Freien aber "Innen". EN 13384-1 rechnet nach der Zone.
42101 %1, Abschnitt %2: Der Anteil im Freien ist "Außen", die Zone aber innen. EN 13384-1 rechnet nach der Zone.
42102 Schornstein
42103 Verbindungsstück
42104 %1, Abschnitt %2: Die Nusselt-Gleichung gilt nur für %3 (hier %4).
42105 Hinweise
42110 EN 13384-1: %1 bei 40 °C, %2 bei 200 °C [m2K/W]%3
42111  (innerhalb des hinterlüfteten Luftspalts)
42112 Luftspalt (EN 13384-1)
42113 Hinterlüftet
42114 Keiner
42120 Nationale Werte und Verbrennungsluft
42121 Leeres Feld: Wert der Norm (+15 °C, -15 °C, 0 °C trocken / -15 °C feucht)
42122 Außenluft TL, Satz P
42123 Außenluft TL, Satz T
42124 Umgebung an der Mündung Tuo, Satz T
42125 Verbrennungsluft durch Zuluftleitung
42126 Länge der Zuluftleitung
42127 Durchmesser der Zuluftleitung
42128 Rauigkeit der Zuluftleitung
42129 Einzelwiderstände der Zuluftleitung
42130 [-]
42140 Die Prüfung nach EN 13384-1 war nicht möglich; die Werte sind nach DIN 4705.
42141 EN 13384-1: %1, %2
42142 Nennwärmeleistung
42143 kleinste Wärmeleistung
42144 Grundlage
42150 kein Nachweis
42151 keine kleinste Last
42152 Anforderung
42153 EN 13384-1, Nennlast
42154 EN 13384-1, kleinste Last
42155 Förderdruck (Pz - Pze)
42156 Förderdruck gegen Verbrennungsluft (PZ - PB)
42157 Größter Zug (PZemax - PZmax)
42158 Wandtemperatur an der Mündung (Tiob - Tg)
42159 Mindestförderdruck (Pz - Pzmin)
42160 Mindestgeschwindigkeit (wm - wmin)
42161 Schlankheit ((H/Dh) - (H/Dh)max)
42162 DIN 4705 und EN 13384-1 nebeneinander
42170 Nennlast
42171 kleinste Last
42172 * %1: die Normen widersprechen sich (DIN 4705 %2, EN 13384-1 %3)
42180 Eingaben
42181 nicht angegeben
42182 Nationale Werte
42500 erfüllt
42501 nicht erfüllt
42502 Die Prüfung nach EN 13384-1 war nicht möglich.
43000 Dimensionierung
43001 Innendurchmesser [mm]
43002 Innere Seitenlänge [mm]
43003 Wirksame Höhe [m]
43004 Linke Hälfte DIN 4705, rechte Hälfte EN 13384-1
43007 nicht berechnet
43008 Punkt des Falls
43010 Bei der Höhe des Falls %1 funktioniert %2 ab %3.
43011 Bei der Höhe des Falls %1 funktioniert %2 bei keiner der Größen.
43012 Bei der Größe des Falls %1 funktioniert %2 ab der Höhe %3.
43013 Bei der Größe des Falls %1 funktioniert %2 bei keiner der Höhen.
43020 erfüllt
43021 nicht erfüllt
43022 Zuerst nicht erfüllt: %1 mit %2
43024 Nennwärmeleistung
43025 Kleinste Wärmeleistung
43026 Die Berechnung wurde abgelehnt:
43027 Die Höhe ist mit dem obersten Abschnitt allein nicht zu erreichen.
43029 Der eigene Punkt des Falls
43030 %1, Höhe %2
43031 nicht beurteilt
43040 Die Höhe wird verändert in
43041 allen Abschnitten des Schornsteins
43042 dem obersten Abschnitt
43043 Berechne Punkt %1 von %2 ...
43044 Klicken Sie auf einen Punkt, um seine Nachweise zu sehen.
43045 &Dimensionierung
43046 Kein Schornsteinabschnitt ist angegeben.
44000 Bodenplatte LQK 190/225
44001 Bodenplatte LQK 250
44002 Schornsteinadapter LQK 190/225
44003 Schornsteinadapter LQK 250
44010 Flanschplatte LQKT 190/225
44011 Flanschplatte LQKT 250/315
44012 Konsole LQKT 190/225
44013 Konsole LQKT 280
44014 Kopfplatte LQKT 355
44100 Zugsteuerung DBN 1
44101 Zugsteuerung DBN/PZ
44102 Druckwächtersteuerung PZ 2
44103 Klappen- und Rauchsaugersteuerung DN 417 C
44104 Rauchsaugersteuerung DN 417 V
44105 Drehzahlregler HVW 35
45500 Der Druck konnte nicht gestartet werden:
45501 Produktübersicht
45502 Zeichnung
45503 Schaltplan
45504 Kamin
45505 Anlage
45520 Art
45521 X [mm]
45522 Y [mm]
45523 Breite [mm]
45524 Höhe [mm]
45525 Schrift [pt]
45526 Stil
45527 Textnr.
45528 Text oder Variable
45529 Hinzufügen
45530 Löschen
45531 Speichern
46000 Volumenstrom
46010 Umgebungstemperatur im Abschnitt %1 des Verbindungsstücks ist nicht angegeben.
46011 Umgebungstemperatur im Abschnitt %1 des Schornsteins ist nicht angegeben.
46020 Voraussetzungen des offenen Kamins (DIN 18895)
46030 Die Liste der gewählten Einzelwiderstände ist leer. Soll der Einzelwiderstand %1 des Abschnitts durch 0 ersetzt werden?
46040 Klassen gespeichert in %2: %1.
46050 Das Projekt wurde seit dem Öffnen oder Speichern geändert. Möchten Sie die Änderungen speichern?
46051 Nicht speichern
46052 Abbrechen
46060 Ungültiger Gleitkommawert in %1
46061 Ungültiger Gleitkommawert in Zeile %1,%2
46062 das Bild kann nicht gelesen werden
46063 %1: der Logarithmus von %2 existiert nicht
46064 Unbekannter Fehler
46500 Zuletzt geöffnete Projekte
46501 Das Projekt %1 ist nicht mehr vorhanden; es wurde aus der Liste der zuletzt geöffneten Projekte entfernt.
46502 Unbenannt
46510 Zu druckende Seite wählen
46511 Ausdruck bearbeiten
46512 Zu druckende Seite bestätigen
46513 %1, %2
46514 Klasseneingabe
46515 Klassenname eingeben
46516 NEU
46517 Einzelwiderstaende
47010 erfüllt
47011 nicht erfüllt
47012 Nachweis erforderlich
47013 erfordert eine erteilte Ausnahme
47014 Hinweis
47020 nicht geprüft
47021 keine Anforderung
47023 Nachweis oder Ausnahme ausstehend
47030 keine
47031 Dänemark
47032 Deutschland
47040 Mündung (%1): %2
47041 ja
47042 nein
47043 Ein Regelwerk wählen, um die Lage der Mündung zu prüfen.
47044 Quelle: %1
47045 Mündung          =
47050 Grundlage: Nennwärmebelastung %1 kW
47051 Grundlage: Nennwärmebelastung nicht angegeben; als höchstens 30 kW angenommen
47052 Grundlage: Gesamtwärmeleistung %1 kW
47053 Grundlage: Gesamtwärmeleistung nicht angegeben
47060 Mündung über First
47061 Abstand zur Dachfläche (senkrecht zu ihr)
47062 Waagerechter Abstand zur Dachfläche
47063 Mündung über Oberkante der Öffnung %1 (%2 m entfernt)
47064 Waagerechter Abstand zum First
47066 Mündung über fiktivem First (20°)
47067 Mündung über Gelände
47068 Nennwärmebelastung
47069 Gesamtwärmeleistung
47100 Die dänischen Höhenanforderungen gelten nur für feste Brennstoffe.
47101 Die dänischen Höhenanforderungen gelten nur bis zu einer gesamten Nennwärmebelastung von 30 kW.
47102 Die dänischen Höhenanforderungen gelten nur für eine Abgasanlage, die ab dem 26. Januar 2015 neu errichtet oder wesentlich geändert wurde; beurteilt wird zum Zeitpunkt der Errichtung oder Änderung.
47103 Dach bis 20°: Mündung mindestens 0,40 m über First oder mindestens 1 m von der Dachfläche (senkrecht zu ihr).
47104 Dach über 20°: Mündung mindestens 0,40 m über First oder mindestens 2,3 m waagerecht von der Dachfläche.
47105 Mündung mindestens 1 m über der Oberkante von Lüftungsöffnungen, Fenstern und Türen im Umkreis von 15 m (waagerecht gemessen, auch am eigenen Gebäude).
47107 Sowohl die Dachanforderung als auch die Anforderung an die Umgebung müssen erfüllt sein.
47108 Für einen niedrigeren Schornstein, der mit Saugzuggebläse, Abgasverdünner oder Ähnlichem "ausgeglichen" wird, gibt es keine Rechtsgrundlage für eine Befreiung.
47109 Die Abgasanlage muss senkrecht münden, mit einer Höhe und Lage, die einen ausreichenden Zug und keine Belästigung der Umgebung sichern.
47110 Die Mündung liegt nicht über dem First, dem höchsten Punkt des Gebäudes: eine Abgasanlage für feste Brennstoffe und Öl sollte immer höher sein.
47111 Im normalen Betrieb muss in Brennraum und Abgasanlage Unterdruck herrschen (außer bei dichten Überdruckkesseln); ein Saugzuggebläse muss ihn halten.
47112 Die Gemeinde kann nach § 42 des dänischen Umweltschutzgesetzes einen höheren Schornstein anordnen, auch wenn die Anforderungen erfüllt sind.
47120 Werden schädliche Umwelteinwirkungen dennoch nicht verhindert, ist die Mündung nach VDI 3781 Blatt 4 unter Berücksichtigung vorgelagerter Bebauung und der Hanglage zu bestimmen.
47121 Die 1. BImSchV gilt nicht für Anlagen ab 1 MW (§ 1 Abs. 1); 44. BImSchV und TA Luft werden hier nicht geprüft.
47122 Die Anlage ist weder ab 2022 neu errichtet noch ab dem 1. Januar 2022 wesentlich geändert: § 19 in der neuen Fassung gilt nicht; frühere Fassungen werden nicht geprüft.
47123 Dach ab 20°: Mündung firstnah (A < B und C > A) und mindestens 0,40 m über First.
47124 Dach unter 20°: Mündung firstnah und mindestens 0,40 m über einem fiktiven First mit 20° Neigung über dieselbe Spannweite von der Traufe (A + B).
47125 Abweichung geltend gemacht: die Mündungshöhe muss nach VDI 3781 Blatt 4 (Juli 2017), Abschnitt 6.2.1 bestimmt sein; das kann hier nicht geprüft werden.
47126 Mündung mindestens %1 m über der Oberkante aller Lüftungsöffnungen, Fenster und Türen im Umkreis von %2 m (waagerecht gemessen).
47127 Über 200 kW: Umkreis und Höhen nach VDI 3781 Blatt 4, Tabelle 3; das kann hier nicht geprüft werden.
47128 Die Wärmeleistung ist nicht angegeben: der größte Umkreis und Abstand bis 200 kW wurden verwendet.
47129 Die Wärmeleistung ist nicht angegeben: der größte Umkreis wurde verwendet.
47130 Dach bis 20°: mindestens 0,40 m über First oder mindestens 1 m von der Dachfläche (senkrecht); Öffnungen: mindestens 1 m über der Oberkante im Umkreis von %1 m.
47131 Dach über 20°: mindestens 0,40 m über First oder mindestens 2,3 m waagerecht von der Dachfläche; Öffnungen: mindestens 1 m über der Oberkante im Umkreis von %1 m.
47132 Das Gebäude wurde vor 2022 errichtet oder genehmigt: die alte Regel gilt nur, wenn G1–G3 im Einzelfall unverhältnismäßig sind, und das muss festgestellt sein.
47133 Die Behörde kann auf Antrag Ausnahmen von § 19 zulassen, soweit sie im Einzelfall eine unbillige Härte darstellen und schädliche Umwelteinwirkungen nicht zu befürchten sind.
47134 Öl und Gas 1–10 MW: mindestens 3 m über der höchsten Kante des Firstes (fiktiver First mit 20° unter 20°) und mindestens 10 m über Gelände.
47135 Über 10 MW und genehmigungsbedürftige Anlagen: TA Luft; das wird hier nicht geprüft.
47136 Nr. 1: mindestens 0,40 m über First oder mindestens 1 m von der Dachfläche (senkrecht; die Erleichterung auf 0,40 m für raumluftunabhängige Öl- und Gasfeuerstätten mit Gebläse wird nicht angewendet).
47137 Nr. 2: mindestens 1 m über Öffnungen zu Räumen, Dachaufbauten und Gebäudeteilen, die weniger als 1,5 m entfernt sind.
47138 Nr. 3: feste Brennstoffe bei weicher Bedachung: Mündung am First (waagerechter Abstand 0) und mindestens 0,80 m darüber.
47139 Die Feuerungsverordnung des Landes (%1) wurde hier nicht gelesen: die Mündung ist danach zu prüfen.
47140 kein Land gewählt
47141 § 19 der 1. BImSchV gilt nur für feste Brennstoffe; für Öl und Gas unter 1 MW gilt nur das Bauordnungsrecht des Landes (G7).
47150 Die Mündung erfüllt die dänischen Höhenanforderungen nicht. Ein Saugzuggebläse verbessert den Zug, nicht eine zu niedrige Mündung: für einen niedrigeren Schornstein, der mit Saugzuggebläse oder Abgasverdünner ausgeglichen wird, gibt es keine Befreiung.
47151 Die Mündung erfüllt die Anforderungen an ihre Lage nicht. Ein Saugzuggebläse verbessert den Zug, nicht eine zu niedrige Mündung: die 1. BImSchV kennt für feste Brennstoffe keine Erleichterung bei Gebläse.
47152 Die Mündung erfüllt die Anforderungen an ihre Lage nicht. Ein Saugzuggebläse verbessert den Zug, nicht eine zu niedrige Mündung.
47200 Baden-Württemberg
47201 Bayern
47202 Berlin
47203 Brandenburg
47204 Bremen
47205 Hamburg
47206 Hessen
47207 Mecklenburg-Vorpommern
47208 Niedersachsen
47209 Nordrhein-Westfalen
47210 Rheinland-Pfalz
47211 Saarland
47212 Sachsen
47213 Sachsen-Anhalt
47214 Schleswig-Holstein
47215 Thüringen
47300 Mündung
47301 Dach und Mündung
47302 Fenster, Türen und Lüftungsöffnungen in der Nähe
47303 Nur Deutschland
47304 Prüfung der Lage der Mündung
47305 Mündung...
47310 Regelwerk
47311 Dachneigung
47312 Mündung über First (C, darunter: negativ)
47313 Waagerechter Abstand zum First (A)
47314 Waagerechter Abstand zur Traufe (B)
47315 Senkrechte Höhe über der Dachfläche
47316 Waagerechter Abstand zur Dachfläche
47317 Mündung über Gelände
47318 Die Abgasanlage ist
47319 Errichtet oder geändert am (JJJJ-MM-TT)
47320 Bundesland
47321 Nennwärmebelastung (Dänemark)
47322 Gesamtwärmeleistung (Deutschland)
47323 Gebäude vor 2022 errichtet oder genehmigt
47324 Weiche Bedachung (Stroh, Reet)
47325 Höhe nach VDI 3781 Blatt 4, Abschnitt 6.2.1 bestimmt
47326 Waagerechter Abstand [m]
47327 Oberkante gegenüber der Mündung [m] (darunter: negativ)
47328 Die Leistungen sind die des Kessels (Dialog Kessel).
47329 Der Dialog der Feuerstätte gibt keine Leistung an: hier eintragen.
47330 neu
47331 wesentlich geändert
47332 unverändert (bestehend)
47333 %1 ist kein Datum. JJJJ-MM-TT eintragen oder das Feld leer lassen, wenn das Datum unbekannt ist: dann gelten die Regeln.
48000 Text %1 fehlt
48001 Die Sprachtabelle %1 fehlt; die Texte werden dänisch angezeigt.
48010 Verbindungsstück, Abschnitt %1: in „%2“ ist nichts gewählt.
48011 Schornstein, Abschnitt %1: in „%2“ ist nichts gewählt.
48012 Die Wärmeleistung muss größer als 0 sein.
48013 Die Gaskonstante der Luft %1 ergibt keinen Luftdruck bei der geodätischen Höhe %2 m und der Außentemperatur %3 °C.
48014 Der Abgasmassenstrom %1 kg/s ist größer als %2 kg/s.
48015 Der notwendige Förderdruck der Feuerstätte %1 Pa ist größer als %2 Pa.
48020 Zeile %1 ist keine ganze Zahl: „%2“
48021 Zeile %1: %2 liegt außerhalb der Liste (-1 bis %3)
48022 ist keine Projektdatei (sie ist leer)
48023 ist keine Projektdatei (sie enthält Binärdaten)
48024 Die Projektdatei %1 hat %2 Zeilen, nicht %3; sie ist vielleicht unvollständig.
48025 Zeile %1: %2 liegt außerhalb des Bereichs %3 bis %4
48240 Der Arbeitsspeicher reicht nicht aus, um den Vorgang abzuschließen.
48241 der Druck konnte nicht gestartet werden
48242 Das Bild %1 fehlt oder kann nicht gelesen werden.
48243 Der Ausdruck konnte nicht gespeichert werden:
48244 Die Produkttabelle %1 hat keine brauchbare Zeile: sie ist leer oder beschädigt.
48245 Die Liste %1 der gelieferten Dateien fehlte oder war beschädigt und ist neu angelegt. Abweichende Dateien bleiben als Ihre eigenen erhalten; löschen Sie eine, um beim nächsten Start die gelieferte Fassung zu bekommen.
48250 kann kein Projekt enthalten: sie hat %1 Zeilen, ein Projekt mindestens %2
48251 Das Projekt kann nicht geöffnet werden
48300 kann nicht geöffnet werden
48301 kann nicht gelesen werden
48302 kann nicht geschrieben werden
48303 kann nicht angelegt werden
48304 kann nicht gelöscht werden
48305 der Ordner kann nicht angelegt werden
48306 ist größer als %1 Byte und wird nicht gelesen
48307 kann nicht zum Schreiben geöffnet werden
48308 das Bild kann nicht gespeichert werden
48309 das Diagramm kann nicht gespeichert werden
48310 das Bild mit %1 x %2 Punkten passt in keine Metadatei
48330 Keine Notkopie gespeichert (%1): die Projektdatei kann nicht geschrieben werden
48331 Die Notkopie %1 konnte nicht gespeichert werden: %2
48332 %1 konnte nicht geschrieben werden: %2
48333 Fehler während der Fehlerbehandlung: %1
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
100100 Erdgas H  Hu 49,1 MJ/kg
100101 Erdgas L  Hu 38,0 MJ/kg
100102 Flüssiggas (Propan)  Hu 46,4 MJ/kg
100103 Heizöl EL  Hu 42,7 MJ/kg
100104 Scheitholz  Hu 13,7 MJ/kg
100105 Holzpellets  Hu 16,8 MJ/kg
100106 Koks  Hu 31,1 MJ/kg
100107 Steinkohle (Anthrazit)  Hu 32,3 MJ/kg
100108 Braunkohlebriketts  Hu 19,9 MJ/kg
100200 Schornstein im beheizten Gebäude
100201 Schornstein im Heizraum oder Keller
100202 Schornstein durch unbeheizten Dachraum oder kalten Schacht
100203 Schornstein außen am Gebäude
100204 Feuchteunempfindlicher Schornstein (Nassbetrieb)
100300 Rund
100301 Quadratisch
100302 Rechteckig
100400 Einwandiges Edelstahlrohr 1 mm
100401 Einwandiges Stahlrohr schwarz 2 mm
100402 Einwandiges Aluminiumrohr 1 mm
100403 Doppelwandiges Abgasrohr, 25 mm Mineralwolle
100404 Doppelwandiges Abgasrohr, 32 mm Mineralwolle
100405 Kunststoffrohr (PP) 2 mm für Brennwertkessel
100500 Doppelwandiger Edelstahlschornstein, 25 mm Dämmung
100501 Doppelwandiger Edelstahlschornstein, 32 mm Dämmung
100502 Doppelwandiger Edelstahlschornstein, 50 mm Dämmung
100503 Einwandiger Edelstahlschornstein oder Innenrohr 1 mm
100504 Keramischer Systemschornstein, 30 mm Dämmung
100505 Keramischer Systemschornstein, 50 mm Dämmung
100506 Keramikrohr im Leichtbetonmantel, ungedämmt
100507 Gemauerter Schornstein, ½ Stein (115 mm)
100508 Gemauerter Schornstein, 1 Stein (240 mm)
100600 Edelstahl
100601 Stahl, geschweißt
100602 Aluminium
100603 Kunststoff (PP)
100604 Glas
100605 Keramik-Innenrohr
100606 Metall, gelötet oder gefalzt
100607 Flexrohr (gewellt)
100608 Beton
100609 Faserzement
100610 Mauerwerk (Ziegel)
100700 Mineralwolle, 10 °C
100701 Mineralwolle, 100 °C
100702 Mineralwolle, 200 °C
100703 Keramikfasermatte, 200 °C
100704 Vermiculit, lose Schüttung
100705 Perlit, lose Schüttung
100706 Perlitbeton, wärmedämmend
100707 Leichtbeton (Bims, Blähton)
100708 Vollziegelmauerwerk
100709 Schamotte, 100 °C
100710 Feuerleichtstein, 300 °C
100711 Beton
100712 Stahlbeton
100713 Edelstahl
100714 Stahl
100715 Aluminium
100716 Kunststoff (PP)
101100 Umlenkung scharfkantig 15° (einzeln)
101101 Umlenkung scharfkantig 15° (dicht aufeinander)
101102 Umlenkung scharfkantig 30° (einzeln)
101103 Umlenkung scharfkantig 30° (dicht aufeinander)
101104 Umlenkung scharfkantig 45° (einzeln)
101105 Umlenkung scharfkantig 45° (dicht aufeinander)
101106 Umlenkung scharfkantig 60° (einzeln)
101107 Umlenkung scharfkantig 60° (dicht aufeinander)
101108 Umlenkung scharfkantig 90° (einzeln)
101109 Umlenkung scharfkantig 90° (dicht aufeinander)
101110 Bogen 90°, R/D = 0,5 (einzeln)
101111 Bogen 90°, R/D = 0,5 (dicht aufeinander)
101112 Bogen 90°, R/D = 0,75 (einzeln)
101113 Bogen 90°, R/D = 0,75 (dicht aufeinander)
101114 Bogen 90°, R/D = 1,0 (einzeln)
101115 Bogen 90°, R/D = 1,0 (dicht aufeinander)
101116 Bogen 90°, R/D = 1,5
101117 Bogen 90°, R/D = 2,0
101118 Bogen 60°, R/D = 0,5 (einzeln)
101119 Bogen 60°, R/D = 0,5 (dicht aufeinander)
101120 Bogen 60°, R/D = 0,75 (einzeln)
101121 Bogen 60°, R/D = 0,75 (dicht aufeinander)
101122 Bogen 60°, R/D = 1,0 (einzeln)
101123 Bogen 60°, R/D = 1,0 (dicht aufeinander)
101124 Bogen 60°, R/D = 1,5
101125 Bogen 60°, R/D = 2,0
101126 Bogen 45°, R/D = 1,0
101127 Bogen 45°, R/D = 1,5
101128 Bogen 30°, R/D = 1,0
101129 Bogen 15°, R/D = 1,0
101130 Segmentbogen 90°, 2 × 45°, a/D = 1,0
101131 Segmentbogen 90°, 2 × 45°, a/D = 1,5
101132 Segmentbogen 90°, 2 × 45°, a/D = 2,0
101133 Segmentbogen 90°, 3 × 30°, a/D = 1,0
101134 Segmentbogen 90°, 3 × 30°, a/D = 1,5
101135 Segmentbogen 90°, 3 × 30°, a/D = 2,0
101136 Segmentbogen 90°, 4 × 22,5°, a/D = 1,0
101137 Segmentbogen 90°, 4 × 22,5°, a/D = 1,5
101138 Segmentbogen 90°, 4 × 22,5°, a/D = 2,0
101200 T-Stück 90°, Zulauf aus Abzweig
101201 T-Stück 45°, Zulauf aus Abzweig
101202 T-Stück, gerader Durchgang
101300 Plötzliche Erweiterung, A1/A2 = 0,2
101301 Plötzliche Erweiterung, A1/A2 = 0,4
101302 Plötzliche Erweiterung, A1/A2 = 0,6
101303 Plötzliche Erweiterung, A1/A2 = 0,8
101304 Konische Verengung 30°, A2/A1 = 0,25
101305 Konische Verengung 60°, A2/A1 = 0,25
101306 Konische Verengung 90°, A2/A1 = 0,25
101307 Konische Verengung 30°, A2/A1 = 0,45
101308 Konische Verengung 60°, A2/A1 = 0,45
101309 Konische Verengung 90°, A2/A1 = 0,45
101400 Einlauf, scharfkantig
101401 Einlauf, abgerundet
101402 Lufteinlass mit Gitter
101403 Zuluftöffnung (Terminal), H/D = 1,0
101404 Einführung des Verbindungsstücks, 90°
101405 Einführung des Verbindungsstücks, 45°
101500 Mündung, offen
101501 Mündung, konisch
101502 Regenhaube, H/D = 1,0
101503 Regenhaube, H/D = 0,5
101504 Schornsteinaufsatz, statisch (typischer Wert)
101600 Plötzliche Verengung, A2/A1 = 0,1
101601 Plötzliche Verengung, A2/A1 = 0,2
101602 Plötzliche Verengung, A2/A1 = 0,3
101603 Plötzliche Verengung, A2/A1 = 0,4
101604 Plötzliche Verengung, A2/A1 = 0,5
101605 Plötzliche Verengung, A2/A1 = 0,6
101606 Plötzliche Verengung, A2/A1 = 0,7
101607 Plötzliche Verengung, A2/A1 = 0,8
101608 Plötzliche Verengung, A2/A1 = 0,9
101609 Plötzliche Verengung, A2/A1 = 1,0
101700 Drosselklappe, ganz offen
101701 Abgasklappe (motorisch/thermisch), offen
101702 Zugbegrenzer (Nebenluftvorrichtung), geschlossen
101800 Funkenschutzgitter (60 % freie Fläche)
101801 Vogelschutzgitter (80 % freie Fläche)
101802 Reinigungsöffnung, Durchgang
101803 Schalldämpfer (typischer Wert)
