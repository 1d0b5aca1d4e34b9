#pragma once

// A small plotting layer for the capacity diagram: a world window mapped onto
// a picture's pixels, lines, polylines, texts and markers at world positions,
// and the two axis painters with their tick labels and titles.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace korvadis {

// An axis's upper end and tick step, chosen from the largest value drawn.
struct Akseomraade {
    double slut = 0;
    double trin = 0;
    bool operator==(const Akseomraade&) const = default;
};
// Flow axis [m3/h]: 1000 in steps of 100 up to a largest flow of 1000, then
// 2000 to 5000 in steps of 500.
Akseomraade floeakse_omraade(double maks_flow);
// Pressure axis [Pa]: 100 in steps of 25 up to a largest pressure of 100, then
// 200 to 500 in steps of 50.
Akseomraade trykakse_omraade(double maks_tryk);

// A tick label: the value without decimals, right-aligned in 2 characters below
// 100, 3 below 1000, 4 below 10000, else 5.
QString aksetal(double vaerdi);

// The tick an axis title stands at: the first of 0, trin, 2 trin, ... up to
// slut with v / (slut - v) >= grense (the last tick always qualifies).
double titel_ved(double slut, double trin, double grense);

// A text as drawn: its characters and the pixels their ink covers.
struct Tekstfelt {
    QString tekst;
    QRect felt;
};

class Plot {
public:
    // Draws on maler's device in a rectangle of bredde x hoejde of its
    // coordinates, which count pixels of a screen picture.
    Plot(QPainter& maler, int bredde, int hoejde);

    void saet_verden(double x0, double y0, double x1, double y1);
    // The pixel of a world point, truncated toward zero.
    QPoint pixel(double x, double y) const;

    QPainter& maler() { return maler_; }
    void saet_pen(const QColor& farve, int bredde, Qt::PenStyle stil = Qt::SolidLine);
    // Font "Arial" in the given point size.
    void saet_skrift(int stoerrelse);

    void flyt_til(double x, double y);
    void linje_til(double x, double y);
    void linje(double xa, double ya, double xb, double yb);
    // Through n points of f between fra and til: point i (0-based) at
    // fra + i * (til - fra) / n, so the last lies one step short of til.
    void polylinje(double fra, double til, int n, const std::function<double(double)>& f);
    // Black text whose top-left corner is the world point.
    void tekst(double x, double y, const QString& tekst);
    void tekst_ved_pixel(QPoint hjoerne, const QString& tekst);
    // From now on each text drawn is noted there too, with the rectangle of
    // its ink by the font's metrics; nullptr: none.
    void noter_tekster(std::vector<Tekstfelt>* felter) { felter_ = felter; }
    // Disc of r pixels around the point: the pen's outline, red inside.
    void markoer(double x, double y, int r);
    // Disc of r pixels around the point, its left half filled with one colour
    // and its right half with another, outlined with the pen.
    void todelt_markoer(double x, double y, int r, const QColor& venstre, const QColor& hoejre);
    void todelt_markoer_ved_pixel(QPoint midte, int r, const QColor& venstre, const QColor& hoejre);

    // Axes from 0 to slut with ticks every trin and grid lines up to gitter
    // (the other axis's end). The title stands at the first tick far enough
    // from the end: flow at x / (slut - x) >= 0.25, pressure at >= 0.6.
    void floeakse(double slut, double trin, double gitter, const QString& titel, int skrift);
    void trykakse(double slut, double trin, double gitter, const QString& titel, int skrift);

private:
    QPainter& maler_;
    // Font sizes are those of the screen's pictures: on a device of another
    // resolution (a printer) they are scaled to keep their size in pixels.
    double skriftfaktor_ = 1;
    int bredde_;
    int hoejde_;
    double x0_ = 0, y0_ = 0, x1_ = 1, y1_ = 1;
    QPoint pen_sted_;
    std::vector<Tekstfelt>* felter_ = nullptr;
};

} // namespace korvadis
