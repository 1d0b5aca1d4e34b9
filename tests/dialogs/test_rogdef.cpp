/*
 * Checks the class dialog Rogdef, which edits wall classes of up to three layers kept as
 * tab-separated lines in matr1.txt. A Rogdef reads the file when it is constructed, shows the
 * chosen class in text fields, recalculates insulance and its reciprocal when a field changes, and
 * writes the file back in GemClick. The tests set the public fields and call the handlers by hand,
 * in the order a user's actions would, so a field assignment has no effect until its handler is
 * called. Expected numbers are worked out from the cylinder formula, half of D1 times the sum of
 * ln(outer/inner)/conductivity.
 */
#include "calc/en13384.h"
#include "dialogs/rogdef.h"
#include "faelles/besked.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// Gives each test its own folder and message recorder, and puts the process-wide language and
// input service back afterwards, so that tests do not depend on the order they run in.
class RogdefTest : public ::testing::Test {
protected:
    void SetUp() override {
        sprog_ = sprog();
        // Titles, prompts and button texts are compared in Danish, so the language is fixed
        // whatever an earlier test left.
        saet_sprog(QStringLiteral("DK"));
    }
    void TearDown() override {
        // A test may install a lambda that refers to its own local variables. The service outlives
        // the test, so the lambda has to be removed before another test can call it.
        saet_inputtjeneste({});
        saet_sprog(sprog_);
    }

    // Must be called before the Rogdef is constructed, because the classes are read in its
    // constructor.
    void skriv_klasser(const QStringList& linjer) {
        mappe_.skriv_linjer(QStringLiteral("matr1.txt"), linjer);
    }

    QString sprog_;
    MidlertidigMappe mappe_;
    BeskedOptager beskeder_;
};

// Without a class file the dialog starts with an empty list and no choice. Opening it and pressing
// delete must both cope with that, and the insulance shows as zero.
TEST_F(RogdefTest, UdenKlassefilIngenKlasser) {
    Rogdef r;
    EXPECT_EQ(r.klasse.antal(), 0);
    EXPECT_FALSE(r.klasse.har_valg());
    r.aktiver();
    EXPECT_EQ(r.isolans, QStringLiteral("0.00"));
    EXPECT_EQ(r.risolans, QStringLiteral("0"));
    r.SletClick();
    EXPECT_EQ(r.klasse.antal(), 0);
}

TEST_F(RogdefTest, IsolansAfFelterne) {
    struct Tilfaelde {
        const char* navn;
        QString d1, d2, l2, d3, l3, d4, l4;
        QString isolans, risolans;
    };
    // Half of D1 is 0.1, so one layer gives 0.1 * ln(0.25/0.2) / 0.5 = 0.0446, shown as 0.04. The
    // reciprocal is taken from the unrounded value: 22.41, where 1/0.04 would give 25.
    const double r = 0.1 * std::log(1.25) / 0.5;
    const Tilfaelde tilfaelde[] = {
        {"et lag", "0.2", "0.25", "0.5", "0", "0", "0", "0", "0.04", tal_til_tekst(1 / r, 2)},
        // The second layer's outer diameter equals its inner: it adds nothing.
        {"tomt lag", "0.2", "0.25", "0.5", "0.25", "0.04", "0", "0", "0.04",
         tal_til_tekst(1 / r, 2)},
        {"D1 nul", "0", "0.25", "0.5", "0", "0", "0", "0", "0.00", "0"},
        {"tre lag", "0.2", "0.201", "15", "0.301", "0.05", "0.302", "15", "0.81", "1.24"},
    };
    Rogdef rd;
    for (const Tilfaelde& t : tilfaelde) {
        rd.d1n = t.d1;
        rd.d2n = t.d2;
        rd.l2n = t.l2;
        rd.d3n = t.d3;
        rd.l3n = t.l3;
        rd.d4n = t.d4;
        rd.l4n = t.l4;
        // One handler is enough for all seven fields, as it recalculates from everything shown.
        // With three layers nearly all comes from the middle one: 0.1 * ln(0.301/0.201) / 0.05 =
        // 0.808, so 0.81 and 1.24. With D1 zero the results are fixed zeros, as neither the
        // logarithm nor the reciprocal can be formed.
        rd.d1nChange();
        EXPECT_EQ(rd.isolans, t.isolans) << t.navn;
        EXPECT_EQ(rd.risolans, t.risolans) << t.navn;
    }
    // Ties the calculated expectation to a number worked out by hand, so that the table cannot
    // agree with a wrong formula.
    EXPECT_EQ(tal_til_tekst(1 / r, 2), QStringLiteral("22.41"));
}

TEST_F(RogdefTest, GemSkriverAlleTiFelter) {
    // The first line carries 9 in fields 9 and 10 and the second stops at field 8, so saving must
    // calculate both fields in either case and not copy them. In the second line the layer out to
    // 0.45 has conductivity 0 and is not counted: the wall is (0.25 - 0.2) / 2 = 0.025, written as
    // 0.02.
    skriv_klasser({QStringLiteral("Ø200 DW50\t0.200\t0.2\t15\t0.3\t0.05\t0.302\t15\t9\t9"),
                   QStringLiteral("Enkelt\t0.2\t0.25\t0.5\t0.45\t0\t0\t0")});
    Rogdef r;
    ASSERT_EQ(r.klasse.antal(), 2);
    EXPECT_EQ(r.klasse.valgt, 0);
    ASSERT_TRUE(r.GemClick());
    // Field 10 is the wall from D1 to the outermost counted layer, halved; fields
    // 2 to 8 stay as typed.
    EXPECT_EQ(mappe_.laes(QStringLiteral("matr1.txt")),
              QByteArray("\xd8"
                         "200 DW50\t0.200\t0.2\t15\t0.3\t0.05\t0.302\t15\t0.81\t0.05\r\n"
                         "Enkelt\t0.2\t0.25\t0.5\t0.45\t0\t0\t0\t0.04\t0.02\r\n"));
    EXPECT_TRUE(beskeder_.beskeder.empty());
}

// The thickness (field 10) reaches the outermost layer the insulance counts:
// (D3 - D2) / 2 left the liner and the shell out of a three-layer wall and was
// negative for one layer without D3.
TEST_F(RogdefTest, VaegtykkelsenNaarDetYdersteLag) {
    skriv_klasser({
        QStringLiteral("Et lag\t0.2\t0.26\t0.5\t\t\t\t"),
        QStringLiteral("To lag\t0.2\t0.21\t15\t0.3\t0.04\t\t"),
        QStringLiteral("Tre lag\t0.100\t0.110\t1.0\t0.200\t0.04\t0.440\t0.5"),
        QStringLiteral("Tomt ydre lag\t0.100\t0.110\t1.0\t0.200\t0.04\t0.440\t0"),
    });
    Rogdef r;
    ASSERT_TRUE(r.GemClick());
    const QStringList linjer =
        QString::fromLatin1(mappe_.laes(QStringLiteral("matr1.txt"))).split(QStringLiteral("\r\n"));
    // The text ends in CRLF, so the split yields one empty string after the four lines; hence at
    // least four and not exactly four.
    ASSERT_GE(linjer.size(), 4);
    // Half of the outermost counted diameter less D1: (0.26 - 0.2)/2 = 0.03, (0.3 - 0.2)/2 = 0.05
    // and (0.44 - 0.1)/2 = 0.17. In the last line the layer out to 0.44 has conductivity 0, so the
    // count ends at 0.2 and gives (0.2 - 0.1)/2 = 0.05.
    const char* forventet[] = {"0.03", "0.05", "0.17", "0.05"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(linjer[i].section(QLatin1Char('\t'), 9, 9), QLatin1String(forventet[i]))
            << linjer[i].toStdString();
    }
}

// The shipped classes follow the same rule.
TEST(Klassefil, LeveredeKlasserHarVaegtykkelsenAfReglen) {
    MidlertidigMappe m;
    m.kopier_data();
    Rogdef r;
    ASSERT_GT(r.klasse.antal(), 0);
    const QByteArray foer = m.laes(QStringLiteral("matr1.txt"));
    ASSERT_TRUE(r.GemClick());
    // Saving recalculates fields 9 and 10, so an unchanged file means that the shipped values
    // already match the calculation, and that nothing else is reformatted on the way through.
    EXPECT_EQ(m.laes(QStringLiteral("matr1.txt")), foer);
}

TEST_F(RogdefTest, KlassenVisesOgKunLedningsevneTasterGemmer) {
    skriv_klasser({QStringLiteral("A\t0.2\t0.25\t0.5\t0\t0\t0\t0"),
                   QStringLiteral("B\t0.3\t0.4\t1\t0\t0\t0\t0")});
    Rogdef r;
    r.aktiver();
    EXPECT_EQ(r.d1n, QStringLiteral("0.2"));
    EXPECT_EQ(r.l2n, QStringLiteral("0.5"));
    EXPECT_EQ(r.isolans, QStringLiteral("0.04"));

    // Typing in a diameter field alone does not store.
    r.d1n = QStringLiteral("0.21");
    // Recalculates the insulance but leaves opbygninger alone, so changing to class B and back
    // brings 0.2 again and the typed 0.21 is lost.
    r.d1nChange();
    r.klasse.vaelg(1);
    r.klasseChange();
    EXPECT_EQ(r.d1n, QStringLiteral("0.3"));
    r.klasse.vaelg(0);
    r.klasseChange();
    EXPECT_EQ(r.d1n, QStringLiteral("0.2"));

    // A key in a conductivity field stores what is shown, before it takes effect.
    r.d1n = QStringLiteral("0.21");
    // The key handler runs before the new character reaches the field. It therefore stores D1 as
    // 0.21 but L3 still as 0; the text typed afterwards is only cleaned of its "x" and waits for
    // the next key to be stored.
    r.l3nKeyDown();
    r.l3n = QStringLiteral("0.0x4");
    r.l3nChange();
    EXPECT_EQ(r.l3n, QStringLiteral("0.04"));
    EXPECT_EQ(r.opbygninger[0].d1, QStringLiteral("0.21"));
    EXPECT_EQ(r.opbygninger[0].l3, QStringLiteral("0"));
}

TEST_F(RogdefTest, MaterialeSlippesPaaLedningsevne) {
    skriv_klasser({QStringLiteral("A\t0.2\t0.25\t0.5\t0.3\t0\t0\t0")});
    Rogdef r;
    r.materialeliste = {{QStringLiteral("Mineraluld"), QStringLiteral("Glasuld")}, 0};
    r.lambdaliste = {{QStringLiteral("0.040"), QStringLiteral("0.035")}, 0};
    r.aktiver();
    // Only a drag that starts in the material list is accepted; the source is told apart by its
    // name.
    EXPECT_TRUE(Rogdef::lambdaDragOver(QStringLiteral("materialeliste")));
    EXPECT_FALSE(Rogdef::lambdaDragOver(QStringLiteral("klasse")));

    r.materialeliste.vaelg(1);
    // Clicking a material moves the conductivity list to the same position, and the drop takes its
    // value from there. Without this click the drop would bring 0.040.
    r.materialelisteClick();
    EXPECT_EQ(r.lambdaliste.valgt, 1);
    r.l3nDragDrop();
    EXPECT_EQ(r.l3n, QStringLiteral("0.035"));
    // Unlike typing, a drop stores the class at once, with the new value included.
    EXPECT_EQ(r.opbygninger[0].l3, QStringLiteral("0.035"));
    // The second layer now counts: 0.0446 + 0.1 * ln(0.3/0.25) / 0.035 = 0.566, shown as 0.57.
    const double R = 0.1 * std::log(1.25) / 0.5 + 0.1 * std::log(0.3 / 0.25) / 0.035;
    EXPECT_EQ(r.isolans, tal_til_tekst(R, 2));
}

TEST_F(RogdefTest, NyAfbrudtGiverNEW) {
    QStringList spurgt;
    saet_inputtjeneste([&](const QString& titel, const QString& prompt, const QString& forslag) {
        spurgt = {titel, prompt, forslag};
        // An empty optional stands for a cancelled prompt. The class is created all the same,
        // under the suggested name.
        return std::optional<QString>();
    });
    Rogdef r;
    r.NyClick();
    EXPECT_EQ(spurgt, (QStringList{"Klasseinddatering", "Indtast klassenavn", "NY"}));
    ASSERT_EQ(r.klasse.antal(), 1);
    EXPECT_EQ(r.klasse.valgt_tekst(), QStringLiteral("NY"));
    const Klasseopbygning& k = r.opbygninger[0];
    // A new class stores "0" in every field rather than empty text.
    for (const QString& v : {k.d1, k.d2, k.d3, k.d4, k.l2, k.l3, k.l4}) {
        EXPECT_EQ(v, QStringLiteral("0"));
    }
    EXPECT_EQ(r.d4n, QStringLiteral("0"));

    saet_inputtjeneste([](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QStringLiteral("Min klasse"));
    });
    r.NyClick();
    EXPECT_EQ(r.klasse.poster, (QStringList{"NY", "Min klasse"}));
    EXPECT_EQ(r.klasse.valgt, 1);
}

// The position is kept when a class moves up into it, and goes back by one when the last class is
// deleted. The shown fields must follow each time; D1 is 1, 2 or 3 to tell the classes apart.
// Deleting the only class leaves position -1 and empty fields.
TEST_F(RogdefTest, SletSidsteOgEneste) {
    skriv_klasser({QStringLiteral("A\t1\t0\t0\t0\t0\t0\t0"),
                   QStringLiteral("B\t2\t0\t0\t0\t0\t0\t0"),
                   QStringLiteral("C\t3\t0\t0\t0\t0\t0\t0")});
    Rogdef r;
    r.klasse.vaelg(1);
    r.SletClick();
    EXPECT_EQ(r.klasse.poster, (QStringList{"A", "C"}));
    EXPECT_EQ(r.klasse.valgt, 1) << "the class that moved up";
    EXPECT_EQ(r.d1n, QStringLiteral("3"));

    r.SletClick();
    EXPECT_EQ(r.klasse.poster, (QStringList{"A"}));
    EXPECT_EQ(r.klasse.valgt, 0) << "the new last class";
    EXPECT_EQ(r.d1n, QStringLiteral("1"));
    EXPECT_EQ(r.opbygninger.size(), 1);

    r.SletClick();
    EXPECT_EQ(r.klasse.antal(), 0);
    EXPECT_EQ(r.klasse.valgt, -1);
    EXPECT_TRUE(r.opbygninger.isEmpty());
    EXPECT_TRUE(r.d1n.isEmpty());
}

TEST_F(RogdefTest, SkrivefejlVisesSomBesked) {
    // A folder that bears the file's name cannot be opened for writing, which makes the save fail
    // on any platform without changing access rights.
    QDir(mappe_.sti(QString())).mkdir(QStringLiteral("matr1.txt"));
    Rogdef r;
    r.NyClick();
    EXPECT_FALSE(r.GemClick());
    ASSERT_EQ(beskeder_.beskeder.size(), 1u);
    EXPECT_EQ(beskeder_.beskeder[0].titel, QStringLiteral("Fejl"));
}

TEST_F(RogdefTest, Tekster) {
    Rogdef r;
    r.aktiver();
    EXPECT_EQ(r.tekster().titel, QStringLiteral("Klasser og materialer"));
    EXPECT_EQ(r.tekster().ny, QStringLiteral("Ny"));
    EXPECT_EQ(r.tekster().slet, QStringLiteral("Slet"));
    EXPECT_EQ(r.tekster().gem, QStringLiteral("Gem"));
}

} // namespace

// An air space for EN 13384-1: a class of ten fields (written before) has
// none; one with an air space is written with fields 11 and 12 and read back,
// and its insulance for DIN 4705 (field 9) stays that of its conductivities.
TEST_F(RogdefTest, LuftspalteIKlassen) {
    skriv_klasser(
        {QStringLiteral("Foring i blok\t0.15\t0.17\t1.0\t0.21\t0.2\t0.35\t0.35\t0.27\t0.1"),
         QStringLiteral("Gammel\t0.2\t0.25\t0.5\t0\t0\t0\t0\t0.04\t0.02\t7\t1")});
    Rogdef r;
    ASSERT_EQ(r.opbygninger.size(), 2);
    EXPECT_EQ(r.opbygninger[0].luftspalte, 0);
    // A layer number beyond the three is no air space.
    EXPECT_EQ(r.opbygninger[1].luftspalte, 0);
    EXPECT_FALSE(r.opbygninger[1].ventileret);
    r.aktiver();
    EXPECT_EQ(r.luftspalte.valgt, 0);
    EXPECT_TRUE(r.en_isolans.isEmpty());
    // Kept for comparison: the air space must not change this value, neither when it is chosen nor
    // after the file is read back.
    const QString din = r.isolans;

    r.luftspalte.vaelg(2);
    r.luftspalteChange();
    EXPECT_EQ(r.isolans, din);
    EXPECT_TRUE(r.en_isolans.startsWith(QStringLiteral("EN 13384-1: ")));
    EXPECT_FALSE(r.en_isolans.contains(QStringLiteral("ventilerede")));
    // The same wall built directly for the EN 13384-1 calculation, with layer 2, from 0.17 to
    // 0.21, marked as air. An air space insulates differently at different temperatures, so the
    // dialog must show one value for 40 and one for 200.
    en13384::Vaeg v;
    v.lag = {{0.15, 0.17, 1.0, false, false},
             {0.17, 0.21, 0.2, true, false},
             {0.21, 0.35, 0.35, false, false}};
    EXPECT_TRUE(r.en_isolans.contains(tal_til_tekst(v.isolans(40), 3) + QStringLiteral(" ved 40")))
        << r.en_isolans.toStdString();
    EXPECT_TRUE(
        r.en_isolans.contains(tal_til_tekst(v.isolans(200), 3) + QStringLiteral(" ved 200")));
    r.ventileret = true;
    r.ventileretClick();
    // With a ventilated space only the layer inside it counts: 0.075 * ln(0.17/0.15) / 1.0 =
    // 0.009.
    EXPECT_TRUE(r.en_isolans.contains(tal_til_tekst(0.075 * std::log(0.17 / 0.15), 3)));
    EXPECT_TRUE(r.en_isolans.contains(QStringLiteral("ventilerede")));
    ASSERT_TRUE(r.GemClick());
    const QByteArray fil = mappe_.laes(QStringLiteral("matr1.txt"));
    // Field 9 is recalculated and replaces the 0.27 that was read, and the thickness is (0.35 -
    // 0.15)/2 = 0.10. The last two fields are the layer number and the ventilation mark.
    EXPECT_TRUE(fil.startsWith("Foring i blok\t0.15\t0.17\t1.0\t0.21\t0.2\t0.35\t0.35\t" +
                               tal_til_tekst(r.isolans.toDouble(), 2).toLatin1() +
                               "\t0.10\t2\t1\r\n"))
        << fil.constData();
    // The unusable layer number 7 was dropped on reading, so this class goes back to ten fields.
    EXPECT_TRUE(fil.endsWith("Gammel\t0.2\t0.25\t0.5\t0\t0\t0\t0\t0.04\t0.02\r\n"));

    // A second dialog reads the saved file, which shows that the air space survives in the file
    // and not just in the first object.
    Rogdef igen;
    igen.aktiver();
    EXPECT_EQ(igen.luftspalte.valgt, 2);
    EXPECT_TRUE(igen.ventileret);
    EXPECT_EQ(igen.isolans, din);
    // "Ingen" takes the tick away.
    igen.luftspalte.vaelg(0);
    igen.luftspalteChange();
    EXPECT_FALSE(igen.ventileret);
    EXPECT_TRUE(igen.en_isolans.isEmpty());
}
