/*
 * Checks how the program starts, runs its main menu and closes, with a temporary folder in place
 * of the user's own. The fixture builds the folder, the message catcher and the Program; a test
 * then makes a Hovedmenu over that Program and calls FormActivate, which settles the language,
 * before it clicks entries and reads back menu, case, messages and settings file. The language,
 * the arguments and the hooks in sagskommandoer() are global and outlive a test, so the fixture
 * resets them around each one.
 */
#include "app/fejlhaandtering.h"
#include "app/opstart.h"
#include "app/program.h"
#include "app/tilslutninger.h"
#include "calc/beregning.h"
#include "calc/tabeller.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// The shipped tables are in place before the program state reads any of them.
struct MedData {
    explicit MedData(const MidlertidigMappe& mappe) { mappe.kopier_data(); }
};

class Opstart : public ::testing::Test {
protected:
    // Starts with no language and no arguments, so the language a test reads after FormActivate
    // was chosen there and is not left over from an earlier test.
    void SetUp() override {
        saet_sprog(QString());
        saet_argumenter({});
    }
    // The hooks capture local variables of the test body by reference. They must be emptied here,
    // or a later test could call one whose variables are gone.
    void TearDown() override {
        saet_sprog(QStringLiteral("DK"));
        saet_argumenter({});
        sagskommandoer() = {};
    }
    // Must come before FormActivate, since the settings are to decide the language chosen there.
    void ini(const QStringList& linjer) { mappe.skriv_linjer(indstillingsfil, linjer); }
    QString ini_vaerdi(const QString& noegle) {
        return laes_indstilling(indstillingsfil, QStringLiteral("SETUP"), noegle);
    }

    // The order of these members matters: C++ constructs them as declared. First the folder, then
    // the tables copied into it by the constructor of data, then the catcher, and last the Program
    // that reads the tables. Moving program up would let it start without them.
    MidlertidigMappe mappe;
    MedData data{mappe};
    BeskedOptager beskeder;
    Program program;
};

// The expected marks in the order Danish, German, English; all three are false for a language
// without a menu entry.
struct Markering {
    bool dansk, tysk, engelsk;
};

// Looks at all three entries, so that a mark left behind on the previous language is found as well
// as a missing one.
void forvent_sprogmarkering(const Hovedmenu& m, Markering f) {
    EXPECT_EQ(m.punkt(Punkt::Dansk1).markeret, f.dansk);
    EXPECT_EQ(m.punkt(Punkt::Tysk1).markeret, f.tysk);
    EXPECT_EQ(m.punkt(Punkt::Engelsk1).markeret, f.engelsk);
}

} // namespace

// A setting wins over an argument: UK with the argument D gives UK. A setting of nothing but
// spaces counts as none, so there the argument UK decides, and with neither the answer is DK.
// Small letters are raised ("dk" gives DK), and a longer code is cut to three letters: ENGL
// becomes ENG.
TEST(Sprogvalg, IndstillingFoerArgumentFoerDansk) {
    struct {
        QString lang;
        QStringList argumenter;
        QString forventet;
    } tilfaelde[] = {
        {QString(), {}, QStringLiteral("DK")},
        {QStringLiteral("dk"), {}, QStringLiteral("DK")},
        {QStringLiteral("UK"), {QStringLiteral("D")}, QStringLiteral("UK")},
        {QString(), {QStringLiteral("d"), QStringLiteral("NR")}, QStringLiteral("D")},
        {QStringLiteral("  "), {QStringLiteral("UK")}, QStringLiteral("UK")},
        {QStringLiteral("ENGL"), {}, QStringLiteral("ENG")},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(vaelg_sprog(t.lang, t.argumenter), t.forventet)
            << t.lang.toStdString() << " / " << t.argumenter.join(u' ').toStdString();
    }
}

// Neither ini() nor an argument is used here, so every value below is a default; DK also decides
// the name of the help file.
TEST_F(Opstart, UdenIndstillingerOgArgumenter_DanskOgStandardfilMedAlleTreSprog) {
    Hovedmenu m(program, {});
    m.FormActivate();
    EXPECT_EQ(sprog(), QStringLiteral("DK"));
    forvent_sprogmarkering(m, {true, false, false});
    // A new user gets all three languages: the default settings file is
    // written and enables English.
    EXPECT_EQ(laes_indstilling(indstillingsfil, QStringLiteral("SETUP"), QStringLiteral("UK")),
              QStringLiteral("OK"));
    EXPECT_TRUE(m.punkt(Punkt::Engelsk1).aktiv);
    EXPECT_TRUE(m.punkt(Punkt::Tysk1).aktiv);
    EXPECT_EQ(program.aaben_filnavn, QString()); // no made-up name
    EXPECT_EQ(m.hjaelpefil(), QStringLiteral("help.DK"));
    EXPECT_EQ(m.punkt(Punkt::Hentsag1).tekst, QStringLiteral("Hent sag"));
    EXPECT_EQ(m.titel(), QStringLiteral("KORVADIS Røgsugerprogram"));
    // Nothing to print before a calculation.
    EXPECT_FALSE(m.punkt(Punkt::Udskriv1).aktiv);
}

TEST_F(Opstart, EnIndstillingsfilUdenUkSpaerrerEngelsk) {
    // The user's own file is kept as it is, also when its name is spelled
    // in other letters.
    for (const QString& navn : {indstillingsfil, QStringLiteral("korvadis.ini")}) {
        SCOPED_TRACE(navn.toStdString());
        // Clears away the file of the usual spelling, or the second round would have two settings
        // files and the count below would be 2.
        QFile::remove(mappe.sti(indstillingsfil));
        mappe.skriv_linjer(navn, {QStringLiteral("[SETUP]"), QStringLiteral("LANG=DK")});
        Hovedmenu m(program, {});
        m.FormActivate();
        EXPECT_FALSE(m.punkt(Punkt::Engelsk1).aktiv);
        // Read under the usual name also when the file is spelled korvadis.ini: still no UK key,
        // so no default file has taken its place.
        EXPECT_TRUE(laes_indstilling(indstillingsfil, QStringLiteral("SETUP"), QStringLiteral("UK"))
                        .isEmpty());
        // QDir's name filter ignores letter case by default, so a second file made under the other
        // spelling would be counted too.
        EXPECT_EQ(QDir::current().entryList({QStringLiteral("*.ini")}, QDir::Files).size(), 1);
    }
}

TEST_F(Opstart, IndstillingerGiverSprogFilnavnOgEngelsk) {
    // The project name is 90 letters long and is cut to 79 when it is taken over as the name of
    // the open file.
    ini({QStringLiteral("[SETUP]"), QStringLiteral("LANG=dk"),
         QStringLiteral("PROJEKT=") + QString(90, u'p'), QStringLiteral("UK=OK")});
    // The argument D must lose to LANG=dk from the file.
    Hovedmenu m(program, {QStringLiteral("D")});
    m.FormActivate();
    EXPECT_EQ(sprog(), QStringLiteral("DK"));
    EXPECT_EQ(program.aaben_filnavn, QString(79, u'p'));
    EXPECT_TRUE(m.punkt(Punkt::Engelsk1).aktiv);
}

TEST_F(Opstart, ArgumentGiverSprogOgNrViserNumre) {
    // NR puts a number and a plus sign before the texts, as in 270+ for the title. The arguments
    // go both into the global store, which SetUp emptied, and to the menu itself.
    saet_argumenter({QStringLiteral("D"), QStringLiteral("NR")});
    Hovedmenu m(program, {QStringLiteral("D"), QStringLiteral("NR")});
    m.FormActivate();
    EXPECT_EQ(sprog(), QStringLiteral("D"));
    forvent_sprogmarkering(m, {false, true, false});
    EXPECT_EQ(m.titel(), QStringLiteral("270+KORVADIS Rauchsaugerprogramm"));
    EXPECT_EQ(m.menutekst(Menu::Sag), QStringLiteral("70+Projekt"));
}

TEST_F(Opstart, UkendtSprogMarkererIntet) {
    ini({QStringLiteral("[SETUP]"), QStringLiteral("LANG=NO")});
    // One line is enough for the table to exist. Without the file the program would fall back to
    // Danish with a message, as the next test shows.
    mappe.skriv_linjer(QStringLiteral("rogtxt.NO"), {QStringLiteral("20 KORVADIS")});
    Hovedmenu m(program, {});
    m.FormActivate();
    EXPECT_EQ(sprog(), QStringLiteral("NO"));
    forvent_sprogmarkering(m, {false, false, false});
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// A language whose table is missing: one message naming the table, then
// Danish, at start-up as at a switch in the menu.
TEST_F(Opstart, SprogUdenTabelGiverEnBeskedOgDansk) {
    ini({QStringLiteral("[SETUP]"), QStringLiteral("LANG=NO")});
    Hovedmenu m(program, {});
    m.FormActivate();
    // The second activation must not repeat the message: the count below is still 1.
    m.FormActivate();
    EXPECT_EQ(sprog(), QStringLiteral("DK"));
    forvent_sprogmarkering(m, {true, false, false});
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst,
              QStringLiteral("Sprogtabellen rogtxt.NO findes ikke; teksterne vises på dansk."));
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fejl"));

    // From here the same rule is tried at a switch in the menu: the German table is gone, so the
    // click must leave Danish in use and marked.
    ASSERT_TRUE(QFile::remove(QStringLiteral("rogtxt.D")));
    m.Tysk1Click();
    EXPECT_EQ(sprog(), QStringLiteral("DK"));
    forvent_sprogmarkering(m, {true, false, false});
    ASSERT_EQ(beskeder.beskeder.size(), 2u);
    // The space after the name is part of the check: the message must name rogtxt.D and not, say,
    // rogtxt.DK.
    EXPECT_TRUE(beskeder.beskeder[1].tekst.contains(QStringLiteral("rogtxt.D ")));
}

// The save dialog's proposal is the open case's file: activation keeps it.
TEST_F(Opstart, AktiveringBeholderSprogOgGemmefilnavn) {
    Hovedmenu m(program, {});
    m.FormActivate();
    m.Tysk1Click();
    program.gem_filnavn = QStringLiteral("sag1.sag");
    // Settings and arguments name no language, so choosing anew here would give DK; the German
    // picked in the menu must stay.
    m.FormActivate();
    EXPECT_EQ(sprog(), QStringLiteral("D"));
    EXPECT_EQ(program.gem_filnavn, QStringLiteral("sag1.sag"));
}

TEST_F(Opstart, SprogskiftSkifterTeksterMarkeringOgLister) {
    ini({QStringLiteral("[SETUP]"), QStringLiteral("UK=OK")});
    Hovedmenu m(program, {});
    m.FormActivate();
    // A new case fills the lists of choices. The assertion below makes sure there is something to
    // compare, as two empty lists would also be equal.
    m.NySag1Click();
    const QStringList danske = program.sag.forudsat.placering.poster;
    ASSERT_FALSE(danske.isEmpty());

    m.Engelsk1Click();
    EXPECT_EQ(sprog(), QStringLiteral("UK"));
    forvent_sprogmarkering(m, {false, false, true});
    EXPECT_EQ(m.menutekst(Menu::Sag), QStringLiteral("Case"));
    EXPECT_EQ(m.punkt(Punkt::Hentsag1).tekst, QStringLiteral("Open case"));
    EXPECT_EQ(m.hjaelpefil(), QStringLiteral("help.UK"));
    // The same number of entries in other words: a choice kept as a position in the list still
    // points at an entry.
    EXPECT_EQ(program.sag.forudsat.placering.poster.size(), danske.size());
    EXPECT_NE(program.sag.forudsat.placering.poster, danske);

    m.Dansk1Click();
    forvent_sprogmarkering(m, {true, false, false});
    EXPECT_EQ(program.sag.forudsat.placering.poster, danske);
}

TEST_F(Opstart, VarmegiverpunkterMarkererOgSpaerrer) {
    struct {
        // Each click handler takes the function that shows its window, so the test can look at the
        // state at the moment the window would open.
        void (Hovedmenu::*klik)(const std::function<void()>&);
        Punkt valgt;
        int varmegiverart;
    } tilfaelde[] = {
        {&Hovedmenu::Kedel1Click, Punkt::Kedel1, kedel},
        {&Hovedmenu::Pejs1Click, Punkt::Pejs1, pejs},
        {&Hovedmenu::Brndeovn1Click, Punkt::Brndeovn1, braendeovn},
    };
    const Punkt alle[] = {Punkt::Kedel1, Punkt::Pejs1, Punkt::Brndeovn1};
    for (const auto& t : tilfaelde) {
        // All rounds share one Program, so the case is made new in each before the next entry is
        // clicked.
        Hovedmenu m(program, {});
        m.FormActivate();
        m.NySag1Click();
        int vist = 0;
        (m.*t.klik)([&] {
            // The window opens with the case's heat producer already set.
            ++vist;
            EXPECT_EQ(program.sag.varmegiverart, t.varmegiverart);
            EXPECT_TRUE(m.punkt(t.valgt).markeret);
        });
        EXPECT_EQ(vist, 1);
        // The chosen entry is marked and stays open for use; the two others are unmarked and
        // locked.
        for (Punkt p : alle) {
            EXPECT_EQ(m.punkt(p).markeret, p == t.valgt) << int(t.valgt) << " " << int(p);
            EXPECT_EQ(m.punkt(p).aktiv, p == t.valgt) << int(t.valgt) << " " << int(p);
        }
        // Until "Ny sag".
        m.NySag1Click();
        for (Punkt p : alle) {
            EXPECT_FALSE(m.punkt(p).markeret);
            EXPECT_TRUE(m.punkt(p).aktiv);
        }
    }
}

TEST_F(Opstart, NySagStarterRent) {
    Hovedmenu m(program, {});
    m.FormActivate();
    m.NySag1Click();
    // The reference is read again after the second "Ny sag", so the case must be emptied in place.
    // The values set here differ from those of a new case, for example height 900 against 250 and
    // fuel group 0 against 2, so a field that is not reset shows.
    Sag& sag = program.sag;
    sag.forudsat.geohojde = QStringLiteral("900");
    sag.rogror.sektion[2].laengde = QStringLiteral("3");
    sag.skorstenen.sektion[0].laengde = QStringLiteral("8");
    sag.braendselsgruppe = 0;
    sag.husket_produktvalg.rogsugertype = 4;
    sag.projektdata.projekt = QStringLiteral("Villa");
    sag.varmegiverart = pejs;
    // Taken after the inputs above are set, so that it describes the case as it now stands.
    program.tabeller.grundlag = beregningsgrundlag(sag); // as if calculated
    sag.udskrift_mulig = true;
    program.tabeller.arbejdstabel(99, 1) = 12.5;
    m.Pejs1Click({});
    m.anvend_tekster();
    // The entry must be enabled first, or finding it disabled after "Ny sag" would prove nothing.
    ASSERT_TRUE(m.punkt(Punkt::Udskriv1).aktiv);

    int fjernet = 0;
    int genskabt = 0;
    // Set only now, so the counters cover the second "Ny sag" alone. The height tells the two
    // moments apart: 900 while the windows are removed, 250 when they are made again.
    program.fjern_vinduer = [&] {
        // The windows go while the old case's logic is still there.
        EXPECT_EQ(program.sag.forudsat.geohojde, QStringLiteral("900"));
        ++fjernet;
    };
    program.genskab_vinduer = [&] {
        ++genskabt;
        // The windows are made over dialog logic that is already new.
        EXPECT_EQ(program.sag.forudsat.geohojde, QStringLiteral("250"));
    };
    m.NySag1Click();
    EXPECT_EQ(fjernet, 1);
    EXPECT_EQ(genskabt, 1);
    EXPECT_FALSE(beregning_gyldig(sag, program.tabeller));
    EXPECT_FALSE(sag.udskrift_mulig);
    EXPECT_FALSE(m.punkt(Punkt::Udskriv1).aktiv) << "nothing of the old case is left to print";
    EXPECT_EQ(sag.varmegiverart, kedel);
    EXPECT_TRUE(sag.rogror.sektion[2].tom());
    EXPECT_TRUE(sag.skorstenen.sektion[0].tom());
    EXPECT_EQ(sag.braendselsgruppe, 2);
    EXPECT_EQ(sag.husket_produktvalg.rogsugertype, -1);
    EXPECT_TRUE(sag.projektdata.projekt.isEmpty());
    EXPECT_FALSE(sag.forudsat.placering.poster.isEmpty());
    EXPECT_EQ(program.tabeller.arbejdstabel(99, 1), 0.0);
    EXPECT_TRUE(m.punkt(Punkt::Kedel1).aktiv);
    EXPECT_FALSE(m.punkt(Punkt::Pejs1).markeret);
}

TEST_F(Opstart, HentSagMarkererDenIndlaesteVarmegiver) {
    Hovedmenu m(program, {});
    m.FormActivate();
    EXPECT_FALSE(m.Hentsag1Click()); // not connected: nothing happens

    // Lets one hook play both outcomes: false is a cancelled dialog, true a loaded case. The heat
    // producer is set before marker() is called, since the menu takes its marks from the case.
    bool indlaes = false;
    sagskommandoer().hent_sag = [&](Program& p, const std::function<void()>& marker) {
        if (indlaes) {
            p.sag.varmegiverart = pejs;
            marker();
        }
        return indlaes;
    };
    m.Kedel1Click({});
    EXPECT_FALSE(m.Hentsag1Click()); // cancelled: the menu stays as it was
    EXPECT_TRUE(m.punkt(Punkt::Kedel1).markeret);
    EXPECT_FALSE(m.punkt(Punkt::Pejs1).aktiv);

    indlaes = true;
    EXPECT_FALSE(m.punkt(Punkt::Udskriv1).aktiv);
    // Set by hand in place of a calculation; the entry is expected to follow once the case is
    // loaded.
    program.sag.udskrift_mulig = true; // the loaded case calculated
    EXPECT_TRUE(m.Hentsag1Click());
    EXPECT_TRUE(m.punkt(Punkt::Udskriv1).aktiv) << "a loaded, calculated case may be printed";
    EXPECT_TRUE(m.punkt(Punkt::Pejs1).markeret);
    EXPECT_TRUE(m.punkt(Punkt::Pejs1).aktiv);
    for (Punkt p : std::array{Punkt::Kedel1, Punkt::Brndeovn1}) {
        EXPECT_FALSE(m.punkt(p).markeret);
        EXPECT_FALSE(m.punkt(p).aktiv);
    }

    // The entries follow the file even when the calculation after it fails.
    sagskommandoer().hent_sag = [&](Program& p, const std::function<void()>& marker) -> bool {
        p.sag.varmegiverart = braendeovn;
        marker();
        throw RegneFejl(QStringLiteral("test"));
    };
    // Before this call Pejs1 is the marked entry. The hook calls marker() before it throws, so the
    // mark must have moved although the error goes on to the caller.
    EXPECT_THROW(m.Hentsag1Click(), RegneFejl);
    EXPECT_TRUE(m.punkt(Punkt::Brndeovn1).markeret);
    EXPECT_FALSE(m.punkt(Punkt::Pejs1).aktiv);
}

TEST_F(Opstart, AfslutSkriverIndstillingerOgSletterBilleder_UdenGemNaarSagenErUaendret) {
    ini({QStringLiteral("[SETUP]"), QStringLiteral("UK=OK"), QStringLiteral("PROJEKT=gammel.sag")});
    // The pictures must exist beforehand, or their absence after closing would show nothing.
    for (const QString& b : midlertidige_billeder) {
        mappe.skriv(b, "x");
    }
    int gemt = 0;
    sagskommandoer().gem_sag = [&](Program& p) {
        ++gemt;
        p.gem_filnavn = QStringLiteral("ny.sag"); // the name stays in the dialog after a cancel
        return false;
    };
    Hovedmenu m(program, {});
    m.FormActivate();
    m.Engelsk1Click();
    m.husk_sag(); // as start-up does once the tables are read
    EXPECT_TRUE(m.afslut());
    // Nothing changed since start: no question and no save dialog.
    EXPECT_EQ(gemt, 0);
    // The file held no LANG at the start: closing writes the language in use and leaves the user's
    // UK=OK in place.
    EXPECT_EQ(ini_vaerdi(QStringLiteral("LANG")), QStringLiteral("UK"));
    EXPECT_EQ(ini_vaerdi(QStringLiteral("UK")), QStringLiteral("OK"));
    for (const QString& b : midlertidige_billeder) {
        EXPECT_FALSE(QFile::exists(mappe.sti(b))) << b.toStdString();
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
}

TEST_F(Opstart, AfslutEfterFejlIGemSag_FejlenLoggesOgIndstillingerSkrives) {
    // The body only throws, so without "-> bool" the lambda would return void and not fit the
    // hook.
    sagskommandoer().gem_sag = [](Program&) -> bool {
        throw IoFejl(QStringLiteral("sag1.sag"), QStringLiteral("kan ikke skrives"));
    };
    Hovedmenu m(program, {});
    m.FormActivate();
    program.sag.projektdata.projekt = QStringLiteral("ændret");
    // Answers the question about the changed case with yes, which leads to the hook that throws.
    beskeder.svar = Knap::Ja; // Gem
    // A failed save does not hold the program open: the error is logged and shown, and closing
    // goes on to write the settings.
    EXPECT_TRUE(m.afslut());
    EXPECT_TRUE(mappe.laes(fejllog).startsWith("FEJL  sag1.sag: kan ikke skrives\r\n"));
    ASSERT_EQ(beskeder.beskeder.size(), 2u); // the question, then the error
    EXPECT_EQ(ini_vaerdi(QStringLiteral("LANG")), QStringLiteral("DK"));
}
