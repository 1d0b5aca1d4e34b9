Rauchsauger RSK 315 QKT
Radiallaufrad Ø 315 mm, 6-poliger Motor 230 V~ 50 Hz, 940 min-1
Größte Leistungsaufnahme 202 W
Arbeitsbereich 165-1520 m3/h, größter Druck 145 Pa bei 20 °C
Abgastemperatur im Betrieb höchstens 250 °C
Montage auf dem Schornsteinkopf, Gehäuse aus Edelstahl
