Zugsteuerung DBN 1
Einstufige Zugsteuerung: der Rauchsauger läuft vor dem Brenner an, der Brenner wird bei aufgebautem Zug freigegeben.
Versorgung 230 V~ 50 Hz, Schutzart IP 54
Mindestens ein Sicherheitskontakt im Brennerkreis
Anschluss nach dem Schaltplan
