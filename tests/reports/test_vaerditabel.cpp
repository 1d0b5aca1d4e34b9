/*
 * Checks the table of numbered text values that fills the report pages, and the page builder that
 * puts those values into templates. The fixture makes a temporary folder current, writes small
 * text, fan and control files there and fills a case with known figures. A test then adds
 * description files and selections, builds the table and compares entries by index. The last test
 * goes one step further and runs whole templates through the page builder, including its progress,
 * message and error paths. Files and selections must be in place before a build, since a build
 * works from what it finds at that moment.
 */
#include "reports/rapportsider.h"
#include "reports/skabelon.h"

#include "faelles/fejl.h"
#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// A fan line with the report curves in fields 56 to 69.
QString rogsugerlinje() {
    // Indexes here count from 0, so field 56 is f[55]. Unused fields stay empty but keep their
    // tabs, which holds the later ones in position.
    QStringList f(72);
    f[0] = QStringLiteral("85430");
    f[2] = QStringLiteral("RS120");
    f[3] = QStringLiteral("RS 120");
    // At the fixture's flow of 260 this gives 20 - 0.00001 * 260² + 0.01 * 260 = 21.924, shown as
    // 21.9 in entry 15.
    f[55] = QStringLiteral("20"); // <KA01: constant, quadratic, linear
    f[56] = QStringLiteral("-0.00001");
    f[57] = QStringLiteral("0.01");
    // The exponent is ln(50/40) / ln(400/100) = 0.161, so a flow of 260 gives 40 * 2.6^0.161 =
    // 46.6, shown as 47 in entry 13.
    f[58] = QStringLiteral("100/40"); // <RO01: power law
    f[59] = QStringLiteral("400/50");
    // Between the two points, 260 gives 0.3 + 160/400 * 0.2 = 0.38, shown as 0.4 in entry 14.
    f[60] = QStringLiteral("100/0.3"); // <MI01: straight line
    f[61] = QStringLiteral("500/0.5");
    // Same order of terms as <KA01: 1440 + 0 - 0.1 * 260 = 1414, entry 11.
    f[63] = QStringLiteral("1440"); // <OM01
    f[64] = QStringLiteral("0");
    f[65] = QStringLiteral("-0.1");
    // 30 - 0.00004 * 260² + 0.09 * 260 = 50.696, shown as 50.7 in entry 12.
    f[66] = QStringLiteral("30"); // <EF01
    f[67] = QStringLiteral("-0.00004");
    f[68] = QStringLiteral("0.09");
    return f.join(u'\t');
}

// Numbering starts at 1, so a failed comparison shows which line of a description landed in an
// entry. A count of 0 gives an empty list.
QStringList nummererede(const QString& forstavelse, int antal) {
    QStringList l;
    for (int i = 1; i <= antal; ++i) {
        l << forstavelse + QString::number(i);
    }
    return l;
}

struct Vaerdifixture : ::testing::Test {
    // Declared first so that the folder is current before the other members exist and is restored
    // after they are gone.
    MidlertidigMappe mappe;
    BeskedOptager beskeder;
    Sag sag;
    Regnetabeller tabeller;
    Rapportvalg valg;

    Vaerdifixture() {
        // The language code matches the .DK ending of the text, description and template files
        // written by the tests.
        saet_sprog(QStringLiteral("DK"));
        mappe.skriv_linjer(QStringLiteral("rogtxt.DK"),
                           {QStringLiteral("5248 JOU-montage"), QStringLiteral("5250 Ønskes ikke"),
                            QStringLiteral("7080 Projektdata"), QStringLiteral("7090 Røgsuger"),
                            QStringLiteral("7100 Automatik"), QStringLiteral("7120 Grafik"),
                            QStringLiteral("7130 DIN 4705 Resultater"),
                            QStringLiteral("85430 RS-familien")});
        mappe.skriv_linjer(QStringLiteral("rogsuger.txt"), {rogsugerlinje()});
        QStringList aut(31);
        // The last of the 31 fields holds STYR, the base name of the control's description file
        // STYR.DK.
        aut[0] = QStringLiteral("1");
        aut[1] = QStringLiteral("DBN");
        aut[30] = QStringLiteral("STYR");
        mappe.skriv_linjer(QStringLiteral("automati.txt"), {aut.join(u'\t')});
        tabeller.nulstil();
        sag.projektdata = {QStringLiteral("Villa Åsen"), QStringLiteral("KH"),
                           QStringLiteral("24.12.2026")};
        Produktfelter& pv = sag.produktvalgsprogram;
        pv.mstrom = QStringLiteral("260");
        pv.temperatur = QStringLiteral("150");
        pv.trykbehov = QStringLiteral("50");
        sag.pejsen.h_maal = QStringLiteral("0.55");
        sag.pejsen.volumenstrom = QStringLiteral("1200");
    }

    // Uses a new engine per call, so a test can change files or selections and build again. The
    // table is returned by value because the engine ends with the call.
    std::array<QString, antal_vaerdier> byg() {
        Rapportmotor m(sag, tabeller, valg);
        m.byg_vaerditabel();
        return m.vaerditabel;
    }
};

TEST_F(Vaerdifixture, UdenProdukterKunProjektOgDriftspunkt) {
    const auto v = byg();
    EXPECT_EQ(v[1], QStringLiteral("Villa Åsen"));
    EXPECT_EQ(v[2], QStringLiteral("KH"));
    EXPECT_EQ(v[3], QStringLiteral("24.12.2026"));
    EXPECT_EQ(v[5], QStringLiteral("260"));
    EXPECT_EQ(v[7], QStringLiteral("150"));
    EXPECT_EQ(v[9], QStringLiteral("50"));
    EXPECT_EQ(v[10], QStringLiteral("150"));
    // These entries depend on a chosen product and must be empty, not zero or a leftover text.
    for (int e : {4, 6, 8, 11, 12, 13, 14, 15, 16, 17, 18, 26, 101, 121}) {
        EXPECT_TRUE(v[std::size_t(e)].isEmpty()) << e;
    }
    EXPECT_EQ(v[19], QStringLiteral("0.55"));
    EXPECT_EQ(v[25], QStringLiteral("1200"));
}

TEST_F(Vaerdifixture, RogsugerensVaerdierVedDenKraevedeRoegmaengde) {
    mappe.skriv_linjer(QStringLiteral("RS120.DK"), nummererede(QStringLiteral("fan "), 30));
    valg.rogsuger = ValgtPost{QStringLiteral("RS-familien RS 120(300 [m3/h]/60 [Pa])"), 1};
    auto v = byg();
    // The operating point in brackets is cut off the selected text.
    EXPECT_EQ(v[4], QStringLiteral("RS-familien RS 120"));
    // 260 / 3600 = 0.0722.
    EXPECT_EQ(v[6], QStringLiteral("0.0722"));
    // 50 Pa at 150 °C is 72 Pa for air of 20 °C.
    EXPECT_EQ(v[8], QStringLiteral("72"));
    EXPECT_EQ(v[11], QStringLiteral("1414"));
    EXPECT_EQ(v[12], QStringLiteral("50.7"));
    EXPECT_EQ(v[13], QStringLiteral("47"));
    EXPECT_EQ(v[14], QStringLiteral("0.4"));
    EXPECT_EQ(v[15], QStringLiteral("21.9"));
    EXPECT_EQ(v[101], QStringLiteral("fan 1"));
    EXPECT_EQ(v[130], QStringLiteral("fan 30"));
    EXPECT_TRUE(v[131].isEmpty());

    // A curve that cannot be computed gives an empty value.
    QStringList f = rogsugerlinje().split(u'\t');
    // A power law through a point at zero flow has no finite exponent, as it needs the logarithm
    // of 0.
    f[58] = QStringLiteral("0/40");
    mappe.skriv_linjer(QStringLiteral("rogsuger.txt"), {f.join(u'\t')});
    v = byg();
    EXPECT_TRUE(v[13].isEmpty());
}

// The control's lines overwrite the fan's from entry 121 on; what lies beyond
// entry 200 is dropped.
TEST_F(Vaerdifixture, BeskrivelseslinjerTilIndgang200) {
    // 150 lines from entry 101 would reach entry 250, and the control's 90 lines from entry 121
    // would reach 210, so both run past the limit.
    mappe.skriv_linjer(QStringLiteral("RS120.DK"), nummererede(QStringLiteral("fan "), 150));
    mappe.skriv_linjer(QStringLiteral("STYR.DK"), nummererede(QStringLiteral("styr "), 90));
    valg.rogsuger = ValgtPost{QStringLiteral("RS 120"), 1};
    valg.automatik = ValgtPost{QStringLiteral("Styring DBN"), 1};
    const auto v = byg();
    EXPECT_EQ(v[18], QStringLiteral("Styring DBN"));
    EXPECT_EQ(v[120], QStringLiteral("fan 20"));
    EXPECT_EQ(v[121], QStringLiteral("styr 1"));
    EXPECT_EQ(v[200], QStringLiteral("styr 80"));
}

// A blank line inside a description is a break the page keeps; the blank
// lines after its end are no lines of it.
TEST_F(Vaerdifixture, BlankBeskrivelseslinjeErEtAfbrud) {
    mappe.skriv_linjer(QStringLiteral("RS120.DK"),
                       {QStringLiteral("a"), QString(), QStringLiteral("  "), QStringLiteral("b"),
                        QString(), QStringLiteral(" ")});
    valg.rogsuger = ValgtPost{QStringLiteral("RS 120"), 1};
    const auto v = byg();
    // An inner blank becomes one space, whatever its width in the file, while entries after the
    // last text line stay empty. That difference lets a page tell a break from the end.
    const QStringList ventet = {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral(" "),
                                QStringLiteral("b"), QString(),           QString()};
    for (int i = 0; i < ventet.size(); ++i) {
        EXPECT_EQ(v[std::size_t(101 + i)], ventet[i]) << i;
    }
}

struct Tilbehoercase {
    const char* navn;
    const char* tilbehor;
    const char* flange;
    const char* fl01;
    const char* ea01;
};

TEST_F(Vaerdifixture, TilbehoerOgMontage) {
    const Tilbehoercase cases[] = {
        {"flange med diameter", "Flange LQK", "150", "Flange LQK 150", ""},
        // The mounting shows although its combined text is emptied for <FL01.
        {"montage", "JOU-montage", "150", "", "JOU-montage"},
        {"intet tilbehoer", "Ønskes ikke", "", "", ""},
    };
    for (const Tilbehoercase& c : cases) {
        valg.rogsugertilbehor = ValgtPost{QString::fromUtf8(c.tilbehor), 0};
        valg.flangediameter = QString::fromUtf8(c.flange);
        const auto v = byg();
        EXPECT_EQ(v[16], QString::fromUtf8(c.fl01)) << c.navn;
        EXPECT_EQ(v[26], QString::fromUtf8(c.ea01)) << c.navn;
    }
    valg.flowkontroltilbehor = ValgtPost{QStringLiteral("Trækstabilisator"), 2};
    EXPECT_EQ(byg()[17], QStringLiteral("Trækstabilisator"));
}

TEST_F(Vaerdifixture, SidenBygges) {
    // Both tag forms are 8 characters wide and the value has 10. With v in front the value is
    // written in full; with h behind, its last 8 characters are kept, giving "lla Åsen".
    mappe.skriv_linjer(QStringLiteral("report00.DK"),
                       {QStringLiteral("Projekt <v<PR01>"), QStringLiteral("<PR01>h>"),
                        QStringLiteral("<v<IN01>")});
    mappe.skriv_linjer(QStringLiteral("report02.DK"), {QStringLiteral("<v<PR01>")});
    Rapportsider sider(sag, tabeller, valg);
    std::vector<int> fremskridt;
    const QStringList s0 =
        sider.byg_tekstside(side_projektdata, [&](int p) { fremskridt.push_back(p); });
    EXPECT_EQ(s0, QStringList({QStringLiteral("Projekt Villa Åsen"), QStringLiteral("lla Åsen"),
                               QStringLiteral("KH")}));
    // One call per template line, from 0 at the first to 100 at the last.
    EXPECT_EQ(fremskridt, std::vector<int>({0, 50, 100}));
    // A template of one line is shown as loaded.
    EXPECT_EQ(sider.byg_tekstside(side_automatik), QStringList({QStringLiteral("<v<PR01>")}));
    // A line with a tag in no known form is reported and left; the page goes on.
    mappe.skriv_linjer(QStringLiteral("report01.DK"),
                       {QStringLiteral("<v<PR01> <IN01>"), QStringLiteral("<v<IN01>")});
    EXPECT_EQ(sider.byg_tekstside(side_rogsuger),
              QStringList({QStringLiteral("Villa Åsen <IN01>"), QStringLiteral("KH")}));
    // Stops the test here if nothing was recorded, since the next line reads element 0. The count
    // also shows that the two earlier pages raised no message.
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst, QStringLiteral("Error at <IN01"));
    // The same page was just built from this file, so the throw also shows that the template is
    // read again for each build.
    QFile::remove(mappe.sti(QStringLiteral("report01.DK")));
    // A missing template is an input/output error of the page.
    EXPECT_THROW(sider.byg_tekstside(side_rogsuger), IoFejl);
}

} // namespace
