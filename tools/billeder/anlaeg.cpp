// Plant pictures of the description window (372 x 377): heat producer on the floor, the flue
// pipe rising into the chimney, the chimney through the roof to its mouth.
//
// The window writes the input lines (x 175, y 240 to 300) and the result lines (x 125,
// y 10 to 160) over the picture in a 15 px fixed-pitch font, so both areas are kept empty:
// the chimney stands left of x 120, the roof passes between the two text blocks and the heat
// producer stays left of x 168 where the input lines are.

#include "billeder.h"
#include "tegnehjaelp.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace billeder {

namespace {

// Chimney section: outer faces, inner flue faces, mouth.
constexpr double skorsten_v = 12, skorsten_h = 70;
constexpr double aftraek_v = 24, aftraek_h = 58;
constexpr double munding_y = 46;
constexpr double gulv_y = 362;

// Flue pipe: horizontal run into the chimney at this axis height, bend of this radius.
constexpr double roer_y = 228;
constexpr double roer_bue_r = 16;
constexpr double roer_d = 16;
constexpr double roer_vaeg = 2.5;

// Roof line: ridge at the chimney, falling to the right edge above the input lines.
const QPointF tag_venstre(0, 157.5);
const QPointF tag_kip(40, 150);
const QPointF tag_hoejre(372, 212);
constexpr double tag_tykkelse = 7;

void tag(QPainter& p) {
    const QPointF ned(0, tag_tykkelse);
    const QPainterPath band = polygon(
        {tag_venstre, tag_kip, tag_hoejre, tag_hoejre + ned, tag_kip + ned, tag_venstre + ned});
    p.save();
    p.fillPath(band, farve::tag);
    skraver(p, band, 4.0, 100.0, QColor(160, 85, 60), 0.6);
    p.setPen(pen(farve::linje, kontur));
    p.drawPath(band);
    // Rafter and ceiling line under the covering, thin.
    p.setPen(pen(farve::hjaelpelinje, 0.8));
    const QPointF ned2(0, tag_tykkelse + 5);
    p.drawLine(tag_kip + ned2, tag_hoejre + ned2);
    p.drawLine(tag_venstre + ned2, tag_kip + ned2);
    p.restore();
}

void skorsten(QPainter& p) {
    // Two cut walls either side of the flue, a cover slab with the mouth open. The flue is
    // painted white first so that the roof behind it does not show through.
    p.fillRect(QRectF(aftraek_v, munding_y, aftraek_h - aftraek_v, gulv_y - munding_y), Qt::white);
    mur(p, QRectF(skorsten_v, munding_y, aftraek_v - skorsten_v, gulv_y - munding_y));
    mur(p, QRectF(aftraek_h, munding_y, skorsten_h - aftraek_h, gulv_y - munding_y));
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(QColor(214, 214, 210));
    p.drawRect(QRectF(skorsten_v - 5, munding_y - 7, aftraek_v - skorsten_v + 5, 7));
    p.drawRect(QRectF(aftraek_h, munding_y - 7, skorsten_h - aftraek_h + 5, 7));
    // Cleaning door at the foot of the flue.
    p.setBrush(QColor(90, 95, 102));
    p.drawRect(QRectF(aftraek_v + 4, gulv_y - 26, aftraek_h - aftraek_v - 8, 16));
    p.setPen(pen(QColor(200, 200, 200), 0.8));
    p.drawLine(QPointF(aftraek_v + 7, gulv_y - 18), QPointF(aftraek_h - 7, gulv_y - 18));
    p.restore();
    const double midt = (aftraek_v + aftraek_h) / 2;
    pil(p, QPointF(midt, roer_y + 2), QPointF(midt, 150), farve::roeggas, 2.2, 9);
    pil(p, QPointF(midt, 138), QPointF(midt, 62), farve::roeggas, 2.2, 9);
    // Leaving the mouth.
    pil(p, QPointF(midt, munding_y - 4), QPointF(midt, 14), farve::roeggas, 2.2, 9);
    roeg(p, QPointF(midt, munding_y - 12), 34, 40);
}

void bund(QPainter& p) {
    jord(p, QRectF(0, gulv_y, 372, 377 - gulv_y));
}

// Flue pipe from the heat producer's collar at (x, y) up, round the bend and into the flue.
void roegroer(QPainter& p, double x, double y) {
    const double bue_bund = roer_y + roer_bue_r;
    roer(p, QPointF(x, y), QPointF(x, bue_bund), roer_d, roer_vaeg);
    roerbue(p, QPointF(x - roer_bue_r, bue_bund), roer_bue_r, roer_d, roer_vaeg, 0, 90);
    // Through the chimney wall up to the flue face.
    roer(p, QPointF(x - roer_bue_r, roer_y), QPointF(aftraek_h, roer_y), roer_d, roer_vaeg);
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.drawLine(QPointF(skorsten_h, roer_y - roer_d / 2 - roer_vaeg - 1),
               QPointF(skorsten_h, roer_y - roer_d / 2 - roer_vaeg));
    p.restore();
    QPainterPath strom;
    strom.moveTo(x, y - 1);
    strom.lineTo(x, bue_bund);
    strom.arcTo(QRectF(x - 2 * roer_bue_r, bue_bund - roer_bue_r, 2 * roer_bue_r, 2 * roer_bue_r),
                0, 90);
    strom.lineTo(aftraek_h + 6, roer_y);
    pil(p, strom, farve::roeggas, 1.8, 8);
}

void luftpil(QPainter& p, double y, double til_x) {
    pil(p, QPointF(til_x + 48, y), QPointF(til_x, y), farve::luft, 2.0, 8);
}

void scene(QPainter& p) {
    bund(p);
    tag(p);
    skorsten(p);
}

// Steel casing of a boiler with a dark plinth and a control strip along its top.
void kedelkabinet(QPainter& p, const QRectF& r) {
    p.save();
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(242, 244, 247));
    g.setColorAt(1, QColor(214, 219, 226));
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(farve::kabinet_moerk);
    p.drawRect(QRectF(r.left() + 2, r.bottom(), r.width() - 4, gulv_y - r.bottom()));
    p.setBrush(QColor(198, 206, 216));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 11));
    // Thermometer and switch on the strip.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(r.right() - 12, r.top() + 5.5), 3.5, 3.5);
    p.setBrush(QColor(90, 170, 90));
    p.drawRect(QRectF(r.right() - 24, r.top() + 3, 5, 5));
    p.restore();
}

void doer(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(pen(farve::linje, tynd + 0.2));
    p.setBrush(QColor(200, 207, 216));
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(farve::kabinet_moerk);
    p.drawRoundedRect(QRectF(r.right() - 7, r.center().y() - 2, 9, 4), 1.5, 1.5);
    p.restore();
}

// Sight glass with fire behind it.
void kighul(QPainter& p, const QRectF& r, bool gas) {
    p.save();
    QRadialGradient g(r.center(), r.width() * 0.7);
    g.setColorAt(0, QColor(80, 60, 50));
    g.setColorAt(1, QColor(35, 32, 32));
    p.setPen(pen(farve::linje, tynd + 0.2));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    if (gas) {
        // Row of short blue gas flames on a burner bar.
        const double bar_y = r.bottom() - 5;
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(r.left() + 3, bar_y, r.width() - 6, 3));
        for (double x = r.left() + 6; x < r.right() - 4; x += 6) {
            QPainterPath t;
            t.moveTo(x - 2.2, bar_y);
            t.quadTo(x - 1.5, bar_y - 6, x, bar_y - 9);
            t.quadTo(x + 1.5, bar_y - 6, x + 2.2, bar_y);
            t.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 140, 240));
            p.drawPath(t);
        }
    } else {
        flamme(p, QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.12, r.width() * 0.7,
                         r.height() * 0.84));
    }
    p.restore();
}

} // namespace

void tegn_plant1_braendeovn(QPainter& p) {
    scene(p);
    const QRectF krop(90, 272, 60, 72);
    roegroer(p, 120, 262);
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(QColor(70, 76, 84));
    // Legs, top plate, body.
    p.drawPath(polygon({{93, 344}, {99, 344}, {97, gulv_y}, {93, gulv_y}}));
    p.drawPath(polygon({{141, 344}, {147, 344}, {147, gulv_y}, {143, gulv_y}}));
    QLinearGradient g(krop.topLeft(), krop.topRight());
    g.setColorAt(0, QColor(96, 104, 114));
    g.setColorAt(1, QColor(62, 68, 76));
    p.setBrush(g);
    p.drawRoundedRect(krop, 3, 3);
    p.setBrush(QColor(50, 55, 62));
    p.drawRoundedRect(QRectF(86, 266, 68, 7), 2, 2);
    // Flue collar.
    p.setBrush(farve::staal_moerk);
    p.drawRect(QRectF(120 - roer_d / 2 - roer_vaeg, 261, roer_d + 2 * roer_vaeg, 5));
    p.restore();
    // Door with its glass, and the ash drawer.
    p.save();
    p.setPen(pen(QColor(30, 32, 36), 1.0));
    p.setBrush(QColor(84, 90, 98));
    p.drawRoundedRect(QRectF(96, 280, 48, 46), 3, 3);
    p.restore();
    kighul(p, QRectF(101, 285, 38, 36), false);
    p.save();
    p.setPen(pen(QColor(30, 32, 36), 1.0));
    p.setBrush(QColor(84, 90, 98));
    p.drawRoundedRect(QRectF(96, 330, 48, 10), 2, 2);
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(140, 296, 3, 12));
    p.restore();
    luftpil(p, 335, 152);
}

void tegn_plant2_pejs(QPainter& p) {
    scene(p);
    roegroer(p, 121, 256);
    // Plinth and surround in masonry, the opening cut out.
    QPainterPath omfang;
    omfang.addRect(QRectF(78, 296, 86, 56));
    QPainterPath aabning;
    aabning.addRect(QRectF(92, 308, 58, 44));
    mur(p, omfang.subtracted(aabning));
    mur(p, QRectF(72, 352, 98, 10));
    // Fire bed seen through the opening.
    p.save();
    QLinearGradient g(0, 308, 0, 352);
    g.setColorAt(0, QColor(40, 36, 36));
    g.setColorAt(1, QColor(85, 62, 48));
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(g);
    p.drawRect(QRectF(92, 308, 58, 44));
    p.restore();
    flamme(p, QRectF(100, 316, 42, 36));
    // Hood narrowing to the flue collar.
    const QPainterPath kappe = polygon({{80, 296}, {162, 296}, {133, 264}, {109, 264}});
    p.save();
    QLinearGradient gk(80, 0, 162, 0);
    gk.setColorAt(0, QColor(236, 234, 230));
    gk.setColorAt(1, QColor(210, 207, 202));
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(gk);
    p.drawPath(kappe);
    p.setBrush(farve::staal_moerk);
    p.drawRect(QRectF(121 - roer_d / 2 - roer_vaeg, 256, roer_d + 2 * roer_vaeg, 8));
    p.restore();
    // Room air drawn into the opening.
    luftpil(p, 332, 156);
    luftpil(p, 344, 156);
}

void tegn_plant3_kedel_fast(QPainter& p) {
    scene(p);
    roegroer(p, 141, 250);
    staal(p, QRectF(141 - roer_d / 2 - roer_vaeg, 250, roer_d + 2 * roer_vaeg, 6));
    kedelkabinet(p, QRectF(80, 256, 84, 96));
    // Filling door with a sight glass, ash door below.
    doer(p, QRectF(90, 274, 44, 34));
    kighul(p, QRectF(97, 280, 26, 22), false);
    doer(p, QRectF(90, 318, 44, 24));
    p.save();
    p.setPen(pen(farve::kabinet_moerk, 0.9));
    for (double y = 324; y <= 336; y += 4)
        p.drawLine(QPointF(96, y), QPointF(124, y));
    p.restore();
    luftpil(p, 330, 136);
}

void tegn_plant4_kedel_olie(QPainter& p) {
    scene(p);
    roegroer(p, 141, 250);
    staal(p, QRectF(141 - roer_d / 2 - roer_vaeg, 250, roer_d + 2 * roer_vaeg, 6));
    kedelkabinet(p, QRectF(80, 256, 84, 96));
    doer(p, QRectF(90, 274, 44, 26));
    kighul(p, QRectF(96, 278, 22, 18), false);

    // Burner on the boiler door, below the input lines.
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(QColor(150, 156, 164));
    p.drawRect(QRectF(164, 316, 7, 24));
    QLinearGradient g(0, 310, 0, 344);
    g.setColorAt(0, QColor(205, 80, 60));
    g.setColorAt(1, QColor(150, 45, 35));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(171, 312, 34, 32), 5, 5);
    p.setBrush(QColor(60, 60, 66));
    p.drawRoundedRect(QRectF(178, 306, 20, 7), 2, 2);
    p.setPen(pen(QColor(240, 200, 190), 0.9));
    for (double x = 180; x <= 196; x += 4)
        p.drawLine(QPointF(x, 320), QPointF(x, 336));
    p.restore();

    // Oil line from the tank side with a filter.
    p.save();
    p.setPen(pen(QColor(110, 80, 30), 2.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath ledning;
    ledning.moveTo(188, 344);
    ledning.lineTo(188, 354);
    ledning.lineTo(262, 354);
    p.drawPath(ledning);
    p.setPen(pen(farve::linje, tynd + 0.2));
    p.setBrush(QColor(230, 220, 190));
    p.drawRoundedRect(QRectF(214, 347, 12, 14), 2, 2);
    // Oil drop as the sign of the fuel.
    QPainterPath draabe;
    draabe.moveTo(276, 334);
    draabe.cubicTo(280, 342, 284, 346, 284, 351);
    draabe.cubicTo(284, 356, 280, 359, 276, 359);
    draabe.cubicTo(272, 359, 268, 356, 268, 351);
    draabe.cubicTo(268, 346, 272, 342, 276, 334);
    p.setPen(pen(QColor(90, 60, 20), 1.0));
    p.setBrush(QColor(180, 125, 40));
    p.drawPath(draabe);
    p.restore();
    luftpil(p, 326, 208);
}

void tegn_plant5_kedel_gas(QPainter& p) {
    scene(p);
    roegroer(p, 141, 250);
    kedelkabinet(p, QRectF(80, 272, 84, 80));
    // Draught diverter: hood over the boiler outlet, open at its skirt.
    p.save();
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(farve::staal);
    p.drawPath(polygon({{122, 264}, {160, 264}, {151, 252}, {131, 252}}));
    p.drawRect(QRectF(131, 248, 20, 4));
    p.setBrush(farve::staal_moerk);
    p.drawRect(QRectF(134, 268, 14, 4));
    p.restore();
    // Room air drawn in under the skirt; kept left of the input lines.
    pil(p, QPointF(108, 271), QPointF(123, 266), farve::luft, 1.4, 6);
    pil(p, QPointF(165, 277), QPointF(157, 267), farve::luft, 1.4, 6);

    doer(p, QRectF(90, 292, 44, 44));
    kighul(p, QRectF(96, 300, 30, 26), true);

    // Yellow gas line with its shut-off valve.
    p.save();
    p.setPen(pen(farve::linje, tynd + 0.2));
    p.setBrush(QColor(236, 196, 60));
    p.drawRect(QRectF(164, 342, 96, 6));
    const QPointF v(212, 345);
    p.setBrush(QColor(236, 196, 60));
    p.drawPath(
        polygon({v + QPointF(-9, -7), v + QPointF(9, 7), v + QPointF(9, -7), v + QPointF(-9, 7)}));
    p.setPen(pen(farve::linje, 1.2));
    p.drawLine(v, v + QPointF(0, -12));
    p.drawLine(v + QPointF(-6, -12), v + QPointF(6, -12));
    p.restore();
    tekst(p, QPointF(266, 345), QStringLiteral("Gas"), skrift(12, true), farve::linje,
          Qt::AlignLeft | Qt::AlignVCenter);
    luftpil(p, 320, 166);
}

void tegn_proevetekst(QPainter& p, bool kedel) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(15);
    const struct {
        double x, y;
        const char* t;
        QColor c;
    } linjer[] = {
        {175, 240, "m   =  0.0500 [kg/s]", Qt::black},
        {175, 255, "tw  =     180 [\u00b0C]", Qt::black},
        {175, 270, kedel ? "QN  =      25 [kW]" : "", Qt::black},
        {175, 285, "CO2 =      12 [%]", Qt::black},
        {125, 10, "tob        =  85.3 [\u00b0C]", Qt::black},
        {125, 25, "R\u00f8gm\u00e6ngde  =   230 [m3/h]", Qt::black},
        {125, 40, "Trykbehov  =  12.5 [Pa]", Qt::black},
        {125, 85, "Pz-Pze           = -12.5 [Pa]", Qt::red},
        {125, 100, "Tiob-Tg          =  23.5 [\u00b0C]", Qt::darkGreen},
        {125, 115, "Pz-Pzmin         =   5.1 [Pa]", Qt::darkGreen},
        {125, 130, "wm-wmin          =  1.25 [m/s]", Qt::darkGreen},
        {125, 145, "(H/Dh)-(H/Dh)max =   150", Qt::darkGreen},
    };
    p.save();
    p.setFont(f);
    for (const auto& l : linjer) {
        p.setPen(l.c);
        p.drawText(QRectF(l.x, l.y, 400, 20), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(l.t));
    }
    p.restore();
}

} // namespace billeder
