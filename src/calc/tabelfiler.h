#pragma once

// The reference tables in the working folder: each file named once here, and
// each read in one place.

#include <QString>

namespace korvadis {

inline const QString braendselsfil = QStringLiteral("fuel.txt");
inline const QString formfil = QStringLiteral("form.txt");
inline const QString placeringsfil = QStringLiteral("plac.txt");
inline const QString rogrorklassefil = QStringLiteral("rogror.txt");
inline const QString skorstensklassefil = QStringLiteral("rogskor.txt");
inline const QString brugerklassefil = QStringLiteral("matr1.txt");
inline const QString materialefil = QStringLiteral("matr.txt");
inline const QString isoleringsfil = QStringLiteral("isol.txt");

// The shape code of a shape list entry (field 4 of the first line of "form.txt"
// whose translated name contains the entry's text): 1 circular, 2 square,
// 3 rectangular; 0 for an empty name or one no line carries.
int formkode(const QString& navn);

} // namespace korvadis
