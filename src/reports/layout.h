#pragma once

// Print layouts (".lbl" files): where the pictures, the job's variables and
// fixed texts stand on an A4 sheet. One element a line, fields separated by
// TAB, positions and sizes in millimetres from the sheet's top left corner;
// data/README.md describes the format.

#include <QString>
#include <QStringList>

#include <vector>

namespace korvadis {

inline const QString layout_kendetegn = QStringLiteral("KORVADIS-LAYOUT");
constexpr int layout_version = 1;
constexpr double a4_bredde_mm = 210.0;
constexpr double a4_hoejde_mm = 297.0;

enum class Elementart {
    Tekst,   // a fixed text, by text number with its Danish default
    Felt,    // the value of a variable as text
    Billede, // the picture file a variable names, fitted into the box
    Ramme,   // a rectangle
    Linje    // a line from (x, y) to (x + b, y + h)
};

struct Layoutelement {
    Elementart art = Elementart::Tekst;
    double x = 0, y = 0, b = 0, h = 0; // mm
    double punkt = 10;                 // font size of texts and fields
    bool fed = false;
    // Alignment of texts and fields in their box: 'V' left, 'C' centred, 'H' right.
    char justering = 'V';
    int nummer = 0;  // Tekst: text number; 0 keeps the text as written
    QString indhold; // Tekst: the Danish default; Felt and Billede: the variable

    bool operator==(const Layoutelement&) const = default;
};

struct Layout {
    std::vector<Layoutelement> elementer;
    bool operator==(const Layout&) const = default;
};

// The element kinds as written in the file.
QString elementnavn(Elementart art);

// Reads the lines of a layout file. Comment lines (";") and empty lines are
// skipped. Throws IoFejl naming the file and line when the first line is not
// the format's mark or a line cannot be read.
Layout fortolk_layout(const QStringList& linjer, const QString& filnavn);
QStringList layout_linjer(const Layout& layout);

// From and to a file in the working folder (Windows-1252, CR LF, checked save).
Layout laes_layout(const QString& filnavn);
void gem_layout(const QString& filnavn, const Layout& layout);

} // namespace korvadis
