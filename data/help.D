#EMNE 0 KORVADIS Rauchsaugerprogramm – Übersicht
KORVADIS berechnet den Abgasweg kleiner Feuerungsanlagen nach DIN 4705: einen Heizkessel, einen offenen Kamin oder einen Kaminofen, das Verbindungsstück vom Wärmeerzeuger zum Schornstein und den Schornstein selbst, jeweils in bis zu vier Abschnitten. Für offene Kamine gilt zusätzlich DIN 18895. Das Programm zeigt auf einem Bild der Anlage, ob der Schornstein aus eigener Kraft zieht. Reicht der Zug nicht aus, sucht es aus dem Herstellerprogramm die Rauchsauger, die den Betriebspunkt der Anlage erreichen.

Typischer Ablauf:
- Wählen Sie im Menü "Projekt" den Befehl "Neues Projekt", um neu zu beginnen, oder "Projekt öffnen", um ein gespeichertes Projekt zu öffnen (Dateien mit der Endung .sag).
- Prüfen Sie im Menü "Schornsteinberechnung" die "Randbedingungen": Lage des Schornsteins, geodätische Höhe und Temperaturen. Mit gesetztem Häkchen "DIN 4705" gelten die Werte der Norm.
- Wählen Sie im selben Menü den Wärmeerzeuger: "Heizkessel", "Offener Kamin" oder "Kaminofen". Das Fenster "Anlagenbeschreibung" öffnet sich mit einem Bild der Anlage.
- Geben Sie die Daten über die Schaltflächen links ein: "Brennstoff", Wärmeerzeuger, "Verbindungsstück" und "Schornstein".
- Klicken Sie auf "Berechnen". Die Ergebniszeilen werden in das Bild geschrieben.
- Lesen Sie das Ergebnis: grüne Zeilen sind erfüllt, rote Zeilen sind nicht erfüllt.
- Ist der Zug zu gering (Pz-Pze negativ), öffnet "Produktauswahl" die Auswahl eines Rauchsaugers. Der Betriebspunkt wird automatisch übernommen.
- Sehen Sie sich die Kennlinie an und öffnen Sie "Ergebnisse" oder "Drucken" für Projektdaten, Rauchsauger, Steuerung, Grafik und den DIN 4705-Bericht.
- Speichern Sie das Projekt mit "Projekt speichern". Beim Beenden des Programms wird das Speichern ebenfalls angeboten.

Die Ergebniszeilen im Anlagenbild. Ein Wert größer als 0 bedeutet, dass die Bedingung erfüllt ist (grün); 0 oder weniger bedeutet, dass sie nicht erfüllt ist (rot):
- Pz-Pze [Pa]: der Förderdruck des Schornsteins Pz minus den Zugbedarf Pze von Feuerstätte, Verbrennungsluftzufuhr und Verbindungsstück. Ist der Wert negativ, fehlt Zug, und die Differenz wird als Zugbedarf in die Produktauswahl übernommen.
- Tiob-Tg [°C]: die Innenwandtemperatur an der Schornsteinmündung minus die Grenztemperatur Tg. Tg ist der Taupunkt des Abgases oder eine feste Temperatur, je nach Lage des Schornsteins. Ein positiver Wert bedeutet, dass an der Mündung kein Kondensat entsteht.
- Pz-Pzmin [Pa]: der Förderdruck minus den von der Norm geforderten Mindestzug. Der Mindestzug gilt für den ganzen Schornstein: Pzmin = H·(te - tL)/175, mit H der Summe der wirksamen Höhen aller Schornsteinabschnitte, te der Abgastemperatur am Eintritt in den Schornstein und tL der Außentemperatur. Wie Sie einen Schornstein in Abschnitte teilen, ändert ihn nicht.
- wm-wmin [m/s]: die Abgasgeschwindigkeit im obersten Schornsteinabschnitt minus die Mindestgeschwindigkeit wmin = 0,5·(A/0,01)^0,25 m/s, mit A dem Querschnitt des obersten Abschnitts in m².
- (H/Dh)-(H/Dh)max: zeigt, ob der Schornstein schlanker ist als zulässig. Der Wert ist die größte zulässige Schlankheit (H/Dh)max = 212,5 - 12500·r, mit r der Rauigkeit des obersten Abschnitts in m, minus die Schlankheit des ganzen Schornsteins: die Summe über seine Abschnitte aus wirksamer Höhe geteilt durch hydraulischen Durchmesser. Ein positiver Wert ist in Ordnung; wie Sie einen Schornstein in Abschnitte teilen, ändert ihn nicht.

Außerdem erscheinen tob (Abgastemperatur an der Schornsteinmündung, °C), Abgasstrom (Abgasvolumenstrom an der Mündung, m3/h) und, wenn der Zug nicht reicht, Zugbedarf (der Förderdruck in Pa, den der Rauchsauger aufbringen muss). Die Zeilen m, tw, QN und CO2 wiederholen die wichtigsten Eingaben: Massenstrom, Abgastemperatur, Nennwärmeleistung (nur Heizkessel) und CO2-Gehalt.

Die Häkchen "DIN 4705" und "DIN 18895": Ist das Häkchen neben einem Feld gesetzt, schreibt das Programm den Wert der Norm in das Feld und sperrt es. Entfernen Sie das Häkchen, um einen eigenen Wert einzugeben. Das Feld behält den Wert, der darin stand. In einem neuen Projekt sind alle Häkchen gesetzt.

Zahlen werden mit Punkt als Dezimalzeichen geschrieben. Ein Komma wird zum Punkt, und Zeichen, die nicht zu einer Zahl gehören, werden sofort entfernt. Verlassen Sie ein Feld mit einer Zahl außerhalb des zulässigen Bereichs, erscheint die Meldung "Die Zahl muss im Bereich liegen:" mit den Grenzen, und das Feld wird auf die nächste Grenze gesetzt.

Kennlinie: Das Diagramm zeigt den Druck [Pa] über dem Volumenstrom [m3/h]. Die Anlagenkennlinie (rot) verläuft durch den Betriebspunkt (roter Punkt) und steigt mit dem Quadrat des Volumenstroms. Der gewählte Rauchsauger ist grün gezeichnet, die übrigen möglichen Rauchsauger der letzten Suche gestrichelt. Die Kennlinien der Rauchsauger sind auf die Abgastemperatur umgerechnet. Wählen Sie einen anderen Rauchsauger in der Liste, um seine Kennlinie zu sehen. Mit OK wird er in der Produktauswahl übernommen. "Drucken" druckt das Diagramm, "Druckereinrichtung" wählt den Drucker, und "Kopieren" legt das Diagramm in die Zwischenablage.

Das Ergebnisfenster öffnet sich nach dem Dialog "Projektdaten", in dem Sie Projekt, Kürzel und Datum eingeben. Die Registerkarten sind "Projektdaten", "Rauchsauger", "Steuerung", "Grafik" (das Anlagenbild mit den Ergebnissen) und "DIN 4705 Ergebnisse" (die ganze Berechnung Abschnitt für Abschnitt). "Rauchsauger" und "Steuerung" erscheinen nur, wenn ein Rauchsauger gewählt ist, "Grafik" und "DIN 4705 Ergebnisse" nur, wenn die letzte Berechnung gültig ist. "Kopieren" kopiert den markierten Text oder die ganze Seite, auf der Registerkarte "Grafik" das Bild. "An Drucker senden" öffnet den Druckdialog.

Im Druckdialog wählen Sie mit Häkchen, was gedruckt wird: die Textseiten, die Grafikseiten (Anlagenbild und Produktzeichnungen) und die Kennlinie. Wählbar sind nur die Teile, für die es Inhalt gibt.

#EMNE 10 Anlagenbeschreibung
Im Fenster "Anlagenbeschreibung" wird eine Anlage beschrieben und berechnet. Es öffnet sich aus dem Menü "Schornsteinberechnung" mit "Heizkessel", "Offener Kamin" oder "Kaminofen". Rechts erscheint das Anlagenbild mit den wichtigsten Eingaben und, nach einer Berechnung, den Ergebniszeilen.

Die Schaltflächen:
- Brennstoff: den Brennstoff wählen. Er bestimmt die Eigenschaften des Abgases, die Normwerte des Heizkessels und das Anlagenbild.
- Wärmeerzeuger, Offener Kamin oder Kaminofen: die Daten des Heizkessels oder des Kamins bzw. Kaminofens (Abgastemperatur, Massenstrom, CO2-Gehalt, Form und Maße des Abgasstutzens).
- Verbindungsstück: das Verbindungsstück vom Wärmeerzeuger zum Schornstein, in bis zu vier Abschnitten.
- Schornstein: der Schornstein, in bis zu vier Abschnitten. Der letzte Abschnitt endet an der Mündung.
- Berechnen: berechnet die Anlage nach DIN 4705. Fehlen notwendige Eingaben, nennt eine Meldung sie, zum Beispiel "Maß A des Verbindungsstücks ist nicht angegeben.".
- Dimensionierung: welche Durchmesser und Höhen des Schornsteins nach DIN 4705 und EN 13384-1 funktionieren, in einem Diagramm (siehe "Dimensionierung").
- Produktauswahl: Auswahl eines Rauchsaugers. Die Schaltfläche ist verfügbar, wenn die Berechnung zu wenig Zug ergibt (Pz-Pze negativ).
- Kopieren: legt das Anlagenbild mit den Zeilen in die Zwischenablage.
- Drucken: erst die Projektdaten, dann das Ergebnisfenster. Verfügbar nach einer gültigen Berechnung.
- OK: schließt das Fenster. Das Projekt bleibt erhalten.

Wenn Sie in einem der Eingabedialoge etwas geändert haben (auch in "Voraussetzungen" aus dem Hauptmenü), verschwinden die Ergebniszeilen aus dem Bild, bis Sie erneut berechnen; schließen Sie einen Dialog ohne Änderung, bleiben sie stehen. Hat "Brennstoff", der Wärmeerzeuger oder "Schornstein" den Fall geändert, sind außerdem "Drucken" und "Produktauswahl" bis zur nächsten Berechnung gesperrt. "Drucken", das Ergebnisfenster, die Produktauswahl und "EN 13384-1" berechnen einen geänderten Fall erneut, bevor sie ihn zeigen.

Lesen Sie das Ergebnis: grüne Zeilen sind erfüllt, rote nicht. Die Bedeutung der einzelnen Zeilen steht in der Übersicht (siehe "KORVADIS Rauchsaugerprogramm – Übersicht"). Ist Pz-Pze rot, fehlt Zug. Dann können Sie die Anlage ändern (größere Höhe, größerer Querschnitt, bessere Dämmung, weniger Einzelwiderstände) oder mit "Produktauswahl" einen Rauchsauger wählen. Abgastemperatur an der Mündung, Abgasvolumenstrom und Zugbedarf sind bereits in die Produktauswahl übernommen.

Die Schaltfläche "EN 13384-1" weist dieselbe Anlage nach EN 13384-1 nach, die DIN 4705 ersetzt hat: die vier Anforderungen (PZ-PZe, PZ-PB, PZemax-PZmax, Tiob-Tig) bei Nennwärmeleistung und, wenn angegeben, bei kleinster Wärmeleistung, grün wenn erfüllt und rot wenn nicht, und eine Tabelle der vier Berechnungen (Satz P: Zug bei +15 °C mit Wind; Satz T: größter Zug und Wandtemperatur bei -15 °C). Kleinste Wärmeleistung und PWmax werden unter "EN 13384-1..." im Heizkessel- und Kaminofendialog angegeben, Betrieb und Wind unter "EN 13384-1..." in den Voraussetzungen, und die Zone jedes Abschnitts im Dialog des Verbindungsstücks und des Schornsteins. Für einen offenen Kamin enthält EN 13384-1 keine Regel. Diese Eingaben ändern das Ergebnis nach DIN 4705 nie.

Unter dem Bild steht der Nachweis nach EN 13384-1 derselben Berechnung neben den Zeilen nach DIN 4705: die vier Anforderungen mit ihrem Wert, grün, wenn sie erfüllt sind, rot, wenn nicht, bei Nennwärmeleistung und, wenn angegeben, bei kleinster Wärmeleistung. Wo die beiden Normen bei derselben Anforderung zu verschiedenen Ergebnissen kommen (der Förderdruck PZ-PZe gegenüber Pz-Pze, die Wandtemperatur an der Mündung Tiob-Tig gegenüber Tiob-Tg), ist der Wert mit "*" markiert, und eine Zeile unter der Tabelle sagt, was jede Norm ergibt. Kann der Nachweis nach EN 13384-1 nicht geführt werden (zum Beispiel fehlt bei einem Kaminofen der Massenstrom bei kleinster Wärmeleistung, oder die Anlage ist ein offener Kamin), steht der Grund stattdessen in einer Zeile.

Der Wärmeübergang vom Abgas an die Wand wird mit einer Formel für turbulente Strömung berechnet. Bei langsamer Strömung (Reynolds-Zahl unter 2300, zum Beispiel ein Kaminofen mit kleinem Feuer in einem weiten Schornstein) wird der Wärmeübergang wie bei der Reynolds-Zahl 2300 angesetzt, wie es EN 13384-1 vorschreibt; der Druckverlust wird mit der tatsächlichen Strömung berechnet.

#EMNE 20 Brennstoffauswahl
In diesem Dialog wählen Sie den Brennstoff der Anlage aus der Liste. Der Brennstoff bestimmt:
- Gaskonstante, Wärmekapazität und Wasserdampfgehalt des Abgases in der Berechnung,
- die Formeln, mit denen der Kesseldialog Wirkungsgrad, CO2-Gehalt, Massenstrom und Förderdruck berechnet, wenn die Häkchen "DIN 4705" gesetzt sind,
- das Anlagenbild eines Heizkessels (fester Brennstoff, Öl oder Gas),
- die Brennstoffgruppe, die die Produktauswahl vorschlägt.

Hinter jedem Brennstoff steht sein Heizwert Hu in MJ/kg. Die Berichte nennen den Brennstoff ohne ihn.

Markieren Sie den Brennstoff und klicken Sie auf OK, oder doppelklicken Sie darauf. "Abbrechen" schließt, ohne Bild und Brennstoffgruppe zu aktualisieren. Der markierte Brennstoff wird dennoch in der nächsten Berechnung verwendet.

Haben Sie einen neuen Brennstoff gewählt, öffnen Sie den Kesseldialog noch einmal, damit die Normwerte neu berechnet werden.

#EMNE 30 Randbedingungen
Die Randbedingungen beschreiben den Standort und die Sicherheitsbeiwerte, die die Berechnung nach DIN 4705 außer der Anlage selbst benötigt. Sie gelten für das ganze Projekt.

Die Felder:
- Lage des Schornsteins: wo der Schornstein steht. Die Lage liefert die Temperaturen der Norm und die Grenztemperatur Tg der Innenwand an der Mündung (Taupunkt oder feste Temperatur).
- Geodätische Höhe [m], 0 bis 10000: die Höhe des Standorts über dem Meer. Sie bestimmt den Luftdruck.
- Außentemperatur [°C], -50 bis 50: die Temperatur der Außenluft. Sie bestimmt die Dichte der Außenluft und damit den Zug des Schornsteins.
- Umgebungstemperatur [°C], -50 bis 50: die Temperatur im Aufstellraum. Der Kamindialog berechnet damit die Dichte der Verbrennungsluft. Jeder Abschnitt von Verbindungsstück und Schornstein hat seine eigene Umgebungstemperatur.
- Umgebungstemperatur an der Mündung [°C], -50 bis 50: für die Wandtemperatur an der Schornsteinmündung.
- Gaskonstante der Luft [J/kg/°C], 0 bis 300. Normwert 288.
- Korrekturfaktor für instationären Betrieb, 0 bis 5. Normwert 0.5. Er berücksichtigt bei der Temperaturberechnung, dass die Anlage nicht gleichmäßig läuft.
- Strömungssicherheitszahl, 0 bis 5. Normwert 1.2. Die Druckverluste werden mit dieser Zahl multipliziert.
- Verhältnis Verbrennungsluft/Abgas, 0 bis 2. Normwert 0.9. Wird mit dem Projekt gespeichert, aber in der Berechnung nicht verwendet.

Mit gesetztem Häkchen "DIN 4705" steht der Normwert im Feld, und das Feld ist gesperrt. Die drei Temperaturen folgen der gewählten Lage des Schornsteins und wechseln sofort, wenn Sie eine andere Lage wählen. Entfernen Sie das Häkchen, um einen eigenen Wert einzugeben.

OK und Abbrechen schließen den Dialog. Änderungen gelten in beiden Fällen.

#EMNE 50 Hilfesystem und Hauptfenster
Alle Funktionen erreichen Sie über das Menü des Hauptfensters.

Projekt:
- Neues Projekt: beginnt neu. Alle Felder erhalten ihre Standardwerte, und alle Häkchen werden gesetzt.
- Projekt öffnen: öffnet ein Projekt (.sag). Es wird sofort neu berechnet.
- Projekt speichern: speichert das Projekt. Gibt es die Datei schon, werden Sie vor dem Überschreiben gefragt.
- Drucken: erst die Projektdaten, dann das Ergebnisfenster. Verfügbar, wenn ein Ergebnis vorliegt.
- Beenden: beendet das Programm.

Wurde das Projekt seit dem Beginnen, Öffnen oder Speichern geändert, fragen "Neues Projekt", "Projekt öffnen" und "Beenden" zuerst: "Speichern" speichert das Projekt (sein Dateiname wird vorgeschlagen) und fährt fort, "Nicht speichern" fährt ohne Speichern fort, "Abbrechen" kehrt mit dem Projekt, wie es ist, ins Programm zurück. Ohne Änderungen geht es sofort weiter.

Schornsteinberechnung:
- Randbedingungen: die Bedingungen des Standorts (siehe "Randbedingungen").
- Materialien: Klassen und Materialien (siehe unten).
- Heizkessel, Offener Kamin, Kaminofen: wählt den Wärmeerzeuger und öffnet die Anlagenbeschreibung (siehe "Anlagenbeschreibung"). Ist einer davon benutzt worden, sind die beiden anderen bis "Neues Projekt" oder "Projekt öffnen" gesperrt.

Produktauswahl, Rauchsauger: Auswahl eines Rauchsaugers (siehe "Produktauswahl"), auch ohne vorherige Berechnung, wenn Sie Abgastemperatur, Abgasvolumenstrom und Zugbedarf selbst eingeben.

Sprache: Dänisch, Deutsch oder Englisch. Texte und Listen wechseln die Sprache. Die gewählte Sprache gilt auch beim nächsten Start.

Hilfe: diese Hilfe und "Info" mit der Programmversion.

Klassen und Materialien ("Materialien"): Eine Klasse ist eine Wand mit bis zu drei Schichten zwischen vier Durchmessern, D1 (innen) bis D4 [m]. Jede Schicht hat ihre Wärmeleitfähigkeit [W/m/K]. Das Programm berechnet den Wärmedurchlasswiderstand [m2K/W] und seinen Kehrwert [W/m2K]. Sie können ein Material aus der Liste "Materialien" auf ein Feld der Wärmeleitfähigkeit ziehen, um seinen Wert zu übernehmen. "Neu" legt eine Klasse an, "Löschen" entfernt die gewählte, und "Speichern" schreibt die Klassen in die Datei matr1.txt. Nach "Speichern" stehen die Klassen sofort am Ende der Klassenlisten in den Dialogen für Verbindungsstück und Schornstein, und eine Zeile bei den Schaltflächen zeigt, wie viele Klassen gespeichert wurden. Ohne "Speichern" werden die Änderungen nicht in die Datei geschrieben. Die Wanddicke der Klasse ist die Hälfte des Unterschieds zwischen D1 und dem äußersten Durchmesser einer Schicht, die im Wärmedurchlasswiderstand zählt; aus ihr folgt der Außendurchmesser, über den der Wärmeverlust an die Umgebung gerechnet wird. Eine Klasse, die vor dieser Regel gespeichert wurde, behält ihre alte Dicke, bis sie erneut gespeichert wird.

Fehler, die das Programm nicht selbst behandeln kann, werden in die Datei ERROR.LOG geschrieben und in einer Meldung angezeigt. Gleichzeitig wird das Projekt als Notkopie gespeichert (error001.sag, error002.sag usw.), die Sie mit "Projekt öffnen" wieder laden können.

Hilfethemen: die Liste links im Hilfefenster zeigt alle Themen mit ihren Titeln. Die Taste F1 in einem Fenster öffnet dessen eigenes Thema.

#EMNE 70 Produktauswahl
Die Produktauswahl führt Sie vom Wärmeerzeuger zu einer vollständigen Lösung mit Rauchsauger. Die Kriterien werden von oben nach unten ausgefüllt. Jede Wahl bestimmt, was die nächste Liste anbietet. Ändern Sie ein Kriterium, werden alle Kriterien darunter zurückgesetzt.

Übernommene Werte (nach einer Berechnung stammen sie von der Schornsteinmündung; sonst geben Sie sie selbst als "Werte an der Schornsteinmündung" ein):
- Abgastemperatur [°C], 0 bis 500. Über 250 °C erscheint eine Warnung.
- Abgasvolumenstrom [m3/h], 0 bis 5000.
- Zugbedarf [Pa], 0 bis 500: der Förderdruck, den der Rauchsauger aufbringen muss.

Ändern Sie einen dieser Werte, werden alle Kriterien nach der Wärmequelle zurückgesetzt.

Die Kriterien:
- Wärmequelle/-erzeuger: Heizkessel oder Offener Kamin, Kaminofen.
- Brennstoff: Gas, Öl (nur Heizkessel) oder Fester Brennstoff.
- Abgasführung (Gaskamin): Ohne Schornstein oder Mit Schornstein.
- Zugregelung (Öl und Gas): im Rauchsauger, im Verbindungsstück (mit Klappe) oder Nicht gewünscht.
- Zubehör Zugregelung: Klappe oder andere Regelung im Verbindungsstück. Hat die Klappe einen Druckverlust, tragen Sie ihn im Feld "Druckverlust" [Pa], 0 bis 200, ein. Er wird bei der Suche zum Zugbedarf addiert.
- Rauchsaugertyp: die Rauchsauger, deren Kennlinie den Betriebspunkt innerhalb ihres Arbeitsbereichs erreicht. Jede Zeile zeigt den Schnittpunkt von Kennlinie und Anlagenkennlinie als (Volumenstrom [m3/h]/Druck [Pa]).
- Rauchsaugerzubehör und Flanschdurchmesser [mm].
- Brennertyp und Steuerungstyp: die Steuerung des Rauchsaugers.

Wird kein Rauchsauger gefunden, zeigt eine Meldung, wo der beste Rauchsauger die Anlagenkennlinie schneidet. Ändern Sie dann Abgasvolumenstrom oder Zugbedarf, oder wählen Sie ein anderes Kriterium.

Das Bild rechts zeigt die letzte Wahl. "Kennlinie" zeigt das Diagramm mit Anlagenkennlinie und Rauchsaugerkennlinien (siehe "KORVADIS Rauchsaugerprogramm – Übersicht"). "Ergebnisse" öffnet die Projektdaten und das Ergebnisfenster. OK schließt den Dialog, die Auswahl bleibt erhalten.

#EMNE 80 Verbindungsstück
Das Verbindungsstück führt das Abgas vom Abgasstutzen des Wärmeerzeugers zum Schornstein. Es wird in bis zu vier Abschnitten beschrieben, die das Abgas nacheinander durchströmt. Wählen Sie den Abschnitt im Feld "Abschnitt". Die Felder ändern den angezeigten Abschnitt, während Sie schreiben.

Die Felder eines Abschnitts:
- Gesamtlänge [m], 0 bis 100: die Länge entlang der Rohrachse. Ein Abschnitt mit Länge 0 oder Maß A 0 wird bei der Berechnung übersprungen.
- Wirksame Höhe [m], 0 bis zur Länge: der senkrechte Höhenunterschied zwischen Anfang und Ende des Abschnitts. Er ergibt den eigenen Auftrieb des Abschnitts.
- Verbindungsstück im Freien: Innen oder Außen. Außen bedeutet eine größere Wärmeabgabe an der Außenseite.
- Querschnittsform Verbindungsstück: rund, quadratisch oder rechteckig.
- Durchmesser Verbindungsstück oder Maß A [m], 0 bis 2, und Maß B [m], 0 bis 2. Maß B ist nur bei rechteckigem Querschnitt einzugeben. Bei quadratischem Querschnitt folgt es Maß A.
- Klasse Verbindungsstück: der Wandaufbau. Die Klasse liefert die Wangendicke [m] und den Wärmedurchlasswiderstand [m2°C/W]. Eigene Klassen legen Sie unter "Materialien" an.
- Material: liefert die Rauigkeit der Innenfläche [m] für die Reibung.
- Umgebungstemperatur [°C], -50 bis 50: die Temperatur um den Abschnitt.
- Einzelwiderstände: die Summe der Einzelwiderstände des Abschnitts (Bögen, T-Stücke, Übergänge und Ähnliches). Stellen Sie sie mit "Zeta-Wert berechnen" zusammen (siehe "Einzelwiderstände").

OK und Abbrechen schließen; die Änderungen gelten in beiden Fällen. Ein Abschnitt, der nie ausgefüllt wurde, beginnt mit den Werten eines neuen Falls. Wenn Sie im Kesseldialog OK klicken, werden die Maße des Abgasstutzens in Abschnitt 1 übernommen, wenn sie dort auf 0 stehen, und in Abschnitte, die nie ausgefüllt wurden.

#EMNE 90 Heizkessel
Der Kesseldialog beschreibt den Abgasstutzen des Heizkessels. Mit gesetztem Häkchen "DIN 4705" berechnet das Programm den Wert aus der Nennwärmeleistung mit den Formeln der Norm für den gewählten Brennstoff, und das Feld ist gesperrt.

Die Felder:
- Nennwärmeleistung [kW], 1 bis 10000: die Nennwärmeleistung QN des Kessels.
- Wirkungsgrad [%], 0 bis 100.
- Feuerungswärmeleistung [kW]: wird immer als Nennwärmeleistung mal 100 geteilt durch den Wirkungsgrad berechnet.
- CO2-Gehalt im Abgas [%], 0 bis 100.
- Abgasmassenstrom [kg/s], 0 bis 1. Mit gesetztem Häkchen wird er aus der Feuerungswärmeleistung und dem CO2-Gehalt berechnet.
- Notwendiger Förderdruck der Feuerstätte [Pa], 0 bis 100: der Zug, den der Kessel am Abgasstutzen braucht.
- Abgastemperatur [°C], 0 bis 500: die Temperatur des Abgases am Abgasstutzen.
- Querschnittsform Abgasstutzen: rund, quadratisch oder rechteckig.
- Durchmesser Abgasstutzen oder Maß A [m], 0 bis 1, und Maß B [m], 0 bis 1. Maß B ist nur bei rechteckigem Stutzen einzugeben.
- Druckverlust Verbrennungsluftzufuhr [Pa], 0 bis 100. Normwert 4.0.

Wenn Sie ein Zahlenfeld verlassen, werden die abhängigen Werte neu berechnet. Klicken Sie auf OK, wenn die Werte stimmen. Die Maße des Abgasstutzens werden dann in die Maße der Dialoge für Verbindungsstück und Schornstein übernommen, wenn diese auf 0 stehen. Abbrechen schließt das Fenster, ohne etwas rückgängig zu machen: was Sie eingegeben haben, steht im Projekt. Haben Sie nichts geändert, gelten die Ergebnisse weiter, und Produktauswahl und Drucken bleiben offen; haben Sie etwas geändert, muss die Anlage neu berechnet werden.

#EMNE 100 Schornstein
Der Schornstein wird wie das Verbindungsstück in bis zu vier Abschnitten beschrieben, von unten nach oben. Der letzte ausgefüllte Abschnitt endet an der Mündung. An ihm prüft das Programm die Bedingungen der Norm: Mindestgeschwindigkeit, größte Schlankheit, Wandtemperatur an der Mündung und Mindestzug.

Die Felder eines Abschnitts:
- Gesamtlänge [m], 0 bis 100, und Wirksame Höhe [m], 0 bis zur Länge. Die wirksame Höhe ist die senkrechte Höhe, die den Zug des Schornsteins erzeugt.
- Schornstein im Freien: Innen oder Außen.
- Querschnittsform: rund, quadratisch oder rechteckig.
- Durchmesser Schornstein oder Maß A [m], 0 bis 2, und Maß B [m] (nur rechteckig).
- Schornsteinklasse: liefert Wangendicke [m] und Wärmedurchlasswiderstand [m2°C/W]. Ein höherer Wärmedurchlasswiderstand hält das Abgas wärmer und die Wandtemperatur an der Mündung höher.
- Material: liefert die Rauigkeit der Innenfläche [m]. Sie bestimmt die Reibung und die größte zulässige Schlankheit H/Dh.
- Umgebungstemperatur [°C], -50 bis 50.
- Einzelwiderstände: die Summe der Einzelwiderstände, zum Beispiel Aufsatz oder Mündungsstück, aus "Zeta-Wert berechnen" (siehe "Einzelwiderstände").

Wählen Sie den Abschnitt im Feld "Abschnitt". Die Felder ändern den angezeigten Abschnitt, während Sie schreiben. OK und Abbrechen schließen; die Änderungen gelten in beiden Fällen.

#EMNE 105 Offener Kamin und Kaminofen
Der Dialog beschreibt einen offenen Kamin oder einen Kaminofen. Für einen offenen Kamin wählen Sie die Art der Feuerraumöffnung mit dem Bildwähler:
- Art 1: auf einer Seite offen (Breite a).
- Art 2: auf zwei Seiten offen (a und b).
- Art 3: auf drei Seiten offen (a, b und c).
- Art 4: auf allen vier Seiten offen (a und b je zweimal).

Die Maße h (Höhe der Öffnung), a, b und c [m], 0 bis 2, ergeben die Öffnungsfläche AF [m2]. Ein Kaminofen hat immer eine Öffnung.

Die Felder:
- CO2-Gehalt im Abgas [%]: nur beim Kaminofen einzugeben, und nur wenn das Häkchen "DIN 4705" entfernt ist. Mit gesetztem Häkchen ist das Feld gesperrt und der Wert 1.0. Beim offenen Kamin ist das Feld immer gesperrt.
- Abgasmassenstrom [kg/s]: mit gesetztem Häkchen "DIN 18895" 500 kg/h je m2 Öffnung, wenn h mindestens a ist, sonst 600 kg/h je m2.
- Notwendiger Förderdruck der Feuerstätte [Pa]: mit gesetztem Häkchen "DIN 18895" aus dem Massenstrom und dem Querschnitt des Abgasstutzens berechnet. Beim Kaminofen sind es 10 Pa.
- Abgastemperatur [°C], 0 bis 500: mit gesetztem Häkchen "DIN 18895" 80 °C.
- Geschwindigkeit [m/s] in der Öffnung und Volumenstrom [m3/h]: Sie hängen mit dem Massenstrom zusammen. Ist das Häkchen beim Massenstrom entfernt, können Sie einen der Werte eingeben, und die anderen werden umgerechnet.
- Querschnittsform Abgasstutzen, Durchmesser Abgasstutzen oder Maß A [m] und Maß B [m], 0 bis 1: der Abgasstutzen.
- Druckverlust Verbrennungsluftzufuhr [Pa]: mit gesetztem Häkchen "DIN 4705" 4 Pa.

Die Berechnung des Kamins verwendet die Randbedingungen (Höhe, Außentemperatur, Gaskonstante, Umgebungstemperatur und Sicherheitszahl). Die Schaltfläche "Randbedingungen" zeigt die Annahmen der DIN 18895 für offene Kamine.

OK und Abbrechen schließen den Dialog. Änderungen gelten in beiden Fällen.

#EMNE 110 Einzelwiderstände
Hier stellen Sie die Einzelwiderstände eines Abschnitts zusammen. Die Summe ihrer Widerstandsbeiwerte (Zeta) wird zu den "Einzelwiderständen" des Abschnitts.

Die Widerstände sind in Gruppen eingeteilt, jede mit einem Bild: Bögen, T-Stücke und Abzweige, Erweiterungen und Übergänge, Einläufe und Anschlüsse, Mündungen und Aufsätze, Verengungen, Klappen und Nebenluftvorrichtungen sowie sonstige Teile. Mit dem Bildwähler blättern Sie zwischen den Gruppen.

- Markieren Sie einen Widerstand in der "Liste der Einzelwiderstände". Das Feld "Zeta" zeigt seinen Widerstandsbeiwert.
- Übernehmen Sie ihn mit der Schaltfläche ">" oder durch Ziehen in "Gewählte Einzelwiderstände". Derselbe Widerstand kann mehrmals gewählt werden.
- Entfernen Sie einen gewählten Widerstand mit "<" oder durch Zurückziehen.
- "Zetasumme" zeigt die Summe.

Mit "Speichern" wird die Liste in einer Datei (.ZET) gespeichert, mit "Laden" wieder geladen. Gibt es die Datei schon, werden Sie vor dem Überschreiben gefragt. Klicken Sie nach dem Laden oder Speichern einer Liste auf OK, merkt sich der Abschnitt die Datei und zeigt die Liste beim nächsten Mal wieder. Ändern Sie die Liste danach ohne zu speichern, wird keine Datei gemerkt.

OK überträgt die Summe in den Abschnitt. Abbrechen lässt den Wert des Abschnitts unverändert.

#EMNE 120 Mündung
Eine Abgasanlage kann gut ziehen und trotzdem zu niedrig enden. "Mündung" prüft, wo der Schornstein endet, nach den dänischen Höhenanforderungen für feste Brennstoffe oder den deutschen Regeln (1. BImSchV § 19, 44. BImSchV § 19 und § 9 der niedersächsischen Feuerungsverordnung). Die Prüfung steht neben DIN 4705 und EN 13384-1: im Anlagenbild als Zeile "Mündung", in diesem Fenster und auf einer eigenen Druckseite.

Das Regelwerk wählen (keine, Dänemark, Deutschland) und die Dachneigung eingeben, die Höhe der Mündung über dem First (C; darunter negativ), den waagerechten Abstand zum First (A) und zur Traufe (B), die senkrechte Höhe über der Dachfläche direkt unter der Mündung, den waagerechten Abstand zur Dachfläche in Mündungshöhe (den kürzesten in jeder Richtung) und die Höhe über Gelände. Unter "Fenster, Türen und Lüftungsöffnungen" stehen bis zu acht Öffnungen: der waagerechte Abstand von der Mündung und die Höhe der Oberkante gegenüber der Mündung (darunter negativ). Dachaufbauten und Gebäudeteile, zu denen Abstand zu halten ist, werden als Öffnungen eingetragen. Ein leeres Abstandsfeld ist keine Öffnung.

Die Leistung: Dänemark verwendet die Nennwärmebelastung, Deutschland die Gesamtwärmeleistung. Bei einem Kessel kommen beide aus dem Kesseldialog; bei Kamin und Kaminofen werden sie hier eingetragen. Der Brennstoff ist die Gruppe des gewählten Brennstoffs.

Jede Regel ergibt "erfüllt", "nicht erfüllt", "Nachweis erforderlich" (der Weg über VDI 3781 Blatt 4 und Anlagen über 200 kW, die das Programm nicht rechnen kann), "erfordert eine erteilte Ausnahme" oder "Hinweis", mit den verglichenen Zahlen und der Quelle. Ein Saugzuggebläse verbessert den Zug, nicht eine zu niedrige Mündung: ist die Prüfung nicht erfüllt, sagen es die Produktauswahl und die Druckseite des Gebläses.

Wo die Texte mehrere Lesarten zulassen, gilt die, die keine zweifelhafte Mündung durchlässt:
- "1 m von der Dachfläche" ist der Abstand senkrecht zur Dachfläche, also die senkrechte Höhe mal cos(Neigung); 1 m senkrecht auf einem geneigten Dach genügt nicht.
- "Waagerechter Abstand zur Dachfläche" ist der kürzeste waagerechte Abstand in Mündungshöhe, in jeder Richtung.
- Der Umkreis um die Mündung (15 m usw.) wird waagerecht gemessen, der Rand eingeschlossen, und Öffnungen am eigenen Gebäude zählen mit.
- Ein Dach von genau 20° gehört in den dänischen Regeln und der alten deutschen Regel zu "bis 20°", aber nicht zum fiktiven First (der gilt "unter 20°").
- Unter 20° wird auch die Firstnähe verlangt (A < B und Höhe über dem fiktiven First > A); der fiktive First hat 20° Neigung über dieselbe Spannweite von der Traufe (A + B). Bei einem Flachdach wird die Dachmitte als First eingetragen.
- Eine dänische Abgasanlage, die am 26. Januar 2015 errichtet oder geändert wurde, fällt unter die Regeln. Ist das Datum unbekannt, gelten die Regeln; ist die Leistung unbekannt, gilt sie in Dänemark als höchstens 30 kW, und in Deutschland werden der größte Umkreis und Abstand verwendet.
- Neue Anlage in einem Gebäude von vor 2022: G1–G3 werden geprüft, und die alte Regel (G4) gilt nur nach einer Feststellung der Unverhältnismäßigkeit; sie ist nie von selbst erfüllt.
- Niedersachsen Nr. 3 "am First" wird als auf dem First gelesen (A = 0); die Erleichterung auf 0,40 m für raumluftunabhängige Öl- und Gasfeuerstätten mit Gebläse wird nicht angewendet.

Nicht geprüft werden: VDI 3781 Blatt 4 (Abschnitt 6.2.1 und Tabelle 3 über 200 kW), die Feuerungsverordnungen anderer Länder als Niedersachsen, TA Luft, Anordnungen der Gemeinde und Bebauungspläne.

#EMNE 130 Dimensionierung
Das Fenster "Dimensionierung" wird mit der Schaltfläche "Dimensionierung" in der Anlagenbeschreibung geöffnet. Es beantwortet die Frage: welchen Innendurchmesser und welche Höhe braucht der Schornstein für diesen Wärmeerzeuger? Der Fall wird zuerst berechnet, wenn er kein gültiges Ergebnis hat.

Das Diagramm zeigt die wirksame Höhe des Schornsteins nach oben und seine innere Größe nach rechts: den Durchmesser eines runden Schornsteins, die Seitenlänge eines quadratischen (ein rechteckiger behält das Verhältnis seiner Seiten). Die Größen sind die Normreihe 80, 100, 113, 130, 150, 160, 180, 200, 250, 300, 350 und 400 mm, die Höhen 20 Stufen ganzer Meter bis zum Doppelten der Höhe des Falls; die eigene Größe und Höhe des Falls sind immer dabei.

Jeder Punkt ist der ganze Fall, berechnet mit genau dieser Größe in allen Abschnitten des Schornsteins und genau dieser Höhe:
- Linke Hälfte: DIN 4705, grün wenn alle fünf Nachweise erfüllt sind, sonst rot.
- Rechte Hälfte: EN 13384-1, grün wenn die vier Anforderungen bei Nennwärmeleistung und, wenn angegeben, bei kleinster Wärmeleistung erfüllt sind. Für einen offenen Kamin, für den EN 13384-1 keine Regel hat, zeigen beide Hälften DIN 4705.
- Grau: der Punkt ist nicht berechnet (die Höhe ist mit dem obersten Abschnitt allein nicht zu erreichen, oder die Berechnung hat den Punkt abgelehnt).
- Der eigene Punkt des Falls hat einen schwarzen Ring.

Unter dem Diagramm steht die Antwort in Worten: die kleinste Größe, die bei der Höhe des Falls funktioniert, und die niedrigste Höhe, die bei seiner Größe funktioniert, für jede Norm.

"Die Höhe wird verändert in" wählt, wie die Höhe geändert wird: "allen Abschnitten des Schornsteins" skaliert Höhe und Länge aller Abschnitte mit demselben Faktor; "dem obersten Abschnitt" macht nur den obersten Abschnitt höher oder niedriger (seine Länge ändert sich um so viel wie seine Höhe).

Klicken Sie auf einen Punkt, um rechts seine Nachweise zu sehen: jeden Wert, ob er erfüllt ist, und welcher Nachweis zuerst nicht erfüllt ist und um wie viel. "Kopieren" legt das Diagramm in die Zwischenablage. Im Druckdialog druckt das Feld "Dimensionierung" das Diagramm als eigene Seite.

Der Fall selbst wird nicht geändert, und es wird keine Datei geschrieben: die Punkte werden im Speicher berechnet. Bei einem großen Raster zeigt ein Balken den Fortschritt, und das Fenster bleibt bedienbar.

#EMNE 160 Ergebnisse
Das Ergebnisfenster zeigt die Seiten, die für das Projekt gedruckt werden können: Projektdaten, den gewählten Rauchsauger, die Steuerung, die Bilder mit dem Kapazitätsdiagramm, die Berechnung nach DIN 4705 und die Prüfung nach EN 13384-1. Die Seite wählen Sie mit den Registern unten.

Projektdaten und die Rauchsaugerseite können direkt im Fenster geändert werden; die Änderungen kommen mit auf den Ausdruck.

- Drucken: öffnet den Druckdialog, in dem Sie die Seiten wählen (siehe "Drucken").
- Kopieren: legt die angezeigte Seite in die Zwischenablage.
- Beenden: schließt das Fenster. Die Auswahl in der Produktauswahl bleibt erhalten.

#EMNE 165 Ausdruck bearbeiten
Hier bearbeiten Sie den Aufbau einer Druckseite. Jede Zeile ist ein Element der Seite: Art (Text, Bild, Linie oder Variable), Lage x und y, Breite und Höhe, Schriftgröße, Stil, Textnummer und Inhalt.

- Hinzufügen: eine neue Textzeile unter den anderen.
- Löschen: entfernt die gewählte Zeile.
- Speichern: prüft alle Zeilen und speichert die Datei. Eine Zeile, die nicht gelesen werden kann, wird genannt, und nichts wird gespeichert.
- Abbrechen: schließt ohne zu speichern; die Datei bleibt wie zuvor.

#EMNE 170 Drucken
Im Druckdialog wählen Sie die Seiten, die gedruckt werden sollen. Jede Seite hat ihr Kontrollkästchen, auch die Seite mit der Prüfung nach EN 13384-1. Eine Seite, die das Projekt nicht hat (z. B. die Rauchsaugerseite ohne gewählten Rauchsauger), kann nicht gewählt werden.

- Drucken: druckt die gewählten Seiten auf dem Drucker oder in die Datei, die Sie wählen.
- Einrichten: die Druckereinrichtung.
- Abbrechen: schließt den Dialog ohne zu drucken.

#EMNE 175 EN 13384-1: kleinste Wärmeleistung
EN 13384-1 wird bei Nennwärmeleistung und bei kleinster Wärmeleistung nachgewiesen. Hier geben Sie die Werte des Wärmeerzeugers bei kleinster Wärmeleistung ein: die Wärmeleistung QNmin [kW], den Abgasmassenstrom [kg/s], die Abgastemperatur [°C], den CO2-Gehalt [%], den Förderdruck PW und den Druckverlust der Verbrennungsluft PB [Pa] sowie den größten zulässigen Zug PWmax [Pa].

0 bedeutet "nicht angegeben": ohne QNmin wird nur die Nennwärmeleistung geprüft, ohne PWmax gibt es keine Anforderung an den größten Zug.

- OK: schließt; die Werte gelten für das Projekt.
- Abbrechen (oder Esc): schließt und setzt alle Felder auf die Werte zurück, die beim Öffnen des Fensters galten.

#EMNE 180 EN 13384-1: Betrieb und Wind
Hier geben Sie an, ob die Anlage trocken oder feucht (kondensierend) betrieben wird, und die Windverhältnisse an der Mündung. Die Windverhältnisse ergeben den Winddruck PL der Prüfung: 0 Pa, 25 Pa im Binnenland oder 40 Pa in Küstennähe.

"Windverhältnisse bestimmen" wählt die Windverhältnisse aus den Antworten zur Lage der Mündung (Höhe über dem First, Abstand zur Dachfläche, Dachneigung, Seite des Firsts, Nachbargebäude und Abstand zur Küste). Sie können sie auch direkt in der Liste wählen.

Unter "Nationale Werte und Verbrennungsluft" können die Außenlufttemperatur TL für Satz P und Satz T und die Umgebungstemperatur Tuo an der Mündung angegeben werden; ein leeres Feld ergibt den Wert der Norm. Mit "Verbrennungsluft durch Zuluftleitung" wird der Druckverlust im Luftkanal aus Länge, Durchmesser, Rauheit und Einzelwiderständen mitgerechnet.

OK schließt; die Auswahl gilt für das Projekt.

#EMNE 185 Prüfung nach EN 13384-1
Das Fenster zeigt die Prüfung nach EN 13384-1 bei Nennwärmeleistung und bei kleinster Wärmeleistung. Für jede Last werden die Bedingungen mit ihrem Abstand gezeigt, grün wenn erfüllt, rot wenn nicht:
- PZ-PZe: der Zug des Schornsteins PZ gegen den nötigen Zug PZe (Druckbedingung).
- PZ-PB: Zug gegen den Druckverlust der Verbrennungsluft.
- PZemax-PZmax: der größte Zug gegen PWmax (nur wenn PWmax angegeben ist).
- Tiob-Tig: die Innenwandtemperatur an der Mündung gegen die Grenztemperatur.

Die Tabelle darunter zeigt für jeden Lauf (P: Druck, T: Temperatur) die Glieder, auf denen die Bedingungen beruhen: PH (Zug der Höhe), PR (Druckverlust im Abgasweg), PZ, PZe, PB und die Temperaturen. Der Winddruck PL folgt aus den Windverhältnissen unter "EN 13384-1: Betrieb und Wind".

OK schließt das Fenster.
