/*
 * Turns plain geometry into styled QPainter drawing. Small builders make a path, pen or font, the
 * fill routines paint a region with them, and arrows and dimension lines reduce directions to unit
 * vectors and leave their heads to pilehoved. Labels pass through boksstart, which turns an anchor
 * and an alignment into a text box. The painter's state is what the functions share: they change
 * pen, brush, font and clip between save and restore, so the caller gets its painter back as it
 * was and the order of calls decides what covers what.
 */
#include "tegnehjaelp.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QLinearGradient>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace billeder {

namespace {

constexpr double grad = std::numbers::pi / 180.0;

// A zero vector gives (1, 0), so coincident points still yield a usable direction and no division
// by zero.
QPointF enhed(QPointF v) {
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF(1, 0);
}

// Top-left corner of a w x h box whose given side or corner lies on the anchor.
QPointF boksstart(QPointF anker, double w, double h, Qt::Alignment j) {
    // Each axis starts out centred and moves only if a side flag is set, so the centre flags need
    // no test. With w = 40 and the anchor at x = 100, the box starts at 80 centred, 100
    // left-aligned and 60 right-aligned.
    double x = anker.x() - w / 2;
    double y = anker.y() - h / 2;
    if (j & Qt::AlignLeft)
        x = anker.x();
    else if (j & Qt::AlignRight)
        x = anker.x() - w;
    if (j & Qt::AlignTop)
        y = anker.y();
    else if (j & Qt::AlignBottom)
        y = anker.y() - h;
    return {x, y};
}

// Fills a head whose tip is at spids. The negative factor in the third corner moves it forward,
// which notches the back: at length 8 the barbs lie 8 behind the tip and the notch 6.8. Shafts
// must end in front of the notch to leave no gap.
void pilehoved(QPainter& p, QPointF spids, QPointF retning, double laengde, double halvbredde,
               const QColor& c) {
    const QPointF u = enhed(retning);
    const QPointF n(-u.y(), u.x());
    const QPointF bag = spids - u * laengde;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{
        {spids, bag + n * halvbredde, bag - u * (laengde * -0.15), bag - n * halvbredde}});
    p.restore();
}

} // namespace

QFont skrift(double pixelhoejde, bool fed, bool kursiv) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Nimbus Sans")});
    f.setStyleHint(QFont::SansSerif);
    // QFont takes whole pixel sizes above zero, so the height is rounded and held at 1 or more; a
    // subscript asked for at 8.64 becomes 9.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelhoejde))));
    f.setBold(fed);
    f.setItalic(kursiv);
    return f;
}

// Round caps and joins are the house style; a caller that needs something else changes the
// returned pen, as centerlinje does.
QPen pen(const QColor& farve, double bredde, Qt::PenStyle stil) {
    QPen pn(farve, bredde, stil, Qt::RoundCap, Qt::RoundJoin);
    return pn;
}

void tekst(QPainter& p, QPointF anker, const QString& t, const QFont& f, const QColor& c,
           Qt::Alignment justering) {
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(t);
    const double h = fm.ascent() + fm.descent();
    const QPointF start = boksstart(anker, w, h, justering);
    p.save();
    p.setFont(f);
    p.setPen(c);
    // drawText places the baseline, not the top, at the given point, hence the added ascent.
    p.drawText(QPointF(start.x(), start.y() + fm.ascent()), t);
    p.restore();
}

// Works in two passes: the first adds up the width so the whole row can be aligned, the second
// draws part by part. Fonts and advances must be computed alike in both, or the row drifts off its
// anchor. The height comes from the upright full-size font alone, so a lowered subscript does not
// shift the row.
void sammensat(QPainter& p, QPointF anker, const std::vector<Del>& dele, double px, const QColor& c,
               Qt::Alignment justering) {
    const QFontMetricsF mg(skrift(px));
    double w = 0;
    for (const Del& d : dele) {
        const QFont f = d.indeks ? skrift(px * 0.72, false, d.kursiv) : skrift(px, false, d.kursiv);
        // Full-size italic parts get a little extra room because their slant leans towards the
        // next part. At px = 12 this is 0.96, and a subscript is dropped 2.64 below the baseline.
        w += QFontMetricsF(f).horizontalAdvance(d.tekst) + (d.kursiv && !d.indeks ? px * 0.08 : 0);
    }
    const double h = mg.ascent() + mg.descent();
    const QPointF start = boksstart(anker, w, h, justering);
    const double grundlinje = start.y() + mg.ascent();
    double x = start.x();
    p.save();
    p.setPen(c);
    for (const Del& d : dele) {
        const QFont f = d.indeks ? skrift(px * 0.72, false, d.kursiv) : skrift(px, false, d.kursiv);
        p.setFont(f);
        p.drawText(QPointF(x, grundlinje + (d.indeks ? px * 0.22 : 0.0)), d.tekst);
        x += QFontMetricsF(f).horizontalAdvance(d.tekst) + (d.kursiv && !d.indeks ? px * 0.08 : 0);
    }
    p.restore();
}

std::vector<Del> formel(const QString& markup) {
    std::vector<Del> dele;
    bool kursiv = false;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if (c == QLatin1Char('$')) {
            kursiv = !kursiv;
            continue;
        }
        // A trailing '_' has nothing to lower and stays as ordinary text. Otherwise the next
        // character is consumed here, so even a '$' after '_' is shown and switches nothing.
        const bool indeks = c == QLatin1Char('_') && i + 1 < markup.size();
        const QChar tegn = indeks ? markup[++i] : c;
        // A new part begins only when the style changes, so "_1_2" becomes one subscript "12"
        // while "_12" gives a subscript "1" and a normal "2". The test for empty must come first,
        // since back() needs an element.
        if (dele.empty() || dele.back().indeks != indeks || dele.back().kursiv != kursiv)
            dele.push_back({QString(), indeks, kursiv});
        dele.back().tekst += tegn;
    }
    return dele;
}

void symbol(QPainter& p, QPointF anker, const QString& grund, const QString& indeks, double px,
            const QColor& c, Qt::Alignment justering) {
    // The base is italic and the subscript upright; an empty subscript adds no part.
    std::vector<Del> dele{{grund, false, true}};
    if (!indeks.isEmpty())
        dele.push_back({indeks, true, false});
    sammensat(p, anker, dele, px, c, justering);
}

void skraver(QPainter& p, const QPainterPath& omraade, double afstand, double vinkel,
             const QColor& c, double bredde) {
    const QRectF r = omraade.boundingRect();
    // The sine is negated because y grows downwards on the screen while the angle counts
    // counter-clockwise.
    const QPointF d(std::cos(vinkel * grad), -std::sin(vinkel * grad));
    const QPointF m(-d.y(), d.x());
    double lav = 1e300;
    double hoej = -1e300;
    // Projecting the corners on the normal m gives the range of line positions that can touch the
    // box. A 10 x 10 box at the origin hatched at 45 degrees spans 0 to 14.1, so spacing 5 gives
    // lines at 0, 5 and 10.
    for (const QPointF hj : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const double t = QPointF::dotProduct(hj, m);
        lav = std::min(lav, t);
        hoej = std::max(hoej, t);
    }
    // Half length of a hatch line: the full diagonal reaches across the box from any position in
    // it, and the clip trims the rest.
    const double l = std::hypot(r.width(), r.height()) + 2;
    const QPointF midt = r.center();
    const double t0 = QPointF::dotProduct(midt, m);
    p.save();
    p.setClipPath(omraade, Qt::IntersectClip);
    p.setPen(pen(c, bredde));
    // Start on a multiple of the spacing so neighbouring areas hatch in step.
    for (double t = std::floor(lav / afstand) * afstand; t <= hoej; t += afstand) {
        // The centre projects to t0, so moving it by t - t0 along m puts the line at exactly t.
        const QPointF paa = midt + m * (t - t0);
        p.drawLine(paa - d * l, paa + d * l);
    }
    p.restore();
}

void mur(QPainter& p, const QPainterPath& omraade) {
    p.save();
    p.fillPath(omraade, farve::mur);
    skraver(p, omraade, 5.0, 45.0, farve::mur_skravering, 0.7);
    p.setPen(pen(farve::linje, kontur));
    // drawPath also fills with the current brush, so a brush left by the caller would paint over
    // the hatching. The outline comes last to cover the hatch ends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(omraade);
    p.restore();
}

void mur(QPainter& p, const QRectF& r) {
    QPainterPath s;
    s.addRect(r);
    mur(p, s);
}

void staal(QPainter& p, const QPainterPath& omraade) {
    p.save();
    p.setPen(pen(farve::linje, tynd + 0.2));
    p.setBrush(farve::staal);
    p.drawPath(omraade);
    p.restore();
}

void staal(QPainter& p, const QRectF& r) {
    QPainterPath s;
    s.addRect(r);
    staal(p, s);
}

void isolering(QPainter& p, const QPainterPath& omraade) {
    const QRectF r = omraade.boundingRect();
    p.save();
    p.fillPath(omraade, farve::isolering);
    p.setClipPath(omraade, Qt::IntersectClip);
    p.setPen(pen(farve::isolering_moenster, 0.8));
    p.setBrush(Qt::NoBrush);
    // Mineral wool: rows of small loops.
    for (double y = r.top() + 3; y < r.bottom() + 4; y += 5.0) {
        QPainterPath b;
        b.moveTo(r.left() - 6, y);
        for (double x = r.left() - 6; x < r.right() + 6; x += 6.0) {
            // The first curve arches over to x + 3, the second swings back below and ends at x +
            // 6, where the next loop starts, so a row is one unbroken path.
            b.cubicTo(x + 1.5, y - 3.2, x + 4.5, y - 3.2, x + 3, y);
            b.cubicTo(x + 2.2, y + 1.6, x + 4.8, y + 1.6, x + 6, y);
        }
        p.drawPath(b);
    }
    // The outline is centred on the edge; with the clip still on, its outer half would be cut
    // away.
    p.setClipping(false);
    p.setPen(pen(farve::linje, tynd + 0.2));
    p.drawPath(omraade);
    p.restore();
}

void jord(QPainter& p, const QRectF& r) {
    QPainterPath s;
    s.addRect(r);
    p.save();
    p.fillPath(s, QColor(240, 236, 229));
    skraver(p, s, 6.0, 45.0, farve::jord, 0.7);
    // Only the top edge gets a line, as the surface; the other sides stay open.
    p.setPen(pen(farve::linje, kontur + 0.4));
    p.drawLine(r.topLeft(), r.topRight());
    p.restore();
}

void pil(QPainter& p, QPointF fra, QPointF til, const QColor& c, double bredde, double hoved) {
    const QPointF u = enhed(til - fra);
    p.save();
    p.setPen(pen(c, bredde));
    // The shaft stops short of the tip so that its round cap does not blunt the point. With a head
    // of 8 it ends 6.4 behind the tip, just inside the notch at 6.8.
    p.drawLine(fra, til - u * (hoved * 0.8));
    pilehoved(p, til, u, hoved, hoved * 0.45 + bredde * 0.3, c);
    p.restore();
}

// Draws nothing when the path is no longer than the head. Otherwise it samples the path at unit
// steps and adds the exact end of the shaft: length 20 and head 8 give points at 0 to 13 and then
// 13.6. The head points along the chord over the last 8 units, which follows the bend.
void pil(QPainter& p, const QPainterPath& sti, const QColor& c, double bredde, double hoved) {
    const double l = sti.length();
    if (l <= hoved)
        return;
    QPolygonF spor;
    const double slut = l - hoved * 0.8;
    for (double s = 0; s < slut; s += 1.0)
        spor << sti.pointAtPercent(sti.percentAtLength(s));
    spor << sti.pointAtPercent(sti.percentAtLength(slut));
    const QPointF spids = sti.pointAtPercent(1.0);
    const QPointF foer = sti.pointAtPercent(sti.percentAtLength(l - hoved));
    p.save();
    p.setPen(pen(c, bredde));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(spor);
    pilehoved(p, spids, spids - foer, hoved, hoved * 0.45 + bredde * 0.3, c);
    p.restore();
}

void maallinje(QPainter& p, QPointF a, QPointF b, double afstand, const QString& etiket,
               const QString& indeks, double tekstafstand) {
    const QPointF u = enhed(b - a);
    const QPointF n(u.y(), -u.x());
    const double s = afstand < 0 ? -1.0 : 1.0;
    const QPointF ud = n * s;
    const QPointF A = a + n * afstand;
    const QPointF B = b + n * afstand;
    const double l = QLineF(a, b).length();

    constexpr double hl = 6.0;
    constexpr double hb = 2.2;
    // Two heads of 6 need 12, and the limit of 15.6 leaves some line between them. Below it the
    // line is extended 13 beyond both ends and the heads are turned to point inwards.
    const bool inde = l >= 2.6 * hl;
    const QPointF A_ud = inde ? A : A - u * (hl + 7);
    const QPointF B_ud = inde ? B : B + u * (hl + 7);
    p.save();
    // A white halo first, so that the lines stay readable where they cross a drawing.
    p.setPen(pen(QColor(255, 255, 255, 200), 2.8));
    // Extension lines start 2.5 clear of the object and pass the dimension line by 3; at smaller
    // offsets there is no room for the gap. The halo pass and the coloured pass must use the same
    // geometry.
    if (std::abs(afstand) > 2.5) {
        p.drawLine(a + ud * 2.5, A + ud * 3.0);
        p.drawLine(b + ud * 2.5, B + ud * 3.0);
    }
    p.drawLine(A_ud, B_ud);
    p.setPen(pen(farve::maal, 0.7));
    if (std::abs(afstand) > 2.5) {
        p.drawLine(a + ud * 2.5, A + ud * 3.0);
        p.drawLine(b + ud * 2.5, B + ud * 3.0);
    }
    p.setPen(pen(farve::maal, 0.9));
    if (inde) {
        p.drawLine(A, B);
        pilehoved(p, A, A - B, hl, hb, farve::maal);
        pilehoved(p, B, B - A, hl, hb, farve::maal);
    } else {
        // Too short for arrows inside: point at the extension lines from outside.
        p.drawLine(A_ud, B_ud);
        pilehoved(p, A, B - A, hl, hb, farve::maal);
        pilehoved(p, B, A - B, hl, hb, farve::maal);
    }
    p.restore();

    if (etiket.isEmpty())
        return;
    const QPointF midt = (A + B) / 2 + ud * tekstafstand * 0.5;
    Qt::Alignment j;
    // The text box is anchored by the side facing the line, so it grows outwards whatever its
    // size: a line placed above its object gets bottom-aligned text. An exact diagonal counts as
    // vertical.
    if (std::abs(ud.x()) > std::abs(ud.y()))
        j = (ud.x() < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    else
        j = Qt::AlignHCenter | (ud.y() < 0 ? Qt::AlignBottom : Qt::AlignTop);
    symbol(p, midt, etiket, indeks, 12.0, farve::maal, j);
}

QPainterPath polygon(std::initializer_list<QPointF> punkter) {
    QPainterPath s;
    QPolygonF pg;
    for (const QPointF& q : punkter)
        pg << q;
    s.addPolygon(pg);
    // addPolygon leaves the subpath open; without closing it the outline would lack its last edge.
    s.closeSubpath();
    return s;
}

// The walls lie outside the bore: d = 40 and vaeg = 4 give strips from 20 to 24 on both sides of
// the axis. The bore is not painted, so what was drawn there before stays visible.
void roer(QPainter& p, QPointF a, QPointF b, double d, double vaeg) {
    const QPointF u = enhed(b - a);
    const QPointF n(-u.y(), u.x());
    const double r = d / 2;
    staal(p, polygon({a + n * r, b + n * r, b + n * (r + vaeg), a + n * (r + vaeg)}));
    staal(p, polygon({a - n * r, b - n * r, b - n * (r + vaeg), a - n * (r + vaeg)}));
}

QPainterPath ringsektor(QPointF c, double r_ind, double r_ud, double start, double spaend) {
    const QRectF ud(c.x() - r_ud, c.y() - r_ud, 2 * r_ud, 2 * r_ud);
    const QRectF ind(c.x() - r_ind, c.y() - r_ind, 2 * r_ind, 2 * r_ind);
    QPainterPath s;
    // arcMoveTo avoids a stray line from the origin. The inner arc is swept backwards, so arcTo
    // joins the two arcs with one straight end and closeSubpath adds the other.
    s.arcMoveTo(ud, start);
    s.arcTo(ud, start, spaend);
    s.arcTo(ind, start + spaend, -spaend);
    s.closeSubpath();
    return s;
}

// Uses the same wall offsets as roer, so bend and straight pipe meet flush: r = 60, d = 40, vaeg =
// 4 give rings 36 to 40 and 80 to 84. The radius must exceed d / 2 + vaeg.
void roerbue(QPainter& p, QPointF c, double r, double d, double vaeg, double start, double spaend) {
    staal(p, ringsektor(c, r - d / 2 - vaeg, r - d / 2, start, spaend));
    staal(p, ringsektor(c, r + d / 2, r + d / 2 + vaeg, start, spaend));
}

void centerlinje(QPainter& p, QPointF a, QPointF b) {
    QPen pn = pen(farve::hjaelpelinje, 0.7);
    // Dash lengths count in pen widths, and round caps would lengthen the dashes by one width,
    // shrinking the gaps from 3 to 2.
    pn.setCapStyle(Qt::FlatCap);
    pn.setDashPattern({10, 3, 2, 3});
    p.save();
    p.setPen(pn);
    p.drawLine(a, b);
    p.restore();
}

void nummer(QPainter& p, QPointF c, int n, double radius) {
    p.save();
    p.setPen(pen(farve::maal, 1.1));
    p.setBrush(Qt::white);
    p.drawEllipse(c, radius, radius);
    p.restore();
    // The digits scale with the circle: radius 7.5 gives 10 pixel type.
    tekst(p, c + QPointF(0.3, 0.2), QString::number(n), skrift(radius * 1.35, true), farve::maal);
}

void henvisning(QPainter& p, QPointF fra, QPointF til) {
    p.save();
    p.setPen(pen(farve::maal, 0.7));
    p.drawLine(fra, til);
    p.setPen(Qt::NoPen);
    p.setBrush(farve::maal);
    p.drawEllipse(til, 1.6, 1.6);
    p.restore();
}

namespace {

// Two curves meet in the tip (xt, top). The foot sags below bund by 3 percent of the height, half
// the depth of its control point.
QPainterPath tunge(double x0, double x1, double bund, double xt, double top) {
    const double h = bund - top;
    const double w = x1 - x0;
    QPainterPath s;
    s.moveTo(x0, bund);
    s.cubicTo(x0 - w * 0.05, bund - h * 0.55, xt - w * 0.18, top + h * 0.35, xt, top);
    s.cubicTo(xt + w * 0.12, top + h * 0.45, x1 + w * 0.08, bund - h * 0.45, x1, bund);
    s.quadTo((x0 + x1) / 2, bund + h * 0.06, x0, bund);
    s.closeSubpath();
    return s;
}

} // namespace

void flamme(QPainter& p, const QRectF& r, bool braende) {
    const double w = r.width();
    const double h = r.height();
    const double bund = braende ? r.bottom() - h * 0.16 : r.bottom();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient spans the whole flame, not one tongue, so the lower side tongues end in a
    // deeper colour than the middle one.
    QLinearGradient g(0, bund, 0, r.top());
    g.setColorAt(0.0, QColor(214, 60, 20));
    g.setColorAt(0.55, QColor(240, 120, 25));
    g.setColorAt(1.0, QColor(250, 175, 40));
    p.setPen(pen(QColor(170, 60, 20), 0.6));
    p.setBrush(g);
    const double l = r.left();
    p.drawPath(tunge(l + w * 0.02, l + w * 0.46, bund, l + w * 0.18, r.top() + h * 0.38));
    p.drawPath(tunge(l + w * 0.54, l + w * 0.98, bund, l + w * 0.80, r.top() + h * 0.28));
    // Painted from back to front: the middle tongue covers the side ones and the bright core comes
    // on top.
    p.drawPath(tunge(l + w * 0.16, l + w * 0.84, bund, l + w * 0.47, r.top()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(253, 214, 80));
    p.drawPath(tunge(l + w * 0.32, l + w * 0.68, bund, l + w * 0.49, r.top() + h * 0.40));
    if (braende) {
        const double lh = h * 0.15;
        p.setPen(pen(QColor(80, 50, 25), 0.8));
        p.setBrush(QColor(140, 90, 45));
        // Drawn last to stand in front of the fire. With a height of 100 the flames stand at 84,
        // this log covers 76 to 91 and the next 85 to 100.
        p.drawRoundedRect(QRectF(l, r.bottom() - lh * 1.6, w * 0.7, lh), lh / 2, lh / 2);
        p.drawRoundedRect(QRectF(l + w * 0.3, r.bottom() - lh, w * 0.7, lh), lh / 2, lh / 2);
    }
    p.restore();
}

void roeg(QPainter& p, QPointF bund, double hoejde, double bredde) {
    // Two wisps either side of the centre, where the flow arrow usually runs.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(farve::roeg, 1.5));
    for (const double side : {-1.0, 1.0}) {
        const double x = bund.x() + side * bredde * 0.32;
        const double b = bredde * 0.14;
        QPainterPath s;
        s.moveTo(x, bund.y());
        // The control points on both sides of the half-way point lie on one line through it, so
        // the two curves join without a kink. The upper one drifts 3 units outwards.
        s.cubicTo(x + b, bund.y() - hoejde * 0.17, x - b, bund.y() - hoejde * 0.33, x,
                  bund.y() - hoejde * 0.5);
        s.cubicTo(x + b, bund.y() - hoejde * 0.67, x - b + side * 2, bund.y() - hoejde * 0.83,
                  x + side * 3, bund.y() - hoejde);
        p.drawPath(s);
    }
    p.restore();
}

} // namespace billeder
