/*
 * Checks how indlaes_referencetabeller fills the choice lists of a Program from table files in a
 * temporary folder. A test writes the tables first, loads them into a Program, and then compares
 * the entries, the chosen positions and the values that belong to them. Lists that describe the
 * same rows are tied together only by position, so many checks are about positions that stay in
 * step. Loading the same Program twice stands for a language change or an edited class file. The
 * current language is shared by the whole process, so tests that change it set it back to DK.
 */
#include "app/program.h"
#include "calc/tabelfiler.h"
#include "dialogs/referencetabeller.h"
#include "faelles/fejl.h"
#include "faelles/tekster.h"
#include "inddatatabeller.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

using namespace korvadis;
using namespace korvadis::test;

namespace {

// The literals are read as UTF-8 because expected entries such as "Rektangulær" and "Stålrør" hold
// letters outside ASCII; a Latin-1 reading would turn each of those letters into two characters
// and no comparison would match.
QStringList sl(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) {
        r << QString::fromUtf8(s);
    }
    return r;
}

} // namespace

// Position i in placering.poster must name the same row as position i in every plac_ list.
// Skipping a row in the names alone would give "Udvendig", at position 1, the temperatures of
// another place; here it must find -15, 5,5, -15, -20, 30 and 40.
TEST(Referencetabeller, PlaceringUdeladtRaekkeForskyderIkkeVaerdilisterne) {
    MidlertidigMappe m;
    skriv_referencetabeller(m);
    Program p;
    indlaes_referencetabeller(p);
    const Forudsat& f = p.sag.forudsat;
    // The row with "0" in field 4 is gone everywhere; the one with an empty field 4 is offered.
    EXPECT_EQ(f.placering.poster, sl({"Opvarmet bygning", "Udvendig"}));
    EXPECT_EQ(f.plac_udetemp, sl({"-12", "-15"}));
    EXPECT_EQ(f.plac_omgtemp, sl({"20", "5,5"})); // copied as it stands
    EXPECT_EQ(f.plac_munding, sl({"-5", "-15"}));
    EXPECT_EQ(f.plac_omg_min, sl({"10", "-20"}));
    EXPECT_EQ(f.plac_omg_max, sl({"25", "30"}));
    EXPECT_EQ(f.plac_tg, sl({"tp", "40"}));
}

// After a first load no list may be left without a choice: position 0 is chosen in the lists
// checked here, so the values read by position have a row to refer to.
TEST(Referencetabeller, FoersteStartVaelgerFoersteIndgangIHverListe) {
    MidlertidigMappe m;
    skriv_referencetabeller(m);
    Program p;
    indlaes_referencetabeller(p);
    const Sag& s = p.sag;

    EXPECT_EQ(s.forudsat.placering.valgt, 0);
    EXPECT_EQ(s.braendsel.liste1.valgt, 0);
    EXPECT_EQ(p.rogror->sektionnr.valgt, 0);
    // The four shape lists are filled separately but must agree in content and order, since
    // formkode turns a shape's place in this order into its number.
    for (const Valgliste* l :
         {&s.rogror.formen, &s.skorstenen.formen, &s.rogvarmegiver.formen, &s.pejsen.formen}) {
        EXPECT_EQ(l->poster, sl({"Rund", "Kvadratisk", "Rektangulær"}));
        EXPECT_EQ(l->valgt, 0);
    }
    for (const Sektionsdialog* d : {&s.rogror, &s.skorstenen}) {
        EXPECT_EQ(d->andel_i_fri.poster, sl({"Inde", "Ude"}));
        EXPECT_EQ(d->andel_i_fri.valgt, 0);
        EXPECT_EQ(d->klasse.valgt, 0);
        EXPECT_EQ(d->tykkelse.valgt, 0);
        EXPECT_EQ(d->isolans.valgt, 0);
        EXPECT_EQ(d->ruhed.poster, sl({"Rustfrit stål", "Tegl"}));
        // ks runs parallel to ruhed: "Rustfrit stål" goes with 0.0001 and "Tegl" with 0.005.
        EXPECT_EQ(d->ks.poster, sl({"0.0001", "0.005"}));
        EXPECT_EQ(d->ruhed.valgt, 0);
    }
    // The flue pipe and the chimney have different class tables, each with its own thicknesses,
    // and the loader must not mix them up.
    EXPECT_EQ(s.rogror.klasse.poster, sl({"Stålrør", "Dobbeltrør"}));
    EXPECT_EQ(s.rogror.tykkelse.poster, sl({"0.001", "0.026"}));
    EXPECT_EQ(s.rogror.isolans.poster, sl({"0.00", "0.43"}));
    EXPECT_EQ(s.skorstenen.klasse.poster, sl({"Stålskorsten", "Muret"}));
    EXPECT_EQ(s.skorstenen.tykkelse.poster, sl({"0.051", "0.115"}));
    EXPECT_EQ(p.materialer->materialeliste.poster, sl({"Mineraluld", "Vermiculit"}));
    EXPECT_EQ(p.materialer->lambdaliste.poster, sl({"0.040", "0.063"}));
    EXPECT_EQ(p.materialer->materialeliste.valgt, 0);
    EXPECT_EQ(p.materialer->lambdaliste.valgt, 0);
    // The first fuel has been applied.
    EXPECT_EQ(s.plantbillede, QStringLiteral("plant5.bmp"));
    // The group comes from applying the fuel, not from filling the list, so a load that only set
    // position 0 would fail here.
    EXPECT_EQ(s.braendselsgruppe, 2);
}

// The table classes take positions 0 and 1, so a single user class lands at position 2 in both
// lists. Its thickness and insulance must be added in the same step, or position 2 would have a
// name without values.
TEST(Referencetabeller, BrugerklasserSidstIBeggeKlasselisterMedEgneVaerdier) {
    MidlertidigMappe m;
    skriv_referencetabeller(m);
    {
        // This Program lives in its own block, so the one below starts from empty lists and its
        // count of 3 cannot include entries left from this load.
        Program p; // no matr1.txt: no user classes, no error
        indlaes_referencetabeller(p);
        EXPECT_EQ(p.sag.rogror.klasse.antal(), 2);
    }
    // Insulance in field 9, thickness in field 10.
    m.skriv_linjer(QStringLiteral("matr1.txt"),
                   {QStringLiteral("Egen\t0.2\t0.201\t15\t0.301\t0.05\t0.302\t15\t0.81\t0.05")});
    Program p;
    indlaes_referencetabeller(p);
    for (const Sektionsdialog* d : {&p.sag.rogror, &p.sag.skorstenen}) {
        ASSERT_EQ(d->klasse.antal(), 3);
        EXPECT_EQ(d->klasse.poster[2], QStringLiteral("Egen"));
        EXPECT_EQ(d->tykkelse.poster[2], QStringLiteral("0.05"));
        EXPECT_EQ(d->isolans.poster[2], QStringLiteral("0.81"));
    }
}

// A reload in another language replaces the texts but keeps the positions. The choices below are
// moved away from 0 where possible, because a reload that reset them to the first entry would
// otherwise go unnoticed.
TEST(Referencetabeller, SprogskiftBeholderPositionerOgKlassensVaerdierFoelger) {
    MidlertidigMappe m;
    skriv_referencetabeller(m);
    BeskedOptager beskeder;
    Program p;
    indlaes_referencetabeller(p);
    Sag& s = p.sag;
    s.forudsat.placering.vaelg(1);
    s.braendsel.liste1.vaelg(1);
    s.rogvarmegiver.formen.vaelg(2);
    s.pejsen.formen.vaelg(1);
    s.skorstenen.andel_i_fri.vaelg(1);
    s.rogror.ruhed.vaelg(1);
    // Only the class is chosen here; thickness and insulance stay where the first load put them.
    // That they read 0.115 and 0.12 afterwards shows that the reload moves them to the class's
    // position.
    s.skorstenen.klasse.vaelg(1);
    p.materialer->materialeliste.vaelg(1);
    p.materialer->lambdaliste.vaelg(1);
    // An entry is put in by hand so that the later count of 0 proves that the reload emptied the
    // list.
    p.rorzeta->mulige.poster = sl({"Knæk"});
    p.rorzeta->mulige.vaelg(0);

    saet_sprog(QStringLiteral("UK"));
    indlaes_referencetabeller(p);
    // The language can be set back before the checks because they read texts already stored in the
    // lists, which change only at the next load.
    saet_sprog(QStringLiteral("DK"));

    EXPECT_EQ(s.forudsat.placering.valgt_tekst(), QStringLiteral("Outside wall"));
    EXPECT_EQ(s.forudsat.plac_udetemp[s.forudsat.placering.valgt], QStringLiteral("-15"));
    EXPECT_EQ(s.braendsel.liste1.valgt_tekst(), QStringLiteral("Fuel oil"));
    // The first fuel gave group 2 in an earlier test, so 1 means that the kept choice was applied
    // and not the first entry.
    EXPECT_EQ(s.braendselsgruppe, 1); // the fuel is found by its English name
    EXPECT_EQ(s.rogvarmegiver.formen.valgt_tekst(), QStringLiteral("Rectangular"));
    EXPECT_EQ(s.pejsen.formen.valgt_tekst(), QStringLiteral("Square"));
    EXPECT_EQ(s.rogror.formen.valgt_tekst(), QStringLiteral("Circular"));
    EXPECT_EQ(s.skorstenen.andel_i_fri.valgt_tekst(), QStringLiteral("Outside"));
    // The kept position is what counts for the roughness: its text stays Danish, yet position 1
    // still holds.
    EXPECT_EQ(s.rogror.ruhed.valgt, 1);
    EXPECT_EQ(s.rogror.ruhed.valgt_tekst(), QStringLiteral("Tegl")); // not in the English table
    EXPECT_EQ(s.skorstenen.klasse.valgt_tekst(), QStringLiteral("Masonry"));
    EXPECT_EQ(s.skorstenen.tykkelse.valgt_tekst(), QStringLiteral("0.115"));
    EXPECT_EQ(s.skorstenen.isolans.valgt_tekst(), QStringLiteral("0.12"));
    EXPECT_EQ(s.rogror.klasse.valgt_tekst(), QStringLiteral("Steel pipe"));
    EXPECT_EQ(p.materialer->materialeliste.valgt_tekst(), QStringLiteral("Vermiculite"));
    EXPECT_EQ(p.materialer->lambdaliste.valgt_tekst(), QStringLiteral("0.063"));
    // The flue pipe's possible resistances are built again at the next opening.
    EXPECT_EQ(p.rorzeta->mulige.antal(), 0);
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// A kept position is valid only while the list is long enough. With the user class gone the list
// holds positions 0 and 1, so a choice of 2 falls back to 0, not to the nearest entry, and
// thickness and insulance must fall back with it.
TEST(Referencetabeller, KortereKlasselisteGiverFoersteKlasseMedDensVaerdier) {
    MidlertidigMappe m;
    skriv_referencetabeller(m);
    m.skriv_linjer(QStringLiteral("matr1.txt"),
                   {QStringLiteral("Egen\t0.2\t0.201\t15\t0.301\t0.05\t0.302\t15\t0.81\t0.05")});
    Program p;
    indlaes_referencetabeller(p);
    p.sag.rogror.klasse.vaelg(2);
    p.sag.rogror.tykkelse.vaelg(2);
    p.sag.rogror.isolans.vaelg(2);
    // The user class is deleted: its position no longer exists.
    m.skriv_linjer(QStringLiteral("matr1.txt"), {});
    indlaes_referencetabeller(p);
    EXPECT_EQ(p.sag.rogror.klasse.valgt, 0);
    EXPECT_EQ(p.sag.rogror.tykkelse.valgt, 0);
    EXPECT_EQ(p.sag.rogror.isolans.valgt, 0);
}

// The loader reads in a fixed order and a missing table ends it with an exception, without undoing
// what was read before. The Program is then half filled: fuels and andel_i_fri are there, while
// shapes, classes and roughnesses are still empty. Moving a table in the order changes which of
// these counts hold.
TEST(Referencetabeller, UdenPlaceringstabelStopperFoerFormerOgKlasser) {
    MidlertidigMappe m;
    skriv_referencetabeller(m);
    QFile::remove(m.sti(QStringLiteral("plac.txt")));
    Program p;
    EXPECT_THROW(indlaes_referencetabeller(p), IoFejl);
    EXPECT_EQ(p.sag.braendsel.liste1.antal(), 4); // read before
    EXPECT_EQ(p.sag.rogror.andel_i_fri.antal(), 2);
    EXPECT_EQ(p.sag.rogror.formen.antal(), 0);
    EXPECT_EQ(p.sag.rogror.klasse.antal(), 0);
    EXPECT_EQ(p.sag.rogror.ruhed.antal(), 0);
}

// The code is the shape's position plus one, so "Kvadratisk" at position 1 gives 2 and
// "Rectangular" at position 2 gives 3. That leaves 0 free to mean an empty or unknown name. The
// name is looked up in the current language, so the language must be set before the call.
TEST(Referencetabeller, FormkodeAfNavnIAktueltSprog) {
    MidlertidigMappe m;
    skriv_referencetabeller(m);
    EXPECT_EQ(formkode(QStringLiteral("Kvadratisk")), 2);
    EXPECT_EQ(formkode(QString()), 0);
    EXPECT_EQ(formkode(QStringLiteral("Oval")), 0);
    saet_sprog(QStringLiteral("UK"));
    EXPECT_EQ(formkode(QStringLiteral("Rectangular")), 3);
    saet_sprog(QStringLiteral("DK"));
}

// The shipped tables in every language: parallel lists of equal length, the
// shapes in the order the calculation relies on, and every shape and fuel found
// again by its translated name.
TEST(Referencetabeller, LeveredeTabellerIAlleSprog) {
    MidlertidigMappe m;
    m.kopier_data();
    BeskedOptager beskeder;
    for (const char* kode : {"DK", "D", "UK"}) {
        // Adds the language code to a failure message, as the same checks run three times.
        SCOPED_TRACE(kode);
        saet_sprog(QString::fromLatin1(kode));
        // A new Program for each language makes this a first load, so the checks for position 0 do
        // not depend on choices kept from the previous round.
        Program p;
        indlaes_referencetabeller(p);
        const Sag& s = p.sag;
        const int n = s.forudsat.placering.antal();
        EXPECT_GT(n, 0);
        EXPECT_EQ(s.forudsat.plac_udetemp.size(), n);
        EXPECT_EQ(s.forudsat.plac_tg.size(), n);
        EXPECT_EQ(s.forudsat.placering.valgt, 0);
        // Stops the test on a wrong count, because the loop below reads positions 0 to 2 without
        // checking.
        ASSERT_EQ(s.rogror.formen.antal(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(formkode(s.rogror.formen.poster[i]), i + 1);
        }
        for (const Sektionsdialog* d : {&s.rogror, &s.skorstenen}) {
            EXPECT_GT(d->klasse.antal(), 0);
            EXPECT_EQ(d->tykkelse.antal(), d->klasse.antal());
            EXPECT_EQ(d->isolans.antal(), d->klasse.antal());
            EXPECT_EQ(d->ks.antal(), d->ruhed.antal());
            EXPECT_EQ(d->klasse.valgt, 0);
        }
        EXPECT_EQ(p.materialer->lambdaliste.antal(), p.materialer->materialeliste.antal());
        Rogbrand& b = *p.braendsel;
        for (int i = 0; i < s.braendsel.liste1.antal(); ++i) {
            // The value -1 marks "nothing applied". It is set again before each fuel, since a fuel
            // that is not found would otherwise pass on the group left by the one before it.
            p.sag.braendselsgruppe = -1;
            p.sag.braendsel.liste1.vaelg(i);
            b.anvend_braendsel();
            EXPECT_NE(p.sag.braendselsgruppe, -1) << s.braendsel.liste1.poster[i].toStdString();
        }
    }
    saet_sprog(QStringLiteral("DK"));
    EXPECT_TRUE(beskeder.beskeder.empty());
}
