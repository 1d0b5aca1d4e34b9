#pragma once

// The reference tables in the working folder: each file named once here, and
// each read in one place, one row struct a line. A table's name in the current
// language is field 2 (the Danish name) looked up under the text number of
// field 1. The product tables of the fan selection follow the same pattern.

#include "calc/tabeller.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace korvadis {

inline const QString braendselsfil = QStringLiteral("fuel.txt");
inline const QString formfil = QStringLiteral("form.txt");
inline const QString placeringsfil = QStringLiteral("plac.txt");
inline const QString rogrorklassefil = QStringLiteral("rogror.txt");
inline const QString skorstensklassefil = QStringLiteral("rogskor.txt");
inline const QString brugerklassefil = QStringLiteral("matr1.txt");
inline const QString materialefil = QStringLiteral("matr.txt");
inline const QString isoleringsfil = QStringLiteral("isol.txt");

// A reference table's lines, read once; a search and the fields of a line
// follow the rules of find_linje and hent_felt_i_fil on them. Throws IoFejl
// when the file cannot be read.
class Tabellinjer {
public:
    explicit Tabellinjer(const QString& filnavn);
    int antal() const { return int(linjer_.size()); }
    const QStringList& linjer() const { return linjer_; }
    // Line m from 1; m <= 0 or beyond the end gives the last line.
    const QString& linje(int m) const;
    // find_linje's search: the first line whose translated name contains
    // navn; 0 when none (or a text number has no text, said once).
    int find(const QString& navn) const;

private:
    QString filnavn_;
    QStringList linjer_;
};

// One line of "fuel.txt".
struct Braendselslinje {
    QString navn;         // in the current language
    Braendselsdata F;     // F1..F17: fields 4 to 20
    int K = 0;            // the efficiency formula's code: field 21
    QString plantbillede; // the boiler's plant picture: field 22
    QString gruppe;       // "1" to "3": field 23
};
Braendselslinje braendselslinje(const QString& linje);
// The name of every fuel, in table order (the fuel list).
QStringList laes_braendselsnavne();
// The fuel of a list entry (as find_linje finds it); nullopt when no line
// carries it.
std::optional<Braendselslinje> find_braendsel(const QString& navn);

// One line of "plac.txt": a chimney placement and its design temperatures.
struct Placeringslinje {
    QString navn;
    bool tilbydes = true; // field 4: "0" keeps it out of the list
    QString udetemp;      // field 5
    QString omgtemp;      // field 6
    QString munding;      // field 7
    QString omg_min;      // field 8
    QString omg_max;      // field 9
    QString tg;           // field 10: a temperature, or one containing "tp"
};
std::vector<Placeringslinje> laes_placeringer();

// One flue pipe or chimney class ("rogror.txt", "rogskor.txt": thickness in
// field 4, insulance in field 5; the user's "matr1.txt": its own name in field
// 1, untranslated, insulance in field 9 before thickness in field 10).
struct Klasselinje {
    QString navn;
    QString tykkelse;
    QString isolans;
};
std::vector<Klasselinje> laes_klasser(const QString& filnavn);
// The user's classes; none when "matr1.txt" is missing.
std::vector<Klasselinje> laes_brugerklasser();
// The lines of "matr1.txt" as the tables keep them (read again when the file
// changes); nullptr when it is missing. Throws IoFejl as TekstLaeser::proev.
const QStringList* brugerklasselinjer();

// A user class's wall as the EN check takes it: the diameters D1..D4 (fields
// 2, 3, 5, 7), the conductivities of the three layers (fields 4, 6, 8), and
// which layer is an air space (field 11: 1..3, 0 or absent: none) and whether
// that air space is ventilated (field 12: 1). A file written before the air
// space was known has ten fields: its classes have none.
struct Klassevaeg {
    QString navn;
    std::array<double, 4> D{};
    std::array<double, 3> lambda{};
    int luftspalte = 0;
    bool ventileret = false;
};
std::vector<Klassevaeg> laes_brugerklassevaegge();

// One pipe material of "matr.txt" with its surface roughness (field 5).
struct Materialelinje {
    QString navn;
    QString ruhed;
};
std::vector<Materialelinje> laes_materialer();
// The material of a list entry (as find_linje finds it).
std::optional<Materialelinje> find_materiale(const QString& navn);

// One insulation material of "isol.txt" with its conductivity (field 7).
struct Isoleringslinje {
    QString navn;
    QString lambda;
};
std::vector<Isoleringslinje> laes_isoleringer();

// The names of "form.txt", in table order.
QStringList laes_formnavne();
// The shape code of a shape list entry (field 4 of the first line of "form.txt"
// whose translated name contains the entry's text): 1 circular, 2 square,
// 3 rectangular; 0 for an empty name or one no line carries.
int formkode(const QString& navn);

} // namespace korvadis
