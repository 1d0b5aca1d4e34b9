Rauchsauger RG 250 QK
Radiallaufrad Ø 250 mm, 4-poliger Motor 230 V~ 50 Hz, 1440 min-1
Größte Leistungsaufnahme 185 W
Arbeitsbereich 125-1160 m3/h, größter Druck 214 Pa bei 20 °C
Abgastemperatur im Betrieb höchstens 250 °C
Montage auf dem Schornsteinkopf, Gehäuse aus Edelstahl
