===============================================================================
DIN 4705 - Berechnung des Abgaswegs
===============================================================================

   Projekt                        <v<PR01>
   Kürzel                         <v<IN01>
   Datum                          <v<DA01>

<^>Brennstoff und Abgas
-------------------------------------------------------------------------------
<!>Brennstoff                     <v<DIN1.2>
   CO2-Gehalt im Abgas                          <DIN3.1>h> %
   Abgasmassenstrom m                           <DIN4.1>h> kg/s
   Abgastemperatur am Stutzen tW                <DIN5.1>h> °C
   Gaskonstante des Abgases R                  <DIN42.1>h> J/(kg K)
   Wasserdampfgehalt                           <DIN43.1>h> %
   Taupunkt tp                                 <DIN44.1>h> °C

#KEDEL
<^>Heizkessel
-------------------------------------------------------------------------------
   Nennwärmeleistung QN                         <DIN2.1>h> kW
   Wirkungsgrad                                 <DIN2.2>h> %
   Feuerungswärmeleistung                       <DIN2.3>h> kW
   Förderdruck hinter Feuerstätte PW            <DIN6.1>h> Pa
   Querschnitt des Abgasstutzens  <v<DIN7.1>
   Hydraulischer Durchmesser Dh0                <DIN7.6>h> m
   Querschnittsfläche A0                        <DIN7.4>h> m²
   Umfang U0                                    <DIN7.5>h> m
   Druckverlust Verbrennungsluft PL             <DIN9.1>h> Pa
   Abgasdichte im Stutzen rho0                 <DIN73.1>h> kg/m³
   Geschwindigkeit im Stutzen w0               <DIN74.1>h> m/s

#PEJS
<^>Offener Kamin (DIN 18895)
-------------------------------------------------------------------------------
   Höhe der Feuerraumöffnung h                  <maal_h>h> m
   Maß a                                        <maal_a>h> m
   Maß b                                        <maal_b>h> m
   Maß c                                        <maal_c>h> m
   Fläche der Feuerraumöffnung AF               <areal >h> m²
   Luftgeschwindigkeit in der Öffnung           <hast_a>h> m/s
   Luftvolumenstrom durch die Öffnung           <vol_a >h> m3/h
   Förderdruck hinter Feuerstätte PW            <DIN6.1>h> Pa
   Querschnitt des Abgasstutzens  <v<DIN7.1>
   Hydraulischer Durchmesser Dh0                <DIN7.6>h> m
   Querschnittsfläche A0                        <DIN7.4>h> m²
   Umfang U0                                    <DIN7.5>h> m
   Druckverlust Verbrennungsluft PL             <DIN9.1>h> Pa
   Abgasdichte im Stutzen rho0                 <DIN73.1>h> kg/m³
   Geschwindigkeit im Stutzen w0               <DIN74.1>h> m/s

#BOVN
<^>Kaminofen
-------------------------------------------------------------------------------
   Förderdruck hinter Feuerstätte PW            <DIN6.1>h> Pa
   Querschnitt des Abgasstutzens  <v<DIN7.1>
   Hydraulischer Durchmesser Dh0                <DIN7.6>h> m
   Querschnittsfläche A0                        <DIN7.4>h> m²
   Umfang U0                                    <DIN7.5>h> m
   Druckverlust Verbrennungsluft PL             <DIN9.1>h> Pa
   Abgasdichte im Stutzen rho0                 <DIN73.1>h> kg/m³
   Geschwindigkeit im Stutzen w0               <DIN74.1>h> m/s

#ROGROR
<^>Randbedingungen
-------------------------------------------------------------------------------
   Geodätische Höhe z                          <DIN35.1>h> m
   Luftdruck pL                                <DIN36.1>h> Pa
   Außenlufttemperatur tL                      <DIN37.1>h> °C
   Umgebungstemperatur an der Mündung tuo      <DIN39.1>h> °C
   Gaskonstante der Luft RL                    <DIN40.1>h> J/(kg K)
   Dichte der Außenluft rhoL                   <DIN41.1>h> kg/m³
   Korrektur für schwankenden Betrieb SH       <DIN45.1>h>
   Strömungssicherheitszahl SE                 <DIN46.1>h>

#NYSIDE
<^>Verbindungsstück
-------------------------------------------------------------------------------
                Form        Lage        Klasse
<!>  Abschnitt 1:<DIN14.1.1> <DIN17.1.1> <v<DIN11.1.1>
<!>  Abschnitt 2:<DIN14.1.2> <DIN17.1.2> <v<DIN11.1.2>
<!>  Abschnitt 3:<DIN14.1.3> <DIN17.1.3> <v<DIN11.1.3>
<!>  Abschnitt 4:<DIN14.1.4> <DIN17.1.4> <v<DIN11.1.4>
<!>  Abschnitt 1: s = <v<DIN15.11.1> m, Da = <v<DIN15.13.1> m
<!>  Abschnitt 2: s = <v<DIN15.11.2> m, Da = <v<DIN15.13.2> m
<!>  Abschnitt 3: s = <v<DIN15.11.3> m, Da = <v<DIN15.13.3> m
<!>  Abschnitt 4: s = <v<DIN15.11.4> m, Da = <v<DIN15.13.4> m
                             Abschnitt 1  Abschnitt 2  Abschnitt 3  Abschnitt 4
  Länge L [m]              <DIN12.1.1>h><DIN12.1.2>h><DIN12.1.3>h><DIN12.1.4>h>
  Wirksame Höhe H [m]      <DIN13.1.1>h><DIN13.1.2>h><DIN13.1.3>h><DIN13.1.4>h>
  Hydr. Durchmesser Dh [m] <DIN14.6.1>h><DIN14.6.2>h><DIN14.6.3>h><DIN14.6.4>h>
  Fläche A [m²]            <DIN14.4.1>h><DIN14.4.2>h><DIN14.4.3>h><DIN14.4.4>h>
  Umfang U [m]             <DIN14.5.1>h><DIN14.5.2>h><DIN14.5.3>h><DIN14.5.4>h>
  Wärmedurchl.w. [m²K/W]   <DIN16.1.1>h><DIN16.1.2>h><DIN16.1.3>h><DIN16.1.4>h>
  alpha a [W/(m²K)]        <DIN18.1.1>h><DIN18.1.2>h><DIN18.1.3>h><DIN18.1.4>h>
  Rauigkeit r [m]          <DIN19.1.1>h><DIN19.1.2>h><DIN19.1.3>h><DIN19.1.4>h>
  Summe Einzelwiderst.     <DIN85.6.1>h><DIN85.6.2>h><DIN85.6.3>h><DIN85.6.4>h>
  Eintrittstemp. te [°C]   <DIN47.1.1>h><DIN47.1.2>h><DIN47.1.3>h><DIN47.1.4>h>
  cp [J/(kg K)]            <DIN48.1.1>h><DIN48.1.2>h><DIN48.1.3>h><DIN48.1.4>h>
  alpha i [W/(m²K)]        <DIN49.1.1>h><DIN49.1.2>h><DIN49.1.3>h><DIN49.1.4>h>
  k [W/(m²K)]              <DIN50.1.1>h><DIN50.1.2>h><DIN50.1.3>h><DIN50.1.4>h>
  Auskühlzahl K            <DIN51.1.1>h><DIN51.1.2>h><DIN51.1.3>h><DIN51.1.4>h>
  Mitteltemp. tm [°C]      <DIN52.1.1>h><DIN52.1.2>h><DIN52.1.3>h><DIN52.1.4>h>
  k1 (SH = 1) [W/(m²K)]    <DIN55.1.1>h><DIN55.1.2>h><DIN55.1.3>h><DIN55.1.4>h>
  K1                       <DIN56.1.1>h><DIN56.1.2>h><DIN56.1.3>h><DIN56.1.4>h>
  tm1 [°C]                 <DIN57.1.1>h><DIN57.1.2>h><DIN57.1.3>h><DIN57.1.4>h>
  Dichte rho [kg/m³]       <DIN75.1.1>h><DIN75.1.2>h><DIN75.1.3>h><DIN75.1.4>h>
  Geschwindigkeit w [m/s]  <DIN76.1.1>h><DIN76.1.2>h><DIN76.1.3>h><DIN76.1.4>h>
  zeta Übergang            <DIN79.1.1>h><DIN79.1.2>h><DIN79.1.3>h><DIN79.1.4>h>
  Verlust Übergang Po [Pa] <DIN80.1.1>h><DIN80.1.2>h><DIN80.1.3>h><DIN80.1.4>h>
  Ruhedruck PH [Pa]        <DIN81.1.1>h><DIN81.1.2>h><DIN81.1.3>h><DIN81.1.4>h>
  Dyn. Druck dPdyn [Pa]    <DIN82.1.1>h><DIN82.1.2>h><DIN82.1.3>h><DIN82.1.4>h>
  Sicherheitszahl S        <DIN83.1.1>h><DIN83.1.2>h><DIN83.1.3>h><DIN83.1.4>h>
  Reibungszahl psi         <DIN84.1.1>h><DIN84.1.2>h><DIN84.1.3>h><DIN84.1.4>h>
  Druckverlust PR [Pa]     <DIN86.1.1>h><DIN86.1.2>h><DIN86.1.3>h><DIN86.1.4>h>
  PR + Po [Pa]             <DIN86.2.1>h><DIN86.2.2>h><DIN86.2.3>h><DIN86.2.4>h>
  Netto-Bedarf [Pa]        <DIN87.1.1>h><DIN87.1.2>h><DIN87.1.3>h><DIN87.1.4>h>
  Förderdruckbedarf Pze    <DIN88.1.1>h><DIN88.1.2>h><DIN88.1.3>h><DIN88.1.4>h>

   Abgastemperatur am Ende des V.-Stücks to    <DIN54.1>h> °C
   Dasselbe ohne schwankenden Betrieb to1      <DIN58.1>h> °C

#NYSIDE
<^>Schornstein
-------------------------------------------------------------------------------
                Form        Lage        Klasse
<!>  Abschnitt 1:<DIN24.1.1> <DIN27.1.1> <v<DIN21.1.1>
<!>  Abschnitt 2:<DIN24.1.2> <DIN27.1.2> <v<DIN21.1.2>
<!>  Abschnitt 3:<DIN24.1.3> <DIN27.1.3> <v<DIN21.1.3>
<!>  Abschnitt 4:<DIN24.1.4> <DIN27.1.4> <v<DIN21.1.4>
<!>  Abschnitt 1: s = <v<DIN25.1.1> m, Da = <v<DIN25.2.1> m
<!>  Abschnitt 2: s = <v<DIN25.1.2> m, Da = <v<DIN25.2.2> m
<!>  Abschnitt 3: s = <v<DIN25.1.3> m, Da = <v<DIN25.2.3> m
<!>  Abschnitt 4: s = <v<DIN25.1.4> m, Da = <v<DIN25.2.4> m
                             Abschnitt 1  Abschnitt 2  Abschnitt 3  Abschnitt 4
  Länge L [m]              <DIN22.1.1>h><DIN22.1.2>h><DIN22.1.3>h><DIN22.1.4>h>
  Wirksame Höhe H [m]      <DIN23.1.1>h><DIN23.1.2>h><DIN23.1.3>h><DIN23.1.4>h>
  Hydr. Durchmesser Dh [m] <DIN24.6.1>h><DIN24.6.2>h><DIN24.6.3>h><DIN24.6.4>h>
  Fläche A [m²]            <DIN24.4.1>h><DIN24.4.2>h><DIN24.4.3>h><DIN24.4.4>h>
  Umfang U [m]             <DIN24.5.1>h><DIN24.5.2>h><DIN24.5.3>h><DIN24.5.4>h>
  Wärmedurchl.w. [m²K/W]   <DIN26.1.1>h><DIN26.1.2>h><DIN26.1.3>h><DIN26.1.4>h>
  alpha a [W/(m²K)]        <DIN28.1.1>h><DIN28.1.2>h><DIN28.1.3>h><DIN28.1.4>h>
  Rauigkeit r [m]          <DIN29.1.1>h><DIN29.1.2>h><DIN29.1.3>h><DIN29.1.4>h>
  Umgebungstemp. tu [°C]   <DIN38.1.1>h><DIN38.1.2>h><DIN38.1.3>h><DIN38.1.4>h>
  Summe Einzelwiderst.     <DIN93.7.1>h><DIN93.7.2>h><DIN93.7.3>h><DIN93.7.4>h>
  Eintrittstemp. te [°C]   <DIN59.1.1>h><DIN59.1.2>h><DIN59.1.3>h><DIN59.1.4>h>
  cp [J/(kg K)]            <DIN60.1.1>h><DIN60.1.2>h><DIN60.1.3>h><DIN60.1.4>h>
  alpha i [W/(m²K)]        <DIN61.1.1>h><DIN61.1.2>h><DIN61.1.3>h><DIN61.1.4>h>
  k [W/(m²K)]              <DIN62.1.1>h><DIN62.1.2>h><DIN62.1.3>h><DIN62.1.4>h>
  Auskühlzahl K            <DIN63.1.1>h><DIN63.1.2>h><DIN63.1.3>h><DIN63.1.4>h>
  Mitteltemp. tm [°C]      <DIN64.1.1>h><DIN64.1.2>h><DIN64.1.3>h><DIN64.1.4>h>
  Austrittstemp. to [°C]   <DIN66.1.1>h><DIN66.1.2>h><DIN66.1.3>h><DIN66.1.4>h>
  k1 (SH = 1) [W/(m²K)]    <DIN67.1.1>h><DIN67.1.2>h><DIN67.1.3>h><DIN67.1.4>h>
  K1                       <DIN68.1.1>h><DIN68.1.2>h><DIN68.1.3>h><DIN68.1.4>h>
  tm1 [°C]                 <DIN69.1.1>h><DIN69.1.2>h><DIN69.1.3>h><DIN69.1.4>h>
  to1 [°C]                 <DIN70.1.1>h><DIN70.1.2>h><DIN70.1.3>h><DIN70.1.4>h>
  Innenwandtemp. Tiob      <DIN72.1.1>h><DIN72.1.2>h><DIN72.1.3>h><DIN72.1.4>h>
  Dichte rho [kg/m³]       <DIN77.1.1>h><DIN77.1.2>h><DIN77.1.3>h><DIN77.1.4>h>
  Geschwindigkeit w [m/s]  <DIN78.1.1>h><DIN78.1.2>h><DIN78.1.3>h><DIN78.1.4>h>
  Ruhedruck PH [Pa]        <DIN89.1.1>h><DIN89.1.2>h><DIN89.1.3>h><DIN89.1.4>h>
  Dyn. Druck dPdyn [Pa]    <DIN90.1.1>h><DIN90.1.2>h><DIN90.1.3>h><DIN90.1.4>h>
  Sicherheitszahl S        <DIN91.1.1>h><DIN91.1.2>h><DIN91.1.3>h><DIN91.1.4>h>
  Reibungszahl psi         <DIN92.1.1>h><DIN92.1.2>h><DIN92.1.3>h><DIN92.1.4>h>
  Druckverlust PR [Pa]     <DIN94.1.1>h><DIN94.1.2>h><DIN94.1.3>h><DIN94.1.4>h>
  Förderdruck Pz [Pa]      <DIN95.1.1>h><DIN95.1.2>h><DIN95.1.3>h><DIN95.1.4>h>

<^>Ergebnisse an der Mündung
-------------------------------------------------------------------------------
   Abgastemperatur tob                         <DIN70.1>h> °C
   Innenwandtemperatur Tiob                    <DIN72.1>h> °C
   Förderdruck Pz                              <DIN95.1>h> Pa
   Förderdruckbedarf Pze                       <DIN88.1>h> Pa
   Mindestförderdruck Pzmin                    <DIN96.1>h> Pa
   Mindestgeschwindigkeit wmin                 <DIN97.1>h> m/s
   Größte Schlankheit (H/Dh)max                <DIN98.1>h>

<^>Bedingungen (erfüllt, wenn der Wert positiv ist)
-------------------------------------------------------------------------------
   Druckbedingung Pz - Pze                     <DIN99.1>h> Pa
   Temperaturbedingung Tiob - Tg              <DIN100.1>h> K
   Mindestförderdruck Pz - Pzmin              <DIN101.1>h> Pa
   Geschwindigkeit wm - wmin                  <DIN102.1>h> m/s
   Schlankheit (H/Dh)max - H/Dh               <DIN103.1>h>

Ist die Druckbedingung nicht erfüllt: Rauchsauger wählen (Seite Rauchsauger).
