// Golden files of whole calculations: "result.dat" of every reference plant and
// of the shipped example case, and the example case saved again after loading
// and calculating. Compared by bytes and length; KORVADIS_OPDATER_GOLDEN=1
// rewrites them (review the diff: a changed number is a changed result).

#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/beregning.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "testanlaeg.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <memory>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

QString golden_sti(const QString& navn) {
    return QStringLiteral(KORVADIS_SOURCE_DIR "/tests/calc/data/") + navn;
}

// Compares what was written with its golden file, or rewrites the golden file.
void sammenlign_med_golden(const QByteArray& skrevet, const QString& navn) {
    if (qEnvironmentVariableIntValue("KORVADIS_OPDATER_GOLDEN") == 1) {
        QFile f(golden_sti(navn));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << navn.toStdString();
        f.write(skrevet);
    }
    QFile f(golden_sti(navn));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << navn.toStdString();
    const QByteArray golden = f.readAll();
    EXPECT_EQ(skrevet.size(), golden.size()) << navn.toStdString();
    EXPECT_TRUE(skrevet == golden) << navn.toStdString();
}

class Resultatfiler : public ::testing::Test {
protected:
    void SetUp() override {
        mappe.kopier_data();
        saet_sprog(QStringLiteral("DK"));
    }
    std::unique_ptr<Program> nyt_program() {
        auto p = std::make_unique<Program>();
        indlaes_referencetabeller(*p);
        return p;
    }

    MidlertidigMappe mappe;
    BeskedOptager beskeder;
};

TEST_F(Resultatfiler, ReferenceanlaegByteForByte) {
    const struct {
        const char* fil;
        std::function<void(Program&)> saet_op;
    } anlaeg[] = {
        {"gaskedel_20kw.result.dat", test::gaskedel_20kw},
        {"aaben_pejs.result.dat", test::aaben_pejs},
        {"pilleovn.result.dat", test::pilleovn},
        {"gaskedel_fire_sektioner.result.dat", test::gaskedel_fire_sektioner},
    };
    for (const auto& a : anlaeg) {
        const auto program = nyt_program();
        a.saet_op(*program);
        QFile::remove(mappe.sti(QStringLiteral("result.dat")));
        ASSERT_TRUE(beregning(program->sag, program->tabeller)) << a.fil;
        sammenlign_med_golden(mappe.laes(QStringLiteral("result.dat")), QString::fromUtf8(a.fil));
        if (QString::fromUtf8(a.fil).startsWith(QStringLiteral("gaskedel_fire"))) {
            // The four-plus-four-section case of the speed measurements.
            skriv_sagsfil(mappe.sti(QStringLiteral("fire.sag")), program->sag);
            sammenlign_med_golden(mappe.laes(QStringLiteral("fire.sag")),
                                  QStringLiteral("gaskedel_fire_sektioner.sag"));
        }
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// The shipped example as a user meets it: loaded (which calculates), then saved.
TEST_F(Resultatfiler, EksempelsagenHentesBeregnesOgGemmesUaendret) {
    const auto program = nyt_program();
    ASSERT_TRUE(indlaes_sag(*program, mappe.sti(QStringLiteral("eksempel-gaskedel.sag"))));
    sammenlign_med_golden(mappe.laes(QStringLiteral("result.dat")),
                          QStringLiteral("eksempel-gaskedel.result.dat"));
    skriv_sagsfil(mappe.sti(QStringLiteral("gemt.sag")), program->sag);
    sammenlign_med_golden(mappe.laes(QStringLiteral("gemt.sag")),
                          QStringLiteral("eksempel-gaskedel.gemt.sag"));
    EXPECT_TRUE(beskeder.beskeder.empty());
}

} // namespace
