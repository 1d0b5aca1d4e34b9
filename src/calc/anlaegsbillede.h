#pragma once

// The plant picture of the description window: the plant's bitmap with the
// main inputs written on it and, after a valid calculation, the results, the
// five DIN 4705 checks in green (met) or red (not met), and with a rule set the
// outlet check in one line.

#include "calc/tabeller.h"
#include "case/sag.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

namespace korvadis {

// Colours of the check lines.
inline const QColor farve_opfyldt{0, 128, 0};
inline const QColor farve_ikke_opfyldt{255, 0, 0};

// Font of every line: Courier New with a character cell 15 pixels high.
inline const QString anlaeg_skrift = QStringLiteral("Courier New");
constexpr int anlaeg_skrifthojde = 15; // pixels
QFont anlaegsskrift();

// One line written on the picture; pos is the top left corner of its text.
struct Anlaegslinje {
    QString tekst;
    QPoint pos;
    QColor farve;
};

// Step 1 of drawing: a fireplace shows "plant2.bmp", a stove "plant1.bmp"; a
// boiler keeps the picture its fuel chose. Returns the name now in plantbillede.
QString vaelg_plantbillede(Sag& sag);

// The lines to draw for the case as it stands: the inputs always, the results
// while the tables hold a calculation of the case as it is (beregning_gyldig).
std::vector<Anlaegslinje> anlaegslinjer(const Sag& sag, const Regnetabeller& tabeller);

// Chooses and loads the plant picture from the working folder and writes the
// lines on it. Throws IoFejl when the picture cannot be read.
QImage tegn_anlaeg(Sag& sag, const Regnetabeller& tabeller);

} // namespace korvadis
