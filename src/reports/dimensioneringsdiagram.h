#pragma once

// The sizing diagram: the chimney's effective height up, its inner size
// across, every point of the grid a disc whose left half is green or red for
// DIN 4705 and right half for EN 13384-1 (grey where not calculated), the
// case's own point ringed, and the answer in words below. Drawn through the
// plot layer; the window shows it and the print dialog prints it as a page.

#include "calc/dimensionering.h"
#include "reports/udskrift.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace korvadis {

struct Dimensioneringsbillede {
    QImage billede;
    // The cell of each grid point in pixels, in the order of the grid's points:
    // where a click picks that point.
    std::vector<QRect> felter;
};

// Draws the diagram into a white picture of the given size; `valgt` (an index
// into the grid's points) is framed.
Dimensioneringsbillede tegn_dimensioneringsdiagram(const Dimensionering& d, QSize stoerrelse,
                                                   std::optional<std::size_t> valgt = std::nullopt);

// The same on any painter whose device is at least that size (a printed
// sheet scaled to it); returns the cells.
std::vector<QRect> tegn_dimensioneringsdiagram(QPainter& maler, const Dimensionering& d,
                                               QSize stoerrelse,
                                               std::optional<std::size_t> valgt = std::nullopt);

// The grid point whose cell holds the pixel; nullopt outside every cell.
std::optional<std::size_t> punkt_ved(const Dimensioneringsbillede& b, QPoint pixel);

inline constexpr QSize dimensioneringsstoerrelse{800, 600};

// The printed page's picture: the diagram drawn straight onto the sheet,
// upright, so that its sentences read as they stand.
Sidebillede dimensioneringsside(const Dimensionering& d);

} // namespace korvadis
