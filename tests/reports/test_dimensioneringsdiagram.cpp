// The sizing diagram: each point's disc shows DIN 4705 in its left half and
// EN 13384-1 in its right half, and a click finds the point under it.

#include "calc/anlaegsbillede.h"
#include "reports/dimensioneringsdiagram.h"

#include <gtest/gtest.h>

using namespace korvadis;

namespace {

// Three sizes by two heights with every combination of verdicts.
Dimensionering gitter() {
    Dimensionering d;
    d.med_en = true;
    d.stoerrelser = {0.1, 0.13, 0.15};
    d.hoejder = {4.0, 6.0};
    d.egen_stoerrelse = 0.13;
    d.egen_hoejde = 6.0;
    struct Dom {
        Punktstatus status;
        bool din, en, en_vurderet;
    };
    // In the order of the points: the first three belong to the height 4.0, the last three to 6.0.
    // The fifth could not be calculated, and the sixth has a DIN verdict but no EN one.
    const Dom domme[] = {
        {Punktstatus::beregnet, true, true, true},  {Punktstatus::beregnet, true, false, true},
        {Punktstatus::beregnet, false, true, true}, {Punktstatus::beregnet, false, false, true},
        {Punktstatus::umulig, false, false, false}, {Punktstatus::beregnet, true, false, false},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        Dimensioneringspunkt p;
        // The sizes run fastest: i = 4 gives size 4 % 3 = 1, which is 0.13, and height 4 / 3 = 1,
        // which is 6.0. That is the plant's own size and height, so d.egen is taken from
        // punkter[4] below.
        p.stoerrelse = d.stoerrelser[i % 3];
        p.hoejde = d.hoejder[i / 3];
        p.status = domme[i].status;
        // -1 means that no requirement failed; 0 makes the first one the failing one.
        p.din.foerste_fejl = domme[i].din ? -1 : 0;
        // Without an EN verdict p.en stays empty, which is different from a failed one: the right
        // half is then expected grey, not in the failure colour.
        if (domme[i].en_vurderet) {
            p.en = Envurdering{};
            p.en->foerste_krav = domme[i].en ? -1 : 0;
        }
        d.punkter.push_back(p);
    }
    d.egen = d.punkter[4];
    return d;
}

bool samme(QColor a, QColor b) {
    // Each channel may differ by up to 7, so a slightly blended pixel still counts as the same
    // colour.
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
           std::abs(a.blue() - b.blue()) < 8;
}

} // namespace

TEST(Dimensioneringsdiagram, HalvdeleOgKlik) {
    const Dimensionering d = gitter();
    const Dimensioneringsbillede b = tegn_dimensioneringsdiagram(d, dimensioneringsstoerrelse);
    ASSERT_EQ(b.billede.size(), dimensioneringsstoerrelse);
    // The loop below indexes felter by point number, so the test must stop here if the counts
    // differ.
    ASSERT_EQ(b.felter.size(), d.punkter.size());
    const QColor graa(185, 185, 185);
    const struct {
        QColor din, en;
    } forventet[] = {
        {farve_opfyldt, farve_opfyldt},
        {farve_opfyldt, farve_ikke_opfyldt},
        {farve_ikke_opfyldt, farve_opfyldt},
        {farve_ikke_opfyldt, farve_ikke_opfyldt},
        {graa, graa},
        {farve_opfyldt, graa},
    };
    for (std::size_t i = 0; i < d.punkter.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect& f = b.felter[i];
        const QPoint c = f.center();
        const int dx = 5; // inside the smallest disc
        EXPECT_TRUE(samme(b.billede.pixelColor(c.x() - dx, c.y()), forventet[i].din));
        EXPECT_TRUE(samme(b.billede.pixelColor(c.x() + dx, c.y()), forventet[i].en));
        EXPECT_EQ(punkt_ved(b, c), i);
    }
    // Higher heights stand higher, larger sizes further right.
    EXPECT_LT(b.felter[3].top(), b.felter[0].top());
    // Points 0 and 3 share a size and points 0 and 1 a height, so each comparison tests one axis;
    // y grows downwards, so the higher point has the smaller top.
    EXPECT_GT(b.felter[1].left(), b.felter[0].left());
    // Near the corners there is no point, and punkt_ved must give an empty result.
    EXPECT_FALSE(punkt_ved(b, QPoint(2, 2)));
    EXPECT_FALSE(punkt_ved(b, QPoint(b.billede.width() - 2, b.billede.height() - 2)));
}

// Without EN inputs both halves tell DIN; a chosen point is framed.
TEST(Dimensioneringsdiagram, UdenEnOgValgtPunkt) {
    Dimensionering d = gitter();
    d.med_en = false;
    for (Dimensioneringspunkt& p : d.punkter) {
        p.en.reset();
    }
    // The last argument is the index of the chosen point, here the one that fails DIN but passes
    // EN in gitter(). Its right half can therefore only have the failure colour below if it
    // follows DIN.
    const Dimensioneringsbillede b = tegn_dimensioneringsdiagram(d, dimensioneringsstoerrelse, 2);
    const QRect& f = b.felter[2];
    const QPoint c = f.center();
    EXPECT_TRUE(samme(b.billede.pixelColor(c.x() + 5, c.y()), farve_ikke_opfyldt));
    // The frame's blue may lie in either of two pixel columns just inside the left edge.
    EXPECT_TRUE(samme(b.billede.pixelColor(f.left() + 1, c.y()), QColor(0, 0, 200)) ||
                samme(b.billede.pixelColor(f.left() + 2, c.y()), QColor(0, 0, 200)));
    // Point 1 is not chosen, so the same region of its field stays white.
    EXPECT_TRUE(samme(b.billede.pixelColor(b.felter[1].left() + 3, c.y()), Qt::white));
}
