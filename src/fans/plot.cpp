/*
 * Turns world coordinates into pixels and draws lines, curves, texts and axes there through a
 * borrowed QPainter. The world window must be set before anything is placed by world position,
 * since every such call goes through pixel(). Pen and font are painter state that stays in force
 * until changed, and the axis painters leave their own font behind. All text ends up in
 * tekst_ved_pixel, the one place where it can also be recorded.
 */
#include "fans/plot.h"

#include "faelles/tal.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace korvadis {

namespace {

// The first range is `enhed` in steps of foerste_trin; a largest value beyond
// n enheder (n up to 4) takes n + 1 of them in steps of trin.
Akseomraade akse(double maks, double enhed, double foerste_trin, double trin) {
    Akseomraade a{enhed, foerste_trin};
    for (int n = 1; n <= 4; ++n) {
        // Each limit passed overwrites the last choice: a flow of 2300 passes 1000 and 2000,
        // giving 3000 in steps of 500. Above 4000 the range stays at 5000.
        if (maks > n * enhed) {
            a = {(n + 1) * enhed, trin};
        }
    }
    return a;
}

} // namespace

Akseomraade floeakse_omraade(double maks_flow) {
    return akse(maks_flow, 1000, 100, 500);
}

Akseomraade trykakse_omraade(double maks_tryk) {
    return akse(maks_tryk, 100, 25, 50);
}

double titel_ved(double slut, double trin, double grense) {
    for (int i = 0; trin > 0 && i * trin <= slut; ++i) {
        const double v = i * trin;
        const double rest = slut - v;
        // The test for a zero remainder comes first, as the last tick would divide by zero. With
        // slut 1000, trin 100 and grense 0.25, 100/900 is too small and 200/800 is just enough, so
        // the result is 200.
        if (rest == 0 || std::abs(v / rest) >= grense) {
            return v;
        }
    }
    // Reached when trin is not positive, for instance; -1 matches no tick, so no title is drawn at
    // one.
    return -1;
}

QString aksetal(double vaerdi) {
    const int bredde = vaerdi < 100 ? 2 : vaerdi < 1000 ? 3 : vaerdi < 10000 ? 4 : 5;
    return QString::number(std::round(vaerdi), 'f', 0).rightJustified(bredde, u' ');
}

Plot::Plot(QPainter& maler, int bredde, int hoejde)
    : maler_(maler), bredde_(bredde), hoejde_(hoejde) {
    // A new picture takes the resolution the screen's pictures have.
    static const int billed_dpi = QImage(1, 1, QImage::Format_RGB32).logicalDpiY();
    const QPaintDevice* enhed = maler.device();
    if (enhed && enhed->logicalDpiY() > 0) {
        // Points grow with the device's resolution, so the factor cancels it: with pictures at 96
        // dpi and a printer at 600, 8 points become 1.28, which is 10.7 device pixels on both.
        skriftfaktor_ = double(billed_dpi) / enhed->logicalDpiY();
    }
}

void Plot::saet_verden(double x0, double y0, double x1, double y1) {
    x0_ = x0;
    y0_ = y0;
    x1_ = x1;
    y1_ = y1;
}

QPoint Plot::pixel(double x, double y) const {
    const double px = (x - x0_) / (x1_ - x0_) * bredde_;
    // World y grows upwards and pixel y downwards, hence the subtraction from the height. The two
    // corners of the world must differ in x and in y, or the scaling divides by zero.
    const double py = hoejde_ - (y - y0_) / (y1_ - y0_) * hoejde_;
    // A curve from the product table may lie far outside the plot.
    return {afkort_til_heltal(px), afkort_til_heltal(py)};
}

void Plot::saet_pen(const QColor& farve, int bredde, Qt::PenStyle stil) {
    QPen pen(farve);
    pen.setWidth(bredde);
    pen.setStyle(stil);
    maler_.setPen(pen);
}

void Plot::saet_skrift(int stoerrelse) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(stoerrelse * skriftfaktor_);
    maler_.setFont(f);
}

void Plot::flyt_til(double x, double y) {
    // Only remembers the place; linje_til draws from it and moves it on, and linje overwrites it
    // as well.
    pen_sted_ = pixel(x, y);
}

void Plot::linje_til(double x, double y) {
    const QPoint til = pixel(x, y);
    maler_.drawLine(pen_sted_, til);
    pen_sted_ = til;
}

void Plot::linje(double xa, double ya, double xb, double yb) {
    flyt_til(xa, ya);
    linje_til(xb, yb);
}

void Plot::polylinje(double fra, double til, int n, const std::function<double(double)>& f) {
    QPolygon punkter;
    for (int i = 0; i < n; ++i) {
        const double x = fra + i * (til - fra) / n;
        punkter << pixel(x, f(x));
    }
    // Drawn as one polyline, a dotted pen carries its pattern on across the short segments instead
    // of starting afresh at each point.
    maler_.drawPolyline(punkter);
}

void Plot::tekst(double x, double y, const QString& tekst) {
    tekst_ved_pixel(pixel(x, y), tekst);
}

void Plot::tekst_ved_pixel(QPoint hjoerne, const QString& tekst) {
    // Texts are black whatever the lines around them are drawn with.
    const QPen pen = maler_.pen();
    maler_.setPen(Qt::black);
    const QFontMetrics m(maler_.font(), maler_.device());
    // drawText places the baseline, not the top, so the ascent is added: a corner at y 40 with an
    // ascent of 11 gives a baseline at 51.
    const QPoint grundlinje(hjoerne.x(), hjoerne.y() + m.ascent());
    maler_.drawText(grundlinje, tekst);
    maler_.setPen(pen);
    if (felter_) {
        // The bounding rectangle is relative to the baseline's origin, so it is moved by the same
        // point the text was drawn at.
        felter_->push_back({tekst, m.tightBoundingRect(tekst).translated(grundlinje)});
    }
}

void Plot::markoer(double x, double y, int r) {
    const QBrush gammel = maler_.brush();
    maler_.setBrush(QColor(255, 0, 0));
    maler_.drawEllipse(pixel(x, y), r, r);
    maler_.setBrush(gammel);
}

void Plot::todelt_markoer(double x, double y, int r, const QColor& venstre, const QColor& hoejre) {
    todelt_markoer_ved_pixel(pixel(x, y), r, venstre, hoejre);
}

void Plot::todelt_markoer_ved_pixel(QPoint c, int r, const QColor& venstre, const QColor& hoejre) {
    const QBrush gammel = maler_.brush();
    const QPen pen = maler_.pen();
    const QRect felt(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt's angles are sixteenths of a degree, counter-clockwise from 3 o'clock.
    maler_.setPen(Qt::NoPen);
    maler_.setBrush(venstre);
    // Starting at 12 o'clock and turning 180 degrees counter-clockwise covers the left half; the
    // second pie starts at 6 o'clock and covers the right.
    maler_.drawPie(felt, 90 * 16, 180 * 16);
    maler_.setBrush(hoejre);
    maler_.drawPie(felt, -90 * 16, 180 * 16);
    maler_.setPen(pen);
    // The outline comes last and without a brush, so that it lies over both halves and does not
    // fill them again.
    maler_.setBrush(Qt::NoBrush);
    maler_.drawEllipse(felt);
    maler_.drawLine(QPoint(c.x(), c.y() - r), QPoint(c.x(), c.y() + r));
    maler_.setBrush(gammel);
}

void Plot::floeakse(double slut, double trin, double gitter, const QString& titel, int skrift) {
    saet_skrift(skrift);
    const QFontMetrics m(maler_.font(), maler_.device());
    const int th = m.height();
    const double titel_x = titel_ved(slut, trin, 0.25);
    for (int i = 0; trin > 0 && i * trin <= slut; ++i) {
        const double x = i * trin;
        // The first pass, at x = 0, already draws the whole axis line.
        linje(x, 0, slut, 0);
        linje(x, 0, x, gitter);
        const QPoint p = pixel(x, 0);
        maler_.drawLine(p, QPoint(p.x(), p.y() + th / 2));
        tekst_ved_pixel(QPoint(p.x(), p.y() + th / 2), aksetal(x));
        // Exact comparison works here because titel_ved computes its ticks with the same i * trin.
        if (x == titel_x) {
            tekst_ved_pixel(QPoint(p.x(), p.y() + 2 * th), titel);
        }
    }
}

void Plot::trykakse(double slut, double trin, double gitter, const QString& titel, int skrift) {
    saet_skrift(skrift);
    const QFontMetrics m(maler_.font(), maler_.device());
    const int tw = m.horizontalAdvance(u'X');
    for (int i = 0; trin > 0 && i * trin <= slut; ++i) {
        const double y = i * trin;
        linje(0, y, 0, slut);
        linje(0, y, gitter, y);
        const QPoint p = pixel(0, y);
        maler_.drawLine(p, QPoint(p.x() - tw / 2, p.y()));
        const QString tal = aksetal(y);
        // Shifts the number left by its character count times the width of an X, so it ends near
        // the axis: "100" with an X of 8 pixels starts 24 pixels to the left.
        tekst_ved_pixel(QPoint(p.x() - int(tal.size()) * tw, p.y()), tal);
    }
    // The title above the axis, from where its numbers begin: beside the axis
    // a longer title of another language ran off the picture's edge.
    const QPoint top = pixel(0, slut);
    tekst_ved_pixel(QPoint(std::max(0, top.x() - 4 * tw), top.y() - 2 * m.height()), titel);
}

} // namespace korvadis
