// Wall build-up of a class: three concentric layers between the diameters D1 (inside) and
// D4 (outside), each layer with its own thermal conductivity.

#include "billeder.h"
#include "tegnehjaelp.h"

#include <cmath>
#include <numbers>

namespace billeder {

namespace {

QPainterPath ring(QPointF c, double r_ind, double r_ud) {
    QPainterPath s;
    s.addEllipse(c, r_ud, r_ud);
    QPainterPath hul;
    hul.addEllipse(c, r_ind, r_ind);
    return s.subtracted(hul);
}

QPointF paa_cirkel(QPointF c, double r, double vinkel) {
    const double v = vinkel * std::numbers::pi / 180.0;
    return c + QPointF(std::cos(v), -std::sin(v)) * r;
}

} // namespace

void tegn_matr(QPainter& p) {
    const QPointF c(96, 84);
    const double r[] = {34, 38, 63, 69}; // D1/2 .. D4/2

    staal(p, ring(c, r[0], r[1]));
    isolering(p, ring(c, r[1], r[2]));
    staal(p, ring(c, r[2], r[3]));
    centerlinje(p, c - QPointF(r[3] + 8, 0), c + QPointF(r[3] + 8, 0));
    centerlinje(p, c - QPointF(0, r[3] + 8), c + QPointF(0, r[3] + 8));

    // Flue gas flowing towards the viewer.
    p.save();
    p.setPen(pen(farve::roeggas, 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-14, 14), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(farve::roeggas);
    p.drawEllipse(c + QPointF(-14, 14), 2, 2);
    p.restore();

    // Diameters, the smallest nearest the section; labels to the right of the stack.
    for (int i = 0; i < 4; ++i) {
        const double y = c.y() + r[3] + 12 + 14 * i;
        maallinje(p, c + QPointF(-r[i], 0), c + QPointF(r[i], 0), -(y - c.y()), QString());
        symbol(p, QPointF(c.x() + r[3] + 10, y), QStringLiteral("D"), QString::number(i + 1), 12,
               farve::maal, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Conductivity of each layer.
    const struct {
        double radius;
        double vinkel;
        const char* formel;
    } lag[] = {
        {(r[0] + r[1]) / 2, 52, "$\u03bb$ ($D$_1\u2013$D$_2)"},
        {(r[1] + r[2]) / 2, 30, "$\u03bb$ ($D$_2\u2013$D$_3)"},
        {(r[2] + r[3]) / 2, 10, "$\u03bb$ ($D$_3\u2013$D$_4)"},
    };
    double y = 24;
    for (const auto& l : lag) {
        const QPointF skilt(190, y);
        henvisning(p, skilt - QPointF(4, 0), paa_cirkel(c, l.radius, l.vinkel));
        sammensat(p, skilt, formel(QString::fromUtf8(l.formel)), 12, farve::maal,
                  Qt::AlignLeft | Qt::AlignVCenter);
        y += 26;
    }
}

} // namespace billeder
