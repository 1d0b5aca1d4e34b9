// Product pictures: the chimney fans, their flanges and mountings, the flue dampers and the
// controls, each labelled with its model so the product information panel tells them apart.

#include "billeder.h"
#include "tegnehjaelp.h"

#include <QLinearGradient>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace billeder {

namespace {

const QColor motor{70, 78, 88};
const QColor display{40, 70, 60};

// The impeller diameter in a model text ("RS 250 QK" -> 250).
int diameter(const QString& model) {
    static const QRegularExpression tal(QStringLiteral("(\\d{3})"));
    const auto m = tal.match(model);
    return m.hasMatch() ? m.captured(1).toInt() : 200;
}

// A picture carries no words of a language: of a product's name only its
// code and sizes ("Konsol LQKT 190/225" -> "LQKT 190/225", "TVR-spjæld 130"
// -> "TVR 130"), which read alike on every page.
QString kode(const QString& navn) {
    QStringList dele;
    for (const QString& ord : navn.split(u' ', Qt::SkipEmptyParts)) {
        const QString del = ord.section(u'-', 0, 0);
        if (!del.isEmpty() && del == del.toUpper()) {
            dele << del;
        }
    }
    return dele.isEmpty() ? navn : dele.join(u' ');
}

void overskrift(QPainter& p, const QString& t) {
    tekst(p, QPointF(120, 14), kode(t), skrift(13, true), farve::linje);
}

void skorstenstop(QPainter& p, double bredde) {
    const QRectF stak(120 - bredde / 2, 150, bredde, 50);
    mur(p, stak);
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(farve::staal_moerk);
    p.drawRect(QRectF(stak.left() - 6, 146, bredde + 12, 6));
}

} // namespace

void tegn_rogsuger(QPainter& p, const QString& model, bool vaegmodel) {
    overskrift(p, model);
    const int d = diameter(model);
    // Housing width grows with the impeller, within the picture.
    const double b = std::clamp(70.0 + (d - 160) * 0.45, 70.0, 150.0);
    if (vaegmodel) {
        // Wall fan: housing on an outer wall, outlet to the side, flue pipe coming through.
        mur(p, QRectF(10, 40, 40, 150));
        roer(p, QPointF(50, 125), QPointF(95, 125), 34, 3);
        const QRectF hus(95, 70, b, 100);
        p.setPen(pen(farve::linje, kontur));
        QLinearGradient lys(hus.topLeft(), hus.bottomLeft());
        lys.setColorAt(0, farve::staal);
        lys.setColorAt(1, farve::staal_moerk);
        p.setBrush(lys);
        p.drawRoundedRect(hus, 8, 8);
        p.setBrush(motor);
        p.drawEllipse(hus.center(), 20, 20);
        pil(p, QPointF(hus.center().x(), hus.top()), QPointF(hus.center().x(), hus.top() - 30),
            farve::roeggas);
        pil(p, QPointF(60, 125), QPointF(92, 125), farve::roeggas, 1.6);
    } else {
        // Top-mounted fan: base on the chimney crown, housing with a vertical motor, outlet
        // to the sides under a hood.
        skorstenstop(p, b * 0.7);
        const QRectF base(120 - b / 2, 134, b, 12);
        staal(p, base);
        const QRectF hus(120 - b / 2 + 8, 92, b - 16, 42);
        p.setPen(pen(farve::linje, kontur));
        QLinearGradient lys(hus.topLeft(), hus.topRight());
        lys.setColorAt(0, farve::staal);
        lys.setColorAt(0.5, Qt::white);
        lys.setColorAt(1, farve::staal_moerk);
        p.setBrush(lys);
        p.drawRect(hus);
        p.setBrush(farve::staal_moerk);
        p.drawPath(polygon({{hus.left() - 10, 92}, {120, 74}, {hus.right() + 10, 92}}));
        p.setBrush(motor);
        p.drawRoundedRect(QRectF(105, 40, 30, 36), 4, 4);
        p.setPen(pen(farve::staal, 1.0));
        for (int i = 1; i < 5; ++i)
            p.drawLine(QPointF(107, 40 + i * 7.0), QPointF(133, 40 + i * 7.0));
        pil(p, QPointF(hus.left() + 4, 116), QPointF(hus.left() - 26, 116), farve::roeggas, 1.6);
        pil(p, QPointF(hus.right() - 4, 116), QPointF(hus.right() + 26, 116), farve::roeggas, 1.6);
    }
    tekst(p, QPointF(232, 192), QStringLiteral("Ø %1 mm").arg(d), skrift(11), farve::maal,
          Qt::AlignRight | Qt::AlignBottom);
}

void tegn_flange(QPainter& p, const QString& navn) {
    overskrift(p, navn);
    // Plan view: a plate with a bolt circle round the flue opening, and its section below.
    const QPointF c(120, 92);
    const bool konsol = navn.contains(QLatin1String("Konsol"));
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(farve::staal);
    if (konsol)
        p.drawRect(QRectF(40, 40, 160, 104));
    else
        p.drawEllipse(c, 70, 52);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 30, 30);
    p.setBrush(farve::staal_moerk);
    for (int i = 0; i < 6; ++i) {
        const double v = i * std::numbers::pi / 3;
        p.drawEllipse(c + QPointF(std::cos(v) * 45, std::sin(v) * 38), 3.5, 3.5);
    }
    centerlinje(p, QPointF(30, 92), QPointF(210, 92));
    centerlinje(p, QPointF(120, 32), QPointF(120, 152));
    staal(p, QRectF(40, 166, 50, 8));
    staal(p, QRectF(150, 166, 50, 8));
    staal(p, QRectF(84, 160, 6, 28));
    staal(p, QRectF(150, 160, 6, 28));
    maallinje(p, QPointF(90, 188), QPointF(150, 188), -8, QStringLiteral("D"));
}

void tegn_spjaeld(QPainter& p, const QString& navn) {
    overskrift(p, navn);
    // A flue pipe in section with the damper blade on its spindle, weight arm outside.
    roer(p, QPointF(20, 110), QPointF(220, 110), 70, 4);
    p.setPen(pen(farve::linje, kontur));
    p.setBrush(farve::staal_moerk);
    p.save();
    p.translate(120, 110);
    p.rotate(-35);
    p.drawRect(QRectF(-4, -33, 8, 66));
    p.restore();
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(120, 110), 5, 5);
    p.setPen(pen(farve::linje, 2.0));
    p.drawLine(QPointF(120, 70), QPointF(120, 45));
    p.drawLine(QPointF(120, 45), QPointF(160, 40));
    p.setBrush(motor);
    p.drawEllipse(QPointF(164, 40), 7, 7);
    pil(p, QPointF(30, 110), QPointF(80, 110), farve::roeggas);
    pil(p, QPointF(160, 110), QPointF(210, 110), farve::roeggas);
}

void tegn_automatik(QPainter& p, const QString& navn) {
    overskrift(p, navn);
    // Control box with display, setting knob, status lamps and cable glands.
    const QRectF kasse(55, 35, 130, 140);
    p.setPen(pen(farve::linje, kontur));
    QLinearGradient lys(kasse.topLeft(), kasse.bottomRight());
    lys.setColorAt(0, Qt::white);
    lys.setColorAt(1, farve::kabinet);
    p.setBrush(lys);
    p.drawRoundedRect(kasse, 10, 10);
    p.setBrush(display);
    p.drawRoundedRect(QRectF(75, 52, 90, 34), 3, 3);
    tekst(p, QPointF(120, 69), QStringLiteral("-12 Pa"), skrift(14, true), QColor(150, 235, 170));
    p.setBrush(farve::kabinet_moerk);
    p.drawEllipse(QPointF(95, 125), 17, 17);
    p.setPen(pen(Qt::white, 2.0));
    p.drawLine(QPointF(95, 125), QPointF(95, 110));
    p.setPen(pen(farve::linje, tynd));
    const QColor lamper[] = {QColor(40, 170, 60), QColor(240, 180, 30), QColor(210, 40, 30)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamper[i]);
        p.drawEllipse(QPointF(140 + (i % 2) * 16, 108 + i * 13), 4.5, 4.5);
    }
    p.setBrush(farve::kabinet_moerk);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(78 + i * 32, 175, 18, 12));
}

} // namespace billeder
