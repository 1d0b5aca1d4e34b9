/*
 * Checks the text lines and the picture that describe a plant: input lines drawn from the case,
 * and result lines added when the tables hold a valid calculation of that same case. Most tests
 * fill the tables by hand through resultater and stamp them with beregnet, so the numbers, and
 * with them texts and colours, are known beforehand. The stamp must be taken after the case is set
 * up, since a later change to what the calculation reads removes the result lines. The last test
 * instead runs a real calculation and counts coloured pixels in the drawn image.
 */
#include "app/program.h"
#include "calc/anlaegsbillede.h"
#include "calc/beregning.h"
#include "calc/tabeller.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "testanlaeg.h"
#include "testhjaelp.h"
#include "testprogram.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <vector>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// One expected line: the exact text with its padding spaces, the position in the picture and the
// colour. The text is UTF-8 because of the degree sign and the Danish letters.
struct Forventet {
    const char* tekst;
    int x;
    int y;
    QColor farve;
};

const QColor sort{0, 0, 0};

// The size is asserted first because the loop indexes both lists with the same i. A failed ASSERT
// leaves only this helper, so the calling test carries on.
void tjek_linjer(const std::vector<Anlaegslinje>& linjer, const std::vector<Forventet>& forventet) {
    ASSERT_EQ(linjer.size(), forventet.size());
    for (std::size_t i = 0; i < linjer.size(); ++i) {
        EXPECT_EQ(linjer[i].tekst, QString::fromUtf8(forventet[i].tekst)) << i;
        EXPECT_EQ(linjer[i].pos, QPoint(forventet[i].x, forventet[i].y)) << forventet[i].tekst;
        EXPECT_EQ(linjer[i].farve, forventet[i].farve) << forventet[i].tekst;
    }
}

// The tables after a calculation, filled by hand.
Regnetabeller resultater(double pz_pze, double tiob_tg, double pz_pzmin, double wm_wmin,
                         double slankhed) {
    Regnetabeller t;
    // Row 70 is the tob line's value; 120.44 is expected as 120.4, which shows rounding to one
    // decimal.
    t.arbejdstabel(70, 1) = 120.44;
    // Rows 99 to 103 are the five checked values, in the order their lines stand in the picture.
    t.arbejdstabel(99, 1) = pz_pze;
    t.arbejdstabel(100, 1) = tiob_tg;
    t.arbejdstabel(101, 1) = pz_pzmin;
    t.arbejdstabel(102, 1) = wm_wmin;
    t.arbejdstabel(103, 1) = slankhed;
    return t;
}

class Anlaegsbillede : public test::MedProgram {
protected:
    void SetUp() override {
        MedProgram::SetUp();
        test::gaskedel_20kw(*program);
        sag().plantbillede = QStringLiteral("plant5.bmp");
    }
    Sag& sag() { return program->sag; }
    // Tables that record the case as it is now: a valid calculation of it.
    Regnetabeller beregnet(Regnetabeller t) {
        // Without this stamp the tables count as not calculated, whatever their cells hold. The
        // argument is a copy, so the caller's tables stay unstamped.
        t.grundlag = beregningsgrundlag(sag());
        return t;
    }
};

} // namespace

TEST_F(Anlaegsbillede, FoerBeregningenKunInddata) {
    // All five checks are positive here, yet no result line may appear, because these tables were
    // not passed through beregnet.
    tjek_linjer(anlaegslinjer(sag(), resultater(1, 1, 1, 1, 1)),
                {
                    {"m   = 0.01021 [kg/s]", 175, 240, sort},
                    {"tw  =     140 [°C]", 175, 255, sort},
                    {"QN  =      20 [kW]", 175, 270, sort},
                    {"CO2 =     9.6 [%]", 175, 285, sort},
                });
}

TEST_F(Anlaegsbillede, PejsOgBraendeovnHarDerestegetBilledeOgIntetQN) {
    struct Tilfaelde {
        int art;
        const char* billede;
    };
    // The order matters: the boiler row expects plant1.bmp only because the stove before it left
    // that name in the case.
    const Tilfaelde tilfaelde[] = {
        {Varmegiverart::pejs, "plant2.bmp"},
        {Varmegiverart::braendeovn, "plant1.bmp"},
        {Varmegiverart::kedel, "plant1.bmp"}, // a boiler keeps what was there
    };
    test::aaben_pejs(*program);
    for (const Tilfaelde& t : tilfaelde) {
        sag().varmegiverart = t.art;
        EXPECT_EQ(vaelg_plantbillede(sag()), QString::fromLatin1(t.billede));
        EXPECT_EQ(sag().plantbillede, QString::fromLatin1(t.billede));
    }
    // The loop ended on a boiler, which would bring the QN line back. Without QN its place at y
    // 270 stays empty and CO2 keeps y 285.
    sag().varmegiverart = Varmegiverart::pejs;
    tjek_linjer(anlaegslinjer(sag(), program->tabeller),
                {
                    {"m   = 0.07333 [kg/s]", 175, 240, sort},
                    {"tw  =      80 [°C]", 175, 255, sort},
                    {"CO2 =     1.0 [%]", 175, 285, sort},
                });
    const QImage billede = tegn_anlaeg(sag(), program->tabeller);
    EXPECT_EQ(billede.size(), QSize(372, 377));
}

TEST_F(Anlaegsbillede, ResultatlinjerGroenneOgRoede) {
    const Regnetabeller t = beregnet(resultater(0.0, 12.34, -1.5, 0.456, 150));
    // The operating point is handed to the fan selection after the
    // calculation; it is no part of what the calculation read.
    sag().produktvalgsprogram.mstrom = QStringLiteral("46");
    sag().produktvalgsprogram.trykbehov = QStringLiteral("3.3");
    const std::vector<Anlaegslinje> linjer = anlaegslinjer(sag(), t);
    ASSERT_EQ(linjer.size(), 12u);
    // Skips the four input lines, leaving the eight result lines. The decimals differ by line:
    // 12.34 becomes 12.3, 0.456 becomes 0.46 and 150 has none.
    tjek_linjer(std::vector<Anlaegslinje>(linjer.begin() + 4, linjer.end()),
                {
                    {"tob        = 120.4 [°C]", 125, 10, sort},
                    {"Røgmængde  =    46 [m3/h]", 125, 25, sort},
                    {"Trykbehov  =   3.3 [Pa]", 125, 40, sort},
                    // Exactly 0 is not met.
                    {"Pz-Pze           =   0.0 [Pa]", 125, 85, farve_ikke_opfyldt},
                    {"Tiob-Tg          =  12.3 [°C]", 125, 100, farve_opfyldt},
                    {"Pz-Pzmin         =  -1.5 [Pa]", 125, 115, farve_ikke_opfyldt},
                    {"wm-wmin          =  0.46 [m/s]", 125, 130, farve_opfyldt},
                    {"(H/Dh)-(H/Dh)max =   150", 125, 145, farve_opfyldt},
                });
    // The case changed since: the results belong to another plant.
    sag().forudsat.geohojde = QStringLiteral("900");
    EXPECT_EQ(anlaegslinjer(sag(), t).size(), 4u);
    // Put back: they are its results again.
    sag().forudsat.geohojde = QStringLiteral("250");
    EXPECT_EQ(anlaegslinjer(sag(), t).size(), 12u);
}

TEST_F(Anlaegsbillede, TrykbehovPaa0UndertrykkerKunDenLinje) {
    const Regnetabeller t = beregnet(resultater(2.0, 12.34, 1.5, 0.456, 150));
    sag().produktvalgsprogram.mstrom = QStringLiteral("46");
    sag().produktvalgsprogram.trykbehov = QStringLiteral("0");
    const std::vector<Anlaegslinje> linjer = anlaegslinjer(sag(), t);
    ASSERT_EQ(linjer.size(), 11u);
    for (const Anlaegslinje& l : linjer) {
        EXPECT_FALSE(l.tekst.startsWith(QStringLiteral("Trykbehov")));
    }
    // Four input lines, tob and Røgmængde come first, so Pz-Pze has index 6; with a Trykbehov line
    // it would be 7.
    EXPECT_EQ(linjer[6].tekst, QStringLiteral("Pz-Pze           =   2.0 [Pa]"));
    EXPECT_EQ(linjer[6].farve, farve_opfyldt);
}

// Draws a calculated plant; KORVADIS_BILLEDE_UD names a PNG file to look at.
TEST_F(Anlaegsbillede, TegnetBilledeHarTekstIDeRigtigeFarver) {
    ASSERT_TRUE(beregn_kommando(sag(), program->tabeller, Afsender::beregnknap));
    const QImage billede = tegn_anlaeg(sag(), program->tabeller);
    ASSERT_EQ(billede.size(), QSize(372, 377));
    if (const QByteArray ud = qgetenv("KORVADIS_BILLEDE_UD"); !ud.isEmpty()) {
        billede.save(QString::fromLocal8Bit(ud));
    }
    // Both ends are included, as QRect's bottom and right are the last pixels inside. A field at y
    // 85 with height 15 covers 85 to 99 and does not touch the next line at 100.
    auto taeller = [&billede](const QRect& felt, auto&& er_farve) {
        int n = 0;
        for (int y = felt.top(); y <= felt.bottom(); ++y) {
            for (int x = felt.left(); x <= felt.right(); ++x) {
                n += er_farve(billede.pixelColor(x, y)) ? 1 : 0;
            }
        }
        return n;
    };
    // The three colour ranges exclude each other, so a pixel is counted as at most one of them;
    // blended edge pixels may fall outside them all.
    auto groen = [](const QColor& c) { return c.green() > 100 && c.red() < 60 && c.blue() < 60; };
    auto roed = [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    auto moerk = [](const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
    const Arbejdstabel& A = program->tabeller.arbejdstabel;
    for (int i = 0; i < 5; ++i) {
        const QRect linje(125, 85 + 15 * i, 230, 15);
        // Strictly greater than 0, matching the rule that a value of exactly 0 is not met.
        const bool opfyldt = A(kontrolvaerdier[std::size_t(i)].raekke, 1) > 0;
        EXPECT_GT(taeller(linje, opfyldt ? groen : roed), 20)
            << kontrolvaerdier[std::size_t(i)].navn;
        // The opposite colour must be wholly absent, so the background under these lines may not
        // contain it either.
        EXPECT_EQ(taeller(linje, opfyldt ? roed : groen), 0)
            << kontrolvaerdier[std::size_t(i)].navn;
    }
    EXPECT_GT(taeller(QRect(175, 240, 180, 15), moerk), 20);
    EXPECT_GT(taeller(QRect(125, 10, 200, 15), moerk), 20);
}
