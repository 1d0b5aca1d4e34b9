/*
 * Exercises the dialog that describes an open fireplace or a stove. The measures give an opening
 * area, the area gives a mass flow, and this gives velocity, volume flow and the draught needed at
 * the collar; with the DIN box off, the user may instead enter the flow at any of its three fields
 * and the others follow. The tests set the fields in the case and then call the handler of the
 * control. Most work at a density of 1, so that a mass flow in kg/s equals a volume flow in m3/s.
 * Activation also manages the picture file used in print, which the later tests follow.
 */
#include "dialogs/rogpejs.h"
#include "faelles/fejl.h"
#include "faelles/feltstatus.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "inddatatabeller.h"
#include "testhjaelp.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <numbers>

using namespace korvadis;
using namespace korvadis::test;

namespace {

// Design conditions chosen so that air and flue gas have a density of exactly
// 1 kg/m3: at height 0 the air pressure is 101320 - 4300 = 97020 Pa, and
// 97020 / (288 * (63.725 + 273.15)) = 1.
const QString en_densitet = QStringLiteral("63.725");

// p and pejs both depend on sag and are declared after it. The constructor sets the conditions
// behind the density of 1 but neither activates nor calculates, so a test can change boxes and
// type first.
struct Pejsfixtur {
    MidlertidigMappe m;
    Sag sag;
    Pejsen& p = sag.pejsen;
    Rogpejs pejs{sag};
    explicit Pejsfixtur(int art = Varmegiverart::pejs) {
        saet_sprog(QStringLiteral("DK"));
        skriv_teksttabeller(m);
        skriv_former(m);
        m.skriv(QStringLiteral("pejs5.bmp"), "BM fireplace conditions");
        sag.varmegiverart = art;
        sag.forudsat.geohojde = QStringLiteral("0");
        sag.forudsat.gaskonst = QStringLiteral("288");
        sag.forudsat.omgtemp = en_densitet;
        sag.forudsat.se = QStringLiteral("1.2");
        p.formen.poster = {QStringLiteral("Rund"), QStringLiteral("Kvadratisk"),
                           QStringLiteral("Rektangulær"), QStringLiteral("Oval")};
        p.formen.vaelg(0);
    }
    // Sets all four measures before one change handler runs, so nothing is calculated from a mix
    // of old and new ones.
    void maal(const char* h, const char* a, const char* b, const char* c) {
        p.h_maal = QString::fromLatin1(h);
        p.a_maal = QString::fromLatin1(a);
        p.b_maal = QString::fromLatin1(b);
        p.c_maal = QString::fromLatin1(c);
        pejs.h_maalChange();
    }
};

} // namespace

TEST(Rogpejs, AabningsarealOgDin18895Massestroem) {
    struct Tilfaelde {
        int type;
        const char *h, *a, *b, *c;
        const char *areal, *massestrom;
    };
    // At density 1 the first row is 600 * 0.48 / 3600 = 0.08 kg/s. Type 2 has the area 0.576,
    // shown as 0.58, and the flow is 600 * 0.58 / 3600 = 0.09667. An open side that is missing
    // makes the area 0.
    const Tilfaelde tilfaelde[] = {
        {1, "0.6", "0.8", "0", "0", "0.48", "0.08000"},   // h < a: 600 m3/h per m2
        {1, "0.8", "0.6", "0", "0", "0.48", "0.06667"},   // h >= a: 500
        {2, "0.6", "0.8", "0.4", "0", "0.58", "0.09667"}, // from the rounded area text
        {2, "0.6", "0.8", "0", "0", "0.00", "0.00000"},
        {3, "0.6", "0.8", "0.4", "0.4", "0.77", "0.12833"},
        {3, "0.6", "0.8", "0.4", "0", "0.00", "0.00000"},
        {4, "0.6", "0.8", "0.4", "0", "1.15", "0.19167"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(testing::Message() << "type " << t.type << " c " << t.c);
        Pejsfixtur f;
        f.p.billedvaelger = t.type;
        f.pejs.billedvaelgerChange();
        f.maal(t.h, t.a, t.b, t.c);
        EXPECT_EQ(f.p.areal, QString::fromLatin1(t.areal));
        EXPECT_EQ(f.p.massestrom, QString::fromLatin1(t.massestrom));
        // The velocity is the flow divided by the area, so an area of 0 has to give zeros and not
        // a division by 0.
        if (tekst_til_tal(f.p.areal) == 0) {
            EXPECT_EQ(f.p.hastighed, QStringLiteral("0.00000"));
            EXPECT_EQ(f.p.volumenstrom, QStringLiteral("0.00"));
        }
    }
}

TEST(Rogpejs, HastighedOgVolumenstroemAfMassestroemmen) {
    Pejsfixtur f;
    f.maal("0.6", "0.8", "0", "0");
    EXPECT_EQ(f.p.hastighed, QStringLiteral("0.16667")); // 0.08 / (1 * 0.48)
    // The flow is shown per hour: 0.08 * 3600 / 1 = 288.
    EXPECT_EQ(f.p.volumenstrom, QStringLiteral("288.00"));
    EXPECT_FALSE(f.pejs.felt().massestrom.aktiv);
    EXPECT_FALSE(f.pejs.felt().hastighed.aktiv);
    EXPECT_FALSE(f.pejs.felt().volumenstrom.aktiv);

    // Cold surroundings still give a density and so a velocity.
    f.sag.forudsat.omgtemp = QStringLiteral("-5");
    f.pejs.a_maalChange();
    EXPECT_GT(f.pejs.luftdensitet(), 1.0);
    EXPECT_GT(tekst_til_tal(f.p.hastighed), 0);
}

TEST(Rogpejs, IndtastetHastighedBrugerArealetAfMaalene) {
    Pejsfixtur f;
    // With the box off the typed velocity or flow leads, and recalculating the measures does not
    // replace it.
    f.p.din01 = false;
    f.pejs.din01Click();
    EXPECT_TRUE(f.pejs.felt().hastighed.aktiv);
    f.maal("0.5", "0.333", "0", "0");
    EXPECT_EQ(f.p.areal, QStringLiteral("0.17"));
    f.p.hastighed = QStringLiteral("1");
    EXPECT_FALSE(f.pejs.hastighedExit());
    EXPECT_EQ(f.p.massestrom, QStringLiteral("0.16650")); // 1 * 0.1665 * 1, not 0.17
    EXPECT_EQ(f.p.volumenstrom, QStringLiteral("599.40"));

    // 3600 m3/h is 1 m3/s and so 1 kg/s. In this direction the rounded area text is used: 1 / 0.17
    // = 5.88, where 0.1665 would give 6.01.
    f.p.volumenstrom = QStringLiteral("3600");
    EXPECT_FALSE(f.pejs.volumenstromExit());
    EXPECT_EQ(f.p.massestrom, QStringLiteral("1.00000"));
    EXPECT_EQ(f.p.hastighed, QStringLiteral("5.88")); // 2 decimals after a volume flow
}

TEST(Rogpejs, UndertrykVedStutsenEfterForm) {
    const double rund = std::numbers::pi * 0.2 * 0.2 / 4;
    struct Tilfaelde {
        int form;
        double Ak;
        const char* pw;
    };
    // The square uses only a, 0.2 * 0.2 = 0.04, and the rectangle 0.2 * 0.1 = 0.02; half the area
    // gives four times the draught. The oval and no selection (-1) have no area here and give 0.
    const Tilfaelde tilfaelde[] = {
        {0, rund, "3.9"}, {1, 0.04, "2.4"}, {2, 0.02, "9.6"}, {3, 0, "0.0"}, {-1, 0, "0.0"}};
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.form);
        Pejsfixtur f;
        // A ticked box would put 80 degrees back, and the flue gas would no longer have the
        // density 1 that the expected values assume.
        f.p.din03 = false;
        f.pejs.din03Click();
        f.p.trog = en_densitet;
        f.maal("0.6", "0.8", "0", "0"); // 0.08 kg/s
        f.p.a_maal_stuts = QStringLiteral("0.2");
        f.p.b_maal_stuts = QStringLiteral("0.1");
        f.p.formen.valgt = t.form;
        f.pejs.b_maal_stutsExit();
        // Written out for the square: 1.2 * 0.08 * 0.08 / (2 * 0.04 * 0.04) = 2.4 Pa.
        const double forventet = t.Ak > 0 ? 1.2 * 0.08 * 0.08 / (2 * 1.0 * t.Ak * t.Ak) : 0;
        EXPECT_NEAR(f.pejs.pejs_undertryk(), forventet, 1e-9);
        EXPECT_EQ(f.p.pw, QString::fromLatin1(t.pw));
    }
}

TEST(Rogpejs, UdenDin02AendrerIntetUndertrykket) {
    Pejsfixtur f;
    f.maal("0.6", "0.8", "0", "0");
    f.p.din02 = false;
    f.pejs.din02Click();
    EXPECT_TRUE(f.pejs.felt().pw.aktiv);
    // From here on, handlers that recalculate run one after another; the typed 33 must survive
    // them all.
    f.p.pw = QStringLiteral("33");
    f.p.hastighed = QStringLiteral("2");
    f.pejs.hastighedExit();
    f.p.volumenstrom = QStringLiteral("100");
    f.pejs.volumenstromExit();
    f.p.a_maal_stuts = QStringLiteral("0.3");
    f.pejs.a_maal_stutsExit();
    f.pejs.b_maal_stutsExit();
    f.p.massestrom = QStringLiteral("0.2");
    f.pejs.massestromExit();
    f.pejs.h_maalChange();
    EXPECT_EQ(f.p.pw, QStringLiteral("33"));
}

TEST(Rogpejs, AfkrydsningerSkriverStandardvaerdier) {
    struct Tilfaelde {
        bool Pejsen::*kryds;
        QString Pejsen::*felt;
        void (Rogpejs::*klik)();
        const char* standard;
    };
    const Tilfaelde tilfaelde[] = {
        {&Pejsen::din03, &Pejsen::trog, &Rogpejs::din03Click, "80"},
        {&Pejsen::din04, &Pejsen::dp_forbraendingsluft, &Rogpejs::din04Click, "4"},
        {&Pejsen::din05, &Pejsen::co2_indhold, &Rogpejs::din05Click, "1.0"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.standard);
        // A new case for each row, so the other boxes stand as in a new case. The 7 is none of the
        // defaults and shows whether the field was written.
        Pejsfixtur f;
        f.p.*t.felt = QStringLiteral("7");
        f.p.*t.kryds = false;
        (f.pejs.*t.klik)();
        EXPECT_EQ(f.p.*t.felt, QStringLiteral("7"));
        f.p.*t.kryds = true;
        (f.pejs.*t.klik)();
        EXPECT_EQ(f.p.*t.felt, QString::fromLatin1(t.standard));
    }
}

TEST(Rogpejs, PejsAktiveringLaegerUdskriftsbilledeOgLaaserCO2) {
    Pejsfixtur f;
    f.p.billedvaelger = 2;
    // Type 2 has two open sides, so activation opens b and locks c, besides copying the conditions
    // picture to the name that the print uses.
    f.pejs.aktiver();
    EXPECT_EQ(f.m.laes(QStringLiteral("test5.bmp")), QByteArray("BM fireplace conditions"));
    EXPECT_EQ(f.pejs.titel(), QStringLiteral("Pejsbeskrivelse"));
    EXPECT_EQ(f.pejs.billede(), QStringLiteral("pejs2.bmp"));
    EXPECT_TRUE(f.pejs.billedvaelger_synlig());
    EXPECT_FALSE(f.pejs.felt().co2_indhold.aktiv);
    EXPECT_TRUE(f.pejs.felt().co2_indhold.graa());
    EXPECT_FALSE(f.pejs.knap().din05.aktiv);
    EXPECT_TRUE(f.pejs.knap().forudsaetninger.aktiv);
    EXPECT_TRUE(f.pejs.felt().b_maal.aktiv);
    EXPECT_FALSE(f.pejs.felt().c_maal.aktiv);
    EXPECT_TRUE(f.pejs.felt().c_maal.graa());
    EXPECT_EQ(f.p.trog, QStringLiteral("80"));
    EXPECT_EQ(f.pejs.felt().a_maal_stuts.etiket, QStringLiteral("Diameter af røggafgang"));
    EXPECT_FALSE(f.pejs.felt().b_maal_stuts.aktiv);

    // Mended: a print picture that could not be written (a read-only folder)
    // stopped the activation and with it the loading and calculating of a
    // fireplace case. Now the print only lacks the picture. A folder in the
    // picture's place stops root as well as anyone.
    ASSERT_TRUE(QFile::remove(f.m.sti(QStringLiteral("test5.bmp"))));
    // The inner folder keeps test5.bmp from being empty, so it cannot simply be deleted to make
    // room for the picture.
    ASSERT_TRUE(QDir().mkpath(f.m.sti(QStringLiteral("test5.bmp/x"))));
    EXPECT_NO_THROW(f.pejs.aktiver());
    EXPECT_EQ(f.pejs.billede(), QStringLiteral("pejs2.bmp"));
    ASSERT_TRUE(QDir(f.m.sti(QStringLiteral("test5.bmp"))).removeRecursively());
    // Without the source picture the activation must still succeed and must not leave a print
    // picture behind.
    QFile::remove(f.m.sti(QStringLiteral("pejs5.bmp")));
    EXPECT_NO_THROW(f.pejs.aktiver());
    EXPECT_FALSE(QFile::exists(f.m.sti(QStringLiteral("test5.bmp"))));
}

TEST(Rogpejs, FraPejsTilBraendeovn) {
    Pejsfixtur f;
    f.p.billedvaelger = 3;
    f.pejs.aktiver();
    f.maal("0.4", "0.5", "0.3", "0.3");
    EXPECT_TRUE(f.pejs.felt().c_maal.aktiv);
    // Makes sure the print picture exists now, so that its absence further down shows that the
    // stove's activation removed it.
    ASSERT_TRUE(QFile::exists(f.m.sti(QStringLiteral("test5.bmp"))));

    // The same dialog is activated again on the same case, so whatever the fireplace left behind
    // has to be reset: the type returns to 1 and the side measures are locked.
    f.sag.varmegiverart = braendeovn;
    f.pejs.aktiver();
    EXPECT_EQ(f.p.billedvaelger, 1);
    EXPECT_FALSE(f.pejs.billedvaelger_synlig());
    EXPECT_EQ(f.pejs.billede(), QStringLiteral("pejs6.bmp"));
    EXPECT_EQ(f.pejs.titel(), QStringLiteral("Brændeovnsbeskrivelse"));
    EXPECT_FALSE(f.pejs.felt().b_maal.aktiv);
    EXPECT_FALSE(f.pejs.felt().c_maal.aktiv);
    EXPECT_EQ(f.p.areal, QStringLiteral("0.20")); // a * h
    EXPECT_EQ(f.p.pw, QStringLiteral("10.0"));    // whatever the collar
    // The CO2 tick box follows the rule of every DIN tick box: ticked (as in
    // a new case) it keeps 1.0 in a locked field; unticked the field is free
    // and keeps what is typed; ticked again it is 1.0 and locked once more.
    EXPECT_FALSE(f.pejs.felt().co2_indhold.aktiv);
    EXPECT_EQ(f.p.co2_indhold, QStringLiteral("1.0"));
    EXPECT_TRUE(f.pejs.knap().din05.aktiv);
    f.p.din05 = false;
    f.pejs.din05Click();
    EXPECT_TRUE(f.pejs.felt().co2_indhold.aktiv);
    f.p.co2_indhold = QStringLiteral("8");
    f.pejs.co2_indholdExit();
    EXPECT_EQ(f.p.co2_indhold, QStringLiteral("8"));
    f.p.din05 = true;
    f.pejs.din05Click();
    EXPECT_FALSE(f.pejs.felt().co2_indhold.aktiv);
    EXPECT_EQ(f.p.co2_indhold, QStringLiteral("1.0"));
    EXPECT_FALSE(f.pejs.knap().forudsaetninger.aktiv);
    EXPECT_FALSE(QFile::exists(f.m.sti(QStringLiteral("test5.bmp"))));

    // A stove's opening is always type 1, wherever the selector stands.
    f.p.billedvaelger = 4;
    f.pejs.billedvaelgerChange();
    EXPECT_EQ(f.p.areal, QStringLiteral("0.20"));
    EXPECT_EQ(f.pejs.billede(), QStringLiteral("pejs6.bmp"));
}

TEST(Rogpejs, RettetMaalVedUdgangGiverNytAreal) {
    Pejsfixtur f;
    BeskedOptager beskeder;
    f.maal("0.6", "0.8", "0", "0");
    f.p.h_maal = QStringLiteral("3");
    EXPECT_TRUE(f.pejs.h_maalExit());
    // The height is cut to the upper limit before the area is calculated, so the area is 2 * 0.8 =
    // 1.60 and not 2.40.
    EXPECT_EQ(f.p.h_maal, QStringLiteral("2"));
    EXPECT_EQ(f.p.areal, QStringLiteral("1.60"));
    EXPECT_EQ(beskeder.beskeder.size(), 1u);
}
