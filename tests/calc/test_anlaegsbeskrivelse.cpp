#include "app/program.h"
#include "calc/anlaegsbeskrivelse.h"
#include "calc/beregning.h"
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
    Anlaegsbeskrivelse logik{program.sag, program.tabeller};
};

// Printing follows a calculation, fan selection only a draught that falls
// short; every input dialog but the flue pipe's takes both back.
TEST_F(Anlaegsbeskrivelsen, KnapperneFoelgerBeregningOgIndtastning) {
    EXPECT_FALSE(logik.udskrift_aktiv(true));
    EXPECT_FALSE(logik.produktvalg_aktiv(true));
    ASSERT_TRUE(logik.beregnknapClick(Afsender::beregnknap));
    EXPECT_TRUE(beregning_gyldig(program.sag, program.tabeller));
    EXPECT_TRUE(logik.udskrift_aktiv(true));
    EXPECT_FALSE(logik.udskrift_aktiv(false)) << "no results window connected";
    EXPECT_EQ(logik.produktvalg_aktiv(true), program.tabeller.arbejdstabel(celle::Pz_Pze) < 0);

    // A dialog closed without a change, or with its value put back, leaves
    // the result and what it allows.
    int vist = 0;
    logik.SkorstenClick([&] { ++vist; });
    logik.Braendsel1Click([&] {
        Sektion& s = program.sag.skorstenen.sektion[0];
        const QString foer = s.laengde;
        s.laengde = QStringLiteral("11");
        s.laengde = foer;
    });
    EXPECT_TRUE(beregning_gyldig(program.sag, program.tabeller));
    EXPECT_TRUE(logik.udskrift_aktiv(true));

    logik.rogror1Click([&] {
        ++vist;
        program.sag.rogror.sektion[0].laengde = QStringLiteral("2.5");
    });
    EXPECT_FALSE(beregning_gyldig(program.sag, program.tabeller));
    EXPECT_TRUE(logik.udskrift_aktiv(true));
    bool kedel_vist = false;
    logik.VarmegiverClick([&](bool er_kedel) { kedel_vist = er_kedel; });
    EXPECT_TRUE(kedel_vist);
    EXPECT_FALSE(logik.udskrift_aktiv(true));
    EXPECT_FALSE(logik.produktvalg_aktiv(true));
    EXPECT_FALSE(program.sag.udskrift_mulig);
    EXPECT_EQ(vist, 2);

    // A case that may be printed opens both at activation.
    program.sag.udskrift_mulig = true;
    logik.FormActivate();
    EXPECT_TRUE(logik.udskrift_aktiv(true));
    EXPECT_TRUE(logik.produktvalg_aktiv(true));
    EXPECT_EQ(logik.felter().varmegiver, hent_tekst(QStringLiteral("&Varmegiver"), 320));
}

} // namespace
