DB#AUT
===============================================================================
Steuerung
===============================================================================

   Projekt                        <v<PR01>
   Kürzel                         <v<IN01>
   Datum                          <v<DA01>

<^>Gewählte Steuerung
-------------------------------------------------------------------------------
<!>Bezeichnung                    <v<NA02>
<!>Name in den Produktdaten       <v<DT01>
<!>Für Steuerungsart              <v<DB02>
<!>Artikelnummer                  <v<DB03>
<!>Versorgung                     <v<DB04>

<^>Steuert den Rauchsauger
-------------------------------------------------------------------------------
   Rauchsauger                    <v<NA01>
   Abgasvolumenstrom                              <RM01>h> m3/h
   Abgastemperatur                                <RT02>h> °C
   Druckbedarf                                    <DP02>h> Pa
<!>Zubehör Durchflussregelung     <v<SJ01>

<^>Beschreibung
-------------------------------------------------------------------------------
<!>  <v<BE21>
<!>  <v<BE22>
<!>  <v<BE23>
<!>  <v<BE24>
<!>  <v<BE25>
<!>  <v<BE26>
<!>  <v<BE27>
<!>  <v<BE28>
<!>  <v<BE29>
<!>  <v<BE30>
<!>  <v<BE31>
<!>  <v<BE32>
<!>  <v<BE33>
<!>  <v<BE34>
<!>  <v<BE35>
<!>  <v<BE36>
<!>  <v<BE37>
<!>  <v<BE38>
<!>  <v<BE39>
<!>  <v<BE40>
