// The built korvadis-cli, run as a user would run it.

#include "app/cli_hjaelp.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/beregning.h"
#include "calc/en13384_sag.h"
#include "calc/tabeller.h"
#include "calc/testanlaeg.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "fans/rogsugersoegning.h"
#include "reports/pdfhjaelp.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>

#include <array>
#include <functional>
#include <memory>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

using korvadis::test::Koersel;

// Each test gets a new fixture and so its own temporary folder. The tool is started with that
// folder as its working directory, which is why the tests look for result.dat and place
// KORVADIS.INI there. Most expectations come from doing the same work in the test process through
// the program's own functions and comparing the two.
class Cli : public ::testing::Test {
protected:
    // The language set here belongs to the test process. The tool is a process of its own and does
    // not inherit it; the tests steer its language with --lang or the settings file.
    void SetUp() override {
        mappe.kopier_data();
        saet_sprog(QStringLiteral("DK"));
    }

    // Runs the tool from the parent of the working folder, so --workdir counts.
    Koersel koer(const QStringList& argumenter) const {
        return test::koer_cli(QDir(mappe.sti(QStringLiteral("."))).absolutePath(), argumenter);
    }

    // A case file written by the program, with the plant as `saet_op` leaves it.
    QString gem_sag(const QString& navn, const std::function<void(Program&)>& saet_op) const {
        // A new Program for every call keeps one case's changes out of the next. The reference
        // tables are loaded before saet_op runs, so whatever saet_op sets is what gets written.
        // The returned path can be given to the tool as it is.
        Program program;
        indlaes_referencetabeller(program);
        saet_op(program);
        const QString sti = mappe.sti(navn);
        skriv_sagsfil(sti, program.sag);
        return sti;
    }

    // Output that is not a JSON object comes back as an empty object, with no failure here.
    // Missing keys then read as false, 0 or an empty array, so a test also needs an expectation
    // that demands content, such as a number of entries.
    static QJsonObject json(const Koersel& k) {
        return QJsonDocument::fromJson(k.ud.toUtf8()).object();
    }

    // Members are destroyed in reverse order, so the folder outlives beskeder.
    MidlertidigMappe mappe;
    BeskedOptager beskeder;
};

} // namespace

// Runs one case twice, first through the tool and then in this process, and requires the same
// bytes in result.dat and the same numbers in the JSON. The tool's bytes are kept in resultat
// before its file is removed.
TEST_F(Cli, BeregnerSomProgrammetOgSkriverResultatfilen) {
    const QString sag = gem_sag(QStringLiteral("gas.sag"), test::gaskedel_20kw);
    const Koersel k = koer({QStringLiteral("calc"), sag, QStringLiteral("--json")});
    EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
    EXPECT_TRUE(k.fejl.isEmpty()) << k.fejl.toStdString();
    const QByteArray resultat = mappe.laes(QStringLiteral("result.dat"));
    ASSERT_FALSE(resultat.isEmpty());

    // The same case loaded and calculated in this process.
    QFile::remove(mappe.sti(QStringLiteral("result.dat")));
    // The removal above matters: if the tool's file were left, the comparison below could compare
    // it with itself and pass without this calculation having written anything.
    Program program;
    indlaes_referencetabeller(program);
    ASSERT_TRUE(indlaes_sag(program, sag));
    EXPECT_EQ(mappe.laes(QStringLiteral("result.dat")), resultat);

    const QJsonObject o = json(k);
    EXPECT_TRUE(o[QStringLiteral("ok")].toBool());
    EXPECT_TRUE(o[QStringLiteral("messages")].toArray().isEmpty());
    const Arbejdstabel& A = program.tabeller.arbejdstabel;
    const QJsonObject checks = o[QStringLiteral("checks")].toObject();
    // The count stops the test when checks are missing. Without it an absent check would read as
    // value 0 and not met, which could agree with a table value of 0.
    ASSERT_EQ(checks.size(), 5);
    for (const Kontrolvaerdi& kv : kontrolvaerdier) {
        const QJsonObject c = checks[QString::fromLatin1(kv.navn)].toObject();
        EXPECT_DOUBLE_EQ(c[QStringLiteral("value")].toDouble(), A(kv.raekke, 1)) << kv.navn;
        // The limit is strict: a value of 0.5 is met, a value of exactly 0 is not.
        EXPECT_EQ(c[QStringLiteral("met")].toBool(), A(kv.raekke, 1) > 0) << kv.navn;
    }
    // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, so the JSON must carry
    // the numbers at practically full precision. Rounding them for display would fail here.
    EXPECT_DOUBLE_EQ(o[QStringLiteral("tob")].toDouble(), A(70, 1));
    EXPECT_DOUBLE_EQ(o[QStringLiteral("tiob")].toDouble(), A(72, 1));
    const Produktfelter& pv = program.sag.produktvalgsprogram;
    EXPECT_EQ(o[QStringLiteral("temperatur")].toString(), pv.temperatur);
    EXPECT_EQ(o[QStringLiteral("mstrom")].toString(), pv.mstrom);
    EXPECT_EQ(o[QStringLiteral("trykbehov")].toString(), pv.trykbehov);
}

TEST_F(Cli, ResumeOgArbejdsmappe) {
    const QString sag = gem_sag(QStringLiteral("gas.sag"), test::gaskedel_20kw);
    QDir(mappe.sti(QStringLiteral("."))).mkdir(QStringLiteral("andet"));
    // Run from elsewhere: the working folder alone decides where the tables
    // are read and where result.dat goes.
    QProcess p;
    // koer() fixes the working directory to the case folder, so this process is set up by hand to
    // start somewhere else.
    p.setWorkingDirectory(mappe.sti(QStringLiteral("andet")));
    p.start(QStringLiteral(KORVADIS_CLI), {QStringLiteral("calc"), sag, QStringLiteral("--workdir"),
                                           mappe.sti(QStringLiteral("."))});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString ud = QString::fromUtf8(p.readAllStandardOutput());
    for (const Kontrolvaerdi& kv : kontrolvaerdier) {
        EXPECT_TRUE(ud.contains(QString::fromLatin1(kv.navn))) << kv.navn;
    }
    for (const char* navn : {"tob", "Tiob", "temperatur", "mstrom", "trykbehov"}) {
        EXPECT_TRUE(ud.contains(QString::fromLatin1(navn))) << navn;
    }
    EXPECT_TRUE(ud.contains(QStringLiteral("opfyldt")));
    EXPECT_TRUE(QFile::exists(mappe.sti(QStringLiteral("result.dat"))));
    // The counterpart of the line above: a result in the starting folder would mean that --workdir
    // had steered the reading but not the writing.
    EXPECT_FALSE(QFile::exists(mappe.sti(QStringLiteral("andet/result.dat"))));
}

TEST_F(Cli, UdfaldOgBeskeder) {
    const QString uden_skorsten = gem_sag(QStringLiteral("kort.sag"), [](Program& p) {
        test::gaskedel_20kw(p);
        p.sag.skorstenen.sektion[0].laengde = QStringLiteral("0");
    });
    // Unlike the missing length above, which is refused with status 1 and a plain sentence, a
    // section of form 2 with a B measure of 0 ends as an error: status 2 and a text that begins
    // with "FEJL".
    const QString uden_b = gem_sag(QStringLiteral("uden_b.sag"), [](Program& p) {
        test::gaskedel_20kw(p);
        p.sag.skorstenen.sektion[1].formen = 2;
        p.sag.skorstenen.sektion[1].b_maal = QStringLiteral("0");
    });
    // Status 1 stands for a case that was read but refused, status 2 for a calculation error, a
    // case file that cannot be found or a wrong command line. Where fejl ends in a newline, the
    // whole first line is fixed; "Fejl: FEJL  " leaves the rest of the line open.
    struct Tilfaelde {
        const char* navn;
        QStringList argumenter;
        int status;
        QString fejl; // the start of standard error
    };
    const std::vector<Tilfaelde> tilfaelde = {
        {"afvist",
         {QStringLiteral("calc"), uden_skorsten},
         1,
         QStringLiteral("Fejl: Længde af skorstenen er ikke angivet\n")},
        {"afvist på engelsk",
         {QStringLiteral("calc"), uden_skorsten, QStringLiteral("--lang"), QStringLiteral("uk")},
         1,
         QStringLiteral("Error: Length of the chimney has not been entered\n")},
        {"regnefejl", {QStringLiteral("calc"), uden_b}, 2, QStringLiteral("Fejl: FEJL  ")},
        {"ingen sagsfil",
         {QStringLiteral("calc"), mappe.sti(QStringLiteral("findes.ikke"))},
         2,
         QStringLiteral("Fejl: FEJL  ")},
        {"ingen sag", {QStringLiteral("calc")}, 2, QStringLiteral("Usage:")},
        {"ukendt kommando", {QStringLiteral("beregn"), uden_b}, 2, QStringLiteral("Usage:")},
        {"billede uden --out", {QStringLiteral("picture"), uden_b}, 2, QStringLiteral("Usage:")},
    };
    for (const Tilfaelde& t : tilfaelde) {
        // Cleared before every run, so that a file found afterwards can only come from this run.
        // None of these outcomes may leave a result behind.
        QFile::remove(mappe.sti(QStringLiteral("result.dat")));
        const Koersel k = koer(t.argumenter);
        EXPECT_EQ(k.status, t.status) << t.navn;
        EXPECT_TRUE(k.fejl.startsWith(t.fejl)) << t.navn << ": " << k.fejl.toStdString();
        EXPECT_FALSE(QFile::exists(mappe.sti(QStringLiteral("result.dat")))) << t.navn;
    }
    // The error with --json too.
    const QJsonObject o = json(koer({QStringLiteral("calc"), uden_b, QStringLiteral("--json")}));
    // An empty object would satisfy this line as well; the single message required next shows that
    // real JSON arrived.
    EXPECT_FALSE(o[QStringLiteral("ok")].toBool());
    ASSERT_EQ(o[QStringLiteral("messages")].toArray().size(), 1);
    const QJsonObject besked = o[QStringLiteral("messages")].toArray().at(0).toObject();
    EXPECT_EQ(besked[QStringLiteral("caption")].toString(), QStringLiteral("Fejl"));
    EXPECT_TRUE(besked[QStringLiteral("text")].toString().startsWith(QStringLiteral("FEJL  ")));
}

TEST_F(Cli, SprogFraIndstillingsfilen) {
    // A refused case is enough to show the language, since its one message has a known text in
    // both languages.
    const QString sag = gem_sag(QStringLiteral("kort.sag"), [](Program& p) {
        test::gaskedel_20kw(p);
        p.sag.skorstenen.sektion[0].laengde = QStringLiteral("0");
    });
    mappe.skriv_linjer(QStringLiteral("KORVADIS.INI"),
                       {QStringLiteral("[SETUP]"), QStringLiteral("LANG=uk")});
    Koersel k = koer({QStringLiteral("calc"), sag});
    EXPECT_EQ(k.status, 1);
    // Compared whole, not by its beginning as in the table of outcomes above: the message and its
    // newline must be all that reaches standard error.
    EXPECT_EQ(k.fejl, QStringLiteral("Error: Length of the chimney has not been entered\n"));
    // The command line wins over the settings.
    k = koer({QStringLiteral("calc"), sag, QStringLiteral("--lang"), QStringLiteral("DK")});
    EXPECT_EQ(k.fejl, QStringLiteral("Fejl: Længde af skorstenen er ikke angivet\n"));
}

// Checks the picture by its size and by counting coloured pixels, so small differences in how text
// is drawn do not matter.
TEST_F(Cli, BilledeMedResultatlinjer) {
    const QString sag = gem_sag(QStringLiteral("pejs.sag"), test::aaben_pejs);
    const QString png = mappe.sti(QStringLiteral("pejs.png"));
    const Koersel k = koer({QStringLiteral("picture"), sag, QStringLiteral("--out"), png});
    EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
    const QImage billede(png);
    // Also the check that the file could be read: a missing or broken PNG gives a null image of
    // size 0 x 0, and the test stops before any pixel is asked for.
    ASSERT_EQ(billede.size(), QSize(372, 377));
    // A result line in green or red where the picture has only white.
    int farvet = 0;
    // The area is 235 x 75 = 17625 pixels, of which more than 100 must be coloured. Pure red (255,
    // 0, 0) meets the first condition and a green of (0, 128, 0) the second. White (255, 255, 255)
    // meets neither, because both conditions need one channel below 60. Blue is not looked at.
    for (int y = 85; y < 160; ++y) {
        for (int x = 125; x < 360; ++x) {
            const QColor c = billede.pixelColor(x, y);
            farvet += (c.red() > 200 && c.green() < 60) || (c.green() > 100 && c.red() < 60);
        }
    }
    EXPECT_GT(farvet, 100);
}

// A copy of korvadis-cli without korvadis-tegning beside it says so, with the
// usage error's status, and writes nothing; calculating needs no such program.
TEST_F(Cli, TegnendeKommandoUdenTegneprogram) {
    const QString sag = gem_sag(QStringLiteral("pejs.sag"), test::aaben_pejs);
    const QString alene = mappe.sti(QStringLiteral("alene"));
    ASSERT_TRUE(QDir().mkpath(alene));
    const QString kopi = alene + QStringLiteral("/korvadis-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVADIS_CLI), kopi));
    auto koer_kopi = [&](const QStringList& argumenter) {
        QProcess p;
        p.setWorkingDirectory(mappe.sti(QStringLiteral(".")));
        p.start(kopi, argumenter);
        EXPECT_TRUE(p.waitForFinished(60000));
        return Koersel{p.exitCode(), QString(), QString::fromUtf8(p.readAllStandardError())};
    };
    const QString png = mappe.sti(QStringLiteral("pejs.png"));
    const Koersel k = koer_kopi({QStringLiteral("picture"), sag, QStringLiteral("--out"), png});
    EXPECT_EQ(k.status, 2);
    EXPECT_TRUE(k.fejl.contains(QStringLiteral("korvadis-tegning cannot be started")))
        << k.fejl.toStdString();
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_EQ(koer_kopi({QStringLiteral("calc"), sag}).status, 0);
}

TEST_F(Cli, NySagSomEfterOpstart) {
    const QString sti = mappe.sti(QStringLiteral("ny.sag"));
    const Koersel k = koer({QStringLiteral("new"), sti});
    EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
    Program program;
    indlaes_referencetabeller(program);
    // The expected lines come from a Program that has had its reference tables loaded and nothing
    // else done to it, which is the state "new" must write.
    EXPECT_EQ(laes_alle_linjer(sti), sagsfil_linjer(program.sag));
    // A new case lacks the dimensions: the calculation refuses.
    const Koersel beregnet = koer({QStringLiteral("calc"), sti});
    EXPECT_EQ(beregnet.status, 1);
    EXPECT_TRUE(beregnet.fejl.contains(QStringLiteral("A-mål på kedelstuts er ikke angivet.")));
}

// Covers the three endings of a search: fans found (0), a valid search without a hit (1) and a
// command line that is not accepted (2). The arguments in punkt are used again for the search with
// a damper.
TEST_F(Cli, SoegningSomDialogenKoererDen) {
    const QStringList punkt{
        QStringLiteral("search"),     QStringLiteral("--flow"),   QStringLiteral("46"),
        QStringLiteral("--pressure"), QStringLiteral("10"),       QStringLiteral("--temp"),
        QStringLiteral("119"),        QStringLiteral("--family"), QStringLiteral("85440"),
        QStringLiteral("--family"),   QStringLiteral("85450"),    QStringLiteral("--json")};
    Koersel k = koer(punkt);
    EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
    QJsonObject o = json(k);
    // The same search in this process, through the dialog's entry point.
    Soegning s;
    // The fields are given by position: temperature, flow, pressure, then the damper's pressure
    // and whether there is a damper. This is another order than on the command line above, where
    // the flow comes first.
    soeg_som_dialogen(
        {QStringLiteral("119"), QStringLiteral("46"), QStringLiteral("10"), {}, false}, 85440,
        85450, s);
    // With no fans found, both arrays and the loop below would be empty and the comparison would
    // prove nothing.
    ASSERT_FALSE(s.fundne.empty());
    const QJsonArray poster = o[QStringLiteral("entries")].toArray();
    const QJsonArray fans = o[QStringLiteral("fans")].toArray();
    ASSERT_EQ(poster.size(), qsizetype(s.fundne.size()));
    ASSERT_EQ(fans.size(), qsizetype(s.fundne.size()));
    // One index serves all three lists, so the order of the fans is tested along with their
    // contents: entry 0, fan 0 and the first fan found here must be the same fan.
    for (qsizetype i = 0; i < fans.size(); ++i) {
        const FundenRogsuger& f = s.fundne[std::size_t(i)];
        const QJsonObject j = fans[i].toObject();
        EXPECT_EQ(poster[i].toString(), f.tekst);
        // toInt() gives 0 for a missing key or for a number written as text. The type is therefore
        // checked separately, so that such output cannot pass for record 0.
        EXPECT_TRUE(j[QStringLiteral("record")].isDouble());
        EXPECT_EQ(j[QStringLiteral("record")].toInt(), f.nummer);
        EXPECT_EQ(j[QStringLiteral("navn")].toString(), f.navn);
        EXPECT_EQ(j[QStringLiteral("model")].toString(), f.model);
        EXPECT_DOUBLE_EQ(j[QStringLiteral("massefyldeforhold")].toDouble(), f.massefyldeforhold);
        // These five are checked for being numbers; of them, a2 is also compared by value below.
        for (const char* n : {"qmin", "qmax", "a0", "a1", "a2"}) {
            EXPECT_TRUE(j[QString::fromLatin1(n)].isDouble()) << n;
        }
        EXPECT_DOUBLE_EQ(j[QStringLiteral("a2")].toDouble(), f.a2);
        EXPECT_EQ(j[QStringLiteral("tryk")].toInt(), f.tryk);
        EXPECT_EQ(j[QStringLiteral("flow")].toInt(), f.flow);
    }
    EXPECT_TRUE(o[QStringLiteral("messages")].toArray().isEmpty());

    // With the damper the need is 30 Pa: the fans meet the plant at other points.
    QStringList spjaeld = punkt;
    spjaeld << QStringLiteral("--damper") << QStringLiteral("20");
    k = koer(spjaeld);
    EXPECT_EQ(k.status, 0);
    // s still holds the first search. The expectations below therefore also need the new search to
    // replace the old results, not add to them.
    soeg_som_dialogen({QStringLiteral("119"), QStringLiteral("46"), QStringLiteral("10"),
                       QStringLiteral("20"), true},
                      85440, 85450, s);
    ASSERT_FALSE(s.fundne.empty());
    EXPECT_EQ(json(k)[QStringLiteral("entries")].toArray()[0].toString(), s.fundne[0].tekst);
    // poster keeps its own copy of the first answer, although k has been overwritten since. If
    // --damper were ignored, the two texts would be equal.
    EXPECT_NE(s.fundne[0].tekst, poster[0].toString());

    // Nothing found: exit status 1, the dialog's message with the near miss.
    k = koer({QStringLiteral("search"), QStringLiteral("--flow"), QStringLiteral("560"),
              QStringLiteral("--pressure"), QStringLiteral("140"), QStringLiteral("--temp"),
              QStringLiteral("180"), QStringLiteral("--family"), QStringLiteral("85440"),
              QStringLiteral("--json")});
    EXPECT_EQ(k.status, 1);
    o = json(k);
    EXPECT_TRUE(o[QStringLiteral("entries")].toArray().isEmpty());
    // Hides the fixture's member of the same name for the rest of this test.
    const QJsonArray beskeder = o[QStringLiteral("messages")].toArray();
    ASSERT_EQ(beskeder.size(), 1);
    EXPECT_EQ(beskeder[0].toObject()[QStringLiteral("caption")].toString(), QStringLiteral("Fejl"));
    EXPECT_TRUE(beskeder[0].toObject()[QStringLiteral("text")].toString().contains(
        QStringLiteral("Skæringspunkt [Flow,Trykbehov] = [")));

    // Command lines no dialog allows.
    const QStringList forkerte[] = {
        {QStringLiteral("search"), QStringLiteral("--flow"), QStringLiteral("46"),
         QStringLiteral("--temp"), QStringLiteral("119"), QStringLiteral("--family"),
         QStringLiteral("85440")},
        {QStringLiteral("search"), QStringLiteral("--flow"), QStringLiteral("4x"),
         QStringLiteral("--pressure"), QStringLiteral("10"), QStringLiteral("--temp"),
         QStringLiteral("119"), QStringLiteral("--family"), QStringLiteral("85440")},
        {QStringLiteral("search"), QStringLiteral("--flow"), QStringLiteral("46"),
         QStringLiteral("--pressure"), QStringLiteral("10"), QStringLiteral("--temp"),
         QStringLiteral("119"), QStringLiteral("--family"), QStringLiteral("85440"),
         QStringLiteral("--family"), QStringLiteral("85450"), QStringLiteral("--family"),
         QStringLiteral("85400")},
        {QStringLiteral("search"), QStringLiteral("sag.sag"), QStringLiteral("--flow"),
         QStringLiteral("46"), QStringLiteral("--pressure"), QStringLiteral("10"),
         QStringLiteral("--temp"), QStringLiteral("119"), QStringLiteral("--family"),
         QStringLiteral("85440")},
    };
    // In order: no --pressure, a flow that is not a number, a third family, and a file name that a
    // search does not take. Status 2 keeps them apart from a valid search that finds nothing,
    // which gives 1.
    for (const QStringList& a : forkerte) {
        EXPECT_EQ(koer(a).status, 2) << a.join(u' ').toStdString();
    }
}

// --en: the DIN output as before plus the EN check, in the process's own
// numbers; the lowest load only when given, PZemax-PZmax only with PWmax, and
// for an open fireplace "en" is null.
TEST_F(Cli, En13384MedJson) {
    // Switches on both optional parts of the EN check: the values ending in _min give a lowest
    // load, and pw_max adds the PZemax-PZmax requirement. With vind at 1 the wind pressure
    // expected further down is 25 Pa.
    auto med_laveste = [](Program& p) {
        test::gaskedel_20kw(p);
        En13384data& e = p.sag.en13384;
        e.vind = 1;
        e.qn_min = QStringLiteral("6");
        e.massestrom_min = QStringLiteral("0.0035");
        e.roggastemp_min = QStringLiteral("95");
        e.co2_min = QStringLiteral("8");
        e.pw_min = QStringLiteral("10");
        e.pb_min = QStringLiteral("4");
        e.pw_max = QStringLiteral("40");
    };
    const QString sag = gem_sag(QStringLiteral("gas.sag"), med_laveste);
    const Koersel uden = koer({QStringLiteral("calc"), sag, QStringLiteral("--json")});
    const Koersel k =
        koer({QStringLiteral("calc"), sag, QStringLiteral("--en"), QStringLiteral("--json")});
    EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
    QJsonObject o = json(k);
    // take() also removes the key from o. What remains can then be compared whole with the run
    // without --en, so the option may add "en" and change nothing else.
    const QJsonObject en = o.take(QStringLiteral("en")).toObject();
    EXPECT_EQ(o, json(uden));

    Program program;
    indlaes_referencetabeller(program);
    ASSERT_TRUE(indlaes_sag(program, sag));
    const auto r = en13384_kontrol(program.sag, program.tabeller);
    // r must hold a value before laveste can be looked at, and both are needed below. The pointers
    // in laster point into r, so r has to live as long as they are used.
    ASSERT_TRUE(r && r->laveste);
    const std::pair<const char*, const en13384::Lastresultat*> laster[] = {
        {"nominal", &r->nominel}, {"lowest", &*r->laveste}};
    for (const auto& [navn, l] : laster) {
        const QJsonObject j = en[QString::fromLatin1(navn)].toObject();
        const std::pair<const char*, double> tal[] = {
            {"pz", l->P_Z},         {"pze", l->P_Ze}, {"pb", l->P_B},     {"pzmax", l->P_Zmax},
            {"pzemax", l->P_Zemax}, {"tob", l->t_ob}, {"tiob", l->t_iob}, {"tig", l->t_ig}};
        for (const auto& [felt, v] : tal) {
            EXPECT_DOUBLE_EQ(j[QString::fromLatin1(felt)].toDouble(), v) << navn << felt;
        }
        const QJsonObject c = j[QStringLiteral("checks")].toObject();
        // keys() returns the names sorted, so this fixes which checks there are but not the order
        // in which they were written. "PZ-PZe" comes before "PZemax-PZmax" because a hyphen sorts
        // before a letter.
        EXPECT_EQ(c.keys(), QStringList({"PZ-PB", "PZ-PZe", "PZemax-PZmax", "Tiob-Tig"}));
        EXPECT_DOUBLE_EQ(c["PZ-PZe"].toObject()["value"].toDouble(), l->P_Z - l->P_Ze);
        // Equality counts as met here: with both temperatures at 50 the requirement holds. The DIN
        // checks in the first test differ, since there a value of exactly 0 is not met.
        EXPECT_EQ(c["Tiob-Tig"].toObject()["met"].toBool(), l->t_iob >= l->t_ig);
    }
    // Wind 25 Pa in the draught of set P.
    EXPECT_NEAR(r->nominel.P.P_L, 25, 0);

    // Without a lowest load and without PWmax.
    const QString bare = gem_sag(QStringLiteral("bare.sag"), test::gaskedel_20kw);
    const QJsonObject b = json(koer({QStringLiteral("calc"), bare, QStringLiteral("--en"),
                                     QStringLiteral("--json")}))[QStringLiteral("en")]
                              .toObject();
    // Without a lowest load its key is left out altogether; it is not present with a null value.
    EXPECT_EQ(b.keys(), QStringList({"nominal"}));
    EXPECT_EQ(b["nominal"].toObject()["checks"].toObject().keys(),
              QStringList({"PZ-PB", "PZ-PZe", "Tiob-Tig"}));

    const QString pejs = gem_sag(QStringLiteral("pejs.sag"), test::aaben_pejs);
    const QJsonObject p = json(
        koer({QStringLiteral("calc"), pejs, QStringLiteral("--en"), QStringLiteral("--json")}));
    EXPECT_TRUE(p[QStringLiteral("ok")].toBool());
    // A missing key reads as undefined, for which isNull() is false. So this requires "en" to be
    // present and null, while the calculation as a whole is still ok.
    EXPECT_TRUE(p[QStringLiteral("en")].isNull());

    // The summary names the EN requirements after the DIN ones.
    const Koersel tekst = koer({QStringLiteral("calc"), sag, QStringLiteral("--en")});
    // The text without --en must come back character for character before the EN part begins.
    EXPECT_TRUE(tekst.ud.startsWith(koer({QStringLiteral("calc"), sag}).ud));
    EXPECT_TRUE(tekst.ud.contains(QStringLiteral("EN 13384-1\nnominal\n  PZ-PZe")));
    EXPECT_TRUE(tekst.ud.contains(QStringLiteral("\nlowest\n")));
}

// Several cases in one process, each exactly as a lone calc: the same JSON
// object (one a line, with the file name), the same results file under
// DIR/NAME.dat, the same summary after the name; a case that fails is named,
// the others go on, and the status is the worst of theirs.
TEST_F(Cli, FlereSagerBeregnesHverSomAlene) {
    struct Tilfaelde {
        QString navn;
        int status;
    };
    const std::vector<Tilfaelde> sager{
        {QFileInfo(gem_sag(QStringLiteral("kedel.sag"), test::gaskedel_fire_sektioner)).fileName(),
         0},
        {QFileInfo(gem_sag(QStringLiteral("tom.sag"), [](Program&) {})).fileName(), 1},
        {QFileInfo(gem_sag(QStringLiteral("pejs.sag"), test::aaben_pejs)).fileName(), 0},
        {QStringLiteral("kaput.sag"), 2},
        {QFileInfo(gem_sag(QStringLiteral("gas.sag"), test::gaskedel_20kw)).fileName(), 0},
    };
    mappe.skriv(QStringLiteral("kaput.sag"), "x\r\n");
    // Each alone, for what the batch must give.
    std::vector<QJsonObject> alene;
    std::vector<QByteArray> resultater;
    QString tekst_alene;
    QStringList alle;
    for (const Tilfaelde& t : sager) {
        QFile::remove(mappe.sti(QStringLiteral("result.dat")));
        const Koersel k = koer({QStringLiteral("calc"), t.navn, QStringLiteral("--json")});
        EXPECT_EQ(k.status, t.status) << t.navn.toStdString();
        alene.push_back(json(k));
        resultater.push_back(t.status == 0 ? mappe.laes(QStringLiteral("result.dat"))
                                           : QByteArray());
        const Koersel tekst = koer({QStringLiteral("calc"), t.navn});
        if (t.status == 0) {
            tekst_alene += t.navn + QStringLiteral(":\n") + tekst.ud;
        }
        alle << t.navn;
    }

    const QString ud = mappe.sti(QStringLiteral("resultater"));
    QFile::remove(mappe.sti(QStringLiteral("result.dat")));
    const Koersel k = koer(QStringList{QStringLiteral("calc")} + alle +
                           QStringList{QStringLiteral("--json"), QStringLiteral("--out"), ud});
    EXPECT_EQ(k.status, 2);
    // result.dat is what lone calcs one after the other leave: the last
    // calculated case's, also when a refused or broken case comes after it.
    EXPECT_TRUE(mappe.laes(QStringLiteral("result.dat")) == resultater[4]);
    QFile::remove(mappe.sti(QStringLiteral("result.dat")));
    EXPECT_EQ(koer({QStringLiteral("calc"), sager[0].navn, sager[1].navn, sager[3].navn}).status,
              2);
    EXPECT_TRUE(mappe.laes(QStringLiteral("result.dat")) == resultater[0]);
    const QStringList linjer = k.ud.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linjer.size(), qsizetype(sager.size())) << k.ud.toStdString();
    for (std::size_t i = 0; i < sager.size(); ++i) {
        QJsonObject o = QJsonDocument::fromJson(linjer[qsizetype(i)].toUtf8()).object();
        EXPECT_EQ(o.take(QStringLiteral("file")).toString(), sager[i].navn);
        EXPECT_EQ(o, alene[i]) << sager[i].navn.toStdString();
        const QString dat = QFileInfo(sager[i].navn).completeBaseName() + QStringLiteral(".dat");
        EXPECT_EQ(QFile::exists(QDir(ud).filePath(dat)), sager[i].status == 0) << dat.toStdString();
        if (sager[i].status == 0) {
            EXPECT_TRUE(mappe.laes(QStringLiteral("resultater/") + dat) == resultater[i])
                << dat.toStdString();
        }
    }
    // The failing and the refused case are named where their messages stand.
    EXPECT_TRUE(k.fejl.contains(QStringLiteral("kaput.sag: "))) << k.fejl.toStdString();
    EXPECT_TRUE(k.fejl.contains(QStringLiteral("tom.sag: "))) << k.fejl.toStdString();

    // Text: each summary after its name; without the broken case the status is
    // that of the refused one.
    alle.removeAll(QStringLiteral("kaput.sag"));
    const Koersel t = koer(QStringList{QStringLiteral("calc")} + alle);
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.ud, tekst_alene);
}

// A NAME.dat that cannot be replaced (a folder under its name) fails its case
// in its place, as a lone calc with --out fails: the cases before and after
// it are written and printed in their order, the messages of the case after
// it come after its failure, and the status is the worst.
TEST_F(Cli, EnResultatfilDerIkkeKanGemmesIEnSerie) {
    const QStringList sager{
        QFileInfo(gem_sag(QStringLiteral("kedel.sag"), test::gaskedel_fire_sektioner)).fileName(),
        QFileInfo(gem_sag(QStringLiteral("pejs.sag"), test::aaben_pejs)).fileName(),
        QFileInfo(gem_sag(QStringLiteral("tom.sag"), [](Program&) {})).fileName(),
        QFileInfo(gem_sag(QStringLiteral("gas.sag"), test::gaskedel_20kw)).fileName(),
    };
    const QString ud = mappe.sti(QStringLiteral("ud"));
    ASSERT_TRUE(QDir().mkpath(QDir(ud).filePath(QStringLiteral("pejs.dat/x"))));
    const QStringList json_ud{QStringLiteral("--json"), QStringLiteral("--out"), ud};
    std::vector<QJsonObject> alene;
    std::vector<QByteArray> resultater;
    QString tom_fejl;
    for (const QString& sag : sager) {
        const Koersel k = koer(QStringList{QStringLiteral("calc"), sag} + json_ud);
        alene.push_back(json(k));
        const QString dat = QDir(ud).filePath(QFileInfo(sag).completeBaseName() + ".dat");
        resultater.push_back(QFileInfo(dat).isFile()
                                 ? mappe.laes(QStringLiteral("ud/") + QFileInfo(dat).fileName())
                                 : QByteArray());
        if (sag == QStringLiteral("tom.sag")) {
            tom_fejl = k.fejl;
        }
    }
    ASSERT_EQ(alene[1].value(QStringLiteral("ok")), QJsonValue(false));
    ASSERT_FALSE(tom_fejl.isEmpty());
    for (const QString& navn : {QStringLiteral("kedel.dat"), QStringLiteral("gas.dat")}) {
        ASSERT_TRUE(QFile::remove(QDir(ud).filePath(navn)));
    }

    const Koersel k = koer(QStringList{QStringLiteral("calc")} + sager + json_ud);
    EXPECT_EQ(k.status, 2);
    const QStringList linjer = k.ud.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linjer.size(), sager.size()) << k.ud.toStdString();
    for (qsizetype i = 0; i < sager.size(); ++i) {
        QJsonObject o = QJsonDocument::fromJson(linjer[i].toUtf8()).object();
        EXPECT_EQ(o.take(QStringLiteral("file")).toString(), sager[i]);
        EXPECT_EQ(o, alene[std::size_t(i)]) << sager[i].toStdString();
    }
    EXPECT_TRUE(mappe.laes(QStringLiteral("ud/kedel.dat")) == resultater[0]);
    EXPECT_TRUE(mappe.laes(QStringLiteral("ud/gas.dat")) == resultater[3]);
    EXPECT_TRUE(QFileInfo::exists(QDir(ud).filePath(QStringLiteral("pejs.dat/x"))));
    const qsizetype pejs = k.fejl.indexOf(QStringLiteral("pejs.sag: "));
    const qsizetype tom = k.fejl.indexOf(QStringLiteral("tom.sag: "));
    EXPECT_TRUE(pejs >= 0 && k.fejl.indexOf(QStringLiteral("pejs.dat"), pejs) > pejs && tom > pejs)
        << k.fejl.toStdString();
    EXPECT_TRUE(k.fejl.endsWith(tom_fejl.split(u'\n', Qt::SkipEmptyParts).last() + u'\n'))
        << k.fejl.toStdString();

    // Text: the summaries of the written cases only, in their order.
    const Koersel t = koer(QStringList{QStringLiteral("calc")} + sager +
                           QStringList{QStringLiteral("--out"), ud});
    EXPECT_EQ(t.status, 2);
    EXPECT_TRUE(t.ud.startsWith(QStringLiteral("kedel.sag:\n")) &&
                t.ud.contains(QStringLiteral("\ngas.sag:\n")) &&
                !t.ud.contains(QStringLiteral("pejs.sag")))
        << t.ud.toStdString();
}

// A case file that a case before it in the batch writes (its NAME.dat) is
// read as that case left it, as after one calc and then the other.
TEST_F(Cli, EnSagsfilSomSerienSelvSkriverLaesesSkrevet) {
    const QString sag =
        QFileInfo(gem_sag(QStringLiteral("gas.sag"), test::gaskedel_20kw)).fileName();
    const QString dat = QStringLiteral("ud/gas.dat");
    const QStringList ud{QStringLiteral("--json"), QStringLiteral("--out"), QStringLiteral("ud")};
    ASSERT_EQ(koer(QStringList{QStringLiteral("calc"), sag} + ud).status, 0);
    const QJsonObject alene = json(koer({QStringLiteral("calc"), dat, QStringLiteral("--json")}));
    ASSERT_TRUE(QFile::remove(mappe.sti(dat)));

    const Koersel k = koer(QStringList{QStringLiteral("calc"), sag, dat} + ud);
    const QStringList linjer = k.ud.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linjer.size(), 2) << k.ud.toStdString();
    QJsonObject o = QJsonDocument::fromJson(linjer[1].toUtf8()).object();
    EXPECT_EQ(o.take(QStringLiteral("file")).toString(), dat);
    EXPECT_EQ(o, alene);
}

// Every example we ship, calculated in a batch among other plants (and again
// after them, under another name), gives a lone calc's results byte for byte:
// the same results file and the same JSON, with the EN and outlet checks.
TEST_F(Cli, DeMedsendteEksemplerIEnSerieSomAlene) {
    QStringList eksempler = QDir(mappe.sti(QStringLiteral("."))).entryList({"*.sag"});
    ASSERT_FALSE(eksempler.isEmpty());
    const QStringList valg{QStringLiteral("--json"), QStringLiteral("--en"),
                           QStringLiteral("--outlet")};
    QStringList serie = eksempler;
    serie
        << QFileInfo(gem_sag(QStringLiteral("kedel.sag"), test::gaskedel_fire_sektioner)).fileName()
        << QFileInfo(gem_sag(QStringLiteral("pejs.sag"), test::aaben_pejs)).fileName();
    for (const QString& e : eksempler) {
        const QString igen = QStringLiteral("igen-") + e;
        ASSERT_TRUE(QFile::copy(mappe.sti(e), mappe.sti(igen)));
        serie << igen;
    }
    std::vector<QJsonObject> alene;
    std::vector<QByteArray> resultater;
    for (const QString& sag : serie) {
        QFile::remove(mappe.sti(QStringLiteral("result.dat")));
        const Koersel k = koer(QStringList{QStringLiteral("calc"), sag} + valg);
        ASSERT_EQ(k.status, 0) << sag.toStdString() << k.fejl.toStdString();
        alene.push_back(json(k));
        resultater.push_back(mappe.laes(QStringLiteral("result.dat")));
        ASSERT_FALSE(resultater.back().isEmpty());
    }
    const Koersel k = koer(QStringList{QStringLiteral("calc")} + serie + valg +
                           QStringList{QStringLiteral("--out"), QStringLiteral("ud")});
    ASSERT_EQ(k.status, 0) << k.fejl.toStdString();
    const QStringList linjer = k.ud.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linjer.size(), serie.size());
    for (qsizetype i = 0; i < serie.size(); ++i) {
        QJsonObject o = QJsonDocument::fromJson(linjer[i].toUtf8()).object();
        EXPECT_EQ(o.take(QStringLiteral("file")).toString(), serie[i]);
        EXPECT_EQ(o, alene[std::size_t(i)]) << serie[i].toStdString();
        const QString dat = QFileInfo(serie[i]).completeBaseName() + QStringLiteral(".dat");
        EXPECT_TRUE(mappe.laes(QStringLiteral("ud/") + dat) == resultater[std::size_t(i)])
            << dat.toStdString();
    }
    EXPECT_TRUE(mappe.laes(QStringLiteral("result.dat")) == resultater.back());
}

// The command line builds what the window builds: a template that cannot be
// read is reported in the user's language, its page is left out, the others
// are written, and the status is 2. A file error's detail is the language's
// too (the system's reason may follow as the system words it).
TEST_F(Cli, FilfejlMeldesPaaBrugerensSprogOgDeAndreSiderSkrives) {
    const QString sag = gem_sag(QStringLiteral("kedel.sag"), test::gaskedel_fire_sektioner);
    const QString ud = mappe.sti(QStringLiteral("rapport"));
    ASSERT_TRUE(QFile::remove(mappe.sti(QStringLiteral("report02.UK"))));
    const QStringList valg{QStringLiteral("--choose"),
                           QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 "
                                          "flowkontroltilbehor=1 rogsugertype=0 "
                                          "rogsugertilbehor=0 flangediameter=1 automatiktype=0")};
    QDir().mkpath(ud);
    mappe.skriv(QStringLiteral("rapport/report02.txt"), "fra en tidligere koersel\r\n");
    const Koersel k = koer(
        QStringList{QStringLiteral("report"), sag} + valg +
        QStringList{QStringLiteral("--out"), ud, QStringLiteral("--lang"), QStringLiteral("UK")});
    EXPECT_EQ(k.status, 2);
    EXPECT_TRUE(k.fejl.contains(QStringLiteral("report02.UK: cannot be opened (")))
        << k.fejl.toStdString();
    EXPECT_FALSE(k.fejl.contains(QStringLiteral("kan ikke"))) << k.fejl.toStdString();
    EXPECT_EQ(QDir(ud).entryList(QDir::Files),
              QStringList({QStringLiteral("grafik.png"), QStringLiteral("report00.txt"),
                           QStringLiteral("report01.txt"), QStringLiteral("report04.txt"),
                           QStringLiteral("report05.txt")}));
    for (const char* side : {"00", "01", "04", "05"}) {
        EXPECT_TRUE(mappe.laes(QStringLiteral("rapport/report%1.txt").arg(QLatin1String(side)))
                        .contains("\r\n"))
            << side;
    }

    // German: the report folder cannot be made (a file stands in its way).
    mappe.skriv(QStringLiteral("fil"), "x");
    const Koersel d = koer(QStringList{QStringLiteral("report"), sag} + valg +
                           QStringList{QStringLiteral("--out"), mappe.sti(QStringLiteral("fil/ud")),
                                       QStringLiteral("--lang"), QStringLiteral("D")});
    EXPECT_EQ(d.status, 2);
    EXPECT_TRUE(d.fejl.contains(QStringLiteral("fil/ud: der Ordner kann nicht angelegt werden")))
        << d.fejl.toStdString();
}

// Two reports of two plants in one working folder at the same time: each PDF
// has the pages a lone run of its case writes, its own plant picture among
// them, whatever the other run writes into the folder meanwhile.
TEST_F(Cli, ToRapporterIEnMappeSamtidigBlanderIkkeBilleder) {
    struct Rapport {
        QStringList argumenter;
        QString pdf;
        QList<QImage> alene;
    };
    const QString kedel = gem_sag(QStringLiteral("kedel.sag"), test::gaskedel_fire_sektioner);
    const QString pejs = gem_sag(QStringLiteral("pejs.sag"), test::aaben_pejs);
    std::array<Rapport, 2> rapporter{
        Rapport{{QStringLiteral("report"), kedel, QStringLiteral("--choose"),
                 QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 "
                                "rogsugertype=0 rogsugertilbehor=0 flangediameter=1 "
                                "automatiktype=0"),
                 QStringLiteral("--out"), mappe.sti(QStringLiteral("kedel"))},
                mappe.sti(QStringLiteral("kedel.pdf")),
                {}},
        Rapport{{QStringLiteral("report"), pejs, QStringLiteral("--choose"), QString(),
                 QStringLiteral("--out"), mappe.sti(QStringLiteral("pejs"))},
                mappe.sti(QStringLiteral("pejs.pdf")),
                {}}};
    for (Rapport& r : rapporter) {
        r.argumenter << QStringLiteral("--pdf") << r.pdf;
        const Koersel k = koer(r.argumenter);
        ASSERT_EQ(k.status, 0) << k.fejl.toStdString();
        r.alene = test::pdf_sider_som_billeder(r.pdf, 30);
        ASSERT_GE(r.alene.size(), 4);
    }
    // The plant pages (after the three text pages of the boiler, after the
    // project page of the fireplace) differ, so a mix-up would show.
    ASSERT_NE(rapporter[0].alene[3], rapporter[1].alene[1]);

    const QString arbejde = QDir(mappe.sti(QStringLiteral("."))).absolutePath();
    for (int gang = 0; gang < 20; ++gang) {
        std::array<std::unique_ptr<QProcess>, 2> koersler;
        for (std::size_t i = 0; i < koersler.size(); ++i) {
            QFile::remove(rapporter[i].pdf);
            koersler[i] = std::make_unique<QProcess>();
            koersler[i]->setWorkingDirectory(arbejde);
            koersler[i]->start(QStringLiteral(KORVADIS_CLI), rapporter[i].argumenter);
        }
        for (std::size_t i = 0; i < koersler.size(); ++i) {
            ASSERT_TRUE(koersler[i]->waitForFinished(60000));
            ASSERT_EQ(koersler[i]->exitCode(), 0)
                << gang << ": " << koersler[i]->readAllStandardError().toStdString();
            const QList<QImage> sider = test::pdf_sider_som_billeder(rapporter[i].pdf, 30);
            ASSERT_EQ(sider.size(), rapporter[i].alene.size()) << gang;
            for (qsizetype s = 0; s < sider.size(); ++s) {
                EXPECT_TRUE(sider[s] == rapporter[i].alene[s])
                    << "run " << gang << ", report " << i << ", page " << s + 1;
            }
        }
    }
}

// The pages the results window shows, as the window holds them: the pages of
// the four-section boiler are the golden pages of the report tests. Without a
// chosen fan the tabs "Røgsuger" and "Automatik" are gone, and so are files of
// an earlier run for them.
TEST_F(Cli, RapportSkriverDeSiderVinduetViser) {
    // Several report runs share the folder ud, so each step starts from the files the previous one
    // left. The order of the steps is therefore part of the test: a first report, one with
    // equipment chosen, a PDF, a refused choice, and last a case that cannot be calculated.
    const QString sag = gem_sag(QStringLiteral("kedel.sag"), test::gaskedel_fire_sektioner);
    const QString ud = mappe.sti(QStringLiteral("rapport"));
    QDir().mkpath(ud);
    mappe.skriv(QStringLiteral("rapport/report01.txt"), "fra en tidligere koersel\r\n");
    const Koersel k =
        koer({QStringLiteral("report"), sag, QStringLiteral("--choose"), QString(),
              QStringLiteral("--project"), QStringLiteral("Villa Åsen, Skovvej 3;KH;24.12.2026"),
              QStringLiteral("--out"), ud, QStringLiteral("--lang"), QStringLiteral("UK")});
    EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
    EXPECT_TRUE(k.fejl.isEmpty()) << k.fejl.toStdString();
    const QDir mappen(ud);
    EXPECT_EQ(mappen.entryList(QDir::Files),
              QStringList({QStringLiteral("grafik.png"), QStringLiteral("report00.txt"),
                           QStringLiteral("report04.txt"), QStringLiteral("report05.txt")}));
    QFile golden(QStringLiteral(KORVADIS_SOURCE_DIR "/tests/reports/data/kedel.UK.report04.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray forventet = golden.readAll();
    const QByteArray skrevet = mappe.laes(QStringLiteral("rapport/report04.txt"));
    // The sizes are compared first because they give a readable number on failure. The contents go
    // through EXPECT_TRUE, which keeps two whole pages out of the test log.
    EXPECT_EQ(skrevet.size(), forventet.size());
    EXPECT_TRUE(skrevet == forventet);
    QFile en_golden(
        QStringLiteral(KORVADIS_SOURCE_DIR "/tests/reports/data/kedel.UK.report05.txt"));
    ASSERT_TRUE(en_golden.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mappe.laes(QStringLiteral("rapport/report05.txt")) == en_golden.readAll());
    // The page is written with one byte per character: the letter Å is the single byte C5, where
    // UTF-8 would have two, C3 85. The escape ends before the "s", which is not a hexadecimal
    // digit.
    EXPECT_TRUE(mappe.laes(QStringLiteral("rapport/report00.txt"))
                    .contains("   Project                        Villa \xC5sen, Skovvej 3\r\n"));
    EXPECT_EQ(QImage(mappen.filePath(QStringLiteral("grafik.png"))).size(), QSize(372, 377));

    // With the fan, damper, adapter and control of the report tests' boiler, every
    // page is the window's page of those tests.
    const Koersel valgt =
        koer({QStringLiteral("report"), sag, QStringLiteral("--choose"),
              QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 "
                             "rogsugertype=0 rogsugertilbehor=0 flangediameter=1 automatiktype=0"),
              QStringLiteral("--project"), QStringLiteral("Villa Åsen, Skovvej 3;KH;24.12.2026"),
              QStringLiteral("--out"), ud});
    EXPECT_EQ(valgt.status, 0) << valgt.fejl.toStdString();
    for (const char* side : {"00", "01", "02", "04", "05"}) {
        // The page numbers are kept as text so that the leading zero survives: "04" gives
        // report04.txt. The same name then finds both the written page and its Danish golden page.
        const QString navn = QStringLiteral("report%1.txt").arg(QString::fromLatin1(side));
        QFile g(QStringLiteral(KORVADIS_SOURCE_DIR "/tests/reports/data/kedel.DK.") + navn);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_TRUE(mappe.laes(QStringLiteral("rapport/") + navn) == g.readAll()) << side;
    }
    // --pdf: what the print dialog prints with every box ticked, in its order:
    // the project data first, the capacity curve last.
    const QString pdf = mappe.sti(QStringLiteral("rapport.pdf"));
    const Koersel med_pdf =
        koer({QStringLiteral("report"), sag, QStringLiteral("--choose"),
              QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 "
                             "rogsugertype=0 rogsugertilbehor=0 flangediameter=1 automatiktype=0"),
              QStringLiteral("--project"), QStringLiteral("Villa Åsen, Skovvej 3;KH;24.12.2026"),
              QStringLiteral("--out"), ud, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(med_pdf.status, 0) << med_pdf.fejl.toStdString();
    // Pages are numbered from 1, so the count is also the number of the last page. Since 7 is a
    // lower bound and a part may run over several pages, the curve is looked up through the count
    // and not on a fixed page.
    const int sider = test::pdf_sider(pdf);
    EXPECT_GE(sider, 7); // three text pages, plant, overview, DIN report, curve
    EXPECT_TRUE(test::pdf_tekst(pdf, 1).contains(QStringLiteral("Villa Åsen, Skovvej 3")));
    EXPECT_TRUE(test::pdf_tekst(pdf, sider).contains(QStringLiteral("KORVADIS")));
    mappe.skriv(QStringLiteral("rapport/report01.txt"), "fra en tidligere koersel\r\n");

    // A choice no user could make: status 2, and the files stay as they were.
    const Koersel umulig =
        koer({QStringLiteral("report"), sag, QStringLiteral("--choose"),
              QStringLiteral("varmegiver=0 automatiktype=0"), QStringLiteral("--out"), ud});
    EXPECT_EQ(umulig.status, 2);
    // The message has to name the choice that was refused, so the user can tell which of several
    // to change.
    EXPECT_TRUE(umulig.fejl.contains(QStringLiteral("automatiktype"))) << umulig.fejl.toStdString();
    // The picture and the five text pages. The PDF lies one level up, outside ud, and is not
    // counted.
    EXPECT_EQ(mappen.entryList(QDir::Files).size(), 6);

    // Without a calculation only the project data remain.
    const Koersel ny = koer({QStringLiteral("new"), mappe.sti(QStringLiteral("ny.sag"))});
    // Stops here if the case was not written, because the next run could then not show what a
    // refused calculation leaves behind.
    ASSERT_EQ(ny.status, 0);
    const Koersel afvist =
        koer({QStringLiteral("report"), mappe.sti(QStringLiteral("ny.sag")),
              QStringLiteral("--choose"), QString(), QStringLiteral("--out"), ud});
    EXPECT_EQ(afvist.status, 1);
    // The refusal gives status 1 as with "calc", yet the project page is still written, and the
    // picture and the other pages of the earlier runs are removed. In the line checked below, an
    // empty value leaves its label padded to the value column: 3 + 7 + 24 = 34 characters before
    // the line end.
    EXPECT_EQ(mappen.entryList(QDir::Files), QStringList({QStringLiteral("report00.txt")}));
    // The project data not given are empty.
    EXPECT_TRUE(mappe.laes(QStringLiteral("rapport/report00.txt"))
                    .contains("   Projekt" + QByteArray(24, ' ') + "\r\n"));
}

namespace {

// A Danish wood stove that draws (all five DIN 4705 checks and EN 13384-1
// met) with its outlet 0.30 m above the ridge of a 15° roof and 0.9 m
// vertically above the roof: the outlet check fails with D1 (the rule of a
// roof up to 20°), D4 and D5, and says that a fan is no remedy.
void lav_braendeovn(Program& p) {
    test::pilleovn(p);
    // A taller chimney than the reference stove's, which falls a few pascals short.
    test::lodret_skorsten(p.sag.skorstenen, "8", "1.5", "0.1", "Rund",
                          QStringLiteral("Dobbeltvægget stålskorsten, 32 mm isolering"),
                          QStringLiteral("Rustfrit stål"));
    p.sag.braendselsgruppe = 0;
    Udmundingsdata& u = p.sag.udmunding;
    u.regelsaet = regler_danmark;
    u.taghaeldning = QStringLiteral("15");
    u.over_kip = QStringLiteral("0.30");
    u.afstand_kip = QStringLiteral("0.5");
    u.afstand_tagfod = QStringLiteral("4");
    u.over_tagflade = QStringLiteral("0.9");
    u.afstand_tagflade = QStringLiteral("1.0");
    u.indfyret = QStringLiteral("9.5");
    u.ydelse = QStringLiteral("8");
    u.dato = QStringLiteral("2024-09-01");
    u.aabninger[0] = {QStringLiteral("6"), QStringLiteral("-1.8")};
}

} // namespace

// --outlet: the check of where the chimney ends after the others, in JSON with
// each rule's outcome, the numbers compared and the source; a case without a
// rule set is "not_checked", and the other keys are as without the option.
TEST_F(Cli, UdmundingMedJson) {
    const QString sag = gem_sag(QStringLiteral("ovn.sag"), lav_braendeovn);
    // Kept as a file to open in the program (KORVADIS_OPDATER_GOLDEN=1 rewrites it).
    const QString fil = QStringLiteral(KORVADIS_SOURCE_DIR "/tests/app/data/braendeovn_lav.sag");
    if (qEnvironmentVariableIntValue("KORVADIS_OPDATER_GOLDEN") == 1) {
        QFile::remove(fil);
        ASSERT_TRUE(QFile::copy(sag, fil));
    }
    {
        QFile golden(fil);
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        EXPECT_TRUE(golden.readAll() == mappe.laes(QStringLiteral("ovn.sag")));
    }
    const Koersel k = koer({QStringLiteral("calc"), sag, QStringLiteral("--en"),
                            QStringLiteral("--outlet"), QStringLiteral("--json")});
    EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
    QJsonObject o = json(k);
    const QJsonObject u = o.take(QStringLiteral("outlet")).toObject();
    EXPECT_EQ(o, json(koer({QStringLiteral("calc"), sag, QStringLiteral("--en"),
                            QStringLiteral("--json")})));
    for (const QJsonValue c : o[QStringLiteral("checks")].toObject()) {
        EXPECT_TRUE(c.toObject()[QStringLiteral("met")].toBool()) << k.ud.toStdString();
    }
    for (const QJsonValue c : o[QStringLiteral("en")]
                                  .toObject()[QStringLiteral("nominal")]
                                  .toObject()[QStringLiteral("checks")]
                                  .toObject()) {
        EXPECT_TRUE(c.toObject()[QStringLiteral("met")].toBool()) << k.ud.toStdString();
    }
    EXPECT_EQ(u[QStringLiteral("rule_set")].toString(), QStringLiteral("DK"));
    EXPECT_EQ(u[QStringLiteral("verdict")].toString(), QStringLiteral("not_met"));
    EXPECT_EQ(u[QStringLiteral("basis")].toString(), QStringLiteral("nominal_heat_input"));
    EXPECT_DOUBLE_EQ(u[QStringLiteral("basis_kw")].toDouble(), 9.5);
    QStringList fejl;
    for (const QJsonValue r : u[QStringLiteral("rules")].toArray()) {
        if (r.toObject()[QStringLiteral("outcome")].toString() == QStringLiteral("fail")) {
            fejl << r.toObject()[QStringLiteral("id")].toString();
        }
    }
    EXPECT_EQ(fejl, QStringList({"D1", "D4", "D5"}));
    const QJsonObject d1 = u[QStringLiteral("rules")].toArray()[0].toObject();
    EXPECT_EQ(d1[QStringLiteral("id")].toString(), QStringLiteral("D1"));
    const QJsonObject c = d1[QStringLiteral("compared")].toArray()[0].toObject();
    EXPECT_DOUBLE_EQ(c[QStringLiteral("value")].toDouble(), 0.30);
    EXPECT_DOUBLE_EQ(c[QStringLiteral("limit")].toDouble(), 0.40);
    EXPECT_EQ(c[QStringLiteral("op")].toString(), QStringLiteral(">="));
    EXPECT_EQ(c[QStringLiteral("unit")].toString(), QStringLiteral("m"));
    EXPECT_FALSE(d1[QStringLiteral("source")].toString().isEmpty());
    EXPECT_TRUE(u[QStringLiteral("fan_warning")].toString().contains(QStringLiteral("røgsuger")));

    // English: the same verdict, the texts in the language asked for.
    const QJsonObject uk =
        json(koer({QStringLiteral("calc"), sag, QStringLiteral("--lang"), QStringLiteral("UK"),
                   QStringLiteral("--outlet"), QStringLiteral("--json")}))[QStringLiteral("outlet")]
            .toObject();
    EXPECT_EQ(uk[QStringLiteral("verdict")].toString(), QStringLiteral("not_met"));
    EXPECT_TRUE(uk[QStringLiteral("fan_warning")].toString().startsWith(QStringLiteral(
        "The outlet does not meet the height rules. A chimney fan corrects draught")));

    const QString gas = gem_sag(QStringLiteral("gas.sag"), test::gaskedel_20kw);
    const QJsonObject g = json(koer({QStringLiteral("calc"), gas, QStringLiteral("--outlet"),
                                     QStringLiteral("--json")}))[QStringLiteral("outlet")]
                              .toObject();
    EXPECT_EQ(g[QStringLiteral("verdict")].toString(), QStringLiteral("not_checked"));
    EXPECT_TRUE(g[QStringLiteral("fan_warning")].isNull());

    const Koersel tekst = koer({QStringLiteral("calc"), sag, QStringLiteral("--outlet")});
    EXPECT_TRUE(tekst.ud.contains(QStringLiteral("Udmunding (Danmark): ikke opfyldt (D1, D4, D5)")))
        << tekst.ud.toStdString();
}

// The stove that draws with its outlet too low, reported with a fan chosen, in
// each language: a page of its own for the outlet (report06.txt, printed after
// the EN 13384-1 page), and the fan's page says under its heading that a fan
// is no remedy; a case without a rule set has no outlet page.
TEST_F(Cli, UdmundingssideOgRogsugersidenIHvertSprog) {
    const QString sag = gem_sag(QStringLiteral("ovn.sag"), lav_braendeovn);
    struct Sprog {
        const char* kode;
        const char* dom;
        const char* advarsel;
    };
    const Sprog sprog[] = {
        {"DK", "Udmunding (Danmark): ikke opfyldt (D1, D4, D5)",
         "Udmundingen opfylder ikke h\xF8jdekravene. En r\xF8gsuger retter op p\xE5 tr\xE6kket"},
        {"UK", "Outlet (Denmark): not met (D1, D4, D5)",
         "The outlet does not meet the height rules. A chimney fan corrects draught"},
        {"D", "M\xFCndung (D\xE4nemark): nicht erf\xFCllt (D1, D4, D5)",
         "Die M\xFCndung erf\xFCllt die d\xE4nischen H\xF6henanforderungen nicht."},
    };
    for (const Sprog& s : sprog) {
        SCOPED_TRACE(s.kode);
        const QString ud = mappe.sti(QStringLiteral("rapport_") + QString::fromLatin1(s.kode));
        const QString pdf = ud + QStringLiteral(".pdf");
        const Koersel k = koer({QStringLiteral("report"), sag, QStringLiteral("--choose"),
                                QStringLiteral("trykbehov=15 rogsugertype=0"),
                                QStringLiteral("--out"), ud, QStringLiteral("--lang"),
                                QString::fromLatin1(s.kode), QStringLiteral("--pdf"), pdf});
        EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
        const QByteArray side =
            mappe.laes(QStringLiteral("rapport_%1/report06.txt").arg(QString::fromLatin1(s.kode)));
        EXPECT_TRUE(side.contains(QByteArray(s.dom) + "\r\n")) << side.toStdString();
        EXPECT_TRUE(side.contains("D1: ")) << side.toStdString();
        EXPECT_TRUE(side.contains("0.30 m >= 0.40 m")) << side.toStdString();
        const QStringList rogsuger = laes_alle_linjer(
            mappe.sti(QStringLiteral("rapport_%1/report01.txt").arg(QString::fromLatin1(s.kode))));
        ASSERT_GT(rogsuger.size(), 6);
        EXPECT_TRUE(rogsuger[3].startsWith(QLatin1String("===")));
        EXPECT_TRUE(rogsuger[5].startsWith(QString::fromLatin1(s.advarsel)))
            << rogsuger.join(u'\n').toStdString();
        // Printed: the outlet page after the EN page, then the sizing diagram,
        // before the curve.
        const int sider = test::pdf_sider(pdf);
        const QString dom = QString::fromLatin1(s.dom);
        int udmundingsside = 0;
        int en_side = 0;
        for (int p = 1; p <= sider; ++p) {
            const QString tekst = test::pdf_tekst(pdf, p);
            if (tekst.contains(dom)) {
                udmundingsside = p;
            }
            if (tekst.contains(QStringLiteral("13384-1")) && en_side == 0 && p > 5) {
                en_side = p;
            }
        }
        EXPECT_EQ(udmundingsside, sider - 2);
        EXPECT_LT(en_side, udmundingsside);
        const QString dimensionering = test::pdf_tekst(pdf, sider - 1);
        EXPECT_TRUE(dimensionering.contains(QStringLiteral("DIN 4705")) &&
                    dimensionering.contains(QStringLiteral("EN 13384-1")))
            << dimensionering.toStdString();
        EXPECT_TRUE(test::pdf_tekst(pdf, 2).contains(QString::fromLatin1(s.advarsel).left(30)))
            << test::pdf_tekst(pdf, 2).toStdString();
    }

    const QString gas = gem_sag(QStringLiteral("gas.sag"), test::gaskedel_20kw);
    const QString ud = mappe.sti(QStringLiteral("rapport_gas"));
    EXPECT_EQ(koer({QStringLiteral("report"), gas, QStringLiteral("--choose"), QString(),
                    QStringLiteral("--out"), ud})
                  .status,
              0);
    EXPECT_FALSE(QFile::exists(ud + QStringLiteral("/report06.txt")));
}

// A criterion chosen again takes back what it led to: "Røgrør" with a damper,
// then "Røgsuger" (no damper), prints what choosing "Røgsuger" straight away
// prints — every text page, every PDF page (product pages, overview, wiring
// picture, fan page) — and leaves the same exports behind, the damper's
// picture gone with the damper.
TEST_F(Cli, EtNulstilletValgForsvinderFraHverSideOgEksport) {
    struct Udfald {
        QMap<QString, QByteArray> tekstsider;
        QList<QImage> pdfsider;
        QMap<QString, QByteArray> eksporter;
    };
    const QString sag = gem_sag(QStringLiteral("kedel.sag"), test::gaskedel_fire_sektioner);
    const QString resten = QStringLiteral("rogsugertype=0 rogsugertilbehor=0 flangediameter=1 ");
    const auto kor = [&](const QString& navn, const QString& valg) {
        const QString ud = mappe.sti(navn);
        const QString pdf = mappe.sti(navn + QStringLiteral(".pdf"));
        const Koersel k = koer({QStringLiteral("report"), sag, QStringLiteral("--choose"),
                                QStringLiteral("varmegiver=0 braendsel=0 ") + valg,
                                QStringLiteral("--out"), ud, QStringLiteral("--pdf"), pdf});
        EXPECT_EQ(k.status, 0) << navn.toStdString() << ": " << k.fejl.toStdString();
        Udfald u;
        for (const QString& f : QDir(ud).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            u.tekstsider[f] = mappe.laes(navn + u'/' + f);
        }
        u.pdfsider = test::pdf_sider_som_billeder(pdf, 30);
        for (const QString& f :
             {QStringLiteral("test1.bmp"), QStringLiteral("test2.bmp"), QStringLiteral("test3.bmp"),
              QStringLiteral("test4.bmp"), QStringLiteral("test1.wmf")}) {
            if (QFile::exists(mappe.sti(f))) {
                u.eksporter[f] = mappe.laes(f);
                EXPECT_TRUE(QFile::remove(mappe.sti(f)));
            }
        }
        return u;
    };
    // "Røgsuger" asks for the burner type before the control; "Røgrør" does not.
    const QString suger = resten + QStringLiteral("braendertype=0 automatiktype=0");
    const Udfald spjaeld =
        kor(QStringLiteral("spjaeld"), QStringLiteral("flowkontrol=1 flowkontroltilbehor=1 ") +
                                           resten + QStringLiteral("automatiktype=0"));
    const Udfald ligetil = kor(QStringLiteral("ligetil"), QStringLiteral("flowkontrol=0 ") + suger);
    const Udfald omvej =
        kor(QStringLiteral("omvej"),
            QStringLiteral("flowkontrol=1 flowkontroltilbehor=1 flowkontrol=0 ") + suger);

    // The damper shows where it is chosen, so its absence below means something.
    ASSERT_TRUE(spjaeld.eksporter.contains(QStringLiteral("test3.bmp")));
    ASSERT_FALSE(ligetil.eksporter.contains(QStringLiteral("test3.bmp")));
    bool spjaeld_i_tekst = false;
    for (const QByteArray& side : spjaeld.tekstsider) {
        spjaeld_i_tekst = spjaeld_i_tekst || side.contains("TVR");
    }
    EXPECT_TRUE(spjaeld_i_tekst);
    ASSERT_FALSE(ligetil.pdfsider.isEmpty());
    EXPECT_NE(spjaeld.pdfsider, ligetil.pdfsider);

    EXPECT_EQ(QStringList(omvej.tekstsider.keys()).join(u' ').toStdString(),
              QStringList(ligetil.tekstsider.keys()).join(u' ').toStdString());
    for (const QString& f : ligetil.tekstsider.keys()) {
        EXPECT_EQ(omvej.tekstsider.value(f), ligetil.tekstsider.value(f)) << f.toStdString();
        EXPECT_FALSE(omvej.tekstsider.value(f).contains("TVR")) << f.toStdString();
    }
    ASSERT_EQ(omvej.pdfsider.size(), ligetil.pdfsider.size());
    for (qsizetype i = 0; i < ligetil.pdfsider.size(); ++i) {
        EXPECT_EQ(omvej.pdfsider[i], ligetil.pdfsider[i]) << "PDF page " << i + 1;
    }
    EXPECT_EQ(QStringList(omvej.eksporter.keys()).join(u' ').toStdString(),
              QStringList(ligetil.eksporter.keys()).join(u' ').toStdString());
    for (const QString& f : ligetil.eksporter.keys()) {
        EXPECT_EQ(omvej.eksporter.value(f), ligetil.eksporter.value(f)) << f.toStdString();
    }
}
