===============================================================================
KORVADIS Rauchsaugerprogramm - Nachweis nach EN 13384-1
===============================================================================
   Projekt                        <v<PR01>
   Kürzel                         <v<IN01>
   Datum                          <v<DA01>

#KEDEL
<!><v<EN01>
<^>Eingaben
-------------------------------------------------------------------------------
<!><v<EN60>
<!><v<EN61>
<!><v<EN62>
<!><v<EN63>
<!><v<EN64>
<!><v<EN65>

<^>Anforderungen (erfüllt, wenn der Wert nicht negativ ist)
-------------------------------------------------------------------------------
   <v<EN02>
-------------------------------------------------------------------------------
   Förderdruck PZ - PZe             <EN03>h> Pa  <v<EN07>
   Förderdruck PZ - PB              <EN04>h> Pa  <v<EN08>
   Größter Zug PZemax - PZmax       <EN05>h> Pa  <v<EN09>
   Temperatur Tiob - Tig            <EN06>h> K   <v<EN10>

<!><v<EN31>
-------------------------------------------------------------------------------
<!>Förderdruck PZ - PZe             <EN32>h> Pa  <v<EN36>
<!>Förderdruck PZ - PB              <EN33>h> Pa  <v<EN37>
<!>Größter Zug PZemax - PZmax       <EN34>h> Pa  <v<EN38>
<!>Temperatur Tiob - Tig            <EN35>h> K   <v<EN39>

<^>Berechnungen (P: Druck, T: Temperatur)
-------------------------------------------------------------------------------
                                  Nenn P       Nenn T   Kleinste P   Kleinste T
  PH [Pa]                       <EN11>h>     <EN21>h>     <EN40>h>     <EN50>h>
  PR [Pa]                       <EN12>h>     <EN22>h>     <EN41>h>     <EN51>h>
  PL [Pa]                       <EN66>h>     <EN67>h>     <EN68>h>     <EN69>h>
  PZ [Pa]                       <EN13>h>     <EN23>h>     <EN42>h>     <EN52>h>
  PZe [Pa]                      <EN14>h>     <EN24>h>     <EN43>h>     <EN53>h>
  PB [Pa]                       <EN15>h>     <EN25>h>     <EN44>h>     <EN54>h>
  PZmax [Pa]                    <EN16>h>     <EN26>h>     <EN45>h>     <EN55>h>
  PZemax [Pa]                   <EN17>h>     <EN27>h>     <EN46>h>     <EN56>h>
  Tob [°C]                      <EN18>h>     <EN28>h>     <EN47>h>     <EN57>h>
  Tiob [°C]                     <EN19>h>     <EN29>h>     <EN48>h>     <EN58>h>
  Tig [°C]                      <EN20>h>     <EN30>h>     <EN49>h>     <EN59>h>

<^>Betriebspunkt des Rauchsaugers
-------------------------------------------------------------------------------
   Abgasvolumenstrom                              <RM01>h> m3/h
   Abgastemperatur                                <RT01>h> °C
   Druckbedarf                                    <DP02>h> Pa
   Grundlage                      <v<GR01>
#PEJS
EN 13384-1 enthält keine Regel für offene Kamine.
Die Anlage wird nur nach DIN 4705 nachgewiesen.
#BOVN
<!><v<EN01>
<^>Eingaben
-------------------------------------------------------------------------------
<!><v<EN60>
<!><v<EN61>
<!><v<EN62>
<!><v<EN63>
<!><v<EN64>
<!><v<EN65>

<^>Anforderungen (erfüllt, wenn der Wert nicht negativ ist)
-------------------------------------------------------------------------------
   <v<EN02>
-------------------------------------------------------------------------------
   Förderdruck PZ - PZe             <EN03>h> Pa  <v<EN07>
   Förderdruck PZ - PB              <EN04>h> Pa  <v<EN08>
   Größter Zug PZemax - PZmax       <EN05>h> Pa  <v<EN09>
   Temperatur Tiob - Tig            <EN06>h> K   <v<EN10>

<!><v<EN31>
-------------------------------------------------------------------------------
<!>Förderdruck PZ - PZe             <EN32>h> Pa  <v<EN36>
<!>Förderdruck PZ - PB              <EN33>h> Pa  <v<EN37>
<!>Größter Zug PZemax - PZmax       <EN34>h> Pa  <v<EN38>
<!>Temperatur Tiob - Tig            <EN35>h> K   <v<EN39>

<^>Berechnungen (P: Druck, T: Temperatur)
-------------------------------------------------------------------------------
                                  Nenn P       Nenn T   Kleinste P   Kleinste T
  PH [Pa]                       <EN11>h>     <EN21>h>     <EN40>h>     <EN50>h>
  PR [Pa]                       <EN12>h>     <EN22>h>     <EN41>h>     <EN51>h>
  PL [Pa]                       <EN66>h>     <EN67>h>     <EN68>h>     <EN69>h>
  PZ [Pa]                       <EN13>h>     <EN23>h>     <EN42>h>     <EN52>h>
  PZe [Pa]                      <EN14>h>     <EN24>h>     <EN43>h>     <EN53>h>
  PB [Pa]                       <EN15>h>     <EN25>h>     <EN44>h>     <EN54>h>
  PZmax [Pa]                    <EN16>h>     <EN26>h>     <EN45>h>     <EN55>h>
  PZemax [Pa]                   <EN17>h>     <EN27>h>     <EN46>h>     <EN56>h>
  Tob [°C]                      <EN18>h>     <EN28>h>     <EN47>h>     <EN57>h>
  Tiob [°C]                     <EN19>h>     <EN29>h>     <EN48>h>     <EN58>h>
  Tig [°C]                      <EN20>h>     <EN30>h>     <EN49>h>     <EN59>h>

<^>Betriebspunkt des Rauchsaugers
-------------------------------------------------------------------------------
   Abgasvolumenstrom                              <RM01>h> m3/h
   Abgastemperatur                                <RT01>h> °C
   Druckbedarf                                    <DP02>h> Pa
   Grundlage                      <v<GR01>
#ROGROR
