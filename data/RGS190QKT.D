Rauchsauger RGS 190 QKT
Radiallaufrad Ø 190 mm, 4-poliger Motor 230 V~ 50 Hz, 1440 min-1
Größte Leistungsaufnahme 62 W
Arbeitsbereich 55-510 m3/h, größter Druck 124 Pa bei 20 °C
Abgastemperatur im Betrieb höchstens 250 °C
Montage auf dem Schornsteinkopf, Gehäuse aus Edelstahl
