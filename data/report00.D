===============================================================================
KORVADIS Rauchsaugerprogramm - Projektdaten
===============================================================================

   Projekt                        <v<PR01>
   Kürzel                         <v<IN01>
   Datum                          <v<DA01>

<^>Anlage (DIN 4705)
-------------------------------------------------------------------------------
<!>Brennstoff                     <v<DIN1.2>
<!>Nennwärmeleistung QN                         <DIN2.1>h> kW
   Abgasmassenstrom                             <DIN4.1>h> kg/s
   Abgastemperatur am Stutzen tW                <DIN5.1>h> °C
   Abgastemperatur an der Mündung tob          <DIN70.1>h> °C
   Förderdruck Pz                              <DIN95.1>h> Pa
   Förderdruckbedarf Pze                       <DIN88.1>h> Pa
   Pz - Pze (negativ: Rauchsauger nötig)       <DIN99.1>h> Pa

<^>Betriebspunkt des Rauchsaugers
-------------------------------------------------------------------------------
   Abgasvolumenstrom                              <RM01>h> m3/h
   Abgastemperatur                                <RT01>h> °C
   Druckbedarf                                    <DP02>h> Pa
   Grundlage                      <v<GR01>

<^>Gewählte Produkte
-------------------------------------------------------------------------------
<!>Rauchsauger                    <v<NA01>
<!>Rauchsaugerzubehör             <v<FL01> mm
<!>Montage                        <v<EA01>
<!>Zubehör Durchflussregelung     <v<SJ01>
<!>Brennertyp                     <v<BR01>
<!>Steuerung                      <v<NA02>
<!><v<BL01>
-------------------------------------------------------------------------------
Mit KORVADIS nach DIN 4705 berechnet; gültig für die eingegebenen Daten.
