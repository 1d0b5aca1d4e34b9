// The fan search over a small fan table of our own: which lines take part,
// the list entries, the found fans, the near miss and its message.

#include "faelles/tekster.h"
#include "fans/kurver.h"
#include "fans/rogsugersoegning.h"
#include "testhjaelp.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// A fan line: family field 1, model, range and curve (stored a0, a2, a1), picture.
QString fanlinje(const QString& familie, const QString& model, double qmin, double qmax, double a0,
                 double a1, double a2, const QString& billede = {}) {
    QStringList f(72);
    f[0] = familie;
    f[2] = model + QStringLiteral("-besk");
    f[3] = model;
    f[50] = QString::number(qmin);
    f[51] = QString::number(qmax);
    f[52] = QString::number(a0);
    f[53] = QString::number(a2, 'g', 12);
    f[54] = QString::number(a1);
    f[71] = billede;
    return f.join(u'\t');
}

class Soegning_ : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the Danish text table: the family names and units come from it.
        QFile::copy(QStringLiteral(KORVADIS_DATA_DIR "/rogtxt.DK"),
                    mappe.sti(QStringLiteral("rogtxt.DK")));
        saet_sprog(QStringLiteral("DK"));
    }
    Soegning soeg(const Driftspunkt& d, int k1, int k2) {
        Soegning s;
        soeg_rogsugere(d, k1, k2, s);
        return s;
    }
    MidlertidigMappe mappe;
};

// The worked example's fan: meets the plant through 400 m3/h / 80 Pa at 447/100 (20 degC).
const Driftspunkt eksempel{400, 80, 20};

} // namespace

TEST_F(Soegning_, FamilienVaelgesVedNoejagtigTekst) {
    mappe.skriv_linjer(
        QStringLiteral("rogsuger.txt"),
        {
            fanlinje(QStringLiteral("85430"), QStringLiteral("A"), 100, 900, 200, 0, -0.0005,
                     QStringLiteral("A.BMP")),
            fanlinje(QStringLiteral(" 85430"), QStringLiteral("B"), 100, 900, 200, 0, -0.0005),
            fanlinje(QStringLiteral("85430.0"), QStringLiteral("C"), 100, 900, 200, 0, -0.0005),
            fanlinje(QStringLiteral("0"), QStringLiteral("D"), 100, 900, 200, 0, -0.0005),
            fanlinje(QStringLiteral("85400"), QStringLiteral("E"), 100, 900, 200, 0, -0.0005,
                     QStringLiteral("e.bmp")),
            fanlinje(QStringLiteral("85440"), QStringLiteral("F"), 100, 900, 200, 0, -0.0005),
        });
    // One family (code 2 = 0): the line with field 1 "0" is never taken.
    Soegning s = soeg(eksempel, 85430, 0);
    ASSERT_EQ(s.fundne.size(), 1u);
    const FundenRogsuger& a = s.fundne[0];
    EXPECT_EQ(a.tekst, QStringLiteral("Røgsuger til fastbrændsel A(447 [m3/h]/100 [Pa])"));
    EXPECT_EQ(a.nummer, 1);
    EXPECT_EQ(a.billede, QStringLiteral("A.BMP"));
    EXPECT_EQ(a.navn, QStringLiteral("Røgsuger til fastbrændsel"));
    EXPECT_EQ(a.model, QStringLiteral("A"));
    EXPECT_EQ(a.flow, 447);
    EXPECT_EQ(a.tryk, 100);
    EXPECT_DOUBLE_EQ(a.massefyldeforhold, 1.0);
    EXPECT_DOUBLE_EQ(a.a0, 200);
    EXPECT_DOUBLE_EQ(a.a1, 0);
    EXPECT_DOUBLE_EQ(a.a2, -0.0005);
    EXPECT_DOUBLE_EQ(kurvetryk(a, 447.2136), 200 - 0.0005 * 447.2136 * 447.2136);

    // Two families in table order; a lower-case picture name becomes the logo.
    s = soeg(eksempel, 85440, 85400);
    ASSERT_EQ(s.fundne.size(), 2u);
    EXPECT_EQ(s.fundne[0].model, QStringLiteral("E"));
    EXPECT_EQ(s.fundne[0].nummer, 5);
    EXPECT_EQ(s.fundne[0].billede, QStringLiteral("LOGO.BMP"));
    EXPECT_EQ(s.fundne[1].model, QStringLiteral("F"));
    EXPECT_EQ(s.fundne[1].nummer, 6);

    EXPECT_TRUE(soeg(eksempel, 0, 0).fundne.empty());
    EXPECT_TRUE(soeg(eksempel, 8543, 854300).fundne.empty());
}

TEST_F(Soegning_, OmraadetsGraenserTaellerMed) {
    mappe.skriv_linjer(
        QStringLiteral("rogsuger.txt"),
        {
            fanlinje(QStringLiteral("85450"), QStringLiteral("lav"), 447, 900, 200, 0, -0.0005),
            fanlinje(QStringLiteral("85450"), QStringLiteral("hoej"), 100, 447, 200, 0, -0.0005),
            fanlinje(QStringLiteral("85450"), QStringLiteral("over"), 448, 900, 200, 0, -0.0005),
            fanlinje(QStringLiteral("85450"), QStringLiteral("under"), 100, 446, 200, 0, -0.0005),
        });
    const Soegning s = soeg(eksempel, 85450, 0);
    ASSERT_EQ(s.fundne.size(), 2u);
    EXPECT_EQ(s.fundne[0].model, QStringLiteral("lav"));
    EXPECT_EQ(s.fundne[1].model, QStringLiteral("hoej"));
}

TEST_F(Soegning_, NaermesteBudOgBeskeden) {
    // Need 130 Pa at 490 m3/h: every fan meets the plant below that need.
    mappe.skriv_linjer(
        QStringLiteral("rogsuger.txt"),
        {
            fanlinje(QStringLiteral("85440"), QStringLiteral("svag"), 100, 900, 150, 0, -0.0005),
            fanlinje(QStringLiteral("85440"), QStringLiteral("bedst"), 100, 900, 200, 0, -0.0005),
            // Stronger, but meets the plant outside its range: no near miss.
            fanlinje(QStringLiteral("85440"), QStringLiteral("udenfor"), 100, 300, 230, 0, -0.0005),
            // Same pressure as "bedst", later in the table: it wins the tie.
            fanlinje(QStringLiteral("85440"), QStringLiteral("lige"), 100, 900, 200, 0, -0.0005),
        });
    const Soegning s = soeg({490, 130, 20}, 85440, 0);
    EXPECT_TRUE(s.fundne.empty());
    const double k = 130.0 / (490.0 * 490.0);
    const double x = std::sqrt(200 / (0.0005 + k));
    EXPECT_NEAR(s.naer_q, x, 1);
    EXPECT_EQ(s.naer_p, int(std::lround(k * x * x)));
    EXPECT_EQ(ingen_rogsuger_besked(s),
              QStringLiteral("Ingen røgsugere er fundet. Prøv at ændre luftmængde, trykbehov "
                             "eller temperatur. Skæringspunkt [Flow,Trykbehov] = [%1 m3/h , %2 "
                             "Pa]")
                  .arg(s.naer_q)
                  .arg(s.naer_p));

    // A flow or pressure need of 0 finds nothing and has no intersection to tell.
    const Soegning nul = soeg({0, 130, 20}, 85440, 0);
    EXPECT_TRUE(nul.fundne.empty());
    EXPECT_EQ(nul.naer_q, 0);
    EXPECT_EQ(ingen_rogsuger_besked(nul),
              QStringLiteral("Ingen røgsugere er fundet. Prøv at ændre luftmængde, trykbehov "
                             "eller temperatur."));
}

TEST_F(Soegning_, SomDialogenMedSpjaeldtabOgBesked) {
    mappe.skriv_linjer(
        QStringLiteral("rogsuger.txt"),
        {fanlinje(QStringLiteral("85440"), QStringLiteral("A"), 100, 900, 200, 0, -0.0005)});
    // The damper loss counts only while its field is enabled, summed to a whole Pa.
    Soegefelter f{QStringLiteral("20"), QStringLiteral("400"), QStringLiteral("79.7"),
                  QStringLiteral("20.4"), false};
    EXPECT_DOUBLE_EQ(driftspunkt(f).p, 79.7);
    f.spjaeld_aktiv = true;
    EXPECT_DOUBLE_EQ(driftspunkt(f).p, 100);
    EXPECT_DOUBLE_EQ(driftspunkt(f).q, 400);
    EXPECT_DOUBLE_EQ(driftspunkt(f).t, 20);

    BeskedOptager optager;
    Soegning s;
    f.spjaeld_aktiv = false;
    soeg_som_dialogen(f, 85440, 0, s);
    EXPECT_EQ(s.fundne.size(), 1u);
    EXPECT_TRUE(optager.beskeder.empty());

    // With a 60 Pa damper the need is 79.7 + 60 = 140 Pa at 400 m3/h: the fan meets that
    // plant at 381 m3/h / 127 Pa, short of it.
    f.tryktabspjaeld = QStringLiteral("60");
    f.spjaeld_aktiv = true;
    soeg_som_dialogen(f, 85440, 0, s);
    EXPECT_TRUE(s.fundne.empty());
    ASSERT_EQ(optager.beskeder.size(), 1u);
    EXPECT_EQ(optager.beskeder[0].titel, QStringLiteral("Fejl"));
    EXPECT_EQ(optager.beskeder[0].stil, BeskedStil::OkStop);
    EXPECT_EQ(optager.beskeder[0].tekst, ingen_rogsuger_besked(s));
    EXPECT_EQ(s.naer_q, 381);
    EXPECT_EQ(s.naer_p, 127);
}

TEST_F(Soegning_, TalfelterLaesesSomAndreTalfelter) {
    // The same curve written as a hand-edited table might have it: a leading blank, a
    // plus sign, an exponent, a bare decimal point, and a comma (which reads as 0).
    QStringList f(72);
    f[0] = QStringLiteral("85400");
    f[3] = QStringLiteral("H");
    f[50] = QStringLiteral(" 100");
    f[51] = QStringLiteral("9.0e2");
    f[52] = QStringLiteral("+200");
    f[53] = QStringLiteral("-.0005");
    f[54] = QStringLiteral("0,3");
    mappe.skriv_linjer(QStringLiteral("rogsuger.txt"), {f.join(u'\t')});
    const Soegning s = soeg(eksempel, 85400, 0);
    ASSERT_EQ(s.fundne.size(), 1u);
    EXPECT_EQ(s.fundne[0].flow, 447);
    EXPECT_EQ(s.fundne[0].tryk, 100);
    EXPECT_DOUBLE_EQ(s.fundne[0].qmin, 100);
    EXPECT_DOUBLE_EQ(s.fundne[0].qmax, 900);
    EXPECT_DOUBLE_EQ(s.fundne[0].a2, -0.0005);
    EXPECT_DOUBLE_EQ(s.fundne[0].a1, 0);
}

TEST_F(Soegning_, FlereEnd25FundneBeholdesAlle) {
    QStringList linjer;
    for (int i = 0; i < 30; ++i) {
        linjer << fanlinje(QStringLiteral("85400"), QStringLiteral("M%1").arg(i), 100, 900, 200 + i,
                           0, -0.0005);
    }
    mappe.skriv_linjer(QStringLiteral("rogsuger.txt"), linjer);
    const Soegning s = soeg(eksempel, 85400, 0);
    ASSERT_EQ(s.fundne.size(), 30u);
    EXPECT_EQ(s.fundne[29].model, QStringLiteral("M29"));
    EXPECT_EQ(s.fundne[29].nummer, 30);
}

TEST_F(Soegning_, ManglendeTabelErEnIoFejl) {
    Soegning s;
    s.fundne.push_back({});
    EXPECT_ANY_THROW(soeg_rogsugere(eksempel, 85400, 0, s, QStringLiteral("findes-ikke.txt")));
    EXPECT_TRUE(s.fundne.empty());
}
