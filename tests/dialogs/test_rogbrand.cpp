/*
 * Exercises the fuel dialog against a case that it changes in place: the list is filled from the
 * fuel table, a position is selected in the case, and OK or a double click carries the picture and
 * the group of the matching table line into the case. Brandfixtur gives each test that uses it its
 * own folder of tables and a new case, so selections do not leak between them. The language is
 * shared by the whole program, so tests that switch to UK put DK back.
 */
#include "dialogs/rogbrand.h"
#include "faelles/fejl.h"
#include "faelles/tekster.h"
#include "inddatatabeller.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

using namespace korvadis;
using namespace korvadis::test;

namespace {

// The members are built in the order written: the folder first, then the case, then the dialog
// that is bound to it. The tables are written only in the constructor body, after the dialog
// exists, so the list stays empty until a test calls indlaes_braendselsliste() or aktiver().
struct Brandfixtur {
    MidlertidigMappe m;
    Sag sag;
    Rogbrand brand{sag};
    Brandfixtur() {
        saet_sprog(QStringLiteral("DK"));
        skriv_teksttabeller(m);
        skriv_braendsler(m);
    }
};

} // namespace

TEST(Rogbrand, ListenFyldesOgBeholderSinPosition) {
    Brandfixtur f;
    f.brand.indlaes_braendselsliste();
    EXPECT_EQ(f.sag.braendsel.liste1.poster,
              QStringList({QStringLiteral("Naturgas"), QStringLiteral("Fyringsolie"),
                           QStringLiteral("Træpiller"), QStringLiteral("Træ")}));
    EXPECT_EQ(f.sag.braendsel.liste1.valgt, 0); // nothing was selected
    f.sag.braendsel.liste1.vaelg(2);
    saet_sprog(QStringLiteral("UK"));
    f.brand.aktiver();
    // DK is put back before the checks, so "Wood pellets" can only come from the list that
    // aktiver() filled while UK was set.
    saet_sprog(QStringLiteral("DK"));
    EXPECT_EQ(f.sag.braendsel.liste1.valgt, 2);
    EXPECT_EQ(f.sag.braendsel.liste1.valgt_tekst(), QStringLiteral("Wood pellets"));
}

TEST(Rogbrand, AnvendSaetterBilledeOgGruppe) {
    Brandfixtur f;
    f.brand.indlaes_braendselsliste();
    struct Tilfaelde {
        int pos;
        const char* billede;
        int gruppe; // the group before is 2
    };
    // "Træ" is found in the line of "Træpiller", the first name containing it,
    // whose group "4" is not a group: the group stays.
    const Tilfaelde tilfaelde[] = {
        {0, "plant5.bmp", 2}, {1, "plant4.bmp", 1}, {2, "plant6.bmp", 2}, {3, "plant6.bmp", 2}};
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.pos);
        // Set again for each case, because fuel oil leaves 1 behind and the pellets after it,
        // which keep the group, would then show 1 instead of 2.
        f.sag.braendselsgruppe = 2;
        f.sag.braendsel.liste1.vaelg(t.pos);
        f.brand.OKClick();
        EXPECT_EQ(f.sag.plantbillede, QString::fromLatin1(t.billede));
        EXPECT_EQ(f.sag.braendselsgruppe, t.gruppe);
    }
}

TEST(Rogbrand, AfbrydBeholderValgetMenIkkeBilledeOgGruppe) {
    Brandfixtur f;
    f.brand.aktiver();
    f.brand.OKClick(); // natural gas applied
    f.sag.braendsel.liste1.vaelg(1);
    f.brand.AfbrydClick();
    EXPECT_EQ(f.sag.braendsel.liste1.valgt, 1);
    // The picture is the proof that natural gas was applied, since a new case already has group 2.
    EXPECT_EQ(f.sag.plantbillede, QStringLiteral("plant5.bmp"));
    EXPECT_EQ(f.sag.braendselsgruppe, 2);
    // The double click applies what cancelling left selected: fuel oil, whose group is 1.
    f.brand.liste1DblClick();
    EXPECT_EQ(f.sag.braendselsgruppe, 1);
}

TEST(Rogbrand, UdenValgEllerUkendtNavnSkerIntet) {
    Brandfixtur f;
    f.sag.braendsel.liste1.poster = {QStringLiteral("Kul")};
    // Two ways to find no fuel: -1 is no selection at all, and position 0 holds a name the table
    // lacks. Both leave the values of a new case.
    f.sag.braendsel.liste1.valgt = -1;
    f.brand.anvend_braendsel();
    f.sag.braendsel.liste1.vaelg(0);
    f.brand.anvend_braendsel(); // no line carries "Kul"
    EXPECT_EQ(f.sag.plantbillede, QStringLiteral("plant1.bmp"));
    EXPECT_EQ(f.sag.braendselsgruppe, 2);
}

TEST(Rogbrand, ManglendeBraendselstabelErIoFejl) {
    // The folder is needed although nothing uses it by name: it holds no fuel table, so the
    // reading fails.
    MidlertidigMappe m;
    Sag sag;
    Rogbrand brand(sag);
    EXPECT_THROW(brand.indlaes_braendselsliste(), IoFejl);
}

TEST(Rogbrand, TeksterSlaasOpVedHverAktivering) {
    Brandfixtur f;
    f.brand.aktiver();
    EXPECT_EQ(f.brand.tekster().ok, QStringLiteral("&Vælg"));
    EXPECT_EQ(f.brand.tekster().box1, QStringLiteral("Brændselsvalg"));
    f.m.skriv_linjer(QStringLiteral("rogtxt.UK"),
                     {QStringLiteral("350 Choices"), QStringLiteral("351 Fuel"),
                      QStringLiteral("99020 &Choose"), QStringLiteral("100100 Natural gas"),
                      QStringLiteral("100101 Fuel oil"), QStringLiteral("100102 Wood pellets"),
                      QStringLiteral("100103 Wood")});
    saet_sprog(QStringLiteral("UK"));
    f.brand.aktiver();
    saet_sprog(QStringLiteral("DK"));
    EXPECT_EQ(f.brand.tekster().titel, QStringLiteral("Choices"));
    EXPECT_EQ(f.brand.tekster().ok, QStringLiteral("&Choose"));
}
