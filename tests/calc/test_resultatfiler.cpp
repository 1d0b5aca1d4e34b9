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
#include "faelles/tekstfil.h"
#include "testanlaeg.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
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

namespace {

// What a loaded case is beyond its file: the section records with what the
// file leaves out of them, the case-wide values and the flags.
QStringList sagsbillede(const Sag& sag) {
    QStringList l = sagsfil_linjer(sag);
    for (const Sektionsdialog* d : {&sag.rogror, &sag.skorstenen}) {
        for (const Sektion& s : d->sektion) {
            l << QStringLiteral("ks %1 zone %2").arg(s.ks).arg(s.zone);
        }
    }
    l << sag.plantbillede << QString::number(sag.braendselsgruppe)
      << QString::number(sag.varmegiverart)
      << QStringLiteral("%1 %2").arg(sag.udskrift_mulig).arg(sag.ny_beregning);
    return l;
}

struct Indlaest {
    bool beregnet = false;
    QStringList sag;
    QByteArray resultat; // result.dat, empty when the calculation refused
    QByteArray gemt;     // the case saved again
};

} // namespace

// Mended: loading started from the record of the case before, and the section
// reads of the calculation moved the section controls, so a case loaded after
// another one calculated (and saved) a mixture of the two. Every case of the
// goldens and fixtures, loaded after each other one, is what it is loaded into
// a fresh program; so is a file of the first version's 55 lines after a case
// of four sections a pipe.
TEST_F(Resultatfiler, SagHentetEfterEnAndenErSomHentetIEtFriskProgram) {
    QStringList filer = {QStringLiteral("eksempel-gaskedel.sag")};
    // Every case file the tests keep as a golden or a fixture, found where
    // they lie, so a new one takes part by itself.
    const QDir tests(QStringLiteral(KORVADIS_SOURCE_DIR "/tests"));
    QDirIterator fundet(tests.path(), {QStringLiteral("*.sag")}, QDir::Files,
                        QDirIterator::Subdirectories);
    QStringList fixturer;
    while (fundet.hasNext()) {
        const QString sti = fundet.next();
        const QString navn = tests.relativeFilePath(sti).replace(u'/', u'_');
        ASSERT_TRUE(QFile::copy(sti, mappe.sti(navn))) << navn.toStdString();
        fixturer << navn;
    }
    fixturer.sort();
    ASSERT_GE(fixturer.size(), 3);
    filer << fixturer;
    const struct {
        const char* fil;
        std::function<void(Program&)> saet_op;
    } anlaeg[] = {
        {"gaskedel_20kw.sag", test::gaskedel_20kw},
        {"aaben_pejs.sag", test::aaben_pejs},
        {"pilleovn.sag", test::pilleovn},
        {"langsom_braendeovn.sag", test::langsom_braendeovn},
    };
    for (const auto& a : anlaeg) {
        const auto program = nyt_program();
        a.saet_op(*program);
        skriv_sagsfil(mappe.sti(QString::fromUtf8(a.fil)), program->sag);
        filer << QString::fromUtf8(a.fil);
    }
    // The shipped example in the first version's layout: one section a pipe.
    const QStringList eksempel = laes_alle_linjer(mappe.sti(filer[0]));
    mappe.skriv_linjer(QStringLiteral("gammel.sag"),
                       eksempel.mid(0, 35) + eksempel.mid(71, 12) + eksempel.mid(119, 8));
    filer << QStringLiteral("gammel.sag");

    const QString resultat = mappe.sti(QStringLiteral("result.dat"));
    const auto hent = [&](Program& p, const QString& fil) {
        QFile::remove(resultat);
        Indlaest i;
        i.beregnet = indlaes_sag(p, mappe.sti(fil));
        i.sag = sagsbillede(p.sag);
        i.resultat = i.beregnet ? mappe.laes(QStringLiteral("result.dat")) : QByteArray();
        skriv_sagsfil(mappe.sti(QStringLiteral("gemt.sag")), p.sag);
        i.gemt = mappe.laes(QStringLiteral("gemt.sag"));
        return i;
    };
    std::vector<Indlaest> friske;
    for (const QString& b : filer) {
        const auto program = nyt_program();
        friske.push_back(hent(*program, b));
        EXPECT_TRUE(friske.back().beregnet) << b.toStdString();
    }
    // The 55-line file holds one section a pipe, whatever came before.
    EXPECT_EQ(friske.back().sag[24 + 12 - 1], QStringLiteral("0")) << "flue pipe section 2";
    for (qsizetype ib = 0; ib < filer.size(); ++ib) {
        for (qsizetype ia = 0; ia < filer.size(); ++ia) {
            if (ia == ib) {
                continue;
            }
            const auto program = nyt_program();
            hent(*program, filer[ia]);
            const Indlaest efter = hent(*program, filer[ib]);
            const std::string hvad = (filer[ib] + " efter " + filer[ia]).toStdString();
            EXPECT_EQ(efter.beregnet, friske[std::size_t(ib)].beregnet) << hvad;
            EXPECT_EQ(efter.sag, friske[std::size_t(ib)].sag) << hvad;
            EXPECT_TRUE(efter.resultat == friske[std::size_t(ib)].resultat) << hvad;
            EXPECT_TRUE(efter.gemt == friske[std::size_t(ib)].gemt) << hvad;
        }
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
}
