#include "calc/tabeller.h"
#include "faelles/tekster.h"
#include "fans/kapacitetsdiagram.h"
#include "fans/kurvevisning.h"
#include "fans/plot.h"
#include "fans/produktvalg.h"
#include "fans/valgkommando.h"
#include "testhjaelp.h"
#include "valgdata.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace korvadis;
using namespace korvadis::test;

namespace {

// Builds a fan with the pressure curve a0 + a2 Q² between qmin and qmax. The density ratio of 1
// leaves the stored pressures unscaled.
FundenRogsuger fan(double qmin, double qmax, double a0, double a2) {
    FundenRogsuger f;
    f.qmin = qmin;
    f.qmax = qmax;
    f.a0 = a0;
    f.a2 = a2;
    f.massefyldeforhold = 1;
    return f;
}

// Each colour channel may differ by at most 39, so slightly blended pixels still count while the
// green, red and black of the diagram stay apart.
bool naer(QRgb farve, QColor maal) {
    return std::abs(qRed(farve) - maal.red()) < 40 && std::abs(qGreen(farve) - maal.green()) < 40 &&
           std::abs(qBlue(farve) - maal.blue()) < 40;
}

// Whether any pixel within 2 of p has the colour.
bool farve_ved(const QImage& b, QPoint p, QColor maal) {
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            // The valid check must come first, because pixel may not be asked for a point outside
            // the image.
            if (b.valid(p.x() + dx, p.y() + dy) && naer(b.pixel(p.x() + dx, p.y() + dy), maal)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST(Kapacitetsdiagram, Akseomraader) {
    struct Tilfaelde {
        double maks;
        Akseomraade flow;
        Akseomraade tryk;
    };
    // A limit belongs to the smaller range: 100 keeps the pressure axis at 100, while 100.5 moves
    // it to 200. Beyond the largest range the axis stays put, so 9000 still gives a flow axis of
    // 5000 and a pressure axis of 500.
    const Tilfaelde tilfaelde[] = {
        {0, {1000, 100}, {100, 25}},     {100, {1000, 100}, {100, 25}},
        {100.5, {1000, 100}, {200, 50}}, {450, {1000, 100}, {500, 50}},
        {1000, {1000, 100}, {500, 50}},  {1000.5, {2000, 500}, {500, 50}},
        {2400, {3000, 500}, {500, 50}},  {4000.5, {5000, 500}, {500, 50}},
        {9000, {5000, 500}, {500, 50}},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.maks);
        EXPECT_EQ(floeakse_omraade(t.maks), t.flow);
        EXPECT_EQ(trykakse_omraade(t.maks), t.tryk);
    }
    // Over the found fans' curve points: none gives the smallest axes; a curve
    // reaching 2400 m3/h the flow axis to 3000; exactly 100 Pa keeps 0..100.
    EXPECT_EQ(diagramakser({}).flow, (Akseomraade{1000, 100}));
    EXPECT_EQ(diagramakser({}).tryk, (Akseomraade{100, 25}));
    // With a2 = 0 the curve is flat at 100 Pa, so only the flow axis has to grow.
    const Diagramakser a = diagramakser({fan(100, 2424.3, 100, 0)});
    EXPECT_EQ(a.flow, (Akseomraade{3000, 500}));
    EXPECT_EQ(a.tryk, (Akseomraade{100, 25}));
}

TEST(Kapacitetsdiagram, Akseteksterne) {
    // Numbers are padded to at least two places, which affects only those with a single digit.
    EXPECT_EQ(aksetal(0), QStringLiteral(" 0"));
    EXPECT_EQ(aksetal(25), QStringLiteral("25"));
    EXPECT_EQ(aksetal(100), QStringLiteral("100"));
    EXPECT_EQ(aksetal(900), QStringLiteral("900"));
    EXPECT_EQ(aksetal(1000), QStringLiteral("1000"));
    EXPECT_EQ(aksetal(10000), QStringLiteral("10000"));
    // The flow title under 200 (200 / 800 = 0.25); the pressure title beside
    // 50 (25 / 75 is below 0.6, 50 / 50 is not).
    EXPECT_EQ(titel_ved(1000, 100, 0.25), 200);
    EXPECT_EQ(titel_ved(100, 25, 0.6), 50);
    // The title goes to the first tick whose ratio to the rest of the axis reaches the limit: 500
    // / 2500 = 0.2 is too small, 1000 / 2000 = 0.5 is enough.
    EXPECT_EQ(titel_ved(3000, 500, 0.25), 1000);
}

TEST(Kapacitetsdiagram, Verdensvindue) {
    QImage b(640, 480, QImage::Format_RGB32);
    QPainter m(&b);
    Plot p(m, 640, 480);
    // The window is 2000 wide over 640 pixels, so flow 0 lies at 250 × 0.32 = 80. Pixel rows count
    // downwards: pressure 0 lies 150 below the top, and 150 × 480 / 175 = 411.4 becomes 411.
    p.saet_verden(-250, -25, 1750, 150);
    EXPECT_EQ(p.pixel(0, 0), QPoint(80, 411));
    EXPECT_EQ(p.pixel(1000, 100), QPoint(400, 137));
    EXPECT_EQ(p.pixel(-250, 150), QPoint(0, 0));
}

// The drawn diagram after a search: the current fan green on its curve, the
// others dotted black, the operating point red, raised by the damper loss.
TEST(Kapacitetsdiagram, Tegning) {
    MidlertidigMappe m;
    BeskedOptager beskeder;
    saet_sprog(QStringLiteral("DK"));
    skriv_valgdata(m);
    Sag sag;
    // At 20 degrees the density ratio is 1, so the curves are drawn with their stored pressures.
    sag.produktvalgsprogram.temperatur = QStringLiteral("20");
    sag.produktvalgsprogram.mstrom = QStringLiteral("400");
    sag.produktvalgsprogram.trykbehov = QStringLiteral("70");
    Produktvalg valg(sag);
    // The form is activated before choices are applied, and the fans are read only after both.
    valg.FormActivate();
    ASSERT_FALSE(anvend_valg(valg, QStringLiteral("varmegiver=1 braendsel=1")));
    ASSERT_EQ(valg.fundne_rogsugere().size(), 2u);

    Diagramgrundlag g = diagramgrundlag(valg, 1, Regnetabeller{});
    g.massefylde = 0.85;
    const QImage b = tegn_kapacitetsdiagram(g, diagramstoerrelse);
    b.save(QStringLiteral("/tmp/fans-valg-diagram.png"));
    // This image is never compared; it only gives Plot something to draw on, so that p can turn
    // flow and pressure into the pixels where the diagram should have them.
    QImage tom(640, 480, QImage::Format_RGB32);
    QPainter maler(&tom);
    Plot p(maler, 640, 480);
    // The curves reach 200 Pa: 0..1000 m3/h, 0..200 Pa.
    p.saet_verden(-250, -50, 1750, 300);
    // Both fans share the curve 200 - 0.0005 Q²; the current one is drawn last.
    EXPECT_TRUE(farve_ved(b, p.pixel(600, 20), QColor(0, 128, 0)));
    // The operating point is the flow and pressure asked for, 400 and 70. The curve is well clear
    // of it: at 400 it lies at 200 - 80 = 120 Pa.
    EXPECT_TRUE(farve_ved(b, p.pixel(400, 70), QColor(255, 0, 0)));

    g.spjaeld = true;
    g.tryk = 90;
    // With -1 no fan is the current one, so the green found earlier at (600, 20) must be gone,
    // while the red point is now found at 90 Pa.
    g.aktuel = -1;
    const QImage c = tegn_kapacitetsdiagram(g, diagramstoerrelse);
    EXPECT_TRUE(farve_ved(c, p.pixel(400, 90), QColor(255, 0, 0)));
    EXPECT_FALSE(farve_ved(c, p.pixel(600, 20), QColor(0, 128, 0)));
}

// The curve window: the selection's fans and choice; another fan chosen there
// becomes the selection's and its rule runs.
TEST(Kapacitetsdiagram, Kurvevisning) {
    MidlertidigMappe m;
    BeskedOptager beskeder;
    saet_sprog(QStringLiteral("DK"));
    skriv_valgdata(m);
    Sag sag;
    sag.braendselsgruppe = 0;
    sag.produktvalgsprogram.temperatur = QStringLiteral("20");
    sag.produktvalgsprogram.mstrom = QStringLiteral("400");
    sag.produktvalgsprogram.trykbehov = QStringLiteral("80");
    Produktvalg valg(sag);
    valg.FormActivate();
    ASSERT_FALSE(anvend_valg(valg, QStringLiteral("varmegiver=1 braendsel=1")));
    // Must succeed before the window is built; afterwards the first fan is the chosen one, and the
    // window starts from that choice.
    ASSERT_TRUE(valg.kapkurverClick());
    EXPECT_EQ(sag.produktvalgsprogram.rogsugertype.valgt, 0);
    const Regnetabeller tabeller;
    Kurvevisning k(valg, tabeller);
    k.FormActivate();
    EXPECT_EQ(k.kurvenavne.poster, sag.produktvalgsprogram.rogsugertype.poster);
    EXPECT_EQ(k.kurvenavne.valgt, 0);
    EXPECT_EQ(k.kurve().size(), diagramstoerrelse);
    EXPECT_EQ(k.tekster().titel, QStringLiteral("Kapacitetskurve"));
    // No accessories are listed yet, which shows that the three counted below come from the change
    // made in the window.
    EXPECT_EQ(sag.produktvalgsprogram.rogsugertilbehor.antal(), 0);

    k.kurvenavne.vaelg(1);
    // Called by hand after vaelg, as the form's event would do; it is this handler that passes the
    // choice on to the selection.
    k.kurvenavneChange();
    EXPECT_EQ(sag.produktvalgsprogram.rogsugertype.valgt, 1);
    EXPECT_EQ(sag.produktvalgsprogram.rogsugertilbehor.antal(), 3); // QKT: LQKT
    // The picture is compared byte for byte: test1.bmp must now hold the same content as F2.BMP.
    EXPECT_EQ(m.laes(QStringLiteral("test1.bmp")), m.laes(QStringLiteral("F2.BMP")));
}

// Fault mended: the English pressure title was cut at the picture's edge
// ("ssure [Pa]") and "For chimney fan" ran into the fan's name. Every text of
// the diagram (and the logo), by its font's metrics, lies wholly inside the
// picture and overlaps no other, in each language, for every fan of the
// shipped range as the current one among those its search finds, with the
// longest legend (a damper's).
TEST(Kapacitetsdiagram, TeksterneHolderSigIndenforOgFraHinanden) {
    MidlertidigMappe m;
    m.kopier_data();
    BeskedOptager beskeder;
    const int familier[] = {85400, 85430, 85440, 85450, 85480};
    const double flows[] = {40, 400, 1500, 4000};
    std::set<int> vist;
    for (const char* kode : {"DK", "D", "UK"}) {
        saet_sprog(QString::fromLatin1(kode));
        for (const int familie : familier) {
            for (const double q : flows) {
                Soegning s;
                soeg_rogsugere({q, 1, 120}, familie, 0, s);
                Diagramgrundlag g;
                g.mstrom = QString::number(q);
                g.temperatur = QStringLiteral("120");
                g.flow = q;
                g.tryk = 1;
                g.spjaeld = true;
                g.massefylde = 0.854;
                g.fundne = s.fundne;
                for (const FundenRogsuger& f : s.fundne) {
                    g.navne << f.tekst;
                }
                for (int i = 0; i < int(s.fundne.size()); ++i) {
                    vist.insert(s.fundne[std::size_t(i)].nummer);
                    g.aktuel = i;
                    const std::vector<Tekstfelt> t =
                        kapacitetsdiagrammets_tekster(g, diagramstoerrelse);
                    const QRect billede(QPoint(0, 0), diagramstoerrelse);
                    const auto hvor = [&](const Tekstfelt& f) {
                        return std::string(kode) + " " + std::to_string(int(q)) + " m3/h: \"" +
                               f.tekst.toStdString() + "\"";
                    };
                    for (std::size_t a = 0; a < t.size(); ++a) {
                        EXPECT_TRUE(billede.contains(t[a].felt)) << hvor(t[a]);
                        for (std::size_t b = a + 1; b < t.size(); ++b) {
                            EXPECT_FALSE(t[a].felt.intersects(t[b].felt))
                                << hvor(t[a]) << " and \"" << t[b].tekst.toStdString() << "\"";
                        }
                    }
                    // The texts that were cut or ran together are among them,
                    // the fan's name in full, on the label's line or below it.
                    QStringList alle;
                    for (const Tekstfelt& f : t) {
                        alle << f.tekst;
                    }
                    EXPECT_TRUE(alle.contains(hent_tekst("Tryk [Pa]", 6020).simplified()));
                    EXPECT_TRUE(alle.contains(hent_tekst("Luftmængde [m3/h]", 6010).simplified()));
                    EXPECT_TRUE(alle.join(u' ').contains(
                        hent_tekst("For røgsuger : ", 6031).simplified() + u' ' + g.navne[i]))
                        << hvor(t[0]);
                }
            }
        }
    }
    // Every fan of the range was the current one.
    EXPECT_EQ(vist.size(), 17u);
    saet_sprog(QStringLiteral("DK"));
}
