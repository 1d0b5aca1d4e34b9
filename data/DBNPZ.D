Zugsteuerung DBN/PZ
Zugsteuerung mit Druckwächter: arbeitet als DBN- und als PZ-Steuerung.
Versorgung 230 V~ 50 Hz, Schutzart IP 54
Mindestens ein Sicherheitskontakt im Brennerkreis
Anschluss nach dem Schaltplan
