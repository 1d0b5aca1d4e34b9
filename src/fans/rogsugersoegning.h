#pragma once

// The fan search: every fan of the requested families whose density-corrected
// curve crosses the plant characteristic at or above the required pressure and
// inside its flow range.

#include "fans/produkttabeller.h"

#include <QString>

#include <vector>

namespace korvadis {

// The operating point at the chimney top.
struct Driftspunkt {
    double q = 0; // flue-gas flow [m3/h]
    double p = 0; // pressure need [Pa], with the damper loss when that counts
    double t = 0; // flue-gas temperature [°C]
};

// The selection dialog's fields as the search reads them. `tryktabspjaeld`
// counts only when `spjaeld_aktiv` (the field is enabled): P is then the sum of
// both fields to the nearest whole Pa.
struct Soegefelter {
    QString temperatur;
    QString mstrom;
    QString trykbehov;
    QString tryktabspjaeld;
    bool spjaeld_aktiv = false;
};
Driftspunkt driftspunkt(const Soegefelter& felter);

// One found fan: its entry in the fan list, the record it came from, and what
// the capacity diagram and the reports read of it.
struct FundenRogsuger {
    QString tekst;   // the fan list's entry
    int nummer = 0;  // record number in "rogsuger.txt"
    QString billede; // the fan's picture file
    QString navn;    // family name
    QString model;
    double massefyldeforhold = 1;
    double qmin = 0;
    double qmax = 0;
    double a0 = 0;
    double a1 = 0;
    double a2 = 0;
    int tryk = 0; // pressure at the intersection [Pa]
    int flow = 0; // flow at the intersection [m3/h]
};

// Pressure of a found fan's density-corrected curve at flow q [Pa].
double kurvetryk(const FundenRogsuger& fan, double q);

struct Soegning {
    std::vector<FundenRogsuger> fundne; // in the order of the fan table, no limit
    // The near miss: where the best fan that stays below the pressure need meets
    // the plant inside its range (0, 0 when none).
    int naer_q = 0;
    int naer_p = 0;
    // The table searched, and how many of its lines are fan lines at all.
    QString tabel;
    int brugbare_linjer = 0;
};

// Searches "rogsuger.txt" in the current folder for the families kode1 and
// kode2 (a code that has no five-digit text, such as 0, selects nothing). The
// table is read once, line by line. `ud` is emptied first and filled as the
// fans are found, so a table that fails part way (IoFejl) leaves the fans found
// until then.
void soeg_rogsugere(const Driftspunkt& punkt, int kode1, int kode2, Soegning& ud,
                    const QString& filnavn = rogsugerfil);

// The message when no fan was found, with the near miss when there is one.
QString ingen_rogsuger_besked(const Soegning& soegning);

// The search as the selection dialog runs it: the operating point from its
// fields, then, when nothing qualifies, the message (caption "Fejl", stop icon)
// through vis_besked. The dialog's logic and korvadis-cli both search through
// this. Throws IoFejl as soeg_rogsugere, `ud` keeping what was found.
void soeg_som_dialogen(const Soegefelter& felter, int kode1, int kode2, Soegning& ud);

} // namespace korvadis
