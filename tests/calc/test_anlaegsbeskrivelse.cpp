/*
 * Checks when the calculation dialog's logic opens printing and fan selection. One logic object is
 * walked through a calculation, two input dialogs and a new activation, so each step starts from
 * the flags the step before it left. The steps can therefore not be reordered or run alone.
 */
#include "app/program.h"
#include "calc/anlaegsbeskrivelse.h"
#include "calc/celler.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "testanlaeg.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

using namespace korvadis;

namespace {

class Anlaegsbeskrivelsen : public ::testing::Test {
protected:
    void SetUp() override {
        mappe.kopier_data();
        saet_sprog(QStringLiteral("DK"));
        indlaes_referencetabeller(program);
        test::gaskedel_20kw(program);
    }

    test::MidlertidigMappe mappe;
    test::BeskedOptager beskeder;
    Program program;
    // Declared after program because it is built from program's case and tables, and members are
    // initialised in the order of declaration.
    Anlaegsbeskrivelse logik{program.sag, program.tabeller};
};

// Printing follows a calculation, fan selection only a draught that falls
// short; every input dialog but the flue pipe's takes both back.
TEST_F(Anlaegsbeskrivelsen, KnapperneFoelgerBeregningOgIndtastning) {
    EXPECT_FALSE(logik.udskrift_aktiv(true));
    EXPECT_FALSE(logik.produktvalg_aktiv(true));
    ASSERT_TRUE(logik.beregnknapClick(Afsender::beregnknap));
    EXPECT_TRUE(program.sag.beregning_gyldig);
    EXPECT_TRUE(logik.udskrift_aktiv(true));
    EXPECT_FALSE(logik.udskrift_aktiv(false)) << "no results window connected";
    // Only a negative difference opens fan selection, so exactly 0 keeps it closed. Comparing with
    // the table keeps the check valid whichever way this plant comes out.
    EXPECT_EQ(logik.produktvalg_aktiv(true), program.tabeller.arbejdstabel(celle::Pz_Pze) < 0);

    int vist = 0;
    logik.rogror1Click([&] { ++vist; });
    EXPECT_FALSE(program.sag.beregning_gyldig);
    EXPECT_TRUE(logik.udskrift_aktiv(true));
    bool kedel_vist = false;
    logik.VarmegiverClick([&](bool er_kedel) { kedel_vist = er_kedel; });
    EXPECT_TRUE(kedel_vist);
    EXPECT_FALSE(logik.udskrift_aktiv(true));
    EXPECT_FALSE(logik.produktvalg_aktiv(true));
    EXPECT_FALSE(program.sag.udskrift_mulig);
    EXPECT_EQ(vist, 1);

    // A case that may be printed opens both at activation.
    program.sag.udskrift_mulig = true;
    logik.FormActivate();
    EXPECT_TRUE(logik.udskrift_aktiv(true));
    EXPECT_TRUE(logik.produktvalg_aktiv(true));
    EXPECT_EQ(logik.felter().varmegiver, hent_tekst(QStringLiteral("&Varmegiver"), 320));
}

} // namespace
