// korvadis-cli select and diagram: the selection made by name on a calculated
// case, as the windows make it.

#include "app/cli_hjaelp.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/beregning.h"
#include "calc/en13384_sag.h"
#include "calc/testanlaeg.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "fans/produktvalg.h"
#include "fans/valgkommando.h"
#include "testhjaelp.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace korvadis;
using korvadis::test::Koersel;

namespace {

// Fixture with the 20 kW gas boiler saved as gas.sag in a temporary folder. One test calculates
// another plant and saves it beside this one as en.sag.
class CliValg : public ::testing::Test {
protected:
    void SetUp() override {
        mappe.kopier_data();
        saet_sprog(QStringLiteral("DK"));
        Program program;
        indlaes_referencetabeller(program);
        test::gaskedel_20kw(program);
        sag = mappe.sti(QStringLiteral("gas.sag"));
        skriv_sagsfil(sag, program.sag);
    }

    // Unlike the size tests, the caller gives the command and the case file itself, since these
    // tests use both select and diagram and more than one case.
    Koersel koer(const QStringList& argumenter) const {
        return test::koer_cli(QDir(mappe.sti(QStringLiteral("."))).absolutePath(), argumenter);
    }

    test::MidlertidigMappe mappe;
    test::BeskedOptager beskeder;
    QString sag;
};

// The plant's draught suffices; 10 Pa typed make it need a fan.
const QString valg = QStringLiteral("trykbehov=10 varmegiver=0 braendsel=0 flowkontrol=0 "
                                    "rogsugertype=0 rogsugertilbehor=0 braendertype=0 "
                                    "automatiktype=0");

} // namespace

// The expected values are not written out: the same choices are made once through the program and
// once in this process, and the two results are compared. A change in the selection rules that
// reaches both sides alike therefore passes here.
TEST_F(CliValg, SelectSomVinduerne) {
    const Koersel k = koer({QStringLiteral("select"), sag, QStringLiteral("--choose"), valg,
                            QStringLiteral("--json")});
    ASSERT_EQ(k.status, 0) << k.fejl.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(k.ud.toUtf8()).object();

    // The same selection in this process.
    Program program;
    indlaes_referencetabeller(program);
    // The reference tables are loaded before the case, and the selection window is activated
    // before the choices are applied, so that they meet lists already filled for this case.
    ASSERT_TRUE(indlaes_sag(program, sag));
    program.produktvalg->FormActivate();
    // A false result means the choices were accepted. If they were refused, the comparison below
    // would be with a half-made selection, so the test stops here.
    ASSERT_FALSE(anvend_valg(*program.produktvalg, valg));
    const Produktvalg& v = *program.produktvalg;

    const QJsonArray kriterier = o[QStringLiteral("criteria")].toArray();
    ASSERT_EQ(kriterier.size(), antal_kriterier);
    for (int pos = 0; pos < antal_kriterier; ++pos) {
        const QJsonObject c = kriterier[pos].toObject();
        SCOPED_TRACE(kriterieorden[std::size_t(pos)]);
        EXPECT_EQ(c[QStringLiteral("name")].toString(),
                  QString::fromLatin1(kriterieorden[std::size_t(pos)]));
        EXPECT_EQ(c[QStringLiteral("enabled")].toBool(), v.kriterium(pos).aktiv);
        // kriterieliste gives a pointer to a member of the product fields, or null for a criterion
        // that has no list. Only those with a list have a selected entry and entries to compare.
        if (const auto liste = kriterieliste(pos)) {
            const Valgliste& l = v.produktfelter().*liste;
            // A list without a choice is reported as -1, whatever its index field holds at that
            // moment.
            EXPECT_EQ(c[QStringLiteral("selected")].toInt(), l.har_valg() ? l.valgt : -1);
            EXPECT_EQ(c[QStringLiteral("entries")].toVariant().toStringList(), l.poster);
        }
        // The key must be present for exactly these two criteria and absent for the others, so a
        // reader of the JSON can tell a text field from a list by the key alone.
        EXPECT_EQ(c.contains(QStringLiteral("text")),
                  pos == tryktabspjaeld_k || pos == flangediameter_k);
    }
    EXPECT_EQ(o[QStringLiteral("mstrom")].toString(), v.produktfelter().mstrom);
    const QJsonArray fans = o[QStringLiteral("fans")].toArray();
    ASSERT_EQ(fans.size(), qsizetype(v.fundne_rogsugere().size()));
    ASSERT_FALSE(fans.isEmpty());
    // The fan that the window has selected must also be the first in the reported list.
    EXPECT_EQ(fans[0].toObject()[QStringLiteral("record")].toInt(), v.valgt_rogsuger());
    EXPECT_EQ(o[QStringLiteral("pictures")].toArray(),
              (QJsonArray{QStringLiteral("test1.bmp"), QStringLiteral("test2.bmp"),
                          QStringLiteral("test4.bmp"), QStringLiteral("test1.wmf")}));
}

// automatiktype=0 is accepted at the end of the full selection above but refused when it stands
// alone, so a choice is judged by the state the earlier ones leave, not just by its own value. The
// others fail on the name or on the value.
TEST_F(CliValg, UmuligtValgStopperMedStatus2) {
    for (const char* v : {"automatiktype=0", "varmegiver=5", "skorsten=1", "varmegiver=x"}) {
        const Koersel k = koer(
            {QStringLiteral("select"), sag, QStringLiteral("--choose"), QString::fromLatin1(v)});
        EXPECT_EQ(k.status, 2) << v;
        EXPECT_TRUE(k.fejl.contains(QStringLiteral("korvadis-cli: "))) << v;
    }
}

TEST_F(CliValg, DiagramSomPNG) {
    const QString ud = mappe.sti(QStringLiteral("kurve.png"));
    const Koersel k = koer({QStringLiteral("diagram"), sag, QStringLiteral("--choose"), valg,
                            QStringLiteral("--out"), ud});
    ASSERT_EQ(k.status, 0) << k.fejl.toStdString();
    const QImage b(ud);
    EXPECT_EQ(b.size(), QSize(640, 480));
}

// The fan to EN 13384-1: the boiler draws enough at nominal load and falls
// short at its lowest only. On the DIN basis nothing is missing; on the EN
// basis the lowest load's point is handed over, named with its requirement;
// the case keeps the basis, and --basis overrides it.
TEST_F(CliValg, VentilatorEfterEn13384VedLavesteLast) {
    Program program;
    indlaes_referencetabeller(program);
    test::gaskedel_kort_ved_laveste_last(program);
    Sag& s = program.sag;
    ASSERT_TRUE(beregn_kommando(s, program.tabeller, Afsender::beregnknap));
    const auto r = en13384_kontrol(s, program.tabeller);
    // The result and its lowest-load part can both be missing, so each is tested before the lines
    // below read through them.
    ASSERT_TRUE(r && r->laveste);
    // These checks pin down the plant itself: both requirements are met at nominal load and one
    // fails at the lowest. If the plant changed, the test would stop here instead of comparing
    // points that no longer show the difference.
    ASSERT_TRUE(r->nominel.PZ_PZe.opfyldt && r->nominel.PZ_PB.opfyldt);
    ASSERT_FALSE(r->laveste->PZ_PZe.opfyldt);
    EXPECT_EQ(s.produktvalgsprogram.trykbehov, QStringLiteral("0"));
    // Kept now because the change of basis below overwrites the same field. It is needed twice: to
    // show that the EN point differs and to show that --basis din brings this value back.
    const QString din_temperatur = s.produktvalgsprogram.temperatur;

    // The window's choice of basis hands over again.
    program.produktvalg->FormActivate();
    // Setting the field only records the basis. The call after it is what replaces the pressure
    // need and the temperature with the EN point, so the two belong together in this order.
    s.produktvalgsprogram.grundlag = 1;
    program.produktvalg->grundlagChange();
    const en13384::Ventilatorpunkt p =
        en13384::ventilatorpunkt(*en13384_anlaeg(s, program.tabeller), *r);
    ASSERT_TRUE(p.laveste);
    // The fields hold text, so the expected numbers are rounded in the same way: one decimal for
    // the pressure need, none for the temperature.
    EXPECT_EQ(s.produktvalgsprogram.trykbehov, tal_til_tekst(p.mangel, 1));
    EXPECT_EQ(s.produktvalgsprogram.temperatur, tal_til_tekst(p.t, 0));
    // Guards the later comparisons: if both bases rounded to the same temperature, --basis din
    // could not be told from the basis stored in the file.
    EXPECT_NE(s.produktvalgsprogram.temperatur, din_temperatur);
    EXPECT_EQ(s.produktvalgsprogram.en_kilde,
              QStringLiteral("EN 13384-1: laveste varmeydelse, PZ - PZe"));
    const QString en_sag = mappe.sti(QStringLiteral("en.sag"));
    skriv_sagsfil(en_sag, s);

    // The case remembers the basis; --basis din takes the DIN point again.
    const Koersel en = koer({QStringLiteral("select"), en_sag, QStringLiteral("--json")});
    ASSERT_EQ(en.status, 0) << en.fejl.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(en.ud.toUtf8()).object();
    EXPECT_EQ(o[QStringLiteral("basis")].toString(), QStringLiteral("en"));
    EXPECT_EQ(o[QStringLiteral("trykbehov")].toString(), tal_til_tekst(p.mangel, 1));
    EXPECT_EQ(o[QStringLiteral("basis_source")].toString(), s.produktvalgsprogram.en_kilde);
    const Koersel din = koer({QStringLiteral("select"), en_sag, QStringLiteral("--basis"),
                              QStringLiteral("din"), QStringLiteral("--json")});
    const QJsonObject d = QJsonDocument::fromJson(din.ud.toUtf8()).object();
    EXPECT_EQ(d[QStringLiteral("basis")].toString(), QStringLiteral("din"));
    EXPECT_EQ(d[QStringLiteral("trykbehov")].toString(), QStringLiteral("0"));
    EXPECT_EQ(d[QStringLiteral("temperatur")].toString(), din_temperatur);
    const Koersel fejl =
        koer({QStringLiteral("select"), en_sag, QStringLiteral("--basis"), QStringLiteral("iso")});
    EXPECT_NE(fejl.status, 0);
    EXPECT_TRUE(fejl.fejl.contains(QStringLiteral("--basis takes din or en")));
}
