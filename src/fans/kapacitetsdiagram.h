#pragma once

// The capacity diagram: for the selection's operating point the plant
// characteristic, the chosen fan's density-corrected curve and those of every
// other fan the last search found, with legend and operating values.

#include "calc/tabeller.h"
#include "fans/plot.h"
#include "fans/rogsugersoegning.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace korvadis {

class Produktvalg;

struct Diagramgrundlag {
    QString mstrom;     // as typed
    QString temperatur; // as typed
    double flow = 0;    // Q [m3/h]
    double tryk = 0;    // P [Pa], the damper loss included while it applies
    bool spjaeld = false;
    std::vector<FundenRogsuger> fundne;
    QStringList navne;     // the fan list's entries
    int aktuel = -1;       // 0-based; -1: no current fan
    double massefylde = 0; // flue gas at the chimney top [kg/m3]; 0: not shown
};

// What the selection shows now, with fan entry aktuel as the current one.
// The density is the top chimney section's of the last calculation.
Diagramgrundlag diagramgrundlag(const Produktvalg& valg, int aktuel, const Regnetabeller& tabeller);

// The axis ranges for the found fans' curve points (0..1000 m3/h and 0..100 Pa
// when none was found).
struct Diagramakser {
    Akseomraade flow;
    Akseomraade tryk;
};
Diagramakser diagramakser(const std::vector<FundenRogsuger>& fundne);

// Draws the diagram into a white picture of the given size; "logo.bmp" of the
// working folder stands in the top-left corner when it is there.
QImage tegn_kapacitetsdiagram(const Diagramgrundlag& g, QSize stoerrelse);
// The same drawing on any painter, over the rectangle (0, 0) to `stoerrelse`
// of its coordinates, which count pixels of the screen's picture: a printer
// or PDF painter scaled to a box gets the diagram as lines and text, sharp at
// any size.
void tegn_kapacitetsdiagram(QPainter& maler, const Diagramgrundlag& g, QSize stoerrelse);

// The texts of the diagram drawn on a picture of that size, each with the
// pixels its ink covers: labels, legend, values and the axes' numbers.
std::vector<Tekstfelt> kapacitetsdiagrammets_tekster(const Diagramgrundlag& g, QSize stoerrelse);

inline constexpr QSize diagramstoerrelse{640, 480};
inline constexpr int kurvepunkter = 100;

} // namespace korvadis
