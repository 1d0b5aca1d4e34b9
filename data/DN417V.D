Rauchsaugersteuerung DN 417 V
Rauchsaugersteuerung für zweistufige Brenner: die Drehzahl folgt der Brennerstufe.
Versorgung 230 V~ 50 Hz, Schutzart IP 54
Mindestens ein Sicherheitskontakt im Brennerkreis
Anschluss nach dem Schaltplan
