DB#ROG
===============================================================================
Rauchsauger
===============================================================================

   Projekt                        <v<PR01>
   Kürzel                         <v<IN01>
   Datum                          <v<DA01>

<^>Gewählter Rauchsauger
-------------------------------------------------------------------------------
   Bezeichnung                    <v<NA01>
   Baureihe                       <v<DT01>
   Modell                         <v<DB04>
<!>Artikelnummer                  <v<DB02>
<!>Motor                          <v<DB05>
<!>Größte Leistungsaufnahme       <v<DB06> W
<!>Gewicht                        <v<DB07> kg
<!>Höchste Abgastemperatur        <v<DB08> °C
<!>Schutzart                      <v<DB09>
<!>Werkstoff                      <v<DB10>
   Arbeitsbereich (Luft 20 °C)    <v<DB51> - <v<DB52> m3/h

<^>Anforderung der Anlage an der Mündung
-------------------------------------------------------------------------------
   Abgasvolumenstrom                              <RM01>h> m3/h
   Abgasvolumenstrom                              <RM02>h> m3/s
   Abgastemperatur                                <RT02>h> °C
   Druckbedarf bei Abgastemperatur                <DP02>h> Pa
   Druckbedarf umgerechnet auf Luft 20 °C         <DP01>h> Pa
   Grundlage                      <v<GR01>

<^>Daten des Rauchsaugers beim Volumenstrom
-------------------------------------------------------------------------------
<!>Drehzahl                                       <OM01>h> 1/min
<!>Leistungsaufnahme                              <EF01>h> W
<!>Wirkungsgrad                                   <KA01>h> %
<!>Schalldruck in 3 m Abstand                     <RO01>h> dB(A)
<!>Stromaufnahme                                  <MI01>h> A

DB#FLA
<^>Rauchsaugerzubehör
-------------------------------------------------------------------------------
<!>Zubehör und Flansch            <v<FL01> mm
<!>Montage                        <v<EA01>
<!>Artikelnummer                  <v<DB02>

DB#SPJ
<^>Durchflussregelung
-------------------------------------------------------------------------------
<!>Zubehör Durchflussregelung     <v<SJ01>
<!>Artikelnummer                  <v<DB02>

<^>Beschreibung
-------------------------------------------------------------------------------
<!>  <v<BE01>
<!>  <v<BE02>
<!>  <v<BE03>
<!>  <v<BE04>
<!>  <v<BE05>
<!>  <v<BE06>
<!>  <v<BE07>
<!>  <v<BE08>
<!>  <v<BE09>
<!>  <v<BE10>
<!>  <v<BE11>
<!>  <v<BE12>
<!>  <v<BE13>
<!>  <v<BE14>
<!>  <v<BE15>
<!>  <v<BE16>
<!>  <v<BE17>
<!>  <v<BE18>
<!>  <v<BE19>
<!>  <v<BE20>
