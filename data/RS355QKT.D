Rauchsauger RS 355 QKT
Radiallaufrad Ø 355 mm, 6-poliger Motor 230 V~ 50 Hz, 940 min-1
Größte Leistungsaufnahme 347 W
Arbeitsbereich 235-2180 m3/h, größter Druck 184 Pa bei 20 °C
Abgastemperatur im Betrieb höchstens 250 °C
Montage auf dem Schornsteinkopf, Gehäuse aus Edelstahl
