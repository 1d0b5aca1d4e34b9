Rauchsauger RS 280 QKT
Radiallaufrad Ø 280 mm, 4-poliger Motor 230 V~ 50 Hz, 1440 min-1
Größte Leistungsaufnahme 298 W
Arbeitsbereich 180-1640 m3/h, größter Druck 269 Pa bei 20 °C
Abgastemperatur im Betrieb höchstens 250 °C
Montage auf dem Schornsteinkopf, Gehäuse aus Edelstahl
