#pragma once

// Small drawing vocabulary shared by all pictures: one look for walls, steel, insulation,
// flow arrows, dimension lines and labels, so the pictures read as one family.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace billeder {

namespace farve {
inline const QColor linje{35, 38, 42};           // outlines
inline const QColor maal{40, 60, 110};           // dimension lines and their texts
inline const QColor hjaelpelinje{150, 160, 175}; // extension and centre lines
inline const QColor staal{205, 218, 230};        // steel walls
inline const QColor staal_moerk{150, 168, 186};
inline const QColor mur{238, 229, 214}; // masonry ground colour
inline const QColor mur_skravering{150, 120, 95};
inline const QColor isolering{248, 238, 190};
inline const QColor isolering_moenster{205, 180, 95};
inline const QColor kabinet{232, 235, 239}; // boiler and stove casings
inline const QColor kabinet_moerk{120, 130, 142};
inline const QColor roeggas{190, 50, 35}; // flue-gas flow
inline const QColor luft{40, 105, 185};   // air flow
inline const QColor roeg{165, 165, 170};  // smoke above a mouth
inline const QColor tag{200, 120, 90};    // roof covering
inline const QColor jord{140, 120, 100};
inline const QColor gulv{205, 205, 205};
} // namespace farve

// A sans-serif font of the given pixel height; Qt substitutes when the family is missing.
QFont skrift(double pixelhoejde, bool fed = false, bool kursiv = false);

QPen pen(const QColor& farve, double bredde, Qt::PenStyle stil = Qt::SolidLine);

// Outline width for bodies, thin width for details.
constexpr double kontur = 1.4;
constexpr double tynd = 0.9;

// Draws text anchored at a point; the alignment says which side of the text box sits on it.
void tekst(QPainter& p, QPointF anker, const QString& t, const QFont& f, const QColor& c,
           Qt::Alignment justering = Qt::AlignCenter);

// Text of several parts, some of them subscripts or italic (formulas such as AF = a·h).
struct Del {
    QString tekst;
    bool indeks = false;
    bool kursiv = false;
};
void sammensat(QPainter& p, QPointF anker, const std::vector<Del>& dele, double px, const QColor& c,
               Qt::Alignment justering = Qt::AlignCenter);

// Parts from a short markup: '$' switches italic on and off, '_' makes the next character a
// subscript. "$A$_F = 0.8·($a$+$b$)·$h$" gives AF = 0.8·(a+b)·h with italic quantities.
std::vector<Del> formel(const QString& markup);

// A symbol with a subscript, such as A1 or D3, anchored like tekst().
void symbol(QPainter& p, QPointF anker, const QString& grund, const QString& indeks, double px,
            const QColor& c, Qt::Alignment justering = Qt::AlignCenter);

// Parallel lines at an angle (degrees, counter-clockwise from the x axis), clipped to the area.
void skraver(QPainter& p, const QPainterPath& omraade, double afstand, double vinkel,
             const QColor& c, double bredde = 0.7);

// Cut masonry: ground colour, 45 degree hatching, outline.
void mur(QPainter& p, const QPainterPath& omraade);
void mur(QPainter& p, const QRectF& r);

// Steel in section or view: light blue-grey with an outline.
void staal(QPainter& p, const QPainterPath& omraade);
void staal(QPainter& p, const QRectF& r);

// Mineral wool: pale yellow with a loop pattern.
void isolering(QPainter& p, const QPainterPath& omraade);

// Ground or floor slab under a line: hatched strip.
void jord(QPainter& p, const QRectF& r);

// Flow arrow with a filled head; the head ends exactly at til.
void pil(QPainter& p, QPointF fra, QPointF til, const QColor& c, double bredde = 2.0,
         double hoved = 8.0);

// Flow arrow along a path (for flow round a bend); the head follows the path's end tangent.
void pil(QPainter& p, const QPainterPath& sti, const QColor& c, double bredde = 2.0,
         double hoved = 8.0);

// Dimension line for the distance a-b, drawn parallel to it at the signed distance afstand
// (positive to the left of a->b as seen on screen), with extension lines and the label beside it.
void maallinje(QPainter& p, QPointF a, QPointF b, double afstand, const QString& etiket,
               const QString& indeks = {}, double tekstafstand = 8.0);

// Straight pipe in longitudinal section from a to b: two wall strips around a clear bore d.
void roer(QPainter& p, QPointF a, QPointF b, double d, double vaeg);

// Curved pipe in section: bend about centre c, axis radius r, bore d, angles in degrees
// (counter-clockwise from the x axis, y up as seen on screen).
void roerbue(QPainter& p, QPointF c, double r, double d, double vaeg, double start, double spaend);

// Annular sector between two radii.
QPainterPath ringsektor(QPointF c, double r_ind, double r_ud, double start, double spaend);

QPainterPath polygon(std::initializer_list<QPointF> punkter);

// Dash-dot centre line.
void centerlinje(QPainter& p, QPointF a, QPointF b);

// Circled number that ties a place in an overview to a group picture.
void nummer(QPainter& p, QPointF c, int n, double radius = 7.5);

// Thin leader line from a label to the thing it names, ending in a dot.
void henvisning(QPainter& p, QPointF fra, QPointF til);

// Fire: flame tongues standing on the bottom edge of r, optionally on logs.
void flamme(QPainter& p, const QRectF& r, bool braende = true);

// Rising smoke from a mouth at bund, hoejde pixels tall.
void roeg(QPainter& p, QPointF bund, double hoejde, double bredde);

} // namespace billeder
