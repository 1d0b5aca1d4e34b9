/*
 * Checks the boiler dialog's default values and what it derives from them, from the efficiency to
 * the outlet diameter. The tests put texts into the case's record, run the handler that the user's
 * action would trigger, and compare the texts that come back. The fuel's code and the heat output
 * give the efficiency and CO2; the efficiency gives the fired output, which with the CO2 gives the
 * mass flow, and that gives the diameter. The formulas are first checked alone at full precision,
 * then through the rounded fields. Assigning a text runs no handler, so the change comes first and
 * the call after it.
 */
#include "dialogs/rogbrand.h"
#include "dialogs/rogkedel.h"
#include "faelles/fejl.h"
#include "faelles/feltstatus.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "inddatatabeller.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace korvadis;
using namespace korvadis::test;

namespace {

// The order of the members matters: they are initialised as declared, and both k and kedel are
// bound to sag, so sag has to stand above them. k refers into the case itself, so a text written
// through it is the one the dialog reads.
struct Kedelfixtur {
    MidlertidigMappe m;
    Sag sag;
    Rogvarmegiver& k = sag.rogvarmegiver;
    Rogkedel kedel{sag};
    // Fuel position 0 natural gas (code 3), 1 fuel oil (code 2), 3 wood (code 1).
    explicit Kedelfixtur(int braendsel = 0) {
        saet_sprog(QStringLiteral("DK"));
        skriv_teksttabeller(m);
        skriv_braendsler(m);
        skriv_former(m);
        sag.braendsel.liste1.poster = {QStringLiteral("Naturgas"), QStringLiteral("Fyringsolie"),
                                       QStringLiteral("Træpiller"), QStringLiteral("Træ")};
        sag.braendsel.liste1.vaelg(braendsel);
        k.formen.poster = {QStringLiteral("Rund"), QStringLiteral("Kvadratisk"),
                           QStringLiteral("Rektangulær")};
        k.formen.vaelg(0);
    }
};

// Marks a row whose code has no default formula, where the call has to return an empty optional
// and not a number.
std::optional<double> ingen() {
    return std::nullopt;
}

} // namespace

// The DIN 4705 default formulas by code, at the ends of their ranges and
// beyond them (where the formula at the nearest end is taken).
TEST(Rogkedel, StandardformlerEfterKode) {
    // K is the fuel code and Q the heat output. A row gives either all three expected values or
    // none, and the loop relies on this: it tests eta alone before it reads the other two.
    struct Tilfaelde {
        int K;
        double Q;
        std::optional<double> eta, co2, dp;
    };
    // Code 1 ends its efficiency at 2000, so 3000 gives 4.35 * lg 2000 + 68.65 = 83.0095. Code 2
    // ends at 1000, so 2000 gives 8.4 * 3 + 51.6 = 76.8. The CO2 of code 1 at 10 is the value at
    // 100, 2.7 * 2 + 4.1 = 9.5, and not 6.8. The rows 50 and 51 stand on either side of a step in
    // the pressure of code 2.
    const Tilfaelde tilfaelde[] = {
        {1, 10, 73.0, 9.5, 15.0},
        {1, 100, 77.35, 9.5, 30.0},
        {1, 1000, 81.7, 12.2, 80.0},
        {1, 1001, 4.35 * std::log10(1001.0) + 68.65, 2.7 * std::log10(1001.0) + 4.1, 80.0},
        {1, 3000, 83.009480481, 13.012780988, 80.0},
        {2, 10, 60.0, 8.0, 15.0},
        {2, 50, 8.4 * std::log10(50.0) + 51.6, 2 * std::log10(50.0) + 6, 25.484550065},
        {2, 51, 8.4 * std::log10(51.0) + 51.6, 2 * std::log10(51.0) + 6, 49.198412289},
        {2, 500, 74.271348036, 11.397940009, 60.072884577},
        {2, 2000, 76.8, 12.0, 60.072884577},
        {3, 10, 86.0, 9.327548807, 15.0},
        {3, 1000, 88.0, 10.2, 68.5},
        {3, 2000, 88.0, 10.2, 80.089654833},
        {4, 10, ingen(), ingen(), ingen()},
        {0, 10, ingen(), ingen(), ingen()},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(testing::Message() << "K " << t.K << ", Q " << t.Q);
        const auto eta = din_virkningsgrad(t.K, t.Q);
        // The last three arguments are the natural gas figures, which show in the code 3 rows: 8.6
        // / (1 - 0.078 * lg 10) = 9.3275 at 10, while at 1000 the quotient 11.23 is held down to
        // 10.2.
        const auto co2 = din_co2(t.K, t.Q, 8.6, 0.078, 10.2);
        const auto dp = din_undertryk(t.K, t.Q);
        // These are ASSERTs because reading an empty optional below is undefined behaviour; a
        // mismatch has to end the test before that.
        ASSERT_EQ(eta.has_value(), t.eta.has_value());
        ASSERT_EQ(co2.has_value(), t.co2.has_value());
        ASSERT_EQ(dp.has_value(), t.dp.has_value());
        if (t.eta) {
            EXPECT_NEAR(*eta, *t.eta, 1e-8);
            EXPECT_NEAR(*co2, *t.co2, 1e-8);
            EXPECT_NEAR(*dp, *t.dp, 1e-8);
        }
    }
    // The logarithm of 0 does not exist, so a zero output is an error and throws. The empty
    // optional is the answer to an unknown code.
    EXPECT_THROW(din_undertryk(1, 0), RegneFejl);
}

// The fixture sets no heat output, so the new case's own 10 applies: lg 10 + 85 = 86.0, and 100 *
// 10 / 86 = 11.627. The mass flow is 11.627 * (3.72 / 9.3 + 0.053) / 1000 = 0.00527. With the
// unrounded CO2, or with the fired output read back as 11.6, it would come to 0.00525, so the
// figure shows which inputs are rounded.
TEST(Rogkedel, GasTiKilowattAlleAfkrydset) {
    Kedelfixtur f(0);
    f.kedel.aktiver();
    EXPECT_EQ(f.k.vgrad, QStringLiteral("86.0"));
    EXPECT_EQ(f.k.indfyret_effekt, QStringLiteral("11.6"));
    EXPECT_EQ(f.k.co2_indhold, QStringLiteral("9.3"));
    // CO2 read back as written (9.3), the fired output as computed (11.627...).
    EXPECT_EQ(f.k.massestrom, QStringLiteral("0.00527"));
    EXPECT_EQ(f.k.undertryk, QStringLiteral("15.0"));
    EXPECT_EQ(f.k.dp_forbraendingsluft, QStringLiteral("4.0"));
    EXPECT_EQ(f.k.forelobig_diameter, QStringLiteral("0.088"));
    for (const Feltstatus* s :
         {&f.kedel.felt().vgrad, &f.kedel.felt().co2_indhold, &f.kedel.felt().massestrom,
          &f.kedel.felt().undertryk, &f.kedel.felt().dp_forbraendingsluft,
          &f.kedel.felt().indfyret_effekt}) {
        EXPECT_FALSE(s->aktiv);
    }
    EXPECT_TRUE(f.kedel.felt().varmeeffekt.aktiv);
}

TEST(Rogkedel, KodeFraBraendslet) {
    struct Tilfaelde {
        int braendsel;
        const char* Q;
        // A nullptr leaves that text unchecked. vgrad and co2 are given together or not at all,
        // because the loop tests vgrad and then reads both; undertryk has to be given in every
        // row.
        const char *vgrad, *co2, *massestrom, *undertryk;
    };
    const Tilfaelde tilfaelde[] = {
        {3, "10", "73.0", "9.5", "0.01098", "15.0"}, // wood, code 1
        {3, "100", "77.4", "9.5", nullptr, "30.0"},   {3, "1000", "81.7", "12.2", nullptr, "80.0"},
        {1, "10", "60.0", "8.0", "0.01092", "15.0"}, // oil, code 2
        {1, "50", nullptr, nullptr, nullptr, "25.5"}, {1, "51", nullptr, nullptr, nullptr, "49.2"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.Q);
        // A new case for each row, so that a text left by an earlier fuel cannot pass for this
        // row's result.
        Kedelfixtur f(t.braendsel);
        f.k.varmeeffekt = QString::fromLatin1(t.Q);
        f.kedel.beregn_kedeldata();
        if (t.vgrad) {
            EXPECT_EQ(f.k.vgrad, QString::fromLatin1(t.vgrad));
            EXPECT_EQ(f.k.co2_indhold, QString::fromLatin1(t.co2));
        }
        if (t.massestrom) {
            EXPECT_EQ(f.k.massestrom, QString::fromLatin1(t.massestrom));
        }
        EXPECT_EQ(f.k.undertryk, QString::fromLatin1(t.undertryk));
    }
}

TEST(Rogkedel, UkendtKodeLaderFelterneUroert) {
    Kedelfixtur f(0);
    // The table is replaced after the dialog was built, so the calculation has to see the new
    // line, where natural gas has the code 7. The line itself is found, which is why its 3.72 and
    // 0.053 still give a mass flow.
    f.m.skriv_linjer(
        QStringLiteral("fuel.txt"),
        {braendselslinje(100100, QStringLiteral("Naturgas"), QStringLiteral("3.72"),
                         QStringLiteral("0.053"), QStringLiteral("8.6"), QStringLiteral("0.078"),
                         QStringLiteral("10.2"), QStringLiteral("7"), QStringLiteral("plant5.bmp"),
                         QStringLiteral("3"))});
    f.k.vgrad = QStringLiteral("90");
    f.k.co2_indhold = QStringLiteral("10");
    f.k.undertryk = QStringLiteral("12");
    f.kedel.beregn_kedeldata();
    EXPECT_EQ(f.k.vgrad, QStringLiteral("90"));
    EXPECT_EQ(f.k.co2_indhold, QStringLiteral("10"));
    EXPECT_EQ(f.k.undertryk, QStringLiteral("12"));
    EXPECT_EQ(f.k.indfyret_effekt, QStringLiteral("11.1"));
    EXPECT_EQ(f.k.massestrom, QStringLiteral("0.00472")); // 11.11 * (0.372 + 0.053) / 1000
}

// A fuel name that no line of the table carries (a table changed under a
// loaded case): nothing the fuel decides is touched, the ticked mass flow
// included; the fired output and the diameter follow the fields.
TEST(Rogkedel, UkendtBraendselLaderOgsaaMassestroemmenUroert) {
    Kedelfixtur f(0);
    BeskedOptager beskeder;
    f.sag.braendsel.liste1.poster = {QStringLiteral("Kul")};
    f.sag.braendsel.liste1.vaelg(0);
    f.k.vgrad = QStringLiteral("90");
    f.k.co2_indhold = QStringLiteral("10");
    f.k.massestrom = QStringLiteral("0.01234");
    f.k.undertryk = QStringLiteral("12");
    f.kedel.beregn_kedeldata();
    EXPECT_EQ(f.k.vgrad, QStringLiteral("90"));
    EXPECT_EQ(f.k.co2_indhold, QStringLiteral("10"));
    EXPECT_EQ(f.k.massestrom, QStringLiteral("0.01234"));
    EXPECT_EQ(f.k.undertryk, QStringLiteral("12"));
    EXPECT_EQ(f.k.indfyret_effekt, QStringLiteral("11.1")); // 100 * 10 / 90
    // 2 * sqrt(0.24 * 0.01234^0.7 / pi) = 0.1187
    EXPECT_EQ(f.k.forelobig_diameter, QStringLiteral("0.119"));
    // A fuel that is not found is passed over in silence; the user gets no message.
    EXPECT_TRUE(beskeder.beskeder.empty());
}

TEST(Rogkedel, IndtastetMassestroemGiverDiameterVedNaesteUdgang) {
    Kedelfixtur f(0);
    f.kedel.aktiver();
    // Clearing the flag and running its handler opens the field for typing. The new diameter
    // appears when the field is left: 2 * sqrt(0.24 * 0.01^0.7 / pi) = 0.110.
    f.k.din03 = false;
    f.kedel.din03Click();
    EXPECT_TRUE(f.kedel.felt().massestrom.aktiv);
    EXPECT_EQ(f.k.massestrom, QStringLiteral("0.00527")); // keeps its text
    f.k.massestrom = QStringLiteral("0.01");
    EXPECT_FALSE(f.kedel.massestromExit());
    EXPECT_EQ(f.k.massestrom, QStringLiteral("0.01"));
    EXPECT_EQ(f.k.forelobig_diameter, QStringLiteral("0.110"));
}

TEST(Rogkedel, CO2NulGiverMassestroemNulOgBeholderDiameteren) {
    Kedelfixtur f(0);
    f.kedel.aktiver();
    f.k.din02 = false;
    f.kedel.din02Click();
    // The mass flow formula divides by the CO2. At 0 it is set to zero instead, and the diameter
    // stays at the 0.088 found on activation, since a zero flow gives no usable size.
    f.k.co2_indhold = QStringLiteral("0");
    f.kedel.co2_indholdExit();
    EXPECT_EQ(f.k.massestrom, QStringLiteral("0.00000"));
    EXPECT_EQ(f.k.forelobig_diameter, QStringLiteral("0.088"));
}

TEST(Rogkedel, VirkningsgradNulAfvisesVedFeltetsIntervaltjek) {
    // An efficiency of 0 would divide the fired output by 0: the field's range
    // starts at 1, and its message names the field.
    Kedelfixtur f(0);
    f.kedel.aktiver();
    f.k.din01 = false;
    f.kedel.din01Click();
    f.k.vgrad = QStringLiteral("0");
    BeskedOptager beskeder;
    EXPECT_TRUE(f.kedel.vgradExit());
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst,
              QStringLiteral("Virkningsgrad: Tallet skal ligge i intervallet: 1 - 100"));
    EXPECT_EQ(f.k.vgrad, QStringLiteral("1"));
    // The calculation runs on the corrected text: 100 * 10 / 1 = 1000.0.
    EXPECT_EQ(f.k.indfyret_effekt, QStringLiteral("1000.0"));
}

TEST(Rogkedel, AfkrydsningVirkerFraAfkrydsningensTilstand) {
    Kedelfixtur f(0);
    f.kedel.aktiver();
    f.k.din01 = false;
    f.kedel.din01Click();
    EXPECT_TRUE(f.kedel.felt().vgrad.aktiv);
    f.k.vgrad = QStringLiteral("50");
    f.kedel.vgradExit();
    EXPECT_EQ(f.k.vgrad, QStringLiteral("50"));
    EXPECT_EQ(f.k.indfyret_effekt, QStringLiteral("20.0"));
    // The handler reads the flag and does not flip it, so the flag is set before the call. Ticking
    // again replaces the typed 50 with the default.
    f.k.din01 = true;
    f.kedel.din01Click();
    EXPECT_FALSE(f.kedel.felt().vgrad.aktiv);
    EXPECT_EQ(f.k.vgrad, QStringLiteral("86.0"));
    EXPECT_EQ(f.k.indfyret_effekt, QStringLiteral("11.6"));
}

TEST(Rogkedel, Afgangsform) {
    Kedelfixtur f(0);
    f.k.a_maal = QStringLiteral("0.15");
    f.k.b_maal = QStringLiteral("0.3");
    f.kedel.aktiver(); // circular
    EXPECT_EQ(f.k.b_maal, QStringLiteral("0.15"));
    EXPECT_FALSE(f.kedel.felt().b_maal.aktiv);
    EXPECT_TRUE(f.kedel.felt().b_maal.graa());
    EXPECT_EQ(f.kedel.felt().a_maal.etiket, QStringLiteral("Diameter af røggafgang"));

    f.k.formen.vaelg(2);
    f.kedel.formenChange();
    EXPECT_TRUE(f.kedel.felt().b_maal.aktiv);
    EXPECT_FALSE(f.kedel.felt().b_maal.graa());
    EXPECT_EQ(f.kedel.felt().a_maal.etiket, QStringLiteral("A-mål"));
    f.k.b_maal = QStringLiteral("0.3");
    f.k.a_maal = QStringLiteral("0.2");
    f.kedel.a_maalExit(); // leaving a_maal does not copy it
    EXPECT_EQ(f.k.b_maal, QStringLiteral("0.3"));

    // Square locks and greys B here, as round does. The section dialog differs: there a square
    // section's B is locked but not grey.
    f.k.formen.vaelg(1);
    f.kedel.formenChange();
    EXPECT_EQ(f.k.b_maal, QStringLiteral("0.2"));
    EXPECT_FALSE(f.kedel.felt().b_maal.aktiv);
    EXPECT_TRUE(f.kedel.felt().b_maal.graa());
    EXPECT_EQ(f.kedel.felt().a_maal.etiket, QStringLiteral("A-mål"));
}

// Section 1 takes an outlet dimension that reads 0; a never-stored section
// becomes a new case's section with both outlet dimensions; any other stored
// section keeps its own.
TEST(Rogkedel, AfslutGiverAfgangensMaalVidereTilTommeRoerfelter) {
    // The dialog is not activated first, because with the round shape that would copy A over B and
    // the two dimensions could no longer be told apart.
    Kedelfixtur f(0);
    f.k.a_maal = QStringLiteral("0.15");
    f.k.b_maal = QStringLiteral("0.12");
    Sektion& r1 = f.sag.rogror.sektion[0];
    r1.laengde = QStringLiteral("1");
    r1.a_maal = QStringLiteral("0.0");
    r1.b_maal = QStringLiteral("0.2");
    Sektion& s1 = f.sag.skorstenen.sektion[0];
    s1.laengde = QStringLiteral("6");
    s1.a_maal = QStringLiteral("0.25");
    s1.b_maal = QStringLiteral("0");
    Sektion& s2 = f.sag.skorstenen.sektion[1];
    s2.laengde = QStringLiteral("2");
    s2.a_maal = QStringLiteral("0");
    f.kedel.AfslutClick();
    EXPECT_EQ(r1.a_maal, QStringLiteral("0.15"));
    EXPECT_EQ(r1.b_maal, QStringLiteral("0.2"));
    EXPECT_EQ(s1.a_maal, QStringLiteral("0.25"));
    EXPECT_EQ(s1.b_maal, QStringLiteral("0.12"));
    EXPECT_EQ(s2.a_maal, QStringLiteral("0")) << "a stored section 2 keeps its own";
    for (const Sektion* ny : {&f.sag.rogror.sektion[1], &f.sag.skorstenen.sektion[3]}) {
        EXPECT_EQ(ny->laengde, QStringLiteral("0"));
        EXPECT_EQ(ny->omg_temp, QStringLiteral("15"));
        EXPECT_EQ(ny->a_maal, QStringLiteral("0.15"));
        EXPECT_EQ(ny->b_maal, QStringLiteral("0.12"));
    }
}

TEST(Rogkedel, VarmeeffektUdenforIntervalRettesOgRegnes) {
    Kedelfixtur f(0);
    BeskedOptager beskeder;
    f.k.varmeeffekt = QStringLiteral("0");
    EXPECT_TRUE(f.kedel.varmeeffektExit());
    EXPECT_EQ(f.k.varmeeffekt, QStringLiteral("1"));
    EXPECT_EQ(f.k.vgrad, QStringLiteral("85.0")); // lg 1 + 85
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst,
              QStringLiteral("Tallet skal ligge i intervallet: 1 - 10000"));
}

// The shipped fuels: every fuel's defaults at a small boiler are inside the
// fields' ranges.
TEST(Rogkedel, LeveredeBraendslerGiverGyldigeStandardvaerdier) {
    MidlertidigMappe m;
    m.kopier_data();
    saet_sprog(QStringLiteral("DK"));
    BeskedOptager beskeder;
    Sag sag;
    // The list has to be read from the shipped table before the loop, which takes its number of
    // fuels from it.
    Rogbrand brand(sag);
    brand.indlaes_braendselsliste();
    Rogkedel kedel(sag);
    for (int i = 0; i < sag.braendsel.liste1.antal(); ++i) {
        SCOPED_TRACE(sag.braendsel.liste1.poster[i].toStdString());
        sag.braendsel.liste1.vaelg(i);
        kedel.beregn_kedeldata();
        const Rogvarmegiver& k = sag.rogvarmegiver;
        EXPECT_GT(tekst_til_tal(k.vgrad), 50);
        EXPECT_LT(tekst_til_tal(k.vgrad), 100);
        EXPECT_GT(tekst_til_tal(k.co2_indhold), 0);
        EXPECT_LT(tekst_til_tal(k.co2_indhold), 20);
        EXPECT_GT(tekst_til_tal(k.massestrom), 0);
        EXPECT_LT(tekst_til_tal(k.massestrom), 1);
        EXPECT_EQ(k.undertryk, QStringLiteral("15.0"));
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
}
