Rauchsauger RSK 225 QKT
Radiallaufrad Ø 225 mm, 4-poliger Motor 230 V~ 50 Hz, 1440 min-1
Größte Leistungsaufnahme 121 W
Arbeitsbereich 90-850 m3/h, größter Druck 173 Pa bei 20 °C
Abgastemperatur im Betrieb höchstens 250 °C
Montage auf dem Schornsteinkopf, Gehäuse aus Edelstahl
