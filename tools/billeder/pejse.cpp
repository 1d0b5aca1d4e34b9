// Fireplace pictures: the four opening types with their dimensions h, a, b, c (pejs1 to
// pejs4), the design assumptions of an open fireplace (pejs5) and the stove (pejs6).

#include "billeder.h"
#include "tegnehjaelp.h"

#include <QLinearGradient>

#include <cmath>
#include <numbers>

namespace billeder {

namespace {

// Oblique view: x to the right, y up, depth z drawn up and to the right at half scale.
struct Skraa {
    QPointF o;
    double kx = 0.5 * std::cos(std::numbers::pi / 6);
    double ky = 0.5 * std::sin(std::numbers::pi / 6);
    QPointF operator()(double x, double y, double z) const {
        return {o.x() + x + z * kx, o.y() - y - z * ky};
    }
};

const QColor puds_front{240, 237, 231};
const QColor puds_side{218, 213, 204};
const QColor puds_top{248, 246, 242};
const QColor sten_front{205, 202, 196};
const QColor sten_side{188, 184, 178};
const QColor sten_top{226, 223, 218};

void flade(QPainter& p, const QPainterPath& f, const QColor& c) {
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(c);
    p.drawPath(f);
    p.restore();
}

QPainterPath firkant(const Skraa& P, double x0, double y0, double z0, double x1, double y1,
                     double z1, char plan) {
    // plan: 'x' face at x = x0, 'y' at y = y0, 'z' at z = z0.
    switch (plan) {
    case 'x':
        return polygon({P(x0, y0, z0), P(x0, y0, z1), P(x0, y1, z1), P(x0, y1, z0)});
    case 'y':
        return polygon({P(x0, y0, z0), P(x1, y0, z0), P(x1, y0, z1), P(x0, y0, z1)});
    default:
        return polygon({P(x0, y0, z0), P(x1, y0, z0), P(x1, y1, z0), P(x0, y1, z0)});
    }
}

// The visible faces of a box: front, right side, top.
void kasse(QPainter& p, const Skraa& P, double x0, double y0, double z0, double x1, double y1,
           double z1, const QColor& front, const QColor& side, const QColor& top) {
    flade(p, firkant(P, x1, y0, z0, x1, y1, z1, 'x'), side);
    flade(p, firkant(P, x0, y1, z0, x1, y1, z1, 'y'), top);
    flade(p, firkant(P, x0, y0, z0, x1, y1, z0, 'z'), front);
}

// Fire-brick lining of a closed wall, seen from inside through an opening: darker than the
// outside of a wall, so that an open side shows as a view into the firebox.
void foring(QPainter& p, const Skraa& P, double x0, double z0, double x1, double z1, double h) {
    const QPainterPath f = polygon({P(x0, 0, z0), P(x1, 0, z1), P(x1, h, z1), P(x0, h, z0)});
    p.save();
    p.fillPath(f, QColor(196, 170, 146));
    p.setClipPath(f, Qt::IntersectClip);
    p.setPen(pen(QColor(150, 118, 92), 0.7));
    const double laengde = std::hypot(x1 - x0, z1 - z0);
    int skifte = 0;
    for (double y = 7; y < h; y += 7, ++skifte)
        p.drawLine(P(x0, y, z0), P(x1, y, z1));
    skifte = 0;
    for (double y = 0; y < h; y += 7, ++skifte) {
        for (double t = (skifte % 2) ? 7 : 14; t < laengde; t += 14) {
            const double x = x0 + (x1 - x0) * t / laengde;
            const double z = z0 + (z1 - z0) * t / laengde;
            p.drawLine(P(x, y, z), P(x, y + 7, z));
        }
    }
    p.setClipping(false);
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(Qt::NoBrush);
    p.drawPath(f);
    p.restore();
}

// Flue pipe standing on (x, y, z), drawn as a cylinder up to the top edge of the picture.
void roer_op(QPainter& p, QPointF bund, double bredde) {
    const QRectF r(bund.x() - bredde / 2, 0, bredde, bund.y());
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(176, 192, 208));
    g.setColorAt(0.35, QColor(232, 239, 245));
    g.setColorAt(1, QColor(150, 166, 184));
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(g);
    p.drawRect(r.adjusted(0, -2, 0, 0));
    p.restore();
}

QString areal_formel(int type) {
    switch (type) {
    case 1:
        return QStringLiteral("$A$_F = $a$\u00b7$h$");
    case 2:
        return QStringLiteral("$A$_F = 0.8\u00b7($a$+$b$)\u00b7$h$");
    case 3:
        return QStringLiteral("$A$_F = 0.8\u00b7($a$+$b$+$c$)\u00b7$h$");
    default:
        return QStringLiteral("$A$_F = 1.6\u00b7($a$+$b$)\u00b7$h$");
    }
}

} // namespace

void tegn_pejs_aabning(QPainter& p, int type) {
    const bool hoejre_aaben = type >= 2;
    const bool venstre_aaben = type >= 3;
    const bool bag_aaben = type == 4;

    constexpr double W = 88;  // opening width a
    constexpr double D = 58;  // depth b (and c)
    constexpr double h = 54;  // opening height
    constexpr double hh = 15; // hood band above the opening
    constexpr double kh = 22; // smoke chamber up to the collar
    constexpr double stolpe = 5;
    const Skraa P{QPointF(42, 150)};
    const double luft_y = h * 0.42;

    // Hearth slab under the whole fireplace.
    kasse(p, P, -8, -8, -14, W + 8, 0, D + 6, sten_front, sten_side, sten_top);
    // Ash bed.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 172, 162));
    const QPointF bed = P(W / 2, 0, D / 2);
    p.drawEllipse(bed, 30, 8);
    p.restore();

    // Closed walls seen from inside, back posts of open corners.
    if (!bag_aaben)
        foring(p, P, 0, D, W, D, h);
    if (!venstre_aaben)
        foring(p, P, 0, 0, 0, D, h);
    if (bag_aaben) {
        kasse(p, P, 0, 0, D - stolpe, stolpe, h, D, puds_front, puds_side, puds_top);
        kasse(p, P, W - stolpe, 0, D - stolpe, W, h, D, puds_front, puds_side, puds_top);
    }

    flamme(p, QRectF(bed.x() - 20, bed.y() - 33, 40, 35));

    if (!hoejre_aaben)
        mur(p, firkant(P, W, 0, 0, W, h, D, 'x'));
    if (venstre_aaben) {
        kasse(p, P, 0, 0, 0, stolpe, h, stolpe, puds_front, puds_side, puds_top);
        pil(p, P(-16, luft_y, D * 0.55), P(8, luft_y, D * 0.55), farve::luft, 1.6, 7);
    }
    if (hoejre_aaben) {
        kasse(p, P, W - stolpe, 0, 0, W, h, stolpe, puds_front, puds_side, puds_top);
        pil(p, P(W + 34, luft_y, D * 0.45), P(W - 6, luft_y, D * 0.45), farve::luft, 1.6, 7);
    }
    // Room air into the front opening.
    pil(p, P(W * 0.74, 9, -40), P(W * 0.74, 9, 6), farve::luft, 1.6, 7);

    // Hood over the opening and the smoke chamber narrowing to the collar.
    kasse(p, P, 0, h, 0, W, h + hh, D, puds_front, puds_side, puds_top);
    constexpr double ind = 6;
    constexpr double k = 10; // half the collar
    const double top = h + hh + kh;
    const double cx = W / 2;
    const double cz = D / 2;
    flade(p,
          polygon({P(W - ind, h + hh, ind), P(W - ind, h + hh, D - ind), P(cx + k, top, cz + k),
                   P(cx + k, top, cz - k)}),
          puds_side);
    flade(p,
          polygon({P(ind, h + hh, ind), P(W - ind, h + hh, ind), P(cx + k, top, cz - k),
                   P(cx - k, top, cz - k)}),
          puds_front);
    const QPointF krave = P(cx, top, cz);
    roer_op(p, krave + QPointF(0, 3), 20);

    // Dimensions: h at the front left edge, a under the front, b along the right side,
    // c along the left side at the top of the hood where nothing else is drawn.
    maallinje(p, P(0, 0, 0), P(0, h, 0), 18, QStringLiteral("h"));
    maallinje(p, P(0, -8, -14), P(W, -8, -14), -12, QStringLiteral("a"));
    if (hoejre_aaben)
        maallinje(p, P(W + 8, -8, 0), P(W + 8, -8, D), -12, QStringLiteral("b"));
    if (venstre_aaben && !bag_aaben)
        maallinje(p, P(0, h + hh, 0), P(0, h + hh, D), 12, QStringLiteral("c"));

    // Opening area of this type, top right.
    sammensat(p, QPointF(236, 6), formel(areal_formel(type)), 11, farve::maal,
              Qt::AlignRight | Qt::AlignTop);
}

void tegn_pejs5_forudsaetninger(QPainter& p) {
    // Side section through an open fireplace, the room to the right.
    constexpr double gulv = 266;
    constexpr double bag_v = 26, bag_h = 50; // back wall
    constexpr double front_x = 166;          // opening plane
    constexpr double overligger_y = 150;     // underside of the lintel
    constexpr double krave_v = 84, krave_h = 108;
    constexpr double krave_y = 60;

    jord(p, QRectF(0, gulv + 8, 262, 300 - gulv - 8));
    // Hearth and back wall.
    mur(p, QRectF(bag_v, gulv, 214 - bag_v, 8));
    mur(p, QRectF(bag_v, 120, bag_h - bag_v, gulv - 120));
    // Smoke shelf side and lintel side of the hood, cut.
    mur(p,
        polygon({{bag_v, 120}, {bag_h, 120}, {krave_v, krave_y + 6}, {krave_v - 18, krave_y + 6}}));
    mur(p, polygon({{front_x - 4, overligger_y},
                    {front_x + 16, overligger_y},
                    {front_x + 16, 104},
                    {krave_h + 18, krave_y + 6},
                    {krave_h, krave_y + 6},
                    {front_x - 4, 118}}));
    // Collar and flue pipe, running on out of the picture.
    staal(p, QRectF(krave_v - 3, -2, 3, krave_y + 8));
    staal(p, QRectF(krave_h, -2, 3, krave_y + 8));

    // Room wall with the combustion-air inlet.
    mur(p, QRectF(246, 20, 12, gulv - 20 + 8));
    p.fillRect(QRectF(246, 214, 12, 22), Qt::white);
    p.save();
    p.setPen(pen(farve::linje, tynd));
    for (double y = 216; y < 236; y += 4)
        p.drawLine(QPointF(246, y), QPointF(258, y));
    p.restore();
    pil(p, QPointF(272, 225), QPointF(232, 225), farve::luft, 2.0, 8);
    symbol(p, QPointF(274, 212), QStringLiteral("\u0394p"), QStringLiteral("L"), 12, farve::maal,
           Qt::AlignHCenter | Qt::AlignBottom);

    // Fire and the flows.
    flamme(p, QRectF(72, 210, 62, 56));
    for (const double y : {176.0, 206.0, 236.0})
        pil(p, QPointF(226, y), QPointF(front_x + 6, y), farve::luft, 1.8, 8);
    symbol(p, QPointF(196, 168), QStringLiteral("v"), {}, 13, farve::maal,
           Qt::AlignHCenter | Qt::AlignBottom);
    QPainterPath gas;
    gas.moveTo(103, 206);
    gas.quadTo(100, 120, 96, 72);
    gas.lineTo(96, 8);
    pil(p, gas, farve::roeggas, 2.2, 9);

    // Opening plane and its height.
    p.save();
    QPen stiplet = pen(farve::maal, 0.9, Qt::DashLine);
    p.setPen(stiplet);
    p.drawLine(QPointF(front_x, overligger_y), QPointF(front_x, gulv));
    p.restore();
    maallinje(p, QPointF(front_x - 12, gulv), QPointF(front_x - 12, overligger_y), 0, QString());
    symbol(p, QPointF(front_x - 17, 200), QStringLiteral("h"), {}, 12, farve::maal,
           Qt::AlignRight | Qt::AlignVCenter);
    symbol(p, QPointF(front_x + 4, 258), QStringLiteral("A"), QStringLiteral("F"), 12, farve::maal,
           Qt::AlignLeft | Qt::AlignBottom);

    // Collar: diameter, underpressure; flue gas leaving.
    maallinje(p, QPointF(krave_v, 40), QPointF(krave_h, 40), 0, QString());
    symbol(p, QPointF(krave_v - 10, 40), QStringLiteral("d"), {}, 12, farve::maal,
           Qt::AlignRight | Qt::AlignVCenter);
    henvisning(p, QPointF(146, 56), QPointF(krave_h - 3, 66));
    symbol(p, QPointF(148, 56), QStringLiteral("p"), QStringLiteral("w"), 12, farve::maal,
           Qt::AlignLeft | Qt::AlignVCenter);
    sammensat(p, QPointF(krave_h + 8, 22), formel(QStringLiteral("$\u1e41$, $t$_w")), 12,
              farve::maal, Qt::AlignLeft | Qt::AlignVCenter);

    // The design values, to the right.
    const QRectF boks(290, 12, 162, 276);
    p.save();
    p.setPen(pen(farve::hjaelpelinje, 1.0));
    p.setBrush(QColor(246, 248, 251));
    p.drawRoundedRect(boks, 5, 5);
    p.restore();
    const double x = boks.left() + 10;
    double y = boks.top() + 16;
    tekst(p, QPointF(x, y), QStringLiteral("DIN 18895"), skrift(13, true), farve::linje,
          Qt::AlignLeft | Qt::AlignVCenter);
    y += 24;
    for (int type = 1; type <= 4; ++type) {
        nummer(p, QPointF(x + 6, y), type, 6.5);
        sammensat(p, QPointF(x + 18, y), formel(areal_formel(type)), 11, farve::linje,
                  Qt::AlignLeft | Qt::AlignVCenter);
        y += 19;
    }
    y += 8;
    const QString linjer[] = {
        QStringLiteral("$h$ \u2265 $a$:"),
        QStringLiteral("    $\u1e41$ = 500 kg/(h\u00b7m\u00b2)\u00b7$A$_F"),
        QStringLiteral("$h$ < $a$:"),
        QStringLiteral("    $\u1e41$ = 600 kg/(h\u00b7m\u00b2)\u00b7$A$_F"),
        QString(),
        QStringLiteral("$t$_w = 80 \u00b0C"),
        QStringLiteral("$\u0394p$_L = 4 Pa"),
        QString(),
        QStringLiteral("$v$ = $\u1e41$ / ($\u03c1$_L\u00b7$A$_F)"),
    };
    for (const QString& l : linjer) {
        sammensat(p, QPointF(x, y), formel(l), 11, farve::linje, Qt::AlignLeft | Qt::AlignVCenter);
        y += l.isEmpty() ? 8 : 18;
    }
}

void tegn_pejs6_braendeovn(QPainter& p) {
    constexpr double gulv = 158;
    const QRectF krop(72, 36, 96, 104);
    const QRectF glas(88, 52, 64, 58);
    jord(p, QRectF(0, gulv, 240, 6));

    // Pipe and collar first, the body covers their foot.
    roer_op(p, QPointF(120, krop.top() - 4), 30);
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(QColor(50, 55, 62));
    p.drawRect(QRectF(101, krop.top() - 10, 38, 8));
    // Legs.
    p.drawPath(polygon({{78, krop.bottom()}, {88, krop.bottom()}, {85, gulv}, {78, gulv}}));
    p.drawPath(polygon({{152, krop.bottom()}, {162, krop.bottom()}, {162, gulv}, {155, gulv}}));
    QLinearGradient g(krop.topLeft(), krop.topRight());
    g.setColorAt(0, QColor(112, 120, 130));
    g.setColorAt(1, QColor(74, 80, 88));
    p.setBrush(g);
    p.drawRoundedRect(krop, 4, 4);
    p.setBrush(QColor(50, 55, 62));
    p.drawRoundedRect(QRectF(krop.left() - 5, krop.top() - 4, krop.width() + 10, 8), 2, 2);
    // Door frame, glass with the fire, ash drawer.
    p.setPen(pen(QColor(30, 32, 36), 1.0));
    p.setBrush(QColor(92, 98, 106));
    p.drawRoundedRect(glas.adjusted(-7, -7, 7, 7), 4, 4);
    p.drawRoundedRect(QRectF(82, 124, 76, 10), 2, 2);
    p.setBrush(QColor(196, 196, 196));
    p.drawRect(QRectF(glas.right() + 2, glas.center().y() - 9, 3, 18));
    QLinearGradient gg(glas.topLeft(), glas.bottomLeft());
    gg.setColorAt(0, QColor(38, 34, 34));
    gg.setColorAt(1, QColor(84, 60, 46));
    p.setBrush(gg);
    p.setPen(pen(farve::linje, tynd + 0.3));
    p.drawRect(glas);
    p.restore();
    flamme(p, QRectF(glas.left() + 10, glas.top() + 12, glas.width() - 20, glas.height() - 13));
    pil(p, QPointF(212, 129), QPointF(172, 129), farve::luft, 1.8, 8);

    // Opening of the firebox: h beside it, a under the stove, d across the collar.
    maallinje(p, glas.bottomLeft(), glas.topLeft(), glas.left() - 50, QStringLiteral("h"));
    maallinje(p, glas.bottomLeft(), glas.bottomRight(), -(gulv + 18 - glas.bottom()),
              QStringLiteral("a"), {}, 2);
    maallinje(p, QPointF(105, 14), QPointF(135, 14), 0, QString());
    symbol(p, QPointF(150, 14), QStringLiteral("d"), {}, 12, farve::maal,
           Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace billeder
