Rauchsauger RV 160
Radiallaufrad Ø 160 mm, 4-poliger Motor 230 V~ 50 Hz, 1440 min-1
Größte Leistungsaufnahme 30 W
Arbeitsbereich 35-310 m3/h, größter Druck 88 Pa bei 20 °C
Abgastemperatur im Betrieb höchstens 250 °C
Montage an der Außenwand, waagerechter Ausblas, Gehäuse aus Edelstahl
