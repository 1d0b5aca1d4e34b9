Drehzahlregler HVW 35
Stufenloser Drehzahlregler mit Kesselsperre, für zweistufige Brenner und handbeschickte Kessel.
Versorgung 230 V~ 50 Hz, Schutzart IP 54
Mindestens ein Sicherheitskontakt im Brennerkreis
Anschluss nach dem Schaltplan
