#include "app/program.h"
#include "calc/anlaegsbeskrivelse.h"
#include "calc/anlaegsbillede.h"
#include "calc/beregning.h"
#include "calc/celler.h"
#include "calc/en13384_sag.h"
#include "calc/en13384_visning.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tal.h"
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

// Beside the DIN lines, the EN check made quietly after each calculation: its
// four requirements a row and a column a load, each value and verdict as the
// EN window's side-by-side table has it; gone again with the calculation.
TEST_F(Anlaegsbeskrivelsen, En13384VedSidenAfDin) {
    EXPECT_TRUE(logik.en13384().krav.empty());
    EXPECT_TRUE(logik.en13384().grund.isEmpty()) << "no calculation, no block";
    program.sag.en13384.qn_min = QStringLiteral("6");
    program.sag.en13384.massestrom_min = QStringLiteral("0.0035");
    ASSERT_TRUE(logik.beregnknapClick(Afsender::beregnknap));
    const En13384beskrivelse& b = logik.en13384();
    EXPECT_TRUE(b.grund.isEmpty());
    EXPECT_EQ(b.kolonner, (QStringList{QStringLiteral("nominel"), QStringLiteral("laveste")}));
    const auto vindue = en13384_visning(program.sag, program.tabeller);
    ASSERT_TRUE(vindue);
    ASSERT_EQ(b.krav.size(), 4u);
    const QStringList navne{QStringLiteral("PZ-PZe"), QStringLiteral("PZ-PB"),
                            QStringLiteral("PZemax-PZmax"), QStringLiteral("Tiob-Tig")};
    // The window's rows of the same requirements: draught, against the air
    // supply, greatest draught, wall temperature at the mouth.
    for (std::size_t i = 0; i < 4; ++i) {
        const En13384beskrivelse::Krav& k = b.krav[i];
        SCOPED_TRACE(k.navn.toStdString());
        EXPECT_EQ(k.navn, navne[int(i)]);
        const auto& raekke = vindue->sammenligning[i];
        if (k.celler.size() == 1) {
            // Not judged at either load (no PWmax): one cell, the window's text.
            EXPECT_EQ(k.navn, QStringLiteral("PZemax-PZmax"));
            EXPECT_EQ(k.celler[0].tekst, raekke[2].tekst);
            EXPECT_EQ(k.celler[0].tekst, raekke[3].tekst);
            continue;
        }
        ASSERT_EQ(k.celler.size(), 2u);
        for (std::size_t l = 0; l < 2; ++l) {
            const auto& c = k.celler[l];
            const auto& e = raekke[l + 2];
            EXPECT_EQ(c.tekst.section(u' ', 0, 0), e.tekst.section(u' ', 0, 0))
                << e.tekst.toStdString();
            EXPECT_EQ(c.farve, e.farve) << c.tekst.toStdString();
            // Marked where DIN's verdict of the same check (black: none) is the opposite.
            const bool modsat = raekke[1].farve != QColor(Qt::black) && raekke[1].farve != e.farve;
            EXPECT_EQ(c.tekst.endsWith(QStringLiteral(" *")), modsat);
        }
    }
    EXPECT_TRUE(beskeder.beskeder.empty());

    // A flue pipe changed: no valid calculation, no EN block.
    logik.rogror1Click([&] { program.sag.rogror.sektion[0].laengde = QStringLiteral("2.5"); });
    EXPECT_TRUE(logik.en13384().krav.empty());
    EXPECT_TRUE(logik.en13384().grund.isEmpty());
    // A new lowest load: the calculation is stale, and so is the block until
    // the next one.
    ASSERT_TRUE(logik.beregnknapClick(Afsender::beregnknap));
    ASSERT_EQ(logik.en13384().kolonner.size(), 2);
    logik.VarmegiverClick([&](bool) { program.sag.en13384.qn_min = QStringLiteral("0"); });
    EXPECT_TRUE(logik.en13384().krav.empty());
    ASSERT_TRUE(logik.beregnknapClick(Afsender::beregnknap));
    EXPECT_EQ(logik.en13384().kolonner, QStringList{QStringLiteral("nominel")});
    EXPECT_EQ(logik.en13384().krav[0].celler.size(), 1u);
}

// Where the standards disagree: the boiler draws enough to DIN 4705 and at
// nominal load to EN, but falls short of PZ-PZe at its lowest load. That cell
// is marked and the check gets a note; the rest is not.
TEST_F(Anlaegsbeskrivelsen, En13384UenigMedDin) {
    test::gaskedel_kort_ved_laveste_last(program);
    Sag& s = program.sag;
    ASSERT_TRUE(logik.beregnknapClick(Afsender::beregnknap));
    const Arbejdstabel& A = program.tabeller.arbejdstabel;
    ASSERT_GT(A(celle::Pz_Pze), 0.0);
    const auto r = en13384_kontrol(s, program.tabeller);
    ASSERT_TRUE(r && r->laveste);
    ASSERT_TRUE(r->nominel.PZ_PZe.opfyldt);
    ASSERT_FALSE(r->laveste->PZ_PZe.opfyldt);
    const En13384beskrivelse& b = logik.en13384();
    ASSERT_EQ(b.krav.size(), 4u);
    const auto& traek = b.krav[0].celler;
    ASSERT_EQ(traek.size(), 2u);
    EXPECT_EQ(traek[0].tekst, tal_til_tekst(r->nominel.PZ_PZe.vaerdi, 1) + QStringLiteral(" [Pa]"));
    EXPECT_EQ(traek[0].farve, farve_opfyldt);
    EXPECT_EQ(traek[1].tekst,
              tal_til_tekst(r->laveste->PZ_PZe.vaerdi, 1) + QStringLiteral(" [Pa] *"));
    EXPECT_EQ(traek[1].farve, farve_ikke_opfyldt);
    // The wall at the mouth: warm enough to DIN and at nominal load to EN,
    // too cold at the lowest.
    ASSERT_GT(A(celle::Tiob_Tg), 0.0);
    ASSERT_TRUE(r->nominel.Tiob_Tig.opfyldt);
    ASSERT_FALSE(r->laveste->Tiob_Tig.opfyldt);
    EXPECT_FALSE(b.krav[3].celler[0].tekst.endsWith(QStringLiteral(" *")));
    EXPECT_TRUE(b.krav[3].celler[1].tekst.endsWith(QStringLiteral(" *")));
    EXPECT_EQ(b.afvigelser,
              (QStringList{
                  QStringLiteral("* PZ-PZe: standarderne er uenige (DIN 4705 opfyldt, EN 13384-1 "
                                 "ikke opfyldt)"),
                  QStringLiteral("* Tiob-Tig: standarderne er uenige (DIN 4705 opfyldt, EN 13384-1 "
                                 "ikke opfyldt)")}));
    // PZ-PB has no DIN counterpart: never marked.
    for (const auto& c : b.krav[1].celler) {
        EXPECT_FALSE(c.tekst.endsWith(QStringLiteral(" *")));
    }
}

// Where EN cannot be made, the block is one line saying why, in the user's
// language, and no message box comes up; DIN's result stands.
TEST_F(Anlaegsbeskrivelsen, En13384KanIkkeEftervises) {
    struct Tilfaelde {
        const char* navn;
        void (*anlaeg)(Program&);
        const char* qn_min;
        QString grund;
    };
    const Tilfaelde tilfaelde[] = {
        {"stove, lowest load without its mass flow", test::pilleovn, "3",
         QStringLiteral("Røggassens massestrøm ved laveste varmeydelse er ikke angivet.")},
        {"open fireplace", test::aaben_pejs, "0",
         QStringLiteral("EN 13384-1 giver ingen regel for åbne pejse. Anlægget eftervises kun "
                        "efter DIN 4705.")},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        Program p;
        indlaes_referencetabeller(p);
        t.anlaeg(p);
        p.sag.en13384.qn_min = QString::fromLatin1(t.qn_min);
        Anlaegsbeskrivelse l{p.sag, p.tabeller};
        ASSERT_TRUE(l.beregnknapClick(Afsender::beregnknap));
        EXPECT_TRUE(l.en13384().krav.empty());
        EXPECT_TRUE(l.en13384().kolonner.isEmpty());
        EXPECT_EQ(l.en13384().grund, t.grund);
        EXPECT_TRUE(beskeder.beskeder.empty()) << beskeder.beskeder[0].tekst.toStdString();
        EXPECT_TRUE(beregning_gyldig(p.sag, p.tabeller));
    }
    // The same line in the user's language.
    Program p;
    indlaes_referencetabeller(p);
    test::pilleovn(p);
    p.sag.en13384.qn_min = QStringLiteral("3");
    Anlaegsbeskrivelse l{p.sag, p.tabeller};
    ASSERT_TRUE(l.beregnknapClick(Afsender::beregnknap));
    saet_sprog(QStringLiteral("UK"));
    l.opdater_en13384();
    EXPECT_EQ(
        l.en13384().grund,
        QStringLiteral("The flue-gas mass flow at the lowest heat output has not been entered."));
    saet_sprog(QStringLiteral("DK"));
}

} // namespace
