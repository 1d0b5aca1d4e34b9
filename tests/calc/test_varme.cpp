#include "calc/formler.h"
#include "calc/svarhukommelse.h"
#include "calc/varme.h"
#include "faelles/fejl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace korvadis;

namespace {

// The unnamed namespace keeps this type apart from the one of the same name in the formula tests,
// so the two may differ.
struct Vaerdi {
    const char* navn;
    std::function<double()> beregn;
    double forventet;
    double tolerance;
};

void tjek_vaerdier(const std::vector<Vaerdi>& tilfaelde) {
    for (const Vaerdi& v : tilfaelde) {
        EXPECT_NEAR(v.beregn(), v.forventet, v.tolerance) << v.navn;
    }
}

// A round steel flue pipe of 130 mm, 1.5 m long, at 160 °C (R = 297 J/(kg K),
// cp = 1090 J/(kg K), pL = 97020 Pa, r = 1 mm).
constexpr double Dh_roer = 0.13;
// Derived from the diameter so that the two always belong together: about 0.01327 m². Re depends
// on both.
const double A_roer = std::numbers::pi / 4 * Dh_roer * Dh_roer;

// Returns the whole set of intermediate values, so that a wrong alfa can be traced to the step
// that caused it.
AlfaInde roer_ved(double massestroem) {
    return alfa_inde_forloeb(0.001, 160, massestroem, Dh_roer, 1090, 97020, 297, A_roer, 1.5);
}

} // namespace

// A straight line, 0.0223 + 0.000065 * t, which gives the 0.0327 used at 160 °C further down.
TEST(Varme, Varmeledningsevne) {
    tjek_vaerdier({
        {"ved 0 °C", [] { return varmeledningsevne(0); }, 0.0223, 1e-15},
        {"ved 100 °C", [] { return varmeledningsevne(100); }, 0.0288, 1e-15},
    });
}

TEST(Varme, FriktionstalVedHalvering) {
    tjek_vaerdier({
        // Colebrook at Re = 100000: 0.0221655 for r/Dh = 0.001, 0.0179898 smooth.
        {"ru vaeg", [] { return friktionstal_bisektion(1e5, 0.001, 1); }, 0.0221655, 1e-6},
        {"glat vaeg", [] { return friktionstal_bisektion(1e5); }, 0.0179898, 1e-6},
        {"ru vaeg, lille roer", [] { return friktionstal_bisektion(5e4, 0.0015, 0.15); }, 0.0390490,
         1e-6},
        // The root lies below the lower bound 0.006: the search ends there after its steps.
        {"roden under intervallet", [] { return friktionstal_bisektion(1e9); }, 0.006, 1e-9},
    });
    EXPECT_GT(friktionstal_bisektion(2300, 0.001, 0.13), friktionstal_bisektion(2300));
    // Leaving out roughness and diameter must mean exactly a smooth wall.
    EXPECT_EQ(friktionstal_bisektion(1e5, 0, 1), friktionstal_bisektion(1e5));
}

// A kept answer is the function's own for exactly those arguments: the same
// bits give it without calculating, any other bits (also -0.0 for 0.0, and
// arguments that fall on the same place) are calculated, a throw keeps nothing.
TEST(Svarhukommelse, KunSammeBitsGiverDetGemteSvar) {
    Svarhukommelse<1, 2> husk; // one place: every other argument takes it
    int regnet = 0;
    const auto svar = [&](double a, double b) {
        return husk.svar({a, b}, [&] {
            ++regnet;
            return a * 1000.0 + b;
        });
    };
    struct {
        double a, b;
        int regnet; // calculations so far
    } tilfaelde[] = {
        {1.0, 2.0, 1},  {1.0, 2.0, 1}, {0.0, 2.0, 2},
        {-0.0, 2.0, 3}, {0.0, 2.0, 4}, {3.0, 4.0, 5},
        {1.0, 2.0, 6},  {1.0, 2.0, 6}, {std::nextafter(1.0, 2.0), 2.0, 7},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(svar(t.a, t.b), t.a * 1000.0 + t.b) << t.a << " " << t.b;
        EXPECT_EQ(regnet, t.regnet) << t.a << " " << t.b;
    }
    EXPECT_THROW(husk.svar({11.0, 12.0}, []() -> double { throw RegneFejl(QStringLiteral("x")); }),
                 RegneFejl);
    EXPECT_EQ(husk.svar({11.0, 12.0}, [] { return 5.0; }), 5.0);
}

// The chain by hand: rho = 97020 / (297 * 433.15) = 0.75417, w = 0.0107 / (0.013273 * 0.75417) =
// 1.0689 and Re = 1.0689 * 0.13 * 0.75417 / 22.008e-6, about 4762. Then Pr = 22.008e-6 * 1090 /
// 0.0327 = 0.7336, and alfa = 0.0327 * 19.796 / 0.13 = 4.979.
TEST(AlfaInde, TurbulentStroemningIRoegroer) {
    const AlfaInde a = roer_ved(0.0107);
    EXPECT_NEAR(a.rho, 0.7541652, 1e-7);
    EXPECT_NEAR(a.w, 1.0689089, 1e-7);
    EXPECT_NEAR(a.Re, 4761.787, 1e-3);
    EXPECT_NEAR(a.Pr, 0.7336, 1e-12);
    EXPECT_NEAR(a.psi, 0.0455539, 1e-6);
    EXPECT_NEAR(a.psi0, 0.0379230, 1e-6);
    EXPECT_NEAR(a.Nu, 19.79594, 1e-4);
    EXPECT_NEAR(a.alfa, 4.979441, 1e-5);
    EXPECT_EQ(alfa_inde(0.001, 160, 0.0107, Dh_roer, 1090, 97020, 297, A_roer, 1.5), a.alfa);
}

// Below Re 2300 the friction factors are the laminar 64/Re, but the Nusselt
// number takes the roughness ratio of Re 2300: a rough wall transfers more heat
// than a smooth one on both sides of the switch.
TEST(AlfaInde, LaminarStroemningTagerRuhedsforholdetVedRe2300) {
    const AlfaInde a = roer_ved(0.002);
    ASSERT_LT(a.Re, kritisk_reynoldstal);
    EXPECT_EQ(a.psi, 64 / a.Re);
    EXPECT_EQ(a.psi0, a.psi);
    const double forhold =
        std::pow(friktionstal_bisektion(2300, 0.001, Dh_roer) / friktionstal_bisektion(2300), 0.67);
    ASSERT_GT(forhold, 1.0);
    // lambda Nu(2300) / Dh = 0.0327 * 8.78486 / 0.13 on a smooth wall, times the ratio
    EXPECT_NEAR(a.alfa, 2.2097290 * forhold, 1e-6);
}

// alpha_i is continuous across Re 2300: a hair below and at the switch agree
// within 0.1 % on a rough and on a smooth wall (the ratio fell to 1 before).
TEST(AlfaInde, StetigOverRe2300) {
    for (const double r : {0.0, 0.001, 0.003}) {
        const auto ved = [r](double Re) {
            const double m = Re * A_roer * viskositet(160) / Dh_roer;
            return alfa_inde_forloeb(r, 160, m, Dh_roer, 1090, 97020, 297, A_roer, 1.5).alfa;
        };
        const double under = ved(2299.999);
        const double paa = ved(2300.001);
        EXPECT_NEAR(under, paa, 0.001 * paa) << "r = " << r;
    }
}

// Below Re 2300 the heat transfer is that of Re 2300: on a smooth wall, where
// psi/psi0 is 1 on both sides, Re 1000 gives the Nusselt number of Re 2300,
// while Re, Pr and the friction factors keep the values of the actual flow.
TEST(AlfaInde, UnderRe2300GiverNusseltTalletVedRe2300) {
    // At Re 1000 the mass flow comes to about 0.00225 kg/s. The roughness is 0, unlike in
    // roer_ved, to keep the wall out of the comparison.
    auto glat = [](double Re) {
        // Re = m Dh / (A eta), so the mass flow for a given Re at 160 °C:
        const double m = Re * A_roer * viskositet(160) / Dh_roer;
        return alfa_inde_forloeb(0, 160, m, Dh_roer, 1090, 97020, 297, A_roer, 1.5);
    };
    const AlfaInde ved1000 = glat(1000);
    const AlfaInde ved2300 = glat(2300);
    const AlfaInde ved300 = glat(300);
    EXPECT_NEAR(ved1000.Re, 1000, 1e-9);
    EXPECT_NEAR(ved2300.Re, 2300, 1e-9);
    EXPECT_EQ(ved1000.psi, 64 / ved1000.Re);
    EXPECT_EQ(ved1000.Pr, ved2300.Pr);
    EXPECT_EQ(ved2300.psi, ved2300.psi0);
    // The tolerance is relative, because the flow is computed back from Re and rounding may differ
    // in the last digits.
    EXPECT_NEAR(ved1000.Nu, ved2300.Nu, 1e-12 * ved2300.Nu);
    EXPECT_NEAR(ved300.Nu, ved2300.Nu, 1e-12 * ved2300.Nu);
    EXPECT_NEAR(ved1000.alfa, ved2300.alfa, 1e-12 * ved2300.alfa);
    // By hand: 0.0214 (2300^0.8 - 100) 0.7336^0.4 (1 + (0.13/1.5)^0.67) = 8.78486
    EXPECT_NEAR(ved2300.Nu,
                0.0214 * (std::pow(2300, 0.8) - 100) * std::pow(0.7336, 0.4) *
                    (1 + std::pow(0.13 / 1.5, 0.67)),
                1e-9);
    // Without the hold at Re 2300 this would fail: 300^0.8 is about 95.9, so the bracket with -
    // 100 would turn negative and alfa with it.
    EXPECT_GT(ved300.alfa, 0);
}

TEST(AlfaInde, Re2300TagerHalveringsgrenen) {
    // rho = 273.15 / (273.15 * 1) = 1 and eta(0 °C) = 15e-6, so Re = m / 15e-6 exactly.
    const auto ved = [](double m) {
        return alfa_inde_forloeb(0.001, 0, m, 1, 1000, 273.15, 1, 1, 2);
    };
    const AlfaInde paa = ved(0.0345);
    // The test stands on the limit itself, so Re must be exactly 2300 and not merely close. The
    // limit belongs to the bisection, where the rough wall gives a larger factor than the smooth
    // one.
    ASSERT_EQ(paa.Re, 2300.0);
    EXPECT_NE(paa.psi, 64 / paa.Re);
    EXPECT_GT(paa.psi, paa.psi0);

    // The next smaller double is the least possible step below the limit, and it must already take
    // the laminar formula.
    const AlfaInde under = ved(std::nextafter(0.0345, 0.0));
    ASSERT_LT(under.Re, 2300.0);
    EXPECT_EQ(under.psi, 64 / under.Re);
    EXPECT_EQ(under.psi0, under.psi);
}

// Cooling number: 0.4084 * 2 * 1.5 / (0.0107 * 1090) = 0.10505. For K = 0.5 the mean is 20 + 180 /
// 0.5 * (1 - e^-0.5) = 161.65 and the outlet 20 + 180 * e^-0.5 = 129.18. The inner wall is 120 - 2
// / 5 * (120 - 0) = 72.
TEST(Varme, VaegOgTemperaturer) {
    tjek_vaerdier({
        // 1 / (1/5 + 1.5 * (0.1 + 0.13 / (0.14 * 8)))
        {"k med SH", [] { return k_vaerdi(5, 1.5, 0.1, 0.13, 0.14, 8); }, 1.9080068, 1e-7},
        {"k med SH = 1", [] { return k_vaerdi(5, 1, 0.1, 0.13, 0.14, 8); }, 2.4034335, 1e-7},
        {"afkoelingstal", [] { return afkoelingstal(0.4084, 2, 1.5, 0.0107, 1090); }, 0.1050502,
         1e-7},
        {"middeltemperatur", [] { return middeltemperatur(20, 200, 0.5); }, 161.648963, 1e-6},
        {"udgangstemperatur", [] { return udgangstemperatur(20, 200, 0.5); }, 129.175519, 1e-6},
        {"indervaegtemperatur", [] { return indervaegtemperatur(120, 2, 5, 0); }, 72.0, 1e-12},
    });
}

TEST(Varme, TemperaturerLiggerMellemOmgivelseOgIndgang) {
    const double tu = 15;
    const double te = 180;
    double forrige_tm = te;
    double forrige_to = te;
    // The list must stay in rising order, since each round compares with the one before: more
    // cooling gives a lower mean and a lower outlet. Both start from the inlet temperature.
    for (const double K : {0.01, 0.1, 0.5, 1.0, 2.0, 5.0, 20.0}) {
        const double tm = middeltemperatur(tu, te, K);
        const double to = udgangstemperatur(tu, te, K);
        EXPECT_GT(to, tu) << K;
        EXPECT_LT(to, tm) << K;
        EXPECT_LT(tm, te) << K;
        EXPECT_LT(tm, forrige_tm) << K;
        EXPECT_LT(to, forrige_to) << K;
        forrige_tm = tm;
        forrige_to = to;
    }
}

// A layer adds D0 / (2 * lambda) * ln(outer / inner), so one layer gives 0.2 / (2 * 0.5) *
// ln(1.5). A first layer narrower than the pipe adds nothing, yet the second is still measured
// from its 0.1, hence ln(3). A pipe diameter of 0 gives 0 and not an error.
TEST(Varme, IsolansAfLagdeltVaeg) {
    tjek_vaerdier({
        // Layer 2 has ratio 1 and lambda 0: it adds nothing, layer 3 still counts.
        {"tre lag, det midterste tomt", [] { return isolans_lag(0.2, 0.3, 1, 0.3, 0, 0.4, 0.05); },
         0.1 * std::log(1.5) + 2 * std::log(4.0 / 3.0), 1e-12},
        {"et lag", [] { return isolans_lag(0.2, 0.3, 0.5, 0, 0, 0, 0); }, 0.2 * std::log(1.5),
         1e-12},
        {"D0 = 0", [] { return isolans_lag(0, 0.3, 1, 0.4, 1, 0.5, 1); }, 0.0, 0},
        {"indre lag smallere end roeret", [] { return isolans_lag(0.2, 0.1, 1, 0.3, 0.1, 0, 0); },
         0.1 / 0.1 * std::log(3.0), 1e-12},
        {"ingen lag", [] { return isolans_lag(0.2, 0, 0, 0, 0, 0, 0); }, 0.0, 0},
    });
}

// K = 0 is refused even when te equals tu, where the formula would be 0 / 0. K = -1000 overflows
// the exponential. In the k row with denominator 0, the inner 1 / 5 is cancelled by the resistance
// of -0.2.
TEST(RegneFejl, UdefineretVarmeovergangGiverFejl) {
    const struct {
        const char* navn;
        std::function<double()> beregn;
    } tilfaelde[] = {
        {"alfa_inde uden massestroem", [] { return roer_ved(0).alfa; }},
        {"alfa_inde med areal 0",
         [] { return alfa_inde(0.001, 160, 0.01, 0.13, 1090, 97020, 297, 0, 1.5); }},
        {"alfa_inde med laengde 0",
         [] { return alfa_inde(0.001, 160, 0.01, 0.13, 1090, 97020, 297, 0.013, 0); }},
        {"alfa_inde med Dh 0",
         [] { return alfa_inde(0.001, 160, 0.01, 0, 1090, 97020, 297, 0.013, 1.5); }},
        {"halvering ved Re 0", [] { return friktionstal_bisektion(0); }},
        {"halvering med Dh 0", [] { return friktionstal_bisektion(1e5, 0.001, 0); }},
        {"k med alfa_i 0", [] { return k_vaerdi(0, 1.5, 0.1, 0.13, 0.14, 8); }},
        {"k med alfa_a 0", [] { return k_vaerdi(5, 1.5, 0.1, 0.13, 0.14, 0); }},
        {"k med naevner 0", [] { return k_vaerdi(5, 1, -0.2, 0, 0.14, 8); }},
        {"afkoelingstal uden massestroem", [] { return afkoelingstal(0.4, 2, 1.5, 0, 1090); }},
        {"middeltemperatur ved K 0", [] { return middeltemperatur(20, 200, 0); }},
        {"middeltemperatur ved K 0, te = tu", [] { return middeltemperatur(20, 20, 0); }},
        {"udgangstemperatur der loeber over", [] { return udgangstemperatur(20, 200, -1000); }},
        {"indervaegtemperatur med alfa_i 0", [] { return indervaegtemperatur(120, 2, 0, 0); }},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_THROW(t.beregn(), RegneFejl) << t.navn;
    }
}
