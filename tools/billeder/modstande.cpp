// Single-resistance pictures: the overview of a flue with its fittings numbered by group
// (fit1) and one picture per group of the resistance table (zeta1 to zeta8). All show pipes in
// longitudinal section with the flue-gas flow.

#include "billeder.h"
#include "tegnehjaelp.h"

#include <QPainterPathStroker>

#include <cmath>
#include <numbers>
#include <vector>

namespace billeder {

namespace {

// Builds cut-away pipe pictures from a few shared parts: an axis path is widened to the outer
// width and to the bore, and the difference is filled as wall. tegn_fit1 draws a whole flue with
// markers 1 to 8, and tegn_zeta draws the group picture that belongs to one of those numbers.
// Coordinates are pixels of a 240 x 200 image with y downwards, while angles are degrees counted
// counterclockwise, as in Qt's arcs. Nothing but the painter is passed along, so the order of
// calls decides what covers what: pipes first, then flow arrows and labels.
constexpr double vaeg = 3.0;
// Multiply degrees by this to get radians; zeta3_udvidelser divides by it to go back.
constexpr double grad = std::numbers::pi / 180.0;

// A pipe as its centre line and its bore d. The wall is added outside the bore, so d = 30 gives an
// outer width of 36.
struct Roerdel {
    QPainterPath akse;
    double d;
};

// Flat caps end the strip exactly at the ends of the axis. Outer strip and bore therefore stop at
// the same line and the pipe end stays open. Mitre joins keep the corners of mitred and segmented
// bends sharp.
QPainterPath strimmel(const QPainterPath& akse, double bredde) {
    QPainterPathStroker s;
    s.setCapStyle(Qt::FlatCap);
    s.setJoinStyle(Qt::MiterJoin);
    s.setMiterLimit(8);
    s.setWidth(bredde);
    return s.createStroke(akse);
}

// Pipes along axis paths, joined where they meet (tees, branches): the walls are what is
// left of the outer strokes after the bores are taken out.
void roernet(QPainter& p, const std::vector<Roerdel>& dele) {
    QPainterPath ud;
    QPainterPath ind;
    // Collect all outer strips and all bores before subtracting. Taking each pipe by itself would
    // leave the wall of one standing across the bore of the other at a tee.
    for (const Roerdel& r : dele) {
        ud = ud.united(strimmel(r.akse, r.d + 2 * vaeg));
        ind = ind.united(strimmel(r.akse, r.d));
    }
    staal(p, ud.subtracted(ind).simplified());
}

QPainterPath linje(QPointF a, QPointF b) {
    QPainterPath s;
    s.moveTo(a);
    s.lineTo(b);
    return s;
}

// The first point starts the path and the others are joined to it by lines; an empty list gives an
// empty path.
QPainterPath linjer(std::initializer_list<QPointF> punkter) {
    QPainterPath s;
    bool foerste = true;
    for (const QPointF& q : punkter) {
        if (foerste)
            s.moveTo(q);
        else
            s.lineTo(q);
        foerste = false;
    }
    return s;
}

// Unit vector for an angle in degrees. The sine is negated because y grows downwards: 90 points up
// the image and 225 down to the left.
QPointF retning(double vinkel) {
    return {std::cos(vinkel * grad), -std::sin(vinkel * grad)};
}

// Conical piece between two bores along a horizontal or vertical axis (walls only).
void kegle(QPainter& p, QPointF a, QPointF b, double d_a, double d_b) {
    // Divides by the distance, so a and b must not coincide.
    const QPointF u = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-u.y(), u.x());
    for (const double side : {-1.0, 1.0}) {
        // One four-sided wall on each side. Its thickness is measured across the axis, not across
        // the slope, so that it meets the walls of the adjoining pipes: bores 24 and 14 put the
        // inner edge 12 and 7 from the axis.
        staal(p, polygon({a + n * side * d_a / 2, b + n * side * d_b / 2,
                          b + n * side * (d_b / 2 + vaeg), a + n * side * (d_a / 2 + vaeg)}));
    }
}

// Angle arc with its label between two directions from a vertex.
void vinkelbue(QPainter& p, QPointF c, double r, double fra, double spaend, const QString& t) {
    QPainterPath bue;
    // Without this move the arc would be joined by a line from the path's origin.
    bue.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), fra);
    bue.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), fra, spaend);
    p.save();
    p.setPen(pen(farve::maal, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bue);
    p.restore();
    // The label sits on the bisector, 9 outside the arc: with fra 0, spaend 45 and r 48 it lies at
    // 22.5 degrees, 57 from the vertex.
    const QPointF m = c + retning(fra + spaend / 2) * (r + 9);
    symbol(p, m, t, {}, 12, farve::maal);
}

// Both overloads fix one colour and size for the main gas flow; side flows call pil directly with
// thinner settings.
void gaspil(QPainter& p, QPointF a, QPointF b) {
    pil(p, a, b, farve::roeggas, 2.0, 8);
}
void gaspil(QPainter& p, const QPainterPath& s) {
    pil(p, s, farve::roeggas, 2.0, 8);
}

// Cut masonry wall of a chimney with its flue between x0 and x1.
void murskorsten(QPainter& p, double x0, double x1, double top, double bund, double tykkelse) {
    // The white fill wipes whatever was drawn in the flue earlier, so call this before the pipes
    // and arrows that belong inside. The walls lie outside x0 and x1, which keeps the flue at its
    // full width.
    p.fillRect(QRectF(x0, top, x1 - x0, bund - top), Qt::white);
    mur(p, QRectF(x0 - tykkelse, top, tykkelse, bund - top));
    mur(p, QRectF(x1, top, tykkelse, bund - top));
}

// The blade stops 1.5 short of the bore at both ends. Its angle is counted from the horizontal,
// not from the pipe: 65 stands steeply in a horizontal pipe, 30 lies rather flat across a vertical
// one.
void daempespjaeld(QPainter& p, QPointF c, double d, double vinkel) {
    const QPointF u = retning(vinkel);
    p.save();
    p.setPen(pen(farve::linje, 2.6));
    p.drawLine(c - u * (d / 2 - 1.5), c + u * (d / 2 - 1.5));
    p.setPen(pen(farve::linje, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 2.6, 2.6);
    p.restore();
}

// Rain cap: a flat cone over the mouth at (x, y) of a pipe of bore d, at height H.
void regnhaette(QPainter& p, double x, double y, double d, double H) {
    p.save();
    p.setPen(pen(farve::linje, tynd + 0.2));
    p.setBrush(farve::staal);
    // The eaves reach 0.85 d from the axis, beyond the pipe's outer wall: 25.5 against 18 for d =
    // 30. H is measured from the mouth to their upper edge.
    p.drawPath(polygon({{x - d * 0.85, y - H},
                        {x, y - H - d * 0.38},
                        {x + d * 0.85, y - H},
                        {x + d * 0.85, y - H + 3},
                        {x, y - H - d * 0.38 + 3},
                        {x - d * 0.85, y - H + 3}}));
    p.setPen(pen(farve::linje, 1.0));
    p.drawLine(QPointF(x - d / 2 - vaeg / 2, y), QPointF(x - d / 2 - vaeg / 2, y - H + 1));
    p.drawLine(QPointF(x + d / 2 + vaeg / 2, y), QPointF(x + d / 2 + vaeg / 2, y - H + 1));
    p.restore();
}

} // namespace

// Pipes, flow and marker tips are placed from xk, yv and xs, so they mostly follow when one of
// these changes. The number signs and some pipe ends are plain coordinates and must be moved by
// hand.
void tegn_fit1(QPainter& p) {
    constexpr double gulv = 188;
    jord(p, QRectF(0, gulv, 240, 200 - gulv));

    // Boiler.
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(farve::kabinet);
    p.drawRoundedRect(QRectF(14, 150, 62, gulv - 150), 3, 3);
    p.setBrush(QColor(200, 207, 216));
    p.drawRoundedRect(QRectF(22, 160, 30, 18), 2, 2);
    p.restore();

    // Outlet stub and reducer, connector with bend, damper and widening, chimney with tee.
    constexpr double xk = 45;  // rising part of the connector
    constexpr double yv = 100; // horizontal run
    constexpr double xs = 184; // chimney axis
    constexpr double r_bue = 16;
    roernet(p, {{linje({xk, 150}, {xk, 140}), 24}});
    kegle(p, {xk, 140}, {xk, 130}, 24, 14);
    QPainterPath forbindelse;
    forbindelse.moveTo(xk, 130);
    forbindelse.lineTo(xk, yv + r_bue);
    // The arc starts at the left middle of its square, (45, 116), where the rising line ends, and
    // turns clockwise to the top at (61, 100), where the horizontal run goes on.
    forbindelse.arcTo(QRectF(xk, yv, 2 * r_bue, 2 * r_bue), 180, -90);
    forbindelse.lineTo(118, yv);
    roernet(p, {{forbindelse, 14}});
    kegle(p, {118, yv}, {130, yv}, 14, 20);
    // Connector and chimney go into one call so that the side opening is cut through the chimney
    // wall; the connector's axis runs to the chimney's axis for the same reason.
    roernet(p, {{linje({130, yv}, {xs, yv}), 20}, {linje({xs, 184}, {xs, 34}), 28}});
    // Cleaning cap under the tee, rain cap over the mouth.
    staal(p, QRectF(xs - 14 - vaeg, 184, 28 + 2 * vaeg, 4));
    regnhaette(p, xs, 34, 28, 12);
    daempespjaeld(p, {90, yv}, 14, 65);

    // Repeats the connector's arc so that the arrow stays in the middle of the bore. It ends below
    // the mouth at 34, and two thin arrows leave through the gap between mouth and cap.
    QPainterPath strom;
    strom.moveTo(xk, 146);
    strom.lineTo(xk, yv + r_bue);
    strom.arcTo(QRectF(xk, yv, 2 * r_bue, 2 * r_bue), 180, -90);
    strom.lineTo(xs - 10, yv);
    strom.quadTo(xs, yv, xs, yv - 12);
    strom.lineTo(xs, 40);
    gaspil(p, strom);
    pil(p, {xs - 6, 26}, {xs - 28, 29}, farve::roeggas, 1.5, 6);
    pil(p, {xs + 6, 26}, {xs + 28, 29}, farve::roeggas, 1.5, 6);

    // Group numbers, as on the picture selector.
    const struct {
        int n;
        // Where the leader line touches the fitting; skilt is where the number stands.
        QPointF ved;
        QPointF skilt;
    } marker[] = {
        {1, {xk + 3, yv + 7}, {20, 84}}, {2, {xs - 17, yv - 12}, {146, 62}},
        {3, {124, yv + 10}, {124, 130}}, {4, {xk + 13, 149}, {98, 146}},
        {5, {xs + 20, 22}, {218, 42}},   {6, {xk - 9, 135}, {18, 124}},
        {7, {90, yv - 9}, {88, 70}},     {8, {xs + 17, 185}, {218, 166}},
    };
    for (const auto& m : marker) {
        // The leader starts at the centre of the sign, so the number is drawn after it to lie on
        // top.
        henvisning(p, m.skilt, m.ved);
        nummer(p, m.skilt, m.n);
    }
}

namespace {

void zeta1_boejninger(QPainter& p) {
    // Curved 90 degree bend with its radius R and bore D (the table names bends by R/D).
    const QPointF c(98, 116);
    constexpr double R = 48;
    constexpr double d = 26;
    QPainterPath akse;
    akse.moveTo(c.x() - R, 190);
    akse.lineTo(c.x() - R, c.y());
    // Clockwise quarter turn about c, from (50, 116) to (98, 68); the straight pieces before and
    // after it continue its tangents.
    akse.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 180, -90);
    akse.lineTo(c.x() + 14, c.y() - R);
    roernet(p, {{akse, d}});
    centerlinje(p, c + QPointF(-R, 74), c + QPointF(-R, 0));
    gaspil(p, akse);
    p.save();
    p.setPen(pen(farve::maal, 0.9));
    p.drawLine(c, c + retning(135) * (R - 2));
    p.setBrush(farve::maal);
    p.drawEllipse(c, 1.8, 1.8);
    p.restore();
    // Goes 42 percent of the way along the radius, then 9 sideways; 45 degrees is at right angles
    // to the radius at 135, so the letter stands beside the line.
    symbol(p, c + retning(135) * (R * 0.42) + retning(45) * 9, QStringLiteral("R"), {}, 12,
           farve::maal);
    maallinje(p, QPointF(c.x() - R - d / 2, 180), QPointF(c.x() - R + d / 2, 180), 0, QString());
    symbol(p, QPointF(c.x() - R + d / 2 + 12, 180), QStringLiteral("D"), {}, 12, farve::maal,
           Qt::AlignLeft | Qt::AlignVCenter);

    // Mitred change of direction by the angle gamma.
    const QPointF k(168, 60);
    constexpr double vinkel = 45;
    const QPointF ud = k + retning(vinkel) * 46;
    roernet(p, {{linjer({{128, k.y()}, k, ud}), 20}});
    // Prolongs the incoming direction past the corner, so that the marked angle is the change of
    // direction and not the angle inside the bend.
    centerlinje(p, k, k + QPointF(58, 0));
    gaspil(p, linjer({{130, k.y()}, k, k + retning(vinkel) * 40}));
    vinkelbue(p, k, 48, 0, vinkel, QStringLiteral("\u03b3"));

    // Segmented bend; a is the length of a segment (bends are named by a/D).
    const QPointF s0(138, 184);
    QPainterPath seg;
    seg.moveTo(s0);
    QPointF q = s0 + QPointF(16, 0);
    seg.lineTo(q);
    QPointF segment_start;
    QPointF segment_slut;
    // Two pieces of length 24 at 30 and 60 degrees between a horizontal and a vertical end, which
    // makes three turns of 30 degrees.
    for (const double v : {30.0, 60.0}) {
        // The start has to be kept before q moves on; the dimension line needs both ends of the
        // second piece.
        if (v == 60.0)
            segment_start = q;
        q += retning(v) * 24;
        seg.lineTo(q);
        if (v == 60.0)
            segment_slut = q;
    }
    q += retning(90) * 22;
    seg.lineTo(q);
    roernet(p, {{seg, 20}});
    gaspil(p, seg);
    maallinje(p, segment_start, segment_slut, 22, QStringLiteral("a"));
}

void zeta2_t_stykker(QPainter& p) {
    // 90 degree tee: the flue pipe joins the chimney from the side.
    constexpr double x = 74;
    // The side pipe's axis runs to the centre of the main pipe, so its bore cuts the wall on that
    // side open.
    roernet(p, {{linje({x, 192}, {x, 8}), 30}, {linje({8, 104}, {x, 104}), 22}});
    centerlinje(p, {x, 180}, {x, 20});
    QPainterPath ind;
    ind.moveTo(12, 104);
    ind.lineTo(x - 14, 104);
    ind.quadTo(x, 104, x, 88);
    ind.lineTo(x, 22);
    // Straight through the main pipe, the tee's other case.
    QPen stiplet = pen(farve::roeggas, 1.3);
    stiplet.setDashPattern({4, 3});
    p.save();
    p.setPen(stiplet);
    p.drawLine(QPointF(x + 7, 188), QPointF(x + 7, 40));
    p.restore();
    pil(p, {x + 7, 44}, {x + 7, 30}, farve::roeggas, 1.3, 7);
    gaspil(p, ind);
    tekst(p, {30, 80}, QStringLiteral("90\u00b0"), skrift(12), farve::maal);

    // 45 degree branch.
    constexpr double x2 = 186;
    const QPointF m(x2, 120);
    // The branch starts 80 down and to the left of m, at about (129, 177), and rises into the main
    // pipe at 45 degrees.
    roernet(p, {{linje({x2, 192}, {x2, 8}), 30}, {linje(m + retning(225) * 80, m), 22}});
    centerlinje(p, {x2, 180}, {x2, 20});
    QPainterPath ind2;
    ind2.moveTo(m + retning(225) * 74);
    ind2.lineTo(m + retning(225) * 14);
    ind2.quadTo(QPointF(x2, m.y() - 4), QPointF(x2, m.y() - 22));
    ind2.lineTo(x2, 22);
    gaspil(p, ind2);
    tekst(p, {140, 116}, QStringLiteral("45\u00b0"), skrift(12), farve::maal);
}

void zeta3_udvidelser(QPainter& p) {
    // Sudden enlargement from A1 to A2.
    constexpr double y1 = 56;
    constexpr double s = 104;
    // The wide pipe begins one wall thickness after the narrow one ends, and the two end plates
    // fill that strip. Each plate reaches from the wide pipe's outer face to the narrow bore: 28 +
    // 3 - 12 = 19 high.
    roer(p, {14, y1}, {s, y1}, 24, vaeg);
    roer(p, {s + vaeg, y1}, {226, y1}, 56, vaeg);
    staal(p, QRectF(s, y1 - 28 - vaeg, vaeg, 28 + vaeg - 12));
    staal(p, QRectF(s, y1 + 12, vaeg, 28 + vaeg - 12));
    gaspil(p, {20, y1}, {184, y1});
    pil(p, {s + 8, y1 - 9}, {s + 40, y1 - 20}, farve::roeggas, 1.2, 6);
    pil(p, {s + 8, y1 + 9}, {s + 40, y1 + 20}, farve::roeggas, 1.2, 6);
    maallinje(p, {60, y1 + 12}, {60, y1 - 12}, 0, QString());
    symbol(p, {60, y1 + 26}, QStringLiteral("A"), QStringLiteral("1"), 12, farve::maal);
    sammensat(p, {150, y1 + 42}, formel(QStringLiteral("$A$_1 < $A$_2")), 12, farve::maal);
    maallinje(p, {204, y1 + 28}, {204, y1 - 28}, 0, QString());
    symbol(p, {216, y1 - 14}, QStringLiteral("A"), QStringLiteral("2"), 12, farve::maal);

    // Conical contraction from A1 to A2 with the cone angle alpha.
    constexpr double y2 = 140;
    constexpr double k0 = 76;
    constexpr double k1 = 136;
    roer(p, {14, y2}, {k0, y2}, 56, vaeg);
    kegle(p, {k0, y2}, {k1, y2}, 56, 24);
    roer(p, {k1, y2}, {226, y2}, 24, vaeg);
    // The flow arrow is split to leave room for the angle mark; the second part starts just beyond
    // the point where the cone lines meet.
    gaspil(p, {20, y2}, {k1 - 6, y2});
    gaspil(p, {k1 + 48, y2}, {204, y2});
    // The cone walls produced meet downstream; the angle is marked there.
    const double halv = std::atan((56.0 - 24.0) / 2 / (k1 - k0));
    const QPointF spids(k1 + 12 / std::tan(halv), y2);
    p.save();
    p.setPen(pen(farve::hjaelpelinje, 0.8, Qt::DashLine));
    p.drawLine(QPointF(k1, y2 - 12), spids);
    p.drawLine(QPointF(k1, y2 + 12), spids);
    p.restore();
    // Centred on 180 degrees because the cone opens to the left of its apex. The label is left
    // empty and drawn separately.
    vinkelbue(p, spids, 26, 180 - halv / grad, 2 * halv / grad, QString());
    symbol(p, spids + QPointF(-34, 0), QStringLiteral("\u03b1"), {}, 12, farve::maal);
    maallinje(p, {44, y2 + 28}, {44, y2 - 28}, 0, QString());
    symbol(p, {56, y2 - 16}, QStringLiteral("A"), QStringLiteral("1"), 12, farve::maal);
    maallinje(p, {218, y2 + 12}, {218, y2 - 12}, 0, QString());
    symbol(p, {218, y2 + 26}, QStringLiteral("A"), QStringLiteral("2"), 12, farve::maal);
    sammensat(p, {110, 186}, formel(QStringLiteral("$A$_1 > $A$_2")), 12, farve::maal);
}

void zeta4_indloeb(QPainter& p) {
    // Sharp-edged inlet: room air drawn into an open pipe end.
    constexpr double y = 56;
    roer(p, {52, y}, {226, y}, 30, vaeg);
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.drawLine(QPointF(52, y - 15 - vaeg), QPointF(52, y - 15));
    p.drawLine(QPointF(52, y + 15), QPointF(52, y + 15 + vaeg));
    p.restore();
    for (const double dy : {-32.0, 0.0, 32.0}) {
        QPainterPath s;
        s.moveTo(8, y + dy * 1.1);
        // The scaling of dy draws the streams together: the outer ones start 35.2 from the axis
        // and end 8 from it, within the half bore of 15.
        s.cubicTo(30, y + dy, 40, y + dy * 0.3, 84, y + dy * 0.25);
        pil(p, s, farve::luft, 1.6, 7);
    }
    gaspil(p, {96, y}, {210, y});

    // Flue pipe connected into a masonry chimney.
    constexpr double x0 = 150;
    constexpr double x1 = 186;
    murskorsten(p, x0, x1, 104, 200, 14);
    roer(p, {40, 160}, {x0, 160}, 22, vaeg);
    // Clears the masonry from the bore where the pipe passes the left wall, from x = 136 to 150.
    // The pipe is then drawn again over that stretch, since the fill touches its inner edges.
    p.fillRect(QRectF(x0 - 14, 160 - 11, 14, 22), Qt::white);
    roer(p, {x0 - 14, 160}, {x0, 160}, 22, vaeg);
    QPainterPath ind;
    ind.moveTo(46, 160);
    ind.lineTo(x0 + 2, 160);
    ind.quadTo(168, 160, 168, 140);
    ind.lineTo(168, 108);
    gaspil(p, ind);
}

void zeta5_mundinger(QPainter& p) {
    constexpr double bund = 196;
    // Common mouth level of the three pipes, so that their outlets can be compared. The cone
    // starts 14 below it and ends 4 above.
    constexpr double top = 92;
    constexpr double d = 30;
    // Open mouth.
    roer(p, {34, bund}, {34, top}, d, vaeg);
    gaspil(p, {34, 170}, {34, top - 34});
    // Conical outlet.
    roer(p, {108, bund}, {108, top + 14}, d, vaeg);
    kegle(p, {108, top + 14}, {108, top - 4}, d, 18);
    gaspil(p, {108, 170}, {108, top - 38});
    // Rain cap at height H over a mouth of diameter D.
    constexpr double x = 182;
    roer(p, {x, bund}, {x, top}, d, vaeg);
    regnhaette(p, x, top, d, 22);
    // Ends about halfway up the 22 high gap under the cap, where the two side arrows take over and
    // lead the gas outwards and down.
    gaspil(p, {x, 170}, {x, top - 12});
    pil(p, {x - 6, top - 12}, {x - 36, top - 4}, farve::roeggas, 1.5, 7);
    pil(p, {x + 6, top - 12}, {x + 36, top - 4}, farve::roeggas, 1.5, 7);
    maallinje(p, {x + d / 2 + vaeg, top}, {x + d / 2 + vaeg, top - 22}, -14, QStringLiteral("H"));
    maallinje(p, {x - d / 2, 150}, {x + d / 2, 150}, 0, QString());
    symbol(p, {x + d / 2 + vaeg + 5, 150}, QStringLiteral("D"), {}, 12, farve::maal,
           Qt::AlignLeft | Qt::AlignVCenter);
    roeg(p, {34, top - 40}, 30, 26);
}

void zeta6_indsnaevring(QPainter& p) {
    // Sudden contraction from the large area A1 to the small area A2.
    constexpr double y = 92;
    constexpr double s = 116;
    roer(p, {14, y}, {s, y}, 64, vaeg);
    roer(p, {s - vaeg, y}, {226, y}, 28, vaeg);
    // Closing plates from the wide pipe's outer face to the narrow bore, as in the enlargement but
    // on the upstream side of s.
    staal(p, QRectF(s - vaeg, y - 32 - vaeg, vaeg, 32 + vaeg - 14));
    staal(p, QRectF(s - vaeg, y + 14, vaeg, 32 + vaeg - 14));
    // Three streams squeezed into the narrow pipe: the outer ones go from 20 to 4 off the axis,
    // inside its half bore of 14. The middle one is drawn stronger and carried on as the main
    // flow.
    for (const double dy : {-20.0, 0.0, 20.0}) {
        QPainterPath st;
        st.moveTo(20, y + dy);
        st.lineTo(s - 30, y + dy);
        st.cubicTo(s - 6, y + dy, s, y + dy * 0.3, s + 24, y + dy * 0.2);
        if (dy == 0.0)
            st.lineTo(206, y);
        pil(p, st, farve::roeggas, dy == 0.0 ? 2.0 : 1.3, dy == 0.0 ? 8 : 6);
    }
    maallinje(p, {40, y + 32}, {40, y - 32}, 0, QString());
    symbol(p, {40, y - 46}, QStringLiteral("A"), QStringLiteral("1"), 12, farve::maal);
    maallinje(p, {196, y + 14}, {196, y - 14}, 0, QString());
    symbol(p, {196, y - 28}, QStringLiteral("A"), QStringLiteral("2"), 12, farve::maal);
    sammensat(p, {120, 168}, formel(QStringLiteral("$A$_1 > $A$_2")), 13, farve::maal);
    sammensat(p, {120, 186}, formel(QStringLiteral("$A$_2 / $A$_1")), 13, farve::maal);
}

void zeta7_spjaeld(QPainter& p) {
    // Butterfly damper in a vertical pipe, with its handle outside.
    constexpr double x = 60;
    constexpr double d = 30;
    roer(p, {x, 196}, {x, 8}, d, vaeg);
    daempespjaeld(p, {x, 100}, d, 30);
    p.save();
    p.setPen(pen(farve::linje, 1.6));
    const QPointF greb(x + d / 2 + vaeg, 100);
    // The handle has the blade's angle of 30 degrees, so it shows the damper's position from
    // outside. A change to one needs the same change to the other.
    p.drawLine(greb, greb + retning(30) * 18);
    p.setBrush(farve::staal_moerk);
    p.drawEllipse(greb + retning(30) * 18, 2.5, 2.5);
    p.restore();
    gaspil(p, {x - 7, 180}, {x - 7, 116});
    gaspil(p, {x + 7, 86}, {x + 7, 20});

    // Draught stabiliser: a weighted flap in a side opening lets room air into the flue.
    constexpr double x2 = 180;
    constexpr double y0 = 96;
    constexpr double hul = 28;
    constexpr double studs = 30;
    roer(p, {x2, 196}, {x2, y0 + hul / 2}, d, vaeg);
    roer(p, {x2, y0 - hul / 2}, {x2, 8}, d, vaeg);
    roer(p, {x2 - d / 2 - studs, y0}, {x2 - d / 2 - vaeg, y0}, hul, vaeg);
    const QPointF haengsel(x2 - d / 2 - studs, y0 - hul / 2 - vaeg / 2);
    // Flap and weight arm point in opposite directions, since 122 is -58 + 180, and so form one
    // straight lever through the hinge. The flap swings into the side pipe.
    const QPointF flapspids = haengsel + retning(-58) * 24;
    const QPointF arm = haengsel + retning(122) * 13;
    p.save();
    p.setPen(pen(farve::linje, 1.2));
    p.drawLine(haengsel, arm);
    p.setBrush(farve::staal_moerk);
    p.drawEllipse(arm, 4, 4);
    p.setPen(pen(farve::linje, 2.6));
    p.drawLine(haengsel, flapspids);
    p.setPen(pen(farve::linje, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(haengsel, 2.2, 2.2);
    p.restore();
    gaspil(p, {x2 + 6, 180}, {x2 + 6, 20});
    // Room air passes about 5 below the tip of the flap, then turns up beside the flue gas, which
    // is shifted to the right to make room.
    QPainterPath luft;
    luft.moveTo(x2 - d / 2 - studs - 34, y0 + 10);
    luft.lineTo(x2 - d / 2 - 4, y0 + 10);
    luft.quadTo(x2 - 5, y0 + 10, x2 - 5, y0 - 24);
    pil(p, luft, farve::luft, 1.8, 7);
}

void zeta8_oevrige(QPainter& p) {
    // Silencer: perforated pipe in a chamber of absorbent wool.
    constexpr double y = 50;
    roer(p, {10, y}, {70, y}, 24, vaeg);
    roer(p, {170, y}, {230, y}, 24, vaeg);
    const QRectF kammer(70, y - 34, 100, 68);
    QPainterPath uld;
    uld.addRect(kammer.adjusted(vaeg, vaeg, -vaeg, -vaeg));
    // Taken out of both the wool and the casing, so that the gas passage also opens the chamber's
    // two end walls.
    QPainterPath boring;
    boring.addRect(QRectF(kammer.left(), y - 12, kammer.width(), 24));
    isolering(p, uld.subtracted(boring));
    QPainterPath kasse;
    kasse.addRect(kammer);
    QPainterPath indre;
    indre.addRect(kammer.adjusted(vaeg, vaeg, -vaeg, -vaeg));
    staal(p, kasse.subtracted(indre).subtracted(boring));
    p.save();
    QPen hul = pen(farve::linje, 1.6);
    // Flat caps keep the gaps open. Dash lengths count in pen widths, so 2 on and 2 off at 1.6
    // give holes of 3.2.
    hul.setCapStyle(Qt::FlatCap);
    hul.setDashPattern({2, 2});
    p.setPen(hul);
    p.drawLine(QPointF(kammer.left() + vaeg, y - 13), QPointF(kammer.right() - vaeg, y - 13));
    p.drawLine(QPointF(kammer.left() + vaeg, y + 13), QPointF(kammer.right() - vaeg, y + 13));
    p.restore();
    gaspil(p, {16, y}, {222, y});

    // Cleaning opening: a tee with a tight cover.
    constexpr double x = 60;
    roernet(p, {{linje({x, 198}, {x, 106}), 26}, {linje({x, 150}, {x + 46, 150}), 22}});
    // The cover projects 4 beyond the pipe's outer walls at both sides: 22 + 6 + 8 = 36 high.
    staal(p, QRectF(x + 46, 150 - 11 - vaeg - 4, 5, 22 + 2 * vaeg + 8));
    p.save();
    p.setPen(pen(farve::linje, 1.0));
    p.setBrush(farve::staal_moerk);
    p.drawRect(QRectF(x + 51, 146, 5, 8));
    p.restore();
    gaspil(p, {x, 190}, {x, 112});

    // Spark arrester: mesh over the mouth.
    constexpr double x2 = 176;
    constexpr double top = 132;
    roer(p, {x2, 198}, {x2, top}, 30, vaeg);
    // As wide as the pipe outside, 30 + 6, and standing on its mouth.
    const QRectF net(x2 - 18, top - 30, 36, 30);
    QPainterPath n;
    n.addRoundedRect(net, 3, 3);
    p.save();
    p.fillPath(n, QColor(246, 248, 250));
    p.restore();
    // Two hatchings at opposite angles make the mesh. They follow the pale fill, which would hide
    // them, and the outline comes last to finish their ends.
    skraver(p, n, 4, 45, farve::linje, 0.6);
    skraver(p, n, 4, -45, farve::linje, 0.6);
    p.save();
    p.setPen(pen(farve::linje, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(n);
    p.restore();
    // The flow stops at the mouth and resumes above the net, which keeps the mesh readable.
    gaspil(p, {x2, 190}, {x2, top - 2});
    gaspil(p, {x2, net.top() - 2}, {x2, net.top() - 22});
}

} // namespace

// Numbers 1 to 7 have their own case. Every other value, not just 8, gives the last picture, so a
// wrong number does not show up as an empty image.
void tegn_zeta(QPainter& p, int gruppe) {
    switch (gruppe) {
    case 1:
        zeta1_boejninger(p);
        break;
    case 2:
        zeta2_t_stykker(p);
        break;
    case 3:
        zeta3_udvidelser(p);
        break;
    case 4:
        zeta4_indloeb(p);
        break;
    case 5:
        zeta5_mundinger(p);
        break;
    case 6:
        zeta6_indsnaevring(p);
        break;
    case 7:
        zeta7_spjaeld(p);
        break;
    default:
        zeta8_oevrige(p);
        break;
    }
}

} // namespace billeder
