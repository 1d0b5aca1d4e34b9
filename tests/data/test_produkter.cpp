// The shipped product range: every table reads with the program's readers,
// every picture, wiring picture and description file it names is in the
// working folder, every name is translated, and the fan search reaches every
// family at the operating points of our reference plants.

#include "app/program.h"
#include "calc/beregning.h"
#include "calc/testanlaeg.h"
#include "dialogs/referencetabeller.h"
#include "faelles/metafil.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "fans/produkttabeller.h"
#include "fans/rogsugersoegning.h"
#include "testhjaelp.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

const QString arbejdsmappe = QStringLiteral(KORVADIS_WORKDIR);
const QStringList sprogkoder{QStringLiteral("DK"), QStringLiteral("D"), QStringLiteral("UK")};
// These numbers double as text numbers: the name test looks each one up with hent_tekst. A family
// added here needs a name in all three languages and a row in punkter further down, or two tests
// fail.
const int familier[] = {85400, 85430, 85440, 85450, 85480};

QString i_mappe(const QString& navn) {
    return arbejdsmappe + u'/' + navn;
}

// GoogleTest builds a new fixture for each test, so copied data and captured messages don't carry
// over from one to the next.
class Produkter : public ::testing::Test {
protected:
    void SetUp() override { mappe.kopier_data(); }
    MidlertidigMappe mappe;
    BeskedOptager beskeder;
};

} // namespace

// The table loops gather picture and description names in sets while they check the values, and
// those files are opened at the end. A name shared by several lines is thus checked once.
TEST_F(Produkter, TabellerneHarDeresFelterBillederOgBeskrivelser) {
    std::set<QString> billeder;
    std::set<QString> beskrivelser;
    int fans = 0;
    gennemloeb(rogsugerfil, [&](int nr, const QString& linje) {
        ++fans;
        // Fields are counted as tabs plus one: 71 tabs make the 72 required. A short line is
        // reported and then still parsed.
        EXPECT_GE(linje.count(u'\t') + 1, 72) << "rogsuger.txt line " << nr;
        const Rogsugerlinje r = laes_rogsugerlinje(linje, nr);
        EXPECT_GT(r.qmax, r.qmin) << r.model.toStdString();
        EXPECT_GT(r.qmin, 0) << r.model.toStdString();
        // A fan curve falls over its range and still delivers at its end.
        const double slut = r.a0 + r.a1 * r.qmax + r.a2 * r.qmax * r.qmax;
        // Only the end of the curve is compared with its start. With a0 = 300, a1 = -0.1, a2 =
        // -0.001 and qmax = 400, slut is 300 - 40 - 160 = 100, which lies above 0 and below a0.
        EXPECT_GT(slut, 0) << r.model.toStdString();
        EXPECT_LT(slut, r.a0) << r.model.toStdString();
        EXPECT_NE(r.billede, logobillede) << r.model.toStdString();
        billeder.insert(r.billede);
        beskrivelser.insert(r.beskrivelse);
        for (const Topunkt& t : {r.ro01_1, r.ro01_2, r.mi01_1, r.mi01_2}) {
            EXPECT_GT(tekst_til_tal(t.x), 0) << r.model.toStdString();
            EXPECT_GT(tekst_til_tal(t.y), 0) << r.model.toStdString();
        }
    });
    EXPECT_GE(fans, 10);
    const auto flanger = laes_flanger();
    EXPECT_GE(flanger.size(), 4u);
    for (const Flangelinje& f : flanger) {
        billeder.insert(f.billede);
        EXPECT_TRUE(f.familie == u"LQK" || f.familie == u"LQKT") << f.tekstnummer;
        EXPECT_GE(f.diametre.size(), 2);
        for (const QString& d : f.diametre) {
            // The diameters are text and have to be compared as numbers: as strings, "100" would
            // come before "80". Both limits belong to the range.
            EXPECT_GE(tekst_til_tal(d), tekst_til_tal(f.min_diameter));
            EXPECT_LE(tekst_til_tal(d), tekst_til_tal(f.max_diameter));
        }
    }
    const auto spjaeld = laes_spjaeld();
    int med_tab = 0;
    for (const Spjaeldlinje& s : spjaeld) {
        // Adds 1 for a damper with a picture other than the logo. The two checks below want both
        // kinds: of five lines, one to four may count.
        med_tab += s.billede != logobillede;
        billeder.insert(s.billede);
    }
    EXPECT_GE(med_tab, 1);
    EXPECT_LT(med_tab, int(spjaeld.size()));
    const auto automatik = laes_automatik();
    for (const Automatiklinje& a : automatik) {
        billeder.insert(a.billede);
        beskrivelser.insert(a.beskrivelse);
        ASSERT_NE(a.ledningsbillede, logobillede) << a.tekstnummer;
        // A file that can't be opened gives a null image, which fails both checks below, since its
        // width and height are 0.
        const QImage ledninger = [&] {
            QFile f(i_mappe(a.ledningsbillede));
            return f.open(QIODevice::ReadOnly) ? metafil_som_billede(f.readAll()) : QImage();
        }();
        EXPECT_FALSE(ledninger.isNull()) << a.ledningsbillede.toStdString();
        EXPECT_GT(ledninger.width(), ledninger.height()) << a.ledningsbillede.toStdString();
    }
    for (const char* kode : {"DBN", "PZ", "DN417C", "DN417V", "HVW35"}) {
        EXPECT_FALSE(automatik_til(QString::fromLatin1(kode)).empty()) << kode;
    }
    // One line serves two codes.
    std::set<int> dbn, pz;
    for (const auto& a : automatik_til(QStringLiteral("DBN"))) {
        dbn.insert(a.nummer);
    }
    bool begge = false;
    for (const auto& a : automatik_til(QStringLiteral("PZ"))) {
        // One shared number is enough, and begge keeps it: with 1 and 2 for DBN and 2 and 3 for
        // PZ, the 2 turns it true and the 3 can't undo it.
        begge = begge || dbn.count(a.nummer);
    }
    EXPECT_TRUE(begge);

    // Every picture the tables name is drawn into the working folder, the logo too.
    billeder.insert(logobillede);
    for (const QString& b : billeder) {
        // The image is null both for a missing file and for one that QImage can't decode.
        EXPECT_FALSE(QImage(i_mappe(b)).isNull()) << b.toStdString();
    }
    for (const QString& b : beskrivelser) {
        for (const QString& kode : sprogkoder) {
            EXPECT_GE(laes_beskrivelse(b, kode).size(), 3)
                << b.toStdString() << '.' << kode.toStdString();
        }
    }
}

TEST_F(Produkter, NavneneFindesISamtligeSprog) {
    std::set<int> numre(std::begin(familier), std::end(familier));
    for (const Flangelinje& f : laes_flanger()) {
        numre.insert(f.tekstnummer);
    }
    for (const Automatiklinje& a : laes_automatik()) {
        numre.insert(a.tekstnummer);
    }
    for (const QString& kode : sprogkoder) {
        saet_sprog(kode);
        for (int nr : numre) {
            EXPECT_FALSE(hent_tekst(QString(), nr).isEmpty()) << kode.toStdString() << ' ' << nr;
        }
        // The flange diameter can only be chosen for an accessory named with "LQK".
        for (const Flangelinje& f : laes_flanger()) {
            EXPECT_TRUE(hent_tekst(QString(), f.tekstnummer).contains(QLatin1String("LQK")))
                << kode.toStdString() << ' ' << f.tekstnummer;
        }
    }
    // The language is set outside the fixture and would otherwise stay at the last code, UK, for
    // tests that follow in the same process.
    saet_sprog(QStringLiteral("DK"));
}

TEST_F(Produkter, HverFamilieHarEnRogsugerVedAnlaeggenesDriftspunkter) {
    // (family, point): typical points of the plants our data describe.
    struct Punkt {
        int familie;
        Driftspunkt d;
        const char* hvad;
    };
    const Punkt punkter[] = {
        {85400, {35, 15, 175}, "8 kW wood stove"},
        {85400, {300, 20, 80}, "open fireplace 0.5 m2"},
        {85430, {90, 20, 160}, "25 kW log boiler"},
        {85440, {46, 10, 119}, "the example case, 10 Pa typed"},
        {85450, {46, 10, 119}, "the example case, 10 Pa typed"},
        {85450, {250, 30, 150}, "100 kW gas boiler"},
        {85480, {40, 25, 150}, "7 kW gas fireplace"},
    };
    saet_sprog(QStringLiteral("DK"));
    for (const Punkt& p : punkter) {
        // A new Soegning for each point, so that fans found for an earlier point can't make this
        // one pass.
        Soegning s;
        soeg_rogsugere(p.d, p.familie, 0, s);
        EXPECT_FALSE(s.fundne.empty()) << p.hvad << " in " << p.familie;
    }
    // Every family is found at some point above.
    for (int f : familier) {
        // Guards the list above: without the 85480 row, med would stay false for that family and
        // the test would fail instead of silently skipping it.
        bool med = false;
        for (const Punkt& p : punkter) {
            med = med || p.familie == f;
        }
        EXPECT_TRUE(med) << f;
    }
}

TEST_F(Produkter, ReferenceanlaeggeneFinderRogsugere) {
    saet_sprog(QStringLiteral("DK"));
    struct Anlaeg {
        const char* navn;
        std::function<void(Program&)> fyld;
        int familie1, familie2;
    };
    const Anlaeg anlaeg[] = {
        {"20 kW gas boiler", test::gaskedel_20kw, 85440, 85450},
        {"open fireplace", test::aaben_pejs, 85400, 85430},
        {"pellet stove", test::pilleovn, 85400, 85430},
    };
    for (const Anlaeg& a : anlaeg) {
        // Each plant gets its own Program with the tables read first. Filling, calculation and
        // transfer follow in that order, because the filter below reads what the transfer left in
        // produktvalgsprogram.
        auto program = std::make_unique<Program>();
        indlaes_referencetabeller(*program);
        a.fyld(*program);
        ASSERT_TRUE(beregning(program->sag, program->tabeller)) << a.navn;
        overfoer_til_produktvalg(program->sag, program->tabeller);
        // Temperature, flow and pressure are all strings filled in by position, so a swapped pair
        // would still compile.
        Soegefelter f{program->sag.produktvalgsprogram.temperatur,
                      program->sag.produktvalgsprogram.mstrom,
                      program->sag.produktvalgsprogram.trykbehov, QString(), false};
        // A plant that draws by itself hands 0 over; the user then types a need.
        if (tekst_til_tal(f.trykbehov) <= 0) {
            f.trykbehov = QStringLiteral("10");
        }
        Soegning s;
        soeg_som_dialogen(f, a.familie1, a.familie2, s);
        EXPECT_FALSE(s.fundne.empty())
            << a.navn << ": " << f.mstrom.toStdString() << " m3/h " << f.trykbehov.toStdString()
            << " Pa " << f.temperatur.toStdString() << " °C";
    }
}

TEST_F(Produkter, StorOliekedelMedLangtRoegroerFinderIngenMenEtNaermesteBud) {
    // A 150 kW oil boiler, 560 m3/h at 180 degC, with 140 Pa to overcome: the largest
    // boiler fan meets that plant short of the need.
    saet_sprog(QStringLiteral("DK"));
    Soegning s;
    soeg_som_dialogen(
        {QStringLiteral("180"), QStringLiteral("560"), QStringLiteral("140"), {}, false}, 85440, 0,
        s);
    EXPECT_TRUE(s.fundne.empty());
    // The offer has to miss the need in both flow and pressure and still come near it: between 400
    // and 560, and between 100 and 140, limits excluded.
    EXPECT_GT(s.naer_q, 400);
    EXPECT_LT(s.naer_q, 560);
    EXPECT_GT(s.naer_p, 100);
    EXPECT_LT(s.naer_p, 140);
    // Stops the test unless there is exactly one message, as the next line reads element 0.
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_TRUE(beskeder.beskeder[0].tekst.contains(QStringLiteral("Skæringspunkt")));
}
