// The program's mark: a chimney through a roof with a fan on its mouth, and the name.

#include "billeder.h"
#include "tegnehjaelp.h"

#include <QFontMetricsF>
#include <QLinearGradient>

#include <cmath>
#include <numbers>

namespace billeder {

namespace {

// Draws the logo in fixed coordinates of a 70 x 84 image, from back to front: the rounded square,
// the brick stack, the roof that hides its foot, the fan on the mouth, the gas swirls and last the
// name below the square. The program's icon is made by the same function with a scaled painter
// clipped to the square, so the mark has to stay inside that rectangle and the name outside it.
const QColor marine{28, 56, 92};
const QColor teglroed{196, 82, 52};
const QColor lys{236, 242, 248};

void propel(QPainter& p, QPointF c, double r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(marine);
    for (int i = 0; i < 4; ++i) {
        // Four blades a quarter turn apart, tilted by 20 degrees. The minus on the sine below
        // makes angles run counterclockwise on a y-down image.
        const double v = (i * 90.0 + 20.0) * std::numbers::pi / 180.0;
        const QPointF u(std::cos(v), -std::sin(v));
        const QPointF n(-u.y(), u.x());
        QPainterPath blad;
        blad.moveTo(c);
        blad.quadTo(c + u * r * 0.55 + n * r * 0.55, c + u * r * 0.95);
        blad.quadTo(c + u * r * 0.6 - n * r * 0.1, c);
        p.drawPath(blad);
    }
    p.setBrush(teglroed);
    p.drawEllipse(c, r * 0.2, r * 0.2);
    p.restore();
}

} // namespace

void tegn_logo(QPainter& p) {
    // tegn_ikon in main.cpp repeats this rectangle for its scale and clip, so change both
    // together.
    const QRectF maerke(4, 2, 62, 58);
    QLinearGradient baggrund(maerke.topLeft(), maerke.bottomLeft());
    baggrund.setColorAt(0, QColor(44, 82, 128));
    baggrund.setColorAt(1, marine);
    p.setPen(Qt::NoPen);
    p.setBrush(baggrund);
    p.drawRoundedRect(maerke, 8, 8);

    // Chimney stack with brick courses.
    const QRectF stak(33, 22, 14, 30);
    p.setBrush(teglroed);
    p.drawRect(stak);
    p.setPen(pen(QColor(120, 45, 30), 0.8));
    for (int i = 1; i < 6; ++i) {
        const double y = stak.top() + i * 5.0;
        p.drawLine(QPointF(stak.left(), y), QPointF(stak.right(), y));
        const double x = stak.left() + ((i % 2) ? 4.5 : 9.5);
        p.drawLine(QPointF(x, y - 5), QPointF(x, y));
    }
    // Roof in front of the stack's foot.
    p.setPen(Qt::NoPen);
    p.setBrush(lys);
    p.drawPath(polygon({{8, 56}, {35, 36}, {62, 56}, {62, 60}, {8, 60}}));
    p.setBrush(marine);
    p.drawPath(polygon({{14, 56}, {35, 40.5}, {56, 56}}));

    // Fan housing on the mouth.
    const QPointF c(40, 15);
    p.setPen(pen(lys, 1.0));
    p.setBrush(lys);
    p.drawRect(QRectF(35, 20, 10, 3));
    p.drawEllipse(c, 10.5, 10.5);
    propel(p, c, 9.0);

    // Swirl of flue gas leaving the fan.
    QPainterPath hvirvel;
    hvirvel.moveTo(27, 20);
    hvirvel.cubicTo(18, 18, 16, 10, 22, 6);
    p.setPen(pen(QColor(150, 190, 230), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hvirvel);
    QPainterPath hvirvel2;
    hvirvel2.moveTo(27, 27);
    hvirvel2.cubicTo(14, 26, 10, 17, 13, 10);
    p.setPen(pen(QColor(150, 190, 230), 1.4));
    p.drawPath(hvirvel2);

    // The name, shrunk until it fits the width.
    const QString navn = QStringLiteral("KORVADIS");
    double px = 13;
    QFont f = skrift(px, true);
    // Tries 13, 12.5, 12 and so on until the name is at most 64 wide, and stops at 6 even if it is
    // still wider.
    while (px > 6 && QFontMetricsF(f).horizontalAdvance(navn) > 64) {
        px -= 0.5;
        f = skrift(px, true);
    }
    tekst(p, QPointF(35, 72), navn, f, marine);
}

} // namespace billeder
