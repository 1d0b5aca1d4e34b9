// The curve formulas: density correction, intersection with the plant
// characteristic, and the report-value curves.

#include "fans/kurver.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvadis;

TEST(Massefylde, ForholdetErEtVed20GraderOgFalderMedTemperaturen) {
    EXPECT_EQ(massefyldeforhold(20), 1.0);
    EXPECT_NEAR(massefyldeforhold(175), (273.15 + 20) / (273.15 + 175), 1e-12);
    EXPECT_NEAR(massefyldeforhold(175), 0.654, 0.0005);
    EXPECT_NEAR(luftens_massefylde(0), 1.293, 1e-12);
}

TEST(Skaeringspunkt, RegneeksemplerOgGraensetilfaelde) {
    struct Tilfaelde {
        const char* navn;
        double q, p, t, a0, a1, a2;
        int qs, ps;
        bool ok, fundet;
    };
    const Tilfaelde tilfaelde[] = {
        // 200 - 0.0005 x^2 = 0.0005 x^2 at x = sqrt(200 / 0.001) = 447.2.
        {"plant k = 0.0005", 400, 80, 20, 200, 0, -0.0005, 447, 100, true, true},
        // Ps is rounded before the comparison: 99.7 Pa becomes 100, which meets 99.9.
        {"rounded ps meets p", 448.33, 99.9, 20, 200, 0, -0.0005, 448, 100, true, true},
        // Below the need: intersection at 447/100 is under 120 Pa.
        {"too weak", 490, 120, 20, 200, 0, -0.0005, 447, 100, false, true},
        {"no flow", 0, 80, 20, 200, 0, -0.0005, 0, 0, false, false},
        {"no pressure need", 400, 0, 20, 200, 0, -0.0005, 0, 0, false, false},
        // F'(Q) = a1 - 2kQ = 1 - 1 = 0 at the first step.
        {"zero derivative", 100, 50, 20, 100, 1, 0, 0, 0, false, false},
        // The first step lands on -128, which the negative rule turns into 0.
        {"iterate of 0", 128, 64, 20, 64, 2, 0, 0, 0, false, false},
        // A curve of all zeros meets the plant only at 0: never qualifies.
        {"all zero", 400, 80, 20, 0, 0, 0, 0, 0, false, true},
    };
    for (const Tilfaelde& t : tilfaelde) {
        const Skaering s = skaeringspunkt(t.q, t.p, t.t, t.a0, t.a1, t.a2);
        EXPECT_EQ(s.fundet, t.fundet) << t.navn;
        EXPECT_EQ(s.ok, t.ok) << t.navn;
        if (t.fundet && t.ps > 0) {
            EXPECT_EQ(s.qs, t.qs) << t.navn;
            EXPECT_EQ(s.ps, t.ps) << t.navn;
        }
    }
}

TEST(Skaeringspunkt, VarmGasGiverMindreTryk) {
    // At 175 degC the fan delivers 65 % of its stored pressure:
    // 0.654 (200 - 0.0005 x^2) = 0.0005 x^2 at x = 397.7, where the plant needs 79.1 Pa,
    // just short of the 80 Pa it asked for at 400 m3/h.
    const double d = massefyldeforhold(175);
    const double x = std::sqrt(200 * d / (0.0005 * (1 + d)));
    const Skaering s = skaeringspunkt(400, 80, 175, 200, 0, -0.0005);
    EXPECT_TRUE(s.fundet);
    EXPECT_EQ(s.qs, int(std::lround(x)));
    EXPECT_EQ(s.ps, 79);
    EXPECT_FALSE(s.ok);
}

TEST(Rapportkurver, PolynomiumPotensOgLinje) {
    // Stored constant, quadratic, linear.
    EXPECT_DOUBLE_EQ(polynomievaerdi(10, 0.5, 2, 4), 10 + 8 + 8);
    const auto p = potenskurve(1100, QStringLiteral("300/105"), QStringLiteral("1100/162"));
    ASSERT_TRUE(p);
    EXPECT_NEAR(*p, 162, 1e-9);
    const auto m = potenskurve(600, QStringLiteral("300/105"), QStringLiteral("1100/162"));
    ASSERT_TRUE(m);
    EXPECT_NEAR(*m, 105 * std::pow(2.0, std::log(162.0 / 105) / std::log(1100.0 / 300)), 1e-9);
    const auto l = lineaer_kurve(200, QStringLiteral("100/1.5"), QStringLiteral("300/2.5"));
    ASSERT_TRUE(l);
    EXPECT_NEAR(*l, 2.0, 1e-12);
    // What cannot be computed gives no number.
    EXPECT_FALSE(potenskurve(600, QStringLiteral("0/105"), QStringLiteral("1100/162")));
    EXPECT_FALSE(potenskurve(600, QStringLiteral("300/-1"), QStringLiteral("1100/162")));
    EXPECT_FALSE(potenskurve(600, QStringLiteral("300"), QStringLiteral("1100/162")));
    EXPECT_FALSE(potenskurve(0, QStringLiteral("300/105"), QStringLiteral("1100/162")));
    EXPECT_FALSE(potenskurve(600, QStringLiteral("300/105"), QStringLiteral("300/162")));
    EXPECT_FALSE(lineaer_kurve(600, QStringLiteral("300/1"), QStringLiteral("300/2")));
    // A point without "/" reads as 0/0.
    const auto o = lineaer_kurve(50, QStringLiteral("abc"), QStringLiteral("100/2"));
    ASSERT_TRUE(o);
    EXPECT_NEAR(*o, 1.0, 1e-12);
}
