#include "app/program.h"
#include "calc/beregning.h"
#include "calc/celler.h"
#include "calc/formler.h"
#include "calc/raekker.h"
#include "calc/tabeller.h"
#include "calc/varme.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "faelles/besked.h"
#include "faelles/fejl.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "testanlaeg.h"
#include "testhjaelp.h"
#include "testprogram.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QFile>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

constexpr double pi = std::numbers::pi;

// A freshly started program in a working folder with the shipped tables.
class Beregning : public test::MedProgram {
protected:
    void SetUp() override {
        MedProgram::SetUp();
        test::gaskedel_20kw(*program);
    }

    Sag& sag() { return program->sag; }
    // Rows and columns count from 1. The value is read from the current program at each call, so A
    // and B also follow when a test replaces program.
    double A(int r, int c = 1) const { return program->tabeller.arbejdstabel(r, c); }
    double B(int r, int c, int s) const { return program->tabeller.sektionstabel(r, c, s); }
    // The name is looked up in the test's own folder, so a result file from another test cannot be
    // found here.
    bool resultatfil_findes() const { return QFile::exists(mappe.sti("result.dat")); }
    QStringList beskedtekster() const {
        QStringList t;
        for (const auto& b : beskeder.beskeder) {
            t << b.tekst;
        }
        return t;
    }
    // Runs the calculation and demands that it succeeds without a message.
    void beregn_ok() {
        // ASSERT leaves only this helper, so after a failure the test goes on with whatever the
        // tables hold. The message list must be empty before the call, or an older message fails
        // the run.
        ASSERT_TRUE(beregning(program->sag, program->tabeller))
            << beskedtekster().join(u'|').toStdString();
        ASSERT_TRUE(beskeder.beskeder.empty()) << beskedtekster().join(u'|').toStdString();
    }
};

} // namespace

TEST_F(Beregning, VarmegiverensRaekkerKommerFraDenRigtigeDialog) {
    // Every value differs from the boiler's, for instance CO2 5 against 9.6, so a row filled from
    // the wrong dialog shows up.
    Pejsen& pj = sag().pejsen;
    pj.co2_indhold = QStringLiteral("5");
    pj.massestrom = QStringLiteral("0.02");
    pj.trog = QStringLiteral("90");
    pj.pw = QStringLiteral("3");
    pj.dp_forbraendingsluft = QStringLiteral("6");
    pj.a_maal_stuts = QStringLiteral("0.15");
    pj.formen.valgt = 0;
    struct Tilfaelde {
        int art;
        std::vector<double> forventet; // rows 2,1 2,2 2,3 3 4 5 6 9
    };
    const std::vector<Tilfaelde> tilfaelde = {
        {Varmegiverart::kedel, {20, 86.3, 23.2, 9.6, 0.01021, 140, 19.5, 4.0}},
        {Varmegiverart::braendeovn, {0, 0, 0, 5, 0.02, 90, 3, 6}},
        {Varmegiverart::pejs, {0, 0, 0, 5, 0.02, 90, 3, 6}},
    };
    // The boiler runs first. The zeros expected in row 2 for the other two therefore also show
    // that nothing is left over from its run.
    for (const Tilfaelde& t : tilfaelde) {
        sag().varmegiverart = t.art;
        beregn_ok();
        const double faktisk[] = {A(2, 1), A(2, 2), A(2, 3), A(3), A(4), A(5), A(6), A(9)};
        for (std::size_t i = 0; i < t.forventet.size(); ++i) {
            EXPECT_DOUBLE_EQ(faktisk[i], t.forventet[i]) << "art " << t.art << " value " << i;
        }
    }
}

TEST_F(Beregning, AfgangenErRektangulaerKunForDenRektangulaereForm) {
    struct Tilfaelde {
        const char* form;
        const char* a;
        const char* b;
        double A0, U0, Dh0;
    };
    // For the rectangle 0.2 x 0.1 the area is 0.02, the perimeter 2 * (0.2 + 0.1) = 0.6 and the
    // hydraulic diameter 4 * 0.02 / 0.6 = 0.133. The round case has a B-dimension of 0.3 that must
    // not influence any of the three.
    const Tilfaelde tilfaelde[] = {
        // The square outlet is computed as round with diameter A.
        {"Kvadratisk", "0.2", "0.2", pi / 4 * 0.04, pi * 0.2, 0.2},
        {"Rund", "0.13", "0.3", pi / 4 * 0.0169, pi * 0.13, 0.13},
        {"Rektangulær", "0.2", "0.1", 0.02, 0.6, 4 * 0.02 / 0.6},
    };
    for (const Tilfaelde& t : tilfaelde) {
        Rogvarmegiver& k = sag().rogvarmegiver;
        k.formen.valgt = test::position(k.formen, QString::fromUtf8(t.form));
        k.a_maal = QString::fromLatin1(t.a);
        k.b_maal = QString::fromLatin1(t.b);
        beregn_ok();
        EXPECT_NEAR(A(7, 4), t.A0, 1e-12) << t.form;
        EXPECT_NEAR(A(7, 5), t.U0, 1e-12) << t.form;
        EXPECT_NEAR(A(7, 6), t.Dh0, 1e-12) << t.form;
        // Column 2 repeats the hydraulic diameter of column 6, so the two are compared exactly.
        EXPECT_EQ(A(7, 2), A(7, 6)) << t.form;
    }
}

TEST_F(Beregning, SektionslaesningGiverGeometriVaegOgRuhed) {
    test::saet_sektion(sag().rogror, 1,
                       {"1.5", "0.5", "0.2", "0.2", "20", "1.2", "Kvadratisk",
                        QStringLiteral("Dobbeltvægget røgrør, 25 mm mineraluld"),
                        QStringLiteral("Flexrør (korrugeret)"), 0});
    beregn_ok();
    // Any shape but the first is a rectangle a x b.
    EXPECT_NEAR(B(14, 4, 1), 0.04, 1e-12);
    EXPECT_NEAR(B(14, 5, 1), 0.8, 1e-12);
    EXPECT_NEAR(B(14, 6, 1), 0.2, 1e-12);
    EXPECT_EQ(B(14, 2, 1), B(14, 6, 1));
    EXPECT_DOUBLE_EQ(B(12, 1, 1), 1.5);
    EXPECT_DOUBLE_EQ(B(13, 1, 1), 0.5);
    EXPECT_DOUBLE_EQ(B(15, 11, 1), 0.026);
    // The wall counts on both sides: 0.2 + 2 * 0.026 = 0.252. The chimney's row 25 below follows
    // the same rule with 0.13 + 0.052 = 0.182.
    EXPECT_NEAR(B(15, 13, 1), 0.252, 1e-12);
    EXPECT_DOUBLE_EQ(B(16, 1, 1), 0.43);
    EXPECT_DOUBLE_EQ(B(17, 1, 1), 0);
    EXPECT_DOUBLE_EQ(B(18, 1, 1), 8);
    EXPECT_DOUBLE_EQ(B(19, 1, 1), 0.005);
    EXPECT_DOUBLE_EQ(B(85, 6, 1), 1.2);
    // Chimney: section 2 lies outdoors.
    EXPECT_DOUBLE_EQ(B(25, 1, 2), 0.026);
    EXPECT_NEAR(B(25, 2, 2), 0.13 + 0.052, 1e-12);
    EXPECT_DOUBLE_EQ(B(26, 1, 2), 0.43);
    EXPECT_DOUBLE_EQ(B(27, 1, 2), 1);
    EXPECT_DOUBLE_EQ(B(28, 1, 2), 23);
    EXPECT_DOUBLE_EQ(B(29, 1, 2), 0.001);
    EXPECT_DOUBLE_EQ(B(93, 7, 2), 1.0);
    // Row 38 of a section number the chimney has ends with the chimney's value.
    EXPECT_DOUBLE_EQ(B(38, 1, 2), 0);
    EXPECT_DOUBLE_EQ(B(38, 1, 1), 20);
}

TEST_F(Beregning, EnManglendeMellemsektionSpringesOver) {
    const QString skor = QStringLiteral("Dobbeltvægget stålskorsten, 25 mm isolering");
    const QString staal = QStringLiteral("Rustfrit stål");
    // Section 3 differs from 1 in every way, so each of its rows is written.
    test::saet_sektion(sag().rogror, 3,
                       {"1", "0.5", "0.15", "0.15", "10", "0.3", "Rund",
                        QStringLiteral("Dobbeltvægget røgrør, 25 mm mineraluld"), staal, 1});
    test::saet_sektion(sag().skorstenen, 3,
                       {"2", "2", "0.13", "0.13", "0", "0.5", "Rund", skor, staal, 1});
    // Chimney section 2 has its A-dimension but no length: not present, no message.
    test::saet_sektion(sag().skorstenen, 2,
                       {"0", "0", "0.13", "0.13", "20", "0", "Rund", skor, staal, 0});
    // Section 4 is not present either.
    sag().skorstenen.sektion[3].a_maal = QStringLiteral("0.3");
    beregn_ok();

    // (Rows 79 and 80, the outlet's change of section, are 0: outlet and pipe are equal.)
    const int rogror_raekker[] = {12, 13, 16, 17, 18, 19, 47, 48, 49, 50, 51, 52, 53, 54,
                                  55, 56, 57, 58, 75, 76, 81, 82, 83, 84, 86, 87, 88};
    for (int r : rogror_raekker) {
        EXPECT_EQ(B(r, 1, 2), 0) << "flue pipe row " << r;
        EXPECT_NE(B(r, 1, 3), 0) << "flue pipe row " << r;
    }
    const int skorsten_raekker[] = {22, 23, 26, 28, 29, 59, 60, 61, 62, 63, 64, 66, 67,
                                    68, 69, 70, 71, 72, 77, 78, 89, 91, 92, 94, 95};
    for (int r : skorsten_raekker) {
        EXPECT_EQ(B(r, 1, 2), 0) << "chimney row " << r;
        EXPECT_NE(B(r, 1, 3), 0) << "chimney row " << r;
    }
    // Against the empty section below, the change of dynamic pressure is the
    // whole dynamic pressure of section 3.
    EXPECT_NEAR(B(82, 1, 3), B(75, 1, 3) / 2 * B(76, 1, 3) * B(76, 1, 3), 1e-12);
    EXPECT_NEAR(B(90, 1, 3), B(77, 1, 3) / 2 * B(78, 1, 3) * B(78, 1, 3), 1e-12);
    EXPECT_NEAR(B(88, 1, 3), B(88, 1, 1) + B(87, 1, 3), 1e-12);
    EXPECT_NEAR(B(95, 1, 3), B(95, 1, 1) + B(89, 1, 3) - B(94, 1, 3), 1e-12);
    // The flue gas enters chimney section 3 where section 1 left it.
    EXPECT_DOUBLE_EQ(B(59, 1, 3), B(66, 1, 1));
    // The final values belong to the top present section, 3.
    EXPECT_DOUBLE_EQ(A(23), 2);
    EXPECT_DOUBLE_EQ(A(78), B(78, 1, 3));
}

// The calculation reads the section records: the lists' own positions (what
// no section holds) do not enter it, it changes nothing of the case, and the
// calculation in memory writes no file.
TEST_F(Beregning, BeregningenLaeserSektionsposterneOgRoererIkkeDialogerne) {
    const Beregningsresultat foer = beregn(sag());
    ASSERT_TRUE(foer.ok) << foer.beskeder.join(u'|').toStdString();
    EXPECT_TRUE(foer.beskeder.isEmpty());
    for (Sektionsdialog* d : {&sag().rogror, &sag().skorstenen}) {
        d->formen.vaelg(1);
        d->ruhed.vaelg(1);
        d->klasse.vaelg(2);
        d->tykkelse.vaelg(2);
        d->isolans.vaelg(2);
        d->andel_i_fri.vaelg(1);
    }
    const QStringList vist = sagsfil_linjer(sag());
    const Beregningsresultat efter = beregn(sag());
    ASSERT_TRUE(efter.ok);
    EXPECT_EQ(resultat_linjer(efter.tabeller.arbejdstabel, efter.tabeller.sektionstabel),
              resultat_linjer(foer.tabeller.arbejdstabel, foer.tabeller.sektionstabel));
    EXPECT_EQ(sagsfil_linjer(sag()), vist);
    EXPECT_FALSE(resultatfil_findes());
    EXPECT_TRUE(beskeder.beskeder.empty());

    // A refusal comes back as its message; nothing is shown.
    sag().braendsel.liste1.valgt = -1;
    const Beregningsresultat afvist = beregn(sag());
    EXPECT_FALSE(afvist.ok);
    EXPECT_EQ(afvist.beskeder, QStringList{QStringLiteral("Brændsel er ikke valgt.")});
    EXPECT_TRUE(beskeder.beskeder.empty());
    EXPECT_FALSE(resultatfil_findes());
}

// The sheet a calculation returns is the sheet of its values written onto
// cleared tables, for a plant that runs through, one that is refused and one
// calculated without its basis (a sizing grid's point); without the basis the
// result never counts as a calculation of the case.
TEST_F(Beregning, ArketErVaerdierneSkrevetPaaRyddedeTabeller) {
    test::gaskedel_fire_sektioner(*program);
    const auto samme_ark = [](const Beregningsresultat& r) {
        Regnetabeller ryddet = r.tabeller;
        for (int rk = 1; rk <= antal_raekker; ++rk) {
            for (int k = 1; k <= antal_kolonner; ++k) {
                ryddet.arbejdstabel(rk, k) = 7.5;
                for (int s = 1; s <= antal_sektioner; ++s) {
                    ryddet.sektionstabel(rk, k, s) = -3.25;
                }
            }
        }
        skriv_ark(ryddet);
        for (int rk = 1; rk <= antal_raekker; ++rk) {
            for (int k = 1; k <= antal_kolonner; ++k) {
                if (ryddet.arbejdstabel(rk, k) != r.tabeller.arbejdstabel(rk, k)) {
                    return false;
                }
                for (int s = 1; s <= antal_sektioner; ++s) {
                    if (ryddet.sektionstabel(rk, k, s) != r.tabeller.sektionstabel(rk, k, s)) {
                        return false;
                    }
                }
            }
        }
        return true;
    };
    const Beregningsresultat med = beregn(sag());
    ASSERT_TRUE(med.ok);
    EXPECT_TRUE(samme_ark(med));
    EXPECT_TRUE(beregning_gyldig(sag(), med.tabeller));
    const Beregningsresultat uden = beregn(sag(), Grundlag::uden);
    ASSERT_TRUE(uden.ok);
    EXPECT_TRUE(samme_ark(uden));
    EXPECT_EQ(resultat_linjer(uden.tabeller.arbejdstabel, uden.tabeller.sektionstabel),
              resultat_linjer(med.tabeller.arbejdstabel, med.tabeller.sektionstabel));
    EXPECT_FALSE(beregning_gyldig(sag(), uden.tabeller));
    sag().braendsel.liste1.valgt = -1;
    const Beregningsresultat afvist = beregn(sag());
    ASSERT_FALSE(afvist.ok);
    EXPECT_TRUE(samme_ark(afvist));
}

// The values alone onto tables kept from before: the same values as beregn's
// (its sheet, written from them), the same refusal, no basis, and the cells
// as they were.
TEST_F(Beregning, VaerdierneAleneRegnesPaaBeholdteTabeller) {
    test::gaskedel_fire_sektioner(*program);
    Regnetabeller beholdt;
    for (int rk = 1; rk <= antal_raekker; ++rk) {
        for (int k = 1; k <= antal_kolonner; ++k) {
            beholdt.arbejdstabel(rk, k) = 7.5;
            for (int s = 1; s <= antal_sektioner; ++s) {
                beholdt.sektionstabel(rk, k, s) = -3.25;
            }
        }
    }
    const auto celler_som_foer = [&beholdt] {
        for (int rk = 1; rk <= antal_raekker; ++rk) {
            for (int k = 1; k <= antal_kolonner; ++k) {
                for (int s = 1; s <= antal_sektioner; ++s) {
                    if (beholdt.arbejdstabel(rk, k) != 7.5 ||
                        beholdt.sektionstabel(rk, k, s) != -3.25) {
                        return false;
                    }
                }
            }
        }
        return true;
    };
    const int braendsel = sag().braendsel.liste1.valgt;
    sag().braendsel.liste1.valgt = -1;
    QStringList beskeder;
    EXPECT_FALSE(beregn_vaerdier(sag(), beholdt, beskeder));
    EXPECT_EQ(beskeder, beregn(sag()).beskeder);
    EXPECT_FALSE(beskeder.isEmpty());
    sag().braendsel.liste1.valgt = braendsel;
    beskeder.clear();
    ASSERT_TRUE(beregn_vaerdier(sag(), beholdt, beskeder));
    EXPECT_TRUE(beskeder.isEmpty());
    EXPECT_TRUE(celler_som_foer());
    EXPECT_TRUE(beholdt.grundlag.isEmpty());
    const Beregningsresultat alene = beregn(sag());
    ASSERT_TRUE(alene.ok);
    Regnetabeller ark = beholdt;
    skriv_ark(ark);
    for (int rk = 1; rk <= antal_raekker; ++rk) {
        for (int k = 1; k <= antal_kolonner; ++k) {
            ASSERT_EQ(ark.arbejdstabel(rk, k), alene.tabeller.arbejdstabel(rk, k))
                << rk << "," << k;
            for (int s = 1; s <= antal_sektioner; ++s) {
                ASSERT_EQ(ark.sektionstabel(rk, k, s), alene.tabeller.sektionstabel(rk, k, s))
                    << rk << "," << k << " section " << s;
            }
        }
    }
    for (int i = 1; i <= 17; ++i) {
        EXPECT_EQ(ark.braendselsdata(i), alene.tabeller.braendselsdata(i)) << i;
    }
}

TEST_F(Beregning, EnSektionHverHoldrSektion2Til4Tomme) {
    // The plant comes with two chimney sections. The second is emptied so that section 1 is the
    // only one in both pipes.
    test::tom_sektion(sag().skorstenen, 2);
    beregn_ok();
    for (int r = 1; r <= antal_raekker; ++r) {
        for (int c = 1; c <= antal_kolonner; ++c) {
            for (int s = 2; s <= 4; ++s) {
                // ASSERT stops at the first stray value, where EXPECT would report one failure for
                // each cell.
                ASSERT_EQ(B(r, c, s), 0) << r << "," << c << " section " << s;
            }
        }
    }
    // The chimney's dynamic pressure is taken against the flue pipe's.
    EXPECT_NEAR(A(90), A(77) / 2 * A(78) * A(78) - A(75) / 2 * A(76) * A(76), 1e-12);
}

TEST_F(Beregning, IterationenStopperVedFoersteTrinUnder1K) {
    test::gaskedel_fire_sektioner(*program);
    beregn_ok();
    const Braendselsdata& F = program->tabeller.braendselsdata;
    for (int s = 1; s <= 4; ++s) {
        // Flue pipe: the kept cp belongs to the last estimate tm* = tm + (tm* - tm).
        EXPECT_LT(std::fabs(B(53, 1, s)), 1.0) << s;
        // Row 52 is the computed mean temperature and row 53 the estimate minus it, so their sum
        // is the estimate used in the last step. With 120.0 in row 52 and 0.4 in row 53, cp must
        // be the one at 120.4. Taking cp at row 52 would miss by more than the tolerance wherever
        // cp varies noticeably.
        const double tm_skoen = B(52, 1, s) + B(53, 1, s);
        EXPECT_NEAR(B(48, 1, s), varmekapacitet(tm_skoen, F.fc1(), F.fc2(), F.fc3(), F.fc0(), A(3)),
                    1e-9)
            << s;
        // Chimney: the same, and row 64 is the computed tm, not the estimate.
        EXPECT_LT(std::fabs(B(65, 1, s)), 1.0) << s;
        const double tm_skoen_s = B(64, 1, s) + B(65, 1, s);
        EXPECT_NEAR(B(60, 1, s),
                    varmekapacitet(tm_skoen_s, F.fc1(), F.fc2(), F.fc3(), F.fc0(), A(3)), 1e-9)
            << s;
        // Mean and exit temperature are worked out again from the same three rows, 38, 59 and 63.
        // This shows that the rows kept belong to one and the same step of the iteration.
        EXPECT_NEAR(B(64, 1, s), middeltemperatur(B(38, 1, s), B(59, 1, s), B(63, 1, s)), 1e-9);
        EXPECT_NEAR(B(66, 1, s), udgangstemperatur(B(38, 1, s), B(59, 1, s), B(63, 1, s)), 1e-9);
    }
    // Each section starts where the one below ended, in both passes.
    for (int s = 2; s <= 4; ++s) {
        EXPECT_DOUBLE_EQ(B(47, 1, s), B(54, 1, s - 1));
        EXPECT_DOUBLE_EQ(B(59, 1, s), B(66, 1, s - 1));
    }
    // All four flue pipe sections are present, so the chimney takes over from section 4. With
    // fewer it would be the top one present.
    EXPECT_DOUBLE_EQ(B(59, 1, 1), B(54, 1, 4));
    // The first chimney section's second pass starts at the flue pipe's second-pass exit.
    EXPECT_NEAR(B(69, 1, 1), middeltemperatur(B(38, 1, 1), B(58, 1, 4), B(68, 1, 1)), 1e-9);
    EXPECT_DOUBLE_EQ(A(70), B(70, 1, 4));
    EXPECT_DOUBLE_EQ(A(72), B(72, 1, 4));
}

TEST_F(Beregning, OvergangenTaellerEnGangMedFoersteSektion) {
    test::gaskedel_fire_sektioner(*program);
    // A 150 mm outlet into the 130 mm flue pipe: a contraction.
    sag().rogvarmegiver.a_maal = QStringLiteral("0.15");
    // The last flue section is wider than the first: its area must not count.
    sag().rogror.sektion[3].a_maal = QStringLiteral("0.2");
    beregn_ok();
    const double A0 = pi / 4 * 0.15 * 0.15;
    const double A1 = pi / 4 * 0.13 * 0.13;
    // The areas are 0.0177 for the outlet and 0.0133 for section 1, so the passage narrows. Using
    // the 0.2 m of section 4, with the area 0.0314, would make it widen and give another
    // coefficient.
    EXPECT_NEAR(A(79), zeta_overgang(A0, A1), 1e-12);
    EXPECT_GT(A(79), 0);
    // The loss is the coefficient times row 73 / 2 times row 74 squared, the form of a dynamic
    // pressure, and row 46 multiplies it as a further factor.
    EXPECT_NEAR(A(80), A(46) * A(79) * A(73) / 2 * A(74) * A(74), 1e-12);
    // Row 86 keeps the section's own loss in column 1 and the loss including the transition in
    // column 2. The loop below expects both columns to be equal from section 2 on, which is what
    // makes the transition count once.
    EXPECT_NEAR(B(86, 2, 1), B(86, 1, 1) + A(80), 1e-12);
    for (int s = 2; s <= 4; ++s) {
        EXPECT_DOUBLE_EQ(B(86, 2, s), B(86, 1, s)) << s;
        EXPECT_NEAR(B(88, 1, s), B(88, 1, s - 1) + B(87, 1, s), 1e-12) << s;
    }
    // The sum starts with the appliance's own two values, rows 6 and 9, and they enter at section
    // 1 only. Each further section adds just its row 87.
    EXPECT_NEAR(B(88, 1, 1), A(6) + B(87, 1, 1) + A(9), 1e-12);
    EXPECT_NEAR(B(87, 1, 1), B(86, 2, 1) - B(81, 1, 1), 1e-12);
}

TEST(Slutvaerdier, MindstetraekHastighedOgSlankhed) {
    struct Tilfaelde {
        const char* navn;
        double H, Dh, A, r, te, tL;
        int raekke;
        double forventet;
    };
    const Tilfaelde tilfaelde[] = {
        {"wmin ved 0.01 m2", 10, 0.2, 0.01, 0.001, 100, 15, 97, 0.5},
        {"wmin ved 0.16 m2", 10, 0.2, 0.16, 0.001, 100, 15, 97, 1.0},
        {"(H/Dh)max ved r = 1 mm", 10, 0.2, 0.01, 0.001, 100, 15, 98, 200},
        {"(H/Dh)max - H/Dh", 10, 0.2, 0.01, 0.001, 100, 15, 103, 150},
        {"Pzmin", 7, 0.2, 0.01, 0.001, 190, 15, 96, 7.0},
    };
    for (const Tilfaelde& t : tilfaelde) {
        Regneresultat r;
        r.rogror[0].til_stede = true;
        Rorsektion& top = r.skorsten[0];
        top.til_stede = true;
        top.geometri.H = t.H;
        top.geometri.Dh = t.Dh;
        top.geometri.A = t.A;
        top.geometri.r = t.r;
        top.pass1.te = t.te;
        r.forudsat.tL = t.tL;
        const Slutvaerdier& e = r.slut;
        beregn_slutvaerdier(r, Forudsat{});
        const double faktisk = t.raekke == 96   ? e.Pzmin
                               : t.raekke == 97 ? e.wmin
                               : t.raekke == 98 ? e.slankhed_max
                                                : e.slankhed;
        EXPECT_NEAR(faktisk, t.forventet, 1e-9) << t.navn;
    }
}

TEST(Slutvaerdier, SammenligningsvaerdierOgGraensetemperatur) {
    Forudsat f;
    f.placering.poster = {QStringLiteral("varm"), QStringLiteral("fugtig"), QStringLiteral("tom")};
    f.plac_tg = {QStringLiteral("tp"), QStringLiteral("40"), QString()};
    struct Tilfaelde {
        int placering;
        double forventet_tiob_tg;
    };
    // Tiob 52, dew point 47.5.
    const Tilfaelde tilfaelde[] = {{0, 52 - 47.5}, {1, 52 - 40}, {2, 52}, {-1, 52}};
    for (const Tilfaelde& t : tilfaelde) {
        f.placering.valgt = t.placering;
        Regneresultat r;
        // A chimney of sections 1 and 3 (2 not present): the draught, wall
        // temperature and velocity are the top section's; the heights and the
        // slenderness add up, and the gas enters at section 1.
        Rorsektion& bund = r.skorsten[0];
        bund.til_stede = true;
        bund.geometri.H = 1.25;
        bund.geometri.Dh = 0.1;
        bund.pass1.te = 115;
        // wmin and (H/Dh)max take the top's area and roughness, not these.
        bund.geometri.A = 0.5;
        bund.geometri.r = 0.01;
        bund.stroemning.w = 9;
        r.skorsten[1].geometri.H = 40; // not present: counts for nothing
        r.rogror[0].til_stede = true;
        r.rogror[0].tryk.P = 24;
        Rorsektion& top = r.skorsten[2];
        top.til_stede = true;
        top.pass2.Tiob = 52;
        r.forudsat.tp = 47.5;
        top.tryk.P = 20;
        r.slut.Pzmin = 99; // overwritten from H, te and tL
        top.geometri.H = 7.5;
        top.pass1.te = 100;
        r.forudsat.tL = 15;
        top.stroemning.w = 2.5;
        top.geometri.A = 0.01;
        top.geometri.Dh = 0.1;
        beregn_slutvaerdier(r, f);
        const Slutvaerdier& e = r.slut;
        EXPECT_NEAR(e.Tiob_Tg, t.forventet_tiob_tg, 1e-12) << t.placering;
        EXPECT_NEAR(e.Pz_Pze, -4, 1e-12);
        EXPECT_NEAR(e.Pzmin, 5, 1e-12);
        EXPECT_NEAR(e.Pz_Pzmin, 15, 1e-12);
        EXPECT_NEAR(e.wmin, 0.5, 1e-12);
        EXPECT_NEAR(e.wm_wmin, 2, 1e-12);
        EXPECT_NEAR(e.slankhed_max, 212.5, 1e-12);
        EXPECT_NEAR(e.slankhed, 212.5 - 87.5, 1e-12);
    }
}

TEST(Overfoering, DriftspunktetTilProduktvalget) {
    struct Tilfaelde {
        double m, rho, tob, pz_pze;
        const char* temperatur;
        const char* mstrom;
        const char* trykbehov;
    };
    // The volume flow is m / rho * 3600 in m3/h: 0.05 / 0.9 * 3600 = 200, and 0.01021 / 0.8 * 3600
    // = 45.9, written as 46. The pressure need is the shortfall with its sign turned, so -3.26
    // becomes 3.3, and it is 0 when the draught is enough.
    const Tilfaelde tilfaelde[] = {
        {0.05, 0.9, 85.6, 2.0, "86", "200", "0"},
        // Exactly enough draught needs nothing from a fan.
        {0.05, 0.9, 85.6, 0.0, "86", "200", "0"},
        {0.01021, 0.8, 120.4, -3.26, "120", "46", "3.3"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        Regnetabeller tab;
        tab.arbejdstabel(4, 1) = t.m;
        tab.arbejdstabel(77, 1) = t.rho;
        tab.arbejdstabel(70, 1) = t.tob;
        tab.arbejdstabel(99, 1) = t.pz_pze;
        Sag sag;
        overfoer_til_produktvalg(sag, tab);
        EXPECT_EQ(sag.produktvalgsprogram.temperatur, QString::fromLatin1(t.temperatur));
        EXPECT_EQ(sag.produktvalgsprogram.mstrom, QString::fromLatin1(t.mstrom));
        EXPECT_EQ(sag.produktvalgsprogram.trykbehov, QString::fromLatin1(t.trykbehov));
    }
}

TEST_F(Beregning, InddatatjekViserHverManglendeVaerdiOgSkriverIngenResultatfil) {
    struct Tilfaelde {
        const char* navn;
        std::function<void(Sag&)> aendring;
        QStringList beskeder;
    };
    // A dimension counts as not given when it is empty, zero in any spelling such as "0.0", or no
    // number at all, as "abc" in the boiler case.
    const std::vector<Tilfaelde> tilfaelde = {
        {"intet brændsel",
         [](Sag& s) { s.braendsel.liste1.valgt = -1; },
         {QStringLiteral("Brændsel er ikke valgt.")}},
        {"kedelstuts",
         [](Sag& s) { s.rogvarmegiver.a_maal = QStringLiteral("abc"); },
         {QStringLiteral("A-mål på kedelstuts er ikke angivet.")}},
        {"pejsstuts",
         [](Sag& s) {
             s.varmegiverart = Varmegiverart::pejs;
             s.pejsen.a_maal_stuts = QStringLiteral("0");
             // Mass flow and CO2 are filled in so that the outlet dimension is the only thing
             // wrong with the fireplace.
             s.pejsen.massestrom = QStringLiteral("0.07");
             s.pejsen.co2_indhold = QStringLiteral("1");
         },
         {QStringLiteral("A-mål på kedel/brændeovnsstuts er ikke angivet.")}},
        {"røgrør A",
         [](Sag& s) { s.rogror.sektion[0].a_maal = QString(); },
         {QStringLiteral("A-mål på røgrør er ikke angivet.")}},
        {"røgrør længde",
         [](Sag& s) { s.rogror.sektion[0].laengde = QStringLiteral("0.0"); },
         {QStringLiteral("Længde af røgrør er ikke angivet")}},
        {"skorsten A",
         [](Sag& s) { s.skorstenen.sektion[0].a_maal = QStringLiteral("0"); },
         {QStringLiteral("A-mål på skorstenen er ikke angivet.")}},
        {"skorsten længde",
         [](Sag& s) { s.skorstenen.sektion[0].laengde = QStringLiteral("0"); },
         {QStringLiteral("Længde af skorstenen er ikke angivet")}},
        // Every check runs, in its order.
        {"alle på en gang",
         [](Sag& s) {
             // The changes are made in another order than the messages are expected in, so the
             // order of the lines can only come from the checks.
             s.skorstenen.sektion[0].laengde = QStringLiteral("0");
             s.braendsel.liste1.valgt = -1;
             s.rogror.sektion[0].a_maal = QStringLiteral("0");
         },
         {QStringLiteral("Brændsel er ikke valgt."),
          QStringLiteral("A-mål på røgrør er ikke angivet."),
          QStringLiteral("Længde af skorstenen er ikke angivet")}},
    };
    for (const Tilfaelde& t : tilfaelde) {
        // Sets up the plant again before each change, so the cases do not add up.
        test::gaskedel_20kw(*program);
        t.aendring(sag());
        beskeder.beskeder.clear();
        EXPECT_FALSE(beregning(program->sag, program->tabeller)) << t.navn;
        // All of them in one message, one line each.
        EXPECT_EQ(beskedtekster(), QStringList{t.beskeder.join(u'\n')}) << t.navn;
        for (const auto& b : beskeder.beskeder) {
            EXPECT_EQ(b.titel, QStringLiteral("Fejl"));
            EXPECT_EQ(b.stil, BeskedStil::OkStop);
        }
        // No case here may succeed, so the file never comes into being and need not be removed
        // between the cases.
        EXPECT_FALSE(resultatfil_findes()) << t.navn;
    }
}

TEST_F(Beregning, AfvisningerAfUfysiskeInddata) {
    struct Tilfaelde {
        const char* navn;
        std::function<void(Sag&)> aendring;
        QStringList beskeder;
    };
    const QString negativ = QStringLiteral("Negative mål i sektion %1.");
    const std::vector<Tilfaelde> tilfaelde = {
        {"massestrøm 0",
         [](Sag& s) { s.rogvarmegiver.massestrom = QStringLiteral("0"); },
         {QStringLiteral("Massestrøm røggas skal være større end 0.")}},
        {"massestrøm negativ",
         [](Sag& s) { s.rogvarmegiver.massestrom = QStringLiteral("-0.01"); },
         {QStringLiteral("Massestrøm røggas skal være større end 0.")}},
        {"pejsens massestrøm",
         [](Sag& s) {
             s.varmegiverart = Varmegiverart::pejs;
             s.pejsen.a_maal_stuts = QStringLiteral("0.2");
             s.pejsen.massestrom = QStringLiteral("0");
         },
         {QStringLiteral("Massestrøm røggas skal være større end 0.")}},
        {"CO2 0",
         [](Sag& s) { s.rogvarmegiver.co2_indhold = QStringLiteral("0"); },
         {QStringLiteral("CO2-indhold skal være større end 0.")}},
        {"gaskonstant 0",
         [](Sag& s) { s.forudsat.gaskonst = QStringLiteral("0"); },
         {QStringLiteral("Gaskonstanten for luft skal være større end 0.")}},
        {"negativ længde i røgrør 2",
         [](Sag& s) {
             s.rogror.sektion[1] = s.rogror.sektion[0];
             s.rogror.sektion[1].laengde = QStringLiteral("-1");
         },
         {negativ.arg(2)}},
        {"negativt B-mål i rektangulær skorsten",
         [](Sag& s) {
             s.skorstenen.sektion[0].formen = 2;
             s.skorstenen.sektion[0].b_maal = QStringLiteral("-0.1");
         },
         {negativ.arg(1)}},
        // A + B = 0: the perimeter is 0, yet the refusal comes before any value
        // is found not to be finite.
        {"rektangulært røgrør med omkreds 0",
         [](Sag& s) {
             s.rogror.sektion[0].formen = 2;
             s.rogror.sektion[0].a_maal = QStringLiteral("0.1");
             s.rogror.sektion[0].b_maal = QStringLiteral("-0.1");
         },
         {negativ.arg(1)}},
        // Round: the B-dimension is not used, so it may be anything.
        {"negativt B-mål i rund sektion",
         [](Sag& s) { s.skorstenen.sektion[0].b_maal = QStringLiteral("-0.1"); },
         {}},
        // A blank ambient temperature would be read as 0 °C.
        {"tom omgivelsestemperatur",
         [](Sag& s) {
             s.rogror.sektion[0].omg_temp = QString();
             s.skorstenen.sektion[1] = s.skorstenen.sektion[0];
             s.skorstenen.sektion[1].omg_temp = QStringLiteral(" ");
         },
         {QStringLiteral("Omgivelsestemperatur er ikke angivet i røgrørets sektion 1."),
          QStringLiteral("Omgivelsestemperatur er ikke angivet i skorstenens sektion 2.")}},
        // The DIN formulas of the boiler take its logarithm.
        {"varmeeffekt 0",
         [](Sag& s) { s.rogvarmegiver.varmeeffekt = QStringLiteral("0"); },
         {QStringLiteral("Varmeeffekt skal være større end 0.")}},
        // So small that the air pressure, and with it the dew point's
        // logarithm, fails: refused by name before any formula.
        {"gaskonstant uden lufttryk",
         [](Sag& s) {
             s.forudsat.gaskonst = QStringLiteral("0.001");
             s.forudsat.geohojde = QStringLiteral("100");
             s.forudsat.udetemp = QStringLiteral("-15");
         },
         {QStringLiteral("Gaskonstanten for luft 0.001 giver intet lufttryk ved den geodætiske "
                         "højde 100 m og udetemperaturen -15 °C.")}},
        // Nothing selected (-1 in a case file), or a position beyond the list,
        // in a list of a present section.
        {"intet valgt i sektionernes lister",
         [](Sag& s) {
             s.rogror.sektion[0].andel_i_fri = -1;
             s.rogror.sektion[0].tykkelse = -1;
             s.skorstenen.sektion[0].klasse = -1;
             s.skorstenen.sektion[0].isolans = 99;
         },
         {QStringLiteral("Røgrørets sektion 1: intet valgt i \"Andel af røgrør i det fri\"."),
          QStringLiteral("Røgrørets sektion 1: intet valgt i \"Vangetykkelse\"."),
          QStringLiteral("Skorstenens sektion 1: intet valgt i \"Skorstensklasse\"."),
          QStringLiteral("Skorstenens sektion 1: intet valgt i \"Isolans\".")}},
        // Above what a case file may hold (and a dialog may compute from sound
        // inputs); at the bound it is calculated.
        {"massestrøm over grænsen",
         [](Sag& s) { s.rogvarmegiver.massestrom = QStringLiteral("1000.1"); },
         {QStringLiteral("Massestrøm røggas 1000.1 kg/s er større end 1000 kg/s.")}},
        {"undertryk over grænsen",
         [](Sag& s) { s.rogvarmegiver.undertryk = QStringLiteral("107.1"); },
         {QStringLiteral("Undertryk bag varmegiver 107.1 Pa er større end 107 Pa.")}},
        {"undertryk ved grænsen",
         [](Sag& s) { s.rogvarmegiver.undertryk = QStringLiteral("107"); },
         {}},
        {"pejsens undertryk 1e308",
         [](Sag& s) {
             s.varmegiverart = Varmegiverart::pejs;
             s.pejsen.a_maal_stuts = QStringLiteral("0.2");
             s.pejsen.massestrom = QStringLiteral("0.07");
             s.pejsen.pw = QStringLiteral("1e308");
         },
         {QStringLiteral("Undertryk bag varmegiver 1e308 Pa er større end 10000000 Pa.")}},
        // Flue pipe first, then chimney.
        {"flere",
         [](Sag& s) {
             s.skorstenen.sektion[1].a_maal = QStringLiteral("-0.13");
             s.rogror.sektion[0].a_maal = QStringLiteral("-0.13");
             s.rogvarmegiver.co2_indhold = QStringLiteral("-2");
         },
         {QStringLiteral("CO2-indhold skal være større end 0."), negativ.arg(1), negativ.arg(2)}},
    };
    for (const Tilfaelde& t : tilfaelde) {
        test::gaskedel_20kw(*program);
        t.aendring(sag());
        beskeder.beskeder.clear();
        QFile::remove(mappe.sti("result.dat"));
        EXPECT_EQ(beregning(program->sag, program->tabeller), t.beskeder.isEmpty()) << t.navn;
        EXPECT_EQ(beskedtekster(),
                  t.beskeder.isEmpty() ? QStringList{} : QStringList{t.beskeder.join(u'\n')})
            << t.navn;
        EXPECT_EQ(resultatfil_findes(), t.beskeder.isEmpty()) << t.navn;
    }
}

TEST_F(Beregning, UkendtBraendselEllerMaterialeStopperBeregningen) {
    struct Tilfaelde {
        const char* navn;
        std::function<void(Sag&)> aendring;
        QString besked;
    };
    const std::vector<Tilfaelde> tilfaelde = {
        {"brændsel",
         [](Sag& s) {
             // Only the name at the selected position changes. The selection stays valid and
             // passes the input checks, so it is the search in fuel.txt that fails.
             s.braendsel.liste1.poster[s.braendsel.liste1.valgt] = QStringLiteral("Hvalolie");
         },
         QStringLiteral("Navnet Hvalolie findes ikke i fuel.txt.")},
        {"materiale i skorstenen",
         [](Sag& s) { s.skorstenen.ruhed.poster[0] = QStringLiteral("Kobber"); },
         QStringLiteral("Navnet Kobber findes ikke i matr.txt.")},
        {"intet materiale valgt", [](Sag& s) { s.rogror.sektion[0].ruhed = -1; },
         QStringLiteral("Røgrørets sektion 1: intet valgt i \"Overfladeruhed\".")},
    };
    for (const Tilfaelde& t : tilfaelde) {
        // A new program for each case, so that a renamed list entry cannot reach the next one.
        program = std::make_unique<Program>();
        indlaes_referencetabeller(*program);
        test::gaskedel_20kw(*program);
        t.aendring(sag());
        beskeder.beskeder.clear();
        EXPECT_FALSE(beregning(program->sag, program->tabeller)) << t.navn;
        ASSERT_FALSE(beskeder.beskeder.empty()) << t.navn;
        // Only the last message is compared, the one that stopped the calculation.
        EXPECT_EQ(beskeder.beskeder.back().tekst, t.besked) << t.navn;
        EXPECT_FALSE(resultatfil_findes()) << t.navn;
    }
}

TEST_F(Beregning, UkendtMaterialeISektion1MeldesFoerstEfterTjekkene) {
    // The first reads only fill the tables: a material of section 1 that the
    // table lacks neither hides a missing input nor comes before a refusal.
    struct Tilfaelde {
        const char* navn;
        std::function<void(Sag&)> aendring;
        QStringList beskeder;
    };
    const QString kobber = QStringLiteral("Navnet Kobber findes ikke i matr.txt.");
    const std::vector<Tilfaelde> tilfaelde = {
        {"kun materialet", [](Sag&) {}, {kobber}},
        {"og intet brændsel",
         [](Sag& s) { s.braendsel.liste1.valgt = -1; },
         {QStringLiteral("Brændsel er ikke valgt.")}},
        {"og skorstenens længde",
         [](Sag& s) { s.skorstenen.sektion[0].laengde = QStringLiteral("0"); },
         {QStringLiteral("Længde af skorstenen er ikke angivet")}},
        {"og massestrøm 0",
         [](Sag& s) { s.rogvarmegiver.massestrom = QStringLiteral("0"); },
         {QStringLiteral("Massestrøm røggas skal være større end 0.")}},
    };
    for (const Tilfaelde& t : tilfaelde) {
        program = std::make_unique<Program>();
        indlaes_referencetabeller(*program);
        test::gaskedel_20kw(*program);
        // Renames the entry that section 1 of the flue pipe points to, before the case makes its
        // own change. Every case thus has the unknown material, but only the first expects to hear
        // of it.
        sag().rogror.ruhed.poster[sag().rogror.sektion[0].ruhed] = QStringLiteral("Kobber");
        t.aendring(sag());
        beskeder.beskeder.clear();
        EXPECT_FALSE(beregning(program->sag, program->tabeller)) << t.navn;
        // All of them in one message, one line each.
        EXPECT_EQ(beskedtekster(), QStringList{t.beskeder.join(u'\n')}) << t.navn;
        EXPECT_FALSE(resultatfil_findes()) << t.navn;
        // Both first sections were read, the chimney's after the flue pipe's
        // (a chimney section without length is not present).
        EXPECT_DOUBLE_EQ(A(12), 1.5) << t.navn;
        // Compared with the field and not with a fixed number, because one of the cases sets this
        // length to 0.
        EXPECT_DOUBLE_EQ(A(22), tekst_til_tal(sag().skorstenen.sektion[0].laengde)) << t.navn;
    }
}

TEST_F(Beregning, EnVaerdiDerIkkeErEndeligGiverRegneFejl) {
    // A rectangular chimney without its B-dimension has no cross-section.
    sag().skorstenen.sektion[1].formen = 2;
    sag().skorstenen.sektion[1].b_maal = QStringLiteral("0");
    // 0 is not negative, so the section passes the refusals, and the area of 0 only shows up in
    // the formulas. That ends in an exception and not in a message with a false return.
    EXPECT_THROW(beregning(program->sag, program->tabeller), RegneFejl);
    EXPECT_FALSE(resultatfil_findes());
    for (int r = 1; r <= antal_raekker; ++r) {
        for (int c = 1; c <= antal_kolonner; ++c) {
            // After the exception the table must still hold only finite numbers: the offending
            // value may not be left in it.
            ASSERT_TRUE(std::isfinite(A(r, c))) << r << "," << c;
        }
    }
}

TEST_F(Beregning, ResultatfilenSkrivesKunVedSucces) {
    beregn_ok();
    EXPECT_EQ(laes_alle_linjer(QStringLiteral("result.dat")),
              resultat_linjer(program->tabeller.arbejdstabel, program->tabeller.sektionstabel));
    // The whole file is kept to compare byte for byte. A failed run leaves the earlier result in
    // place, so the file being there does not mean that the latest run succeeded.
    const QByteArray foer = mappe.laes(QStringLiteral("result.dat"));
    sag().braendsel.liste1.valgt = -1;
    EXPECT_FALSE(beregning(program->sag, program->tabeller));
    EXPECT_EQ(mappe.laes(QStringLiteral("result.dat")), foer);
    // The failed run still cleared the tables and read section 1 of both pipes.
    EXPECT_EQ(A(99), 0);
    EXPECT_DOUBLE_EQ(A(12), 1.5);
    EXPECT_DOUBLE_EQ(A(22), 6);
}

TEST_F(Beregning, KommandoenSaetterFlagOgOverfoerer) {
    struct Tilfaelde {
        Afsender afsender;
        bool ny_foer;
        bool ny_efter;
    };
    const Tilfaelde tilfaelde[] = {
        {Afsender::beregnknap, false, true},
        {Afsender::aabendialog, true, false},
        {Afsender::andet, true, true},
        {Afsender::andet, false, false},
    };
    for (const Tilfaelde& t : tilfaelde) {
        sag().ny_beregning = t.ny_foer;
        program->tabeller.nulstil();
        sag().udskrift_mulig = false;
        sag().produktvalgsprogram = {};
        EXPECT_TRUE(beregn_kommando(program->sag, program->tabeller, t.afsender));
        EXPECT_EQ(sag().ny_beregning, t.ny_efter);
        EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
        EXPECT_TRUE(sag().udskrift_mulig);
        EXPECT_EQ(sag().produktvalgsprogram.temperatur, tal_til_tekst(A(70), 0));
    }
    // A refused calculation leaves flags and fields as they were.
    sag().braendsel.liste1.valgt = -1;
    sag().produktvalgsprogram.mstrom = QStringLiteral("123");
    EXPECT_FALSE(beregn_kommando(program->sag, program->tabeller, Afsender::beregnknap));
    EXPECT_FALSE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_EQ(sag().produktvalgsprogram.mstrom, QStringLiteral("123"));
}

// The minimum draught and the slenderness belong to the whole chimney: the
// same chimney cut into sections another way gives the same rows 96 and 103
// and so the same verdicts.
TEST_F(Beregning, EnDeltSkorstenGiverSammeMindstetraekOgSlankhed) {
    const QString skor = QStringLiteral("Dobbeltvægget stålskorsten, 25 mm isolering");
    const QString staal = QStringLiteral("Rustfrit stål"); // r = 1 mm: (H/Dh)max 200
    struct Tilfaelde {
        const char* navn;
        const char* maal;
        std::vector<const char*> dele; // the sections' lengths (= effective heights)
    };
    const Tilfaelde tilfaelde[] = {
        // One piece: 34/0.15 = 226.7 is too slender; judged on its top 3.4 m
        // alone it passed.
        {"34 m, Dh 0.15", "0.15", {"34"}},
        {"34 m, Dh 0.15", "0.15", {"30.6", "3.4"}},
        {"34 m, Dh 0.15", "0.15", {"10", "10", "10", "4"}},
        {"8 m, Dh 0.13", "0.13", {"8"}},
        {"8 m, Dh 0.13", "0.13", {"7", "1"}},
        {"8 m, Dh 0.13", "0.13", {"1", "7"}},
    };
    struct Vaerdier {
        double Pzmin, slankhed, Pz_Pzmin;
    };
    std::map<std::string, Vaerdier> hel;
    for (const Tilfaelde& t : tilfaelde) {
        test::gaskedel_20kw(*program);
        for (int s = 1; s <= 4; ++s) {
            test::tom_sektion(sag().skorstenen, s);
        }
        for (std::size_t i = 0; i < t.dele.size(); ++i) {
            const QString L = QString::fromLatin1(t.dele[i]);
            const QString maal = QString::fromLatin1(t.maal);
            test::saet_sektion(sag().skorstenen, int(i) + 1,
                               {L, L, maal, maal, "20", "0", "Rund", skor, staal, 0});
        }
        const Beregningsresultat b = beregn(sag());
        ASSERT_TRUE(b.ok) << t.navn;
        const Regneresultat& r = b.tabeller.resultat;
        const Vaerdier v{r.slut.Pzmin, r.slut.slankhed, r.slut.Pz_Pzmin};
        // Against the formulas: the whole height, the chimney's entry temperature.
        double H = 0;
        for (const char* d : t.dele) {
            H += tekst_til_tal(QString::fromLatin1(d));
        }
        const double Dh = tekst_til_tal(QString::fromLatin1(t.maal));
        EXPECT_NEAR(v.Pzmin, H * (r.skorsten[0].pass1.te - r.forudsat.tL) / 175.0, 1e-12) << t.navn;
        EXPECT_NEAR(v.slankhed, 200.0 - H / Dh, 1e-9) << t.navn;
        EXPECT_DOUBLE_EQ(b.tabeller.arbejdstabel(celle::Pzmin), v.Pzmin);
        EXPECT_DOUBLE_EQ(b.tabeller.arbejdstabel(celle::slankhed), v.slankhed);
        const auto [det, ny] = hel.try_emplace(t.navn, v);
        if (ny) {
            continue;
        }
        const Vaerdier& e = det->second;
        EXPECT_DOUBLE_EQ(v.Pzmin, e.Pzmin) << t.navn << " in " << t.dele.size();
        EXPECT_NEAR(v.slankhed, e.slankhed, 1e-9) << t.navn << " in " << t.dele.size();
        EXPECT_EQ(v.slankhed > 0, e.slankhed > 0) << t.navn;
        EXPECT_EQ(v.Pz_Pzmin > 0, e.Pz_Pzmin > 0) << t.navn;
    }
    EXPECT_LT(hel.at("34 m, Dh 0.15").slankhed, 0);
    EXPECT_GT(hel.at("8 m, Dh 0.13").slankhed, 0);
}

// Whole plants from our data: what a heating engineer would expect of them.
TEST_F(Beregning, Referenceanlaeg) {
    struct Anlaeg {
        const char* navn;
        std::function<void(Program&)> saet_op;
        double tW;
        // This program's results, pinned: draught, draught need, exit
        // temperature and inner wall temperature at the top.
        double Pz, Pze, tob, Tiob;
    };
    // The pinned numbers cover both outcomes. The boiler falls short by 22.57 - 19.66 = 2.91 Pa
    // and the pellet stove by 2.12 Pa, while the fireplace has 8.00 - 5.30 = 2.70 Pa to spare.
    const std::vector<Anlaeg> anlaeg = {
        {"20 kW gaskedel, isoleret stålskorsten", test::gaskedel_20kw, 140, 19.66, 22.57, 86.6,
         58.8},
        {"åben pejs, muret skorsten", test::aaben_pejs, 80, 8.00, 5.30, 60.8, 36.2},
        {"pilleovn, isoleret stålskorsten", test::pilleovn, 160, 12.64, 14.76, 92.3, 68.0},
    };
    for (const Anlaeg& a : anlaeg) {
        program = std::make_unique<Program>();
        indlaes_referencetabeller(*program);
        a.saet_op(*program);
        beregn_ok();
        // Printed before the checks, so the figures are there to read when one of them fails.
        std::printf("[anlaeg] %s: Pz %.2f Pa, Pze %.2f Pa, Pz-Pze %.2f Pa, tob %.1f C, "
                    "Tiob %.1f C, tp %.1f C, w %.2f m/s, wmin %.2f m/s, Pzmin %.2f Pa, "
                    "rho %.3f kg/m3\n",
                    a.navn, A(95), A(88), A(99), A(70), A(72), A(44), A(78), A(97), A(96), A(77));
        // The flue gas cools on its way but stays warmer than anything around it.
        EXPECT_LT(A(70), a.tW) << a.navn;
        EXPECT_GT(A(70), 20) << a.navn;
        EXPECT_LT(A(72), A(70)) << a.navn;
        EXPECT_GT(A(72), A(39)) << a.navn;
        // Warm gas is lighter than the outside air, so the chimney draws.
        EXPECT_LT(A(77), A(41)) << a.navn;
        EXPECT_GT(A(95), 0) << a.navn;
        // Draught of the order of H g (rhoL - rho) for the chimney's height.
        const double hoejde = B(23, 1, 1) + B(23, 1, 2);
        // An upper bound with 20 % to spare. It does not depend on the pinned results, so it still
        // catches a wrong unit or factor when those are updated.
        EXPECT_LT(A(95), hoejde * 9.81 * (A(41) - A(77)) * 1.2) << a.navn;
        // The need must exceed the appliance's own value in row 6, because the flue pipe and the
        // combustion air come on top.
        EXPECT_GT(A(88), A(6)) << a.navn;
        // The tolerances follow the pinned digits: 0.01 Pa for two decimals and 0.05 K for one.
        EXPECT_NEAR(A(95), a.Pz, 0.01) << a.navn;
        EXPECT_NEAR(A(88), a.Pze, 0.01) << a.navn;
        EXPECT_NEAR(A(70), a.tob, 0.05) << a.navn;
        EXPECT_NEAR(A(72), a.Tiob, 0.05) << a.navn;
    }
}

// A slow fire in a wide brick chimney: laminar flow everywhere. The gas gives
// off heat in every section (it warmed up the chimney when the heat transfer
// followed the turbulent correlation below Re 2300), and the draught that is
// left no longer covers the stove's need.
TEST_F(Beregning, LangsomStroemningKoelerGennemHeleSkorstenen) {
    test::langsom_braendeovn(*program);
    beregn_ok();
    struct Sted {
        const char* navn;
        int te, to, alfa, re_raekke;
        int s;
    };
    const Sted steder[] = {
        {"roegroer", 47, 54, 49, 14, 1},
        {"skorsten 1", 59, 66, 61, 24, 1},
        {"skorsten 2", 59, 66, 61, 24, 2},
    };
    for (const Sted& st : steder) {
        EXPECT_LT(B(st.to, 1, st.s), B(st.te, 1, st.s)) << st.navn;
        EXPECT_GT(B(st.alfa, 1, st.s), 0) << st.navn;
        // Laminar: Re = m Dh / (A eta) at the section's mean temperature.
        const double eta = viskositet(B(st.re_raekke == 14 ? 52 : 64, 1, st.s));
        const double Re = A(4) * B(st.re_raekke, 6, st.s) / (B(st.re_raekke, 4, st.s) * eta);
        EXPECT_LT(Re, kritisk_reynoldstal) << st.navn;
    }
    EXPECT_LT(A(70), B(59, 1, 1));
    // The program's own values; the rough wall's psi/psi0 at Re 2300 in the
    // Nusselt number took them from 12.78 °C and -4.96 Pa.
    EXPECT_NEAR(A(70), 10.30, 0.05);
    EXPECT_NEAR(A(99), -6.11, 0.01);
    EXPECT_LE(A(99), 0);
}

TEST_F(Beregning, BedreIsoleringGiverVarmereSkorstenstop) {
    struct Resultat {
        double tob, tiob, pz;
    };
    // Runs the plant with the given chimney class in both sections. The results are returned as
    // copies because the next run overwrites the tables.
    auto beregn = [this](const QString& klasse) {
        test::gaskedel_20kw(*program);
        for (int s : {1, 2}) {
            Sektion& sek = sag().skorstenen.sektion[std::size_t(s - 1)];
            // One position serves all three lists, class, thickness and insulation, because their
            // entries belong together row by row. Setting only the class would leave the wall of
            // the old chimney in the calculation.
            sek.klasse = sek.tykkelse = sek.isolans =
                test::position(sag().skorstenen.klasse, klasse);
        }
        // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns nothing.
        EXPECT_TRUE(beregning(program->sag, program->tabeller));
        return Resultat{A(70), A(72), A(95)};
    };
    const Resultat enkelt =
        beregn(QStringLiteral("Enkeltvægget stålskorsten eller foringsrør 1 mm"));
    const Resultat isoleret25 =
        beregn(QStringLiteral("Dobbeltvægget stålskorsten, 25 mm isolering"));
    const Resultat isoleret50 =
        beregn(QStringLiteral("Dobbeltvægget stålskorsten, 50 mm isolering"));
    EXPECT_LT(enkelt.tob, isoleret25.tob);
    EXPECT_LT(isoleret25.tob, isoleret50.tob);
    EXPECT_LT(enkelt.tiob, isoleret25.tiob);
    EXPECT_LT(isoleret25.tiob, isoleret50.tiob);
    EXPECT_LT(enkelt.pz, isoleret50.pz);
}

TEST_F(Beregning, EnTemperaturiterationDerIkkeKonvergererStopperEfter1000Trin) {
    // A made-up fuel whose heat capacity falls steeply toward 140 °C
    // (0.3 (t - 140)^2 + 2 J/(kg K) at 9.6 % CO2): a hot estimate gives a large
    // cooling number and so a cold mean temperature, a cold one the reverse,
    // and the estimate swings by tens of kelvin for ever.
    QStringList linjer = laes_alle_linjer(QStringLiteral("fuel.txt"));
    QStringList felter = linjer[0].split(u'\t');
    const double sigma = 9.6;
    // 0.3 (t - 140)^2 + 2 written out is 0.3 t^2 - 84 t + 5882. Each coefficient is what remains
    // when the fixed parts 1011, 0.05 and 0.0003 are taken off, divided by the CO2 content; the
    // first is (5882 - 1011) / 9.6 = 507.4. The result is 2 at 140 °C but 482 at 100 °C, steep
    // enough to keep the estimate swinging.
    felter[12] = QString::number((0.3 * 140 * 140 + 2 - 1011) / sigma, 'g', 12);
    felter[13] = QString::number((-2 * 0.3 * 140 - 0.05) / sigma, 'g', 12);
    felter[14] = QString::number((0.3 - 0.0003) / sigma, 'g', 12);
    felter[15] = QStringLiteral("0");
    linjer[0] = felter.join(u'\t');
    skriv_alle_linjer(QStringLiteral("fuel.txt"), linjer);
    // Only the first line of the file was changed, so the test means something only if that fuel
    // is the selected one. The lists were loaded earlier, in SetUp; the change works because the
    // calculation reads fuel.txt itself.
    ASSERT_EQ(sag().braendsel.liste1.valgt, 0);

    EXPECT_FALSE(beregning(program->sag, program->tabeller));
    EXPECT_EQ(beskedtekster(),
              QStringList{QStringLiteral("Temperaturberegningen konvergerer ikke.")});
    EXPECT_FALSE(resultatfil_findes());
    // The last difference is still 1 K or more, so it was the limit on the number of steps that
    // ended the loop and not convergence.
    EXPECT_GE(std::fabs(A(53)), 1.0);
}

TEST_F(Beregning, MeddelelserVisesMedNormalMarkoer) {
    std::vector<Qt::CursorShape> under_besked;
    // Takes the place of the fixture's message collector for this test and notes the cursor at the
    // moment a message is shown. It refers to a local vector, so it must not be called once the
    // test has ended.
    saet_beskedtjeneste([&under_besked](const QString&, const QString&, BeskedStil) {
        // overrideCursor() is null when no override is set. The line therefore needs the
        // calculation to put an arrow on top of the wait cursor, not merely to take the wait
        // cursor away.
        under_besked.push_back(QGuiApplication::overrideCursor()->shape());
        return Knap::Ok;
    });
    sag().braendsel.liste1.valgt = -1;
    sag().skorstenen.sektion[0].laengde = QStringLiteral("0");
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    EXPECT_FALSE(beregning(program->sag, program->tabeller));
    // Qt keeps override cursors on a stack, so seeing the wait cursor again shows that the arrow
    // was taken off after the message.
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    // Two inputs are missing but only one shape is noted, because both lines share one message.
    EXPECT_EQ(under_besked, (std::vector<Qt::CursorShape>{Qt::ArrowCursor}));
    // Null after a single restore: the calculation has left no cursor of its own on the stack.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A result belongs to the state of the case it read: each change of a value
// the calculation reads ends its validity and putting the value back restores
// it; what only the fan selection and print fill in does not touch it.
TEST_F(Beregning, GyldigSaaLaengeSagenErDenBeregnede) {
    EXPECT_FALSE(beregning_gyldig(program->sag, program->tabeller)) << "nothing calculated yet";
    EXPECT_FALSE(sikr_beregning(program->sag, program->tabeller)) << "nothing to renew";
    EXPECT_TRUE(beskeder.beskeder.empty());
    beregn_ok();
    ASSERT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    const struct {
        const char* hvad;
        std::function<void(Sag&)> aendr;
        bool gyldig;
    } tilfaelde[] = {
        {"altitude", [](Sag& s) { s.forudsat.geohojde = QStringLiteral("900"); }, false},
        {"chimney section 2", [](Sag& s) { s.skorstenen.sektion[1].omg_temp = "-5"; }, false},
        {"flue pipe class", [](Sag& s) { s.rogror.sektion[0].klasse += 1; }, false},
        {"class edited", [](Sag& s) { s.skorstenen.isolans.poster[0] = "0.99"; }, false},
        {"class renamed", [](Sag& s) { s.skorstenen.klasse.poster[0] = "Min klasse"; }, true},
        {"heat producer", [](Sag& s) { s.varmegiverart = pejs; }, false},
        {"EN operation", [](Sag& s) { s.en13384.drift = 1; }, false},
        {"EN wind", [](Sag& s) { s.en13384.vind = 2; }, false},
        {"project", [](Sag& s) { s.projektdata.projekt = QStringLiteral("Villa"); }, true},
        {"fan fields", [](Sag& s) { s.produktvalgsprogram.trykbehov = "7"; }, true},
        {"remembered choice", [](Sag& s) { s.husket_produktvalg.rogsugertype = 3; }, true},
    };
    for (const auto& t : tilfaelde) {
        const Sag foer = sag();
        t.aendr(sag());
        EXPECT_EQ(beregning_gyldig(program->sag, program->tabeller), t.gyldig) << t.hvad;
        sag() = foer;
        EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller)) << t.hvad << " put back";
    }

    // Another language names the same entries: the result stays valid.
    const QStringList danske = sag().forudsat.placering.poster;
    saet_sprog(QStringLiteral("UK"));
    indlaes_referencetabeller(*program);
    ASSERT_NE(sag().forudsat.placering.poster, danske);
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller)) << "in English";
    saet_sprog(QStringLiteral("DK"));
    indlaes_referencetabeller(*program);
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));

    // Renewed as the calculate button renews it: the same as calculated afresh.
    sag().forudsat.geohojde = QStringLiteral("900");
    sag().ny_beregning = false;
    EXPECT_TRUE(sikr_beregning(program->sag, program->tabeller));
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_TRUE(sag().ny_beregning) << "the fan selection starts its choice again";
    const Regnetabeller renewed = program->tabeller;
    beregn_ok();
    EXPECT_EQ(resultat_linjer(renewed.arbejdstabel, renewed.sektionstabel),
              resultat_linjer(program->tabeller.arbejdstabel, program->tabeller.sektionstabel));
    // A renewal that is refused says why and leaves no valid result.
    sag().braendsel.liste1.valgt = -1;
    EXPECT_FALSE(sikr_beregning(program->sag, program->tabeller));
    EXPECT_FALSE(beskeder.beskeder.empty());
    EXPECT_FALSE(beregning_gyldig(program->sag, program->tabeller));
}
