/*
 * Exercises the dialog for the design conditions, whose tick boxes decide whether a field holds a
 * default or the user's own value. A ticked box locks its field and fills it, from the chosen
 * placement for the temperatures and with a fixed value for the rest; an unticked one leaves the
 * text alone. The tests change the case, call the handler that the control would call, and read
 * the case and the field states back. Leaving a field checks its range and corrects it.
 */
#include "app/program.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "inddatatabeller.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

using namespace korvadis;
using namespace korvadis::test;

namespace {

// f and dialog are references into p and so must be declared after it. The reference tables are
// written before they are loaded, because the placements come from them. No language is set here,
// which is why a test that switches must put DK back.
struct Forudfixtur {
    MidlertidigMappe m;
    Program p;
    Forudsat& f = p.sag.forudsat;
    Rogforud& dialog = *p.forudsat;
    Forudfixtur() {
        skriv_referencetabeller(m);
        indlaes_referencetabeller(p);
    }
};

} // namespace

TEST(Rogforud, AfkrydsedeTemperaturerFoelgerPlaceringen) {
    Forudfixtur t;
    t.dialog.aktiver();
    EXPECT_EQ(t.f.udetemp, QStringLiteral("-12"));
    EXPECT_EQ(t.f.omgtemp, QStringLiteral("20"));
    EXPECT_EQ(t.f.omgtemp_munding, QStringLiteral("-5"));
    EXPECT_FALSE(t.dialog.felt().udetemp.aktiv);

    // Position 1 is the third row of the table: the second is not offered.
    t.f.din02 = false;
    // The handler acts on the state the box already has, so the flag in the case is changed first.
    t.dialog.din02Click();
    t.f.omgtemp = QStringLiteral("18");
    t.f.placering.vaelg(1);
    t.dialog.placeringChange();
    EXPECT_EQ(t.f.udetemp, QStringLiteral("-15"));
    EXPECT_EQ(t.f.omgtemp, QStringLiteral("18")); // not ticked: the user's value
    EXPECT_TRUE(t.dialog.felt().omgtemp.aktiv);
    EXPECT_EQ(t.f.omgtemp_munding, QStringLiteral("-15"));

    // A decimal comma in the table is copied unchanged.
    t.f.din02 = true;
    t.dialog.din02Click();
    EXPECT_EQ(t.f.omgtemp, QStringLiteral("5,5"));
    EXPECT_FALSE(t.dialog.felt().omgtemp.aktiv);
}

TEST(Rogforud, FasteStandardvaerdierVedAfkrydsning) {
    Forudfixtur t;
    t.dialog.aktiver();
    struct Tilfaelde {
        bool Forudsat::*kryds;
        QString Forudsat::*felt;
        void (Rogforud::*klik)();
        const char* standard;
    };
    // Each row pairs a box with its field and its handler through member pointers, so one loop
    // covers four independent controls.
    const Tilfaelde tilfaelde[] = {
        {&Forudsat::din04, &Forudsat::gaskonst, &Rogforud::din04Click, "288"},
        {&Forudsat::din05, &Forudsat::sh, &Rogforud::din05Click, "0.5"},
        {&Forudsat::din06, &Forudsat::se, &Rogforud::din06Click, "1.2"},
        {&Forudsat::din07, &Forudsat::forhold_luft_roggas, &Rogforud::din07Click, "0.9"},
    };
    for (const Tilfaelde& c : tilfaelde) {
        SCOPED_TRACE(c.standard);
        // Unticking keeps the value and frees the field; ticking again overwrites an edit.
        t.f.*c.kryds = false;
        (t.dialog.*c.klik)();
        EXPECT_EQ(t.f.*c.felt, QString::fromLatin1(c.standard));
        t.f.*c.felt = QStringLiteral("0.1");
        // Applying all the defaults together must pass over this field, since its box is unticked.
        // The text 0.1 differs from all four defaults, so an overwrite would show.
        t.dialog.anvend_din_forudsat();
        EXPECT_EQ(t.f.*c.felt, QStringLiteral("0.1"));
        t.f.*c.kryds = true;
        (t.dialog.*c.klik)();
        EXPECT_EQ(t.f.*c.felt, QString::fromLatin1(c.standard));
    }
    EXPECT_FALSE(t.dialog.felt().gaskonst.aktiv);
    t.f.din04 = false;
    t.dialog.din04Click();
    EXPECT_TRUE(t.dialog.felt().gaskonst.aktiv);
}

TEST(Rogforud, IntervallerNaarFeltetForlades) {
    Forudfixtur t;
    BeskedOptager beskeder;
    struct Tilfaelde {
        QString Forudsat::*felt;
        bool (Rogforud::*udgang)();
        const char* tekst;
        bool besked;
        const char* efter;
    };
    // The ends belong to the range: -50 and 50 pass, while 10001 is pulled back to 10000. A text
    // inside the range is left as typed.
    const Tilfaelde tilfaelde[] = {
        {&Forudsat::geohojde, &Rogforud::geohojdeExit, "10001", true, "10000"},
        {&Forudsat::geohojde, &Rogforud::geohojdeExit, "250", false, "250"},
        {&Forudsat::udetemp, &Rogforud::udetempExit, "-50", false, "-50"},
        {&Forudsat::omgtemp, &Rogforud::omgtempExit, "50", false, "50"},
        {&Forudsat::omgtemp_munding, &Rogforud::omgtemp_mundingExit, "-51", true, "-50"},
        {&Forudsat::gaskonst, &Rogforud::gaskonstExit, "301", true, "300"},
        {&Forudsat::sh, &Rogforud::shExit, "6", true, "5"},
        {&Forudsat::se, &Rogforud::seExit, "1.3", false, "1.3"},
        {&Forudsat::forhold_luft_roggas, &Rogforud::forhold_luft_roggasExit, "2.5", true, "2"},
    };
    for (const Tilfaelde& c : tilfaelde) {
        SCOPED_TRACE(c.tekst);
        // The recorder serves all the rows, so it is emptied to let each row count its own
        // messages.
        beskeder.beskeder.clear();
        t.f.*c.felt = QString::fromLatin1(c.tekst);
        // The exit handler returns true exactly when it has corrected the field and shown a
        // message.
        EXPECT_EQ((t.dialog.*c.udgang)(), c.besked);
        EXPECT_EQ(t.f.*c.felt, QString::fromLatin1(c.efter));
        EXPECT_EQ(beskeder.beskeder.size(), c.besked ? 1u : 0u);
    }
}

TEST(Rogforud, EtiketterISprogetVedAktivering) {
    Forudfixtur t;
    t.dialog.aktiver();
    EXPECT_EQ(t.dialog.felt().geohojde.etiket, QStringLiteral("Geodæisk højde"));
    EXPECT_EQ(t.dialog.felt().geohojde.enhed, QStringLiteral("[m]"));
    EXPECT_EQ(t.dialog.tekster().din, QStringLiteral("DIN 4705"));
    // Only two texts are written for UK, so the activation has to manage without the others.
    t.m.skriv_linjer(QStringLiteral("rogtxt.UK"),
                     {QStringLiteral("1300 Conditions"), QStringLiteral("1310 Altitude")});
    saet_sprog(QStringLiteral("UK"));
    t.dialog.aktiver();
    // DK is back before the labels are read, which shows that they were stored at activation and
    // are not looked up when asked for.
    saet_sprog(QStringLiteral("DK"));
    EXPECT_EQ(t.dialog.felt().geohojde.etiket, QStringLiteral("Altitude"));
    EXPECT_EQ(t.dialog.tekster().titel, QStringLiteral("Conditions"));
}
