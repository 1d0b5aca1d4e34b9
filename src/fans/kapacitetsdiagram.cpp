#include "fans/kapacitetsdiagram.h"

#include "calc/tabeller.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvadis {

namespace {

const QColor roed(255, 0, 0);
const QColor groen(0, 128, 0);

// Gives the same points as Plot::polylinje draws, so the axis ranges fit the curves as they
// appear. Point i = kurvepunkter is not used: from 0 to 2000 m3/h the last of the 100 points lies
// at 1980.
double kurvepunkt_x(const FundenRogsuger& r, int i) {
    return r.qmin + i * (r.qmax - r.qmin) / kurvepunkter;
}

void tegn(QPainter& maler, const Diagramgrundlag& g, QSize stoerrelse,
          std::vector<Tekstfelt>* felter);

// Words of the text on lines no wider than `bredde`; a single longer word
// keeps a line of its own.
QStringList ombryd(const QString& tekst, const QFontMetrics& m, int bredde) {
    QStringList linjer;
    for (const QString& ord : tekst.split(u' ', Qt::SkipEmptyParts)) {
        if (!linjer.isEmpty() && m.horizontalAdvance(linjer.back() + u' ' + ord) <= bredde) {
            linjer.back() += u' ' + ord;
        } else {
            linjer << ord;
        }
    }
    return linjer;
}

// The current fan's line: the label and the fan's list entry on one line
// where they fit up to the picture's edge, else the name under the label.
// Fan names of some families in German and English ran off the picture.
QStringList rogsugerlinjer(const QString& etiket, const QString& navn, const QFontMetrics& m,
                           int bredde) {
    const QString en_linje = etiket + navn;
    if (navn.isEmpty() || m.horizontalAdvance(en_linje) <= bredde) {
        return {en_linje};
    }
    return QStringList{etiket.trimmed()} + ombryd(navn, m, bredde);
}

} // namespace

Diagramakser diagramakser(const std::vector<FundenRogsuger>& fundne) {
    double maks_q = 0;
    double maks_p = 0;
    for (const FundenRogsuger& r : fundne) {
        for (int i = 0; i < kurvepunkter; ++i) {
            const double x = kurvepunkt_x(r, i);
            maks_q = std::max(maks_q, x);
            maks_p = std::max(maks_p, kurvetryk(r, x));
        }
    }
    return {floeakse_omraade(maks_q), trykakse_omraade(maks_p)};
}

QImage tegn_kapacitetsdiagram(const Diagramgrundlag& g, QSize stoerrelse) {
    QImage billede(stoerrelse, QImage::Format_RGB32);
    billede.fill(Qt::white);
    QPainter maler(&billede);
    tegn_kapacitetsdiagram(maler, g, stoerrelse);
    return billede;
}

void tegn_kapacitetsdiagram(QPainter& maler, const Diagramgrundlag& g, QSize stoerrelse) {
    tegn(maler, g, stoerrelse, nullptr);
}

std::vector<Tekstfelt> kapacitetsdiagrammets_tekster(const Diagramgrundlag& g, QSize stoerrelse) {
    QImage billede(stoerrelse, QImage::Format_RGB32);
    QPainter maler(&billede);
    std::vector<Tekstfelt> felter;
    tegn(maler, g, stoerrelse, &felter);
    return felter;
}

namespace {

void tegn(QPainter& maler, const Diagramgrundlag& g, QSize stoerrelse,
          std::vector<Tekstfelt>* felter) {
    maler.save();
    maler.setClipRect(QRect(QPoint(0, 0), stoerrelse), Qt::IntersectClip);
    maler.fillRect(QRect(QPoint(0, 0), stoerrelse), Qt::white);
    maler.setRenderHint(QPainter::Antialiasing, false);
    Plot plot(maler, stoerrelse.width(), stoerrelse.height());
    plot.noter_tekster(felter);

    const Diagramakser akser = diagramakser(g.fundne);
    const double xmax = akser.flow.slut;
    const double ymax = akser.tryk.slut;
    plot.saet_verden(-0.25 * xmax, -0.25 * ymax, 1.75 * xmax, 1.5 * ymax);
    plot.saet_skrift(8);
    plot.saet_pen(Qt::black, 1);

    const QImage logo(QStringLiteral("logo.bmp"));
    if (!logo.isNull()) {
        maler.drawImage(QRect(0, 0, logo.width(), logo.height()), logo);
        if (felter) {
            felter->push_back(
                {QStringLiteral("logo.bmp"), QRect(0, 0, logo.width(), logo.height())});
        }
    }

    // Operating point and its legend marker.
    const int r = int(std::trunc(0.01 * stoerrelse.width()));
    plot.markoer(g.flow, g.tryk, r);
    plot.markoer(1.1 * xmax, 0.5 * ymax, r);
    plot.saet_skrift(8);
    plot.tekst(1.12 * xmax, 0.5 * ymax,
               g.spjaeld ? hent_tekst("Arbejdspunkt incl. TVR-spjæld", 6036)
                         : hent_tekst("Arbejdspunkt", 6032));

    // Plant characteristic p = k Q², up to where it leaves the plot area.
    plot.saet_pen(roed, 2);
    if (g.flow > 0 && g.tryk > 0) {
        const double k = g.tryk / g.flow / g.flow;
        const double qslut = std::min(std::sqrt(ymax / k), xmax);
        plot.flyt_til(0, 0);
        for (int i = 1; i <= 100; ++i) {
            const double q = i * qslut / 100;
            if (k * q * q < ymax) {
                plot.linje_til(q, k * q * q);
            }
        }
    } else if (g.flow > 0) {
        // No pressure need: the characteristic lies on the flow axis.
        plot.linje(0, 0, xmax, 0);
    }

    // Legend.
    plot.saet_skrift(8);
    plot.linje(1.05 * xmax, 0.8 * ymax, 1.1 * xmax, 0.8 * ymax);
    plot.tekst(1.12 * xmax, 0.8 * ymax, hent_tekst("Anlægskarakteristik", 6003));
    plot.saet_pen(groen, 2);
    plot.linje(1.05 * xmax, 0.7 * ymax, 1.1 * xmax, 0.7 * ymax);
    plot.tekst(1.12 * xmax, 0.7 * ymax, hent_tekst("Aktuel røgsuger", 6004));
    plot.saet_pen(Qt::black, 1, Qt::DotLine);
    plot.linje(1.05 * xmax, 0.6 * ymax, 1.1 * xmax, 0.6 * ymax);
    plot.tekst(1.12 * xmax, 0.6 * ymax, hent_tekst("Øvrige mulige røgsugere", 6005));
    plot.saet_pen(Qt::black, 1);

    // Title.
    plot.saet_skrift(20);
    plot.tekst(0.1 * xmax, 1.5 * ymax, hent_tekst("Kapacitetsdiagram", 6000));
    plot.saet_skrift(10);
    // The fan's name follows its label in the same text, so a longer label
    // in another language never runs into it.
    const QString for_rogsuger = hent_tekst("For røgsuger : ", 6031);
    const bool navngivet = g.aktuel >= 0 && g.aktuel < int(g.navne.size());
    {
        const QFontMetrics m(maler.font(), maler.device());
        const QPoint start = plot.pixel(0.1 * xmax, 1.3 * ymax);
        const int bredde = stoerrelse.width() - start.x() - m.horizontalAdvance(u' ');
        const QStringList linjer =
            rogsugerlinjer(for_rogsuger, navngivet ? g.navne[g.aktuel] : QString(), m, bredde);
        for (int i = 0; i < linjer.size(); ++i) {
            plot.tekst_ved_pixel(QPoint(start.x(), start.y() + i * m.height()), linjer[i]);
        }
    }

    // Operating values.
    plot.saet_skrift(8);
    auto vaerdi = [&](double y, const QString& etiket, const QString& v) {
        plot.tekst(1.12 * xmax, y * ymax, etiket);
        plot.tekst(1.5 * xmax, y * ymax, v);
    };
    vaerdi(0.4, hent_tekst("Luftmængde    [m3/h]", 6010), g.mstrom);
    vaerdi(0.3, hent_tekst("Tryk          [Pa]  ", 6020), tal_til_tekst(g.tryk, 0));
    vaerdi(0.2, hent_tekst("Røgtemperatur [°C]", 6033), g.temperatur);
    if (g.massefylde > 0) {
        vaerdi(0.1, hent_tekst("Massefylde    [kg/m3]", 6034), tal_til_tekst(g.massefylde, 3));
    }

    plot.saet_pen(Qt::black, 1);
    // The axis titles share their texts with the value labels, which are padded
    // to line up; beside an axis the padding would push the title off the
    // picture.
    plot.floeakse(xmax, akser.flow.trin, ymax, hent_tekst("Luftmængde [m3/h]", 6010).simplified(),
                  8);
    plot.trykakse(ymax, akser.tryk.trin, xmax, hent_tekst("Tryk [Pa]", 6020).simplified(), 8);

    // Fan curves: the current one green and named, the others dotted.
    for (int i = 0; i < int(g.fundne.size()); ++i) {
        const FundenRogsuger& f = g.fundne[std::size_t(i)];
        if (i == g.aktuel) {
            plot.saet_pen(groen, 2);
        } else {
            plot.saet_pen(Qt::black, 1, Qt::DotLine);
        }
        plot.polylinje(f.qmin, f.qmax, kurvepunkter, [&f](double x) { return kurvetryk(f, x); });
    }
    plot.saet_pen(Qt::black, 1);
    maler.restore();
}

} // namespace

} // namespace korvadis
