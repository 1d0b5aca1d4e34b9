/*
 * Checks the flow and gas formulas, the Colebrook iteration, the table interpolation and the loss
 * coefficient of a transition between two areas. Numeric cases are rows of a lambda, an expected
 * value and a tolerance, which tjek_vaerdier runs one by one. The transition tests that look up a
 * value work in a temporary folder, because the coefficient comes from the zeta.txt found there,
 * and interpoler's rules for ends and empty tables show through in them. Arguments without a
 * defined result must end in RegneFejl, so that no NaN or infinity travels on into a calculation.
 */
#include "calc/formler.h"
#include "faelles/fejl.h"
#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace korvadis;
using korvadis::test::MidlertidigMappe;

namespace {

// The value is a function, not a number, so it is computed inside the checking loop, where a
// failure is reported with the row's name. A tolerance of 0 demands exact equality.
struct Vaerdi {
    const char* navn;
    std::function<double()> beregn;
    double forventet;
    double tolerance;
};

// EXPECT is used instead of ASSERT so that one wrong row does not hide the rows after it.
void tjek_vaerdier(const std::vector<Vaerdi>& tilfaelde) {
    for (const Vaerdi& v : tilfaelde) {
        EXPECT_NEAR(v.beregn(), v.forventet, v.tolerance) << v.navn;
    }
}

// A line of the single-resistance table: name in field 2, contraction zeta in
// field 4, group in field 7, area ratio in field 8.
QString zeta_linje(const QString& gruppe, const QString& forhold, const QString& zeta) {
    // The arguments are placed by field, not in parameter order. zeta_linje("6", "0.4", "0.3")
    // puts 0.3 in field 4, 6 in field 7 and 0.4 in field 8.
    return QStringLiteral("101500\tnavn\t\t%1\t0.5\t\t%2\t%3\t\tzeta6.bmp")
        .arg(zeta, gruppe, forhold);
}

// Flue-gas water dew point at the default pressure pL = 97020 Pa.
double dugpunkt_for(double fw, double sCO2) {
    // Chains three formulas. For fw = 56 and 10 % CO2 the vapour content is about 16.25 %, which
    // is about 15766 Pa of 97020 Pa and gives a dew point near 55 °C.
    return dugpunkt(vanddamp_partialtryk(vanddampindhold(fw, sCO2), 97020.0));
}

} // namespace

// A base of zero or below gives 1 whatever the exponent, where std::pow would give 0 for the first
// row and NaN for the second. Callers may rely on this, so both rows have tolerance 0.
TEST(Formler, Potens) {
    tjek_vaerdier({
        {"0 giver 1", [] { return potens(0, 0.8); }, 1.0, 0},
        {"negativ giver 1", [] { return potens(-2, 0.5); }, 1.0, 0},
        {"fjerderod af 16", [] { return potens(16, 0.25); }, 2.0, 1e-12},
        {"heltalseksponent", [] { return potens(2, 10); }, 1024.0, 1e-9},
        {"negativ eksponent", [] { return potens(4, -0.5); }, 0.5, 1e-12},
    });
}

// At z = 0 the exponent vanishes, so gas constant and temperature have no effect and the pressure
// is 101320 - 4300 = 97020 Pa. At 250 m the factor is about 0.97088, and 101320 * 0.97088 - 4300
// gives 94069.5 Pa. The gas constant of the flue gas is 288 * (1 + 0.0033 * 10) = 297.504.
TEST(Formler, LuftOgRoggasEgenskaber) {
    tjek_vaerdier({
        // The 4300 Pa are taken off after the exponential.
        {"lufttryk ved z = 0", [] { return lufttryk(0, 288, 15); }, 97020.0, 1e-9},
        {"lufttryk ved z = 0, anden luft", [] { return lufttryk(0, 287.1, -15); }, 97020.0, 1e-9},
        {"lufttryk i 250 m", [] { return lufttryk(250, 288, 15); }, 94069.527, 0.001},
        {"luftens densitet ved 15 °C", [] { return densitet(97020, 288, 15); }, 1.169096, 1e-6},
        {"roggassens gaskonstant, naturgas", [] { return gaskonstant_roggas(288, 0.0033, 10); },
         297.504, 1e-9},
        {"vanddampindhold(10, 10)", [] { return vanddampindhold(10, 10); }, 51.1, 1e-12},
        {"damptryk", [] { return vanddamp_partialtryk(16.25, 97020); }, 15765.75, 1e-9},
        {"cp uden braendselsled ved 100 °C", [] { return varmekapacitet(100, 0, 0, 0, 0, 9); },
         1019.0, 1e-9},
        // Natural gas, 9 % CO2, 150 °C: about 1110 J/(kg K).
        {"cp naturgas 150 °C", [] { return varmekapacitet(150, 23, 0.015, -0.000007, 0.0142, 9); },
         1109.3124, 1e-4},
        {"viskositet ved 0 °C", [] { return viskositet(0); }, 15e-6, 1e-15},
        {"viskositet ved 200 °C", [] { return viskositet(200); }, 23.6e-6, 1e-15},
        // Water dew point of flue gas: natural gas about 55 °C, heating oil about 47 °C.
        {"dugpunkt naturgas, 10 % CO2", [] { return dugpunkt_for(56, 10); }, 55.044, 0.001},
        {"dugpunkt fyringsolie, 12 % CO2", [] { return dugpunkt_for(106.5, 12); }, 47.524, 0.001},
        {"dugpunkt ved 12330 Pa", [] { return dugpunkt(12330); }, 50.0012, 0.0001},
    });
}

TEST(Formler, LufttrykFalderMedHoejden) {
    // Starting from the pressure at z = 0 makes the first height in the list a real comparison
    // too.
    double forrige = lufttryk(0, 288, 15);
    for (const double z : {100.0, 500.0, 1000.0, 2000.0}) {
        const double p = lufttryk(z, 288, 15);
        EXPECT_LT(p, forrige) << z;
        forrige = p;
    }
}

// The value at 0 °C shows only the constant term, so the rise with temperature is checked across a
// wider span.
TEST(Formler, ViskositetStigerMedTemperaturen) {
    EXPECT_LT(viskositet(20), viskositet(100));
    EXPECT_LT(viskositet(100), viskositet(300));
}

// The mean velocity is 0.02 / (0.01 * 0.8) = 2.5. The dynamic change takes the new state first:
// 0.8 * 16 / 2 - 1.0 * 4 / 2 = 4.4. The safety factor applies from a change of 0 upwards and
// becomes 1 for a fall, so a gain is never enlarged: friction gives 15.36 Pa, and a fall of 2 Pa
// leaves 13.36.
TEST(Formler, StroemningOgTryk) {
    tjek_vaerdier({
        {"middelhastighed", [] { return middelhastighed(0.02, 0.01, 0.8); }, 2.5, 1e-12},
        {"reynoldstal", [] { return reynoldstal(1, 1.5, 1, 15e-6); }, 1e5, 1e-6},
        {"statisk traek", [] { return statisk_traek(10, tyngdeacceleration, 1.2, 0.8); }, 39.24,
         1e-9},
        {"dynamisk trykaendring", [] { return dynamisk_trykaendring(0.8, 4, 1.0, 2); }, 4.4, 1e-12},
        {"sikkerhedstal ved 0", [] { return sikkerhedstal(0, 1.2); }, 1.2, 0},
        {"sikkerhedstal ved stigning", [] { return sikkerhedstal(3, 1.5); }, 1.5, 0},
        {"sikkerhedstal ved fald", [] { return sikkerhedstal(-0.1, 1.2); }, 1.0, 0},
        // 1.2 * (0.02 * 5 / 0.2 + 1.5) * 0.4 * 16 + 1.2 * 4.4
        {"tryktab i sektion",
         [] { return tryktab_sektion(1.2, 0.02, 5, 0.2, 1.5, 0.8, 4, 1.2, 4.4); }, 20.64, 1e-9},
        {"tryktab i sektion, fald krediteres",
         [] { return tryktab_sektion(1.2, 0.02, 5, 0.2, 1.5, 0.8, 4, 1.0, -2.0); }, 13.36, 1e-9},
        {"tryktab ved overgang", [] { return tryktab_overgang(1.2, 0.5, 0.8, 3); }, 2.16, 1e-12},
    });
}

TEST(Friktionstal, ColebrookVedRe100000) {
    // Dh = 1 m, w = 1.5 m/s, 0 °C (eta = 15e-6 Pa s), rho = 1: Re = 100000; r = 1 mm.
    const std::vector<double> forloeb = friktionstal_forloeb(1, 1.5, 0, 0.001, 1);
    // Two steps are the least the comparison loop needs. The upper limit of 12 notices an
    // iteration that still converges but has become slow.
    ASSERT_GE(forloeb.size(), 2u);
    EXPECT_LE(forloeb.size(), 12u);
    // The first change is measured from 1.0, taken as the start value of the iteration. From there
    // every change must be smaller than the one before.
    double forrige_aendring = std::fabs(forloeb[0] - 1.0);
    for (std::size_t i = 1; i < forloeb.size(); ++i) {
        const double aendring = std::fabs(forloeb[i] - forloeb[i - 1]);
        EXPECT_LT(aendring, forrige_aendring) << "step " << i;
        forrige_aendring = aendring;
    }
    EXPECT_NEAR(forloeb.back(), 0.0221654599654, 1e-10);
    // The short form must return exactly the last step of the sequence, so the two cannot drift
    // apart.
    EXPECT_EQ(friktionstal(1, 1.5, 0, 0.001, 1), forloeb.back());
}

// With r = 0 only the smooth-pipe term is left: about 0.0180, against 0.0222 for r / Dh = 0.001 at
// the same Re of 100000.
TEST(Friktionstal, RuVaegGiverStoerreTalEndGlat) {
    EXPECT_NEAR(friktionstal(1, 1.5, 0, 0, 1), 0.0179897731, 1e-9);
    EXPECT_GT(friktionstal(1, 1.5, 0, 0.001, 1), friktionstal(1, 1.5, 0, 0, 1));
}

TEST(Friktionstal, StopperEfterHoejst1000Trin) {
    // At Re = 1 the fixed-point form jumps about without settling.
    const std::vector<double> forloeb = friktionstal_forloeb(1, 15e-6, 0, 0, 1);
    // A length equal to the cap means that the step limit ended the search, not convergence. The
    // last value is still handed back as a finite number, without an error.
    EXPECT_EQ(forloeb.size(), static_cast<std::size_t>(friktionstal_maks_trin));
    EXPECT_TRUE(std::isfinite(forloeb.back()));
}

// Outside the table the nearest end value is held, not extrapolated, hence tolerance 0. Inside it
// is linear: 0.65 lies a quarter of the way from 0.6 to 0.8, so 0.25 - 0.25 * 0.10 = 0.225.
TEST(Interpoler, PunkterOgEnder) {
    const std::vector<Punkt> tabel = {{0.2, 0.42}, {0.4, 0.33}, {0.6, 0.25}, {0.8, 0.15}};
    tjek_vaerdier({
        {"under foerste punkt", [&] { return interpoler(0.1, tabel); }, 0.42, 0},
        {"over sidste punkt", [&] { return interpoler(0.95, tabel); }, 0.15, 0},
        {"paa foerste punkt", [&] { return interpoler(0.2, tabel); }, 0.42, 1e-15},
        {"paa indre punkt", [&] { return interpoler(0.4, tabel); }, 0.33, 1e-15},
        {"paa sidste punkt", [&] { return interpoler(0.8, tabel); }, 0.15, 1e-15},
        {"mellem punkter", [&] { return interpoler(0.5, tabel); }, 0.29, 1e-12},
        {"en fjerdedel inde", [&] { return interpoler(0.65, tabel); }, 0.225, 1e-12},
    });
}

// An empty table gives 0 and a single point gives its own value everywhere. The repeated abscissa
// 0.5 forms an interval of width zero that must not be divided by. Past it the second value
// counts: 0.65 is halfway from 0.1 to 0.0, giving 0.05.
TEST(Interpoler, SmaaOgUdartedeTabeller) {
    const std::vector<Punkt> ingen;
    const std::vector<Punkt> et = {{0.5, 0.3}};
    const std::vector<Punkt> dobbelt = {{0.2, 0.4}, {0.5, 0.3}, {0.5, 0.1}, {0.8, 0.0}};
    tjek_vaerdier({
        {"ingen punkter", [&] { return interpoler(0.5, ingen); }, 0.0, 0},
        {"et punkt, under", [&] { return interpoler(0.1, et); }, 0.3, 0},
        {"et punkt, paa", [&] { return interpoler(0.5, et); }, 0.3, 0},
        {"et punkt, over", [&] { return interpoler(0.9, et); }, 0.3, 0},
        // Two points at one ratio: the first interval that holds x decides.
        {"samme abscisse to gange", [&] { return interpoler(0.5, dobbelt); }, 0.3, 1e-15},
        {"efter dobbelt abscisse", [&] { return interpoler(0.65, dobbelt); }, 0.05, 1e-12},
    });
}

TEST(ZetaOvergang, BredereRoerLaeserIkkeTabellen) {
    MidlertidigMappe m; // no zeta.txt here: reading it would throw
    EXPECT_EQ(zeta_overgang(0.02, 0.02), 0.0);
    EXPECT_EQ(zeta_overgang(0.02, 0.05), 0.0);
    // Proves that the table really is absent, so the two zeros above were found without opening
    // it. The ratio looked up is the second area over the first, and from 1 upwards the answer is
    // 0.
    EXPECT_THROW(zeta_overgang(0.02, 0.01), IoFejl);
}

// Only group 6 supplies points, here (0.4; 0.3) and (0.6; 0.2), so a ratio of 0.5 gives 0.25. The
// rows of groups 1 and 5 sit exactly at 0.5 with the value 9, so a missing group filter would show
// at once.
TEST(ZetaOvergang, InterpolererIKontraktionstabellen) {
    MidlertidigMappe m;
    m.skriv_linjer(QStringLiteral("zeta.txt"),
                   {zeta_linje(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("9")),
                    zeta_linje(QStringLiteral("6"), QStringLiteral("0.4"), QStringLiteral("0.3")),
                    zeta_linje(QStringLiteral("5"), QStringLiteral("0.5"), QStringLiteral("9")),
                    zeta_linje(QStringLiteral("6"), QStringLiteral("0.6"), QStringLiteral("0.2"))});
    tjek_vaerdier({
        {"A/A0 = 0.5", [] { return zeta_overgang(0.02, 0.01); }, 0.25, 1e-12},
        {"under foerste forhold", [] { return zeta_overgang(0.02, 0.002); }, 0.3, 0},
        {"over sidste forhold", [] { return zeta_overgang(0.02, 0.018); }, 0.2, 0},
    });
}

TEST(ZetaOvergang, AllePunkterBrugesOgIngenPunkterGiverNul) {
    MidlertidigMappe m;
    QStringList linjer;
    // The ratios run from 0.00 to 0.88 while zeta falls from 1.20 to 0.10, so each point has its
    // own value and a table cut short would give a different result.
    for (int i = 0; i < 12; ++i) {
        linjer << zeta_linje(QStringLiteral("6"), QString::number(i * 0.08, 'f', 2),
                             QString::number(1.2 - i * 0.1, 'f', 2));
    }
    m.skriv_linjer(QStringLiteral("zeta.txt"), linjer);
    ASSERT_EQ(kontraktionspunkter().size(), 12u);
    // Between the 11th (0.80; 0.20) and 12th (0.88; 0.10) points.
    EXPECT_NEAR(zeta_overgang(1.0, 0.84), 0.15, 1e-12);

    // The file is replaced within the same test, so the next call must see the new content and not
    // points kept from before. Its only row belongs to group 1, which leaves no points and
    // therefore 0.
    m.skriv_linjer(QStringLiteral("zeta.txt"),
                   {zeta_linje(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("9"))});
    EXPECT_EQ(zeta_overgang(1.0, 0.5), 0.0);
}

// The rows reach their undefined point in different ways. With gas constant 0, z = 0 gives 0 / 0,
// which is NaN and not infinity. In the cp row the denominator is 1 - 0.1 * 10 = 0, and at
// exp(23.6448) the logarithm cancels the constant in the dew point formula. Others overflow: 10 to
// the power 400 exceeds the range of a double. A first area of 0 must fail even though the second
// is larger, a case that otherwise gives 0.
TEST(RegneFejl, UdefineredeArgumenterGiverFejlIkkeNaNEllerUendelig) {
    const struct {
        const char* navn;
        std::function<double()> beregn;
    } tilfaelde[] = {
        {"densitet ved det absolutte nulpunkt", [] { return densitet(97020, 288, -273.15); }},
        {"densitet med gaskonstant 0", [] { return densitet(97020, 0, 15); }},
        {"lufttryk med gaskonstant 0", [] { return lufttryk(100, 0, 15); }},
        {"lufttryk med gaskonstant 0 ved z = 0", [] { return lufttryk(0, 0, 15); }},
        {"vanddampindhold uden CO2", [] { return vanddampindhold(56, 0); }},
        {"dugpunkt ved damptryk 0", [] { return dugpunkt(0); }},
        {"dugpunkt ved negativt damptryk", [] { return dugpunkt(-5); }},
        {"dugpunkt hvor naevneren er 0", [] { return dugpunkt(std::exp(23.6448)); }},
        {"cp med naevner 0", [] { return varmekapacitet(100, 0, 0, 0, -0.1, 10); }},
        {"hastighed gennem areal 0", [] { return middelhastighed(0.01, 0, 1); }},
        {"hastighed ved densitet 0", [] { return middelhastighed(0.01, 0.02, 0); }},
        {"reynoldstal ved viskositet 0", [] { return reynoldstal(1, 1, 1, 0); }},
        {"friktionstal uden stroemning", [] { return friktionstal(0.2, 0, 100, 0.001, 1); }},
        {"friktionstal med Dh 0", [] { return friktionstal(0, 1, 100, 0.001, 1); }},
        {"friktionstal med negativt log-argument", [] { return friktionstal(1, -1, 0, 0, 1); }},
        {"potens der loeber over", [] { return potens(10, 400); }},
        {"tryktab med Dh 0", [] { return tryktab_sektion(1.2, 0.02, 5, 0, 1, 1, 1, 1, 0); }},
        {"zeta_overgang med udloebsareal 0", [] { return zeta_overgang(0, 0.01); }},
        {"statisk traek der loeber over", [] { return statisk_traek(1e300, 9.81, 1e300, -1e300); }},
    };
    // Only RegneFejl or a type derived from it passes; another exception, or a returned value,
    // fails the row under its name.
    for (const auto& t : tilfaelde) {
        EXPECT_THROW(t.beregn(), RegneFejl) << t.navn;
    }
}

TEST(ZetaOvergang, LeveretTabelGaelderUdloebetsHastighed) {
    // Po is taken at the outlet's velocity, so the shipped contraction value at
    // A/A0 = 0.5 is the narrow-pipe value 0.30 times (A0/A)^2 = 4.
    MidlertidigMappe m;
    // The shipped table is needed here, since its actual numbers are under test and not just the
    // lookup.
    m.kopier_data();
    EXPECT_NEAR(zeta_overgang(0.04, 0.02), 1.2, 1e-9);
    EXPECT_EQ(zeta_overgang(0.04, 0.04), 0.0);
}
