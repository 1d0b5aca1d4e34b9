#pragma once

// Number texts: the field texts that hold numbers. "." is the only decimal mark,
// whatever the locale.

#include <QString>

#include <optional>

namespace korvadis {

// How far a text reads as a number.
struct TalLaesning {
    bool gyldig = false;   // the whole text is a number
    double vaerdi = 0;     // 0 when not valid
    int fejlposition = -1; // first character that spoils it, when not valid
    bool for_kort = false; // invalid only because the text ends too early ("-", "1E+")
};

TalLaesning laes_tal(const QString& tekst);

double tekst_til_tal(const QString& tekst);
// The value as an int when it is a whole number int can hold; nothing for a
// fraction, NaN or a value beyond the range (a cast would be undefined there).
std::optional<int> som_int(double vaerdi);
// Toward zero, held to int's range (NaN gives 0): a number from a data file
// may be anything, and a cast beyond the range is undefined.
int afkort_til_heltal(double tal);
int tekst_til_heltal(const QString& tekst);
// Fixed point, exactly `decimaler` digits after the point, no leading blanks.
// The field width of the callers has no effect and is not taken.
QString tal_til_tekst(double tal, int decimaler);

} // namespace korvadis
