Klappen- und Rauchsaugersteuerung DN 417 C
Steuert Abgasklappe und Rauchsauger mit dem Brenner; Druckfühler im Verbindungsstück.
Versorgung 230 V~ 50 Hz, Schutzart IP 54
Mindestens ein Sicherheitskontakt im Brennerkreis
Anschluss nach dem Schaltplan
