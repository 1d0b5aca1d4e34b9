Druckwächtersteuerung PZ 2
Druckwächtersteuerung: schaltet die Feuerung ab, wenn der Zug unter den eingestellten Druck fällt.
Versorgung 230 V~ 50 Hz, Schutzart IP 54
Mindestens ein Sicherheitskontakt im Brennerkreis
Anschluss nach dem Schaltplan
