// The product-table readers: fields by number, the picture rules, the lines
// each list offers, records by number and the description files.

#include "faelles/tekster.h"
#include "fans/produkttabeller.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// Builds one tab-separated table line from pairs of field number and text. Field numbers count
// from 1, hence the n - 1, and fields not named stay empty. antal is the total number of fields
// and must be at least the highest number used, or the index runs past the list. For example, {{3,
// "LQK"}} with antal 4 gives two empty fields, "LQK" and one more empty field.
QString linje(std::initializer_list<std::pair<int, QString>> felter, int antal) {
    QStringList f(antal);
    for (const auto& [n, t] : felter) {
        f[n - 1] = t;
    }
    return f.join(u'\t');
}

} // namespace

TEST(Produkttabeller, Billedregler) {
    EXPECT_EQ(produktbillede(QStringLiteral("RS190QK.BMP")), QStringLiteral("RS190QK.BMP"));
    // Case-sensitive: lower case is not a picture name.
    EXPECT_EQ(produktbillede(QStringLiteral("foto.bmp")), QStringLiteral("LOGO.BMP"));
    EXPECT_EQ(produktbillede(QString()), QStringLiteral("LOGO.BMP"));
    EXPECT_EQ(ledningsbillede(QStringLiteral("DBN1.WMF")), QStringLiteral("DBN1.WMF"));
    // The wiring picture has its own rule: a .BMP name that would pass as a product picture is
    // replaced by the logo here.
    EXPECT_EQ(ledningsbillede(QStringLiteral("DBN1.BMP")), QStringLiteral("LOGO.BMP"));
    // Only the first slash divides the text, so "200/850/3" gives x = "200" and the rest, slash
    // included, as y.
    const Topunkt t = laes_topunkt(QStringLiteral("200/850/3"));
    EXPECT_EQ(t.x, QStringLiteral("200"));
    EXPECT_EQ(t.y, QStringLiteral("850/3"));
    // Without a slash x stays empty instead of taking the whole text.
    EXPECT_TRUE(laes_topunkt(QStringLiteral("200")).x.isEmpty());
}

TEST(Produkttabeller, RogsugerlinjeOgKorteLinjer) {
    const Rogsugerlinje r = laes_rogsugerlinje(
        linje({{1, "85430"},     {3, "RSK190"},        {4, "RSK 190 QKT"}, {51, "55"},
               {52, "510"},      {53, "123.6"},        {54, "-0.00048"},   {55, "0.0445"},
               {56, "0.3"},      {57, "-0.0002"},      {58, "0.11"},       {59, "167/38.6"},
               {60, "445/35.1"}, {61, "167/0.2"},      {62, "445/0.3"},    {64, "1440"},
               {65, "0"},        {66, "-0.1"},         {67, "27.7"},       {68, "-0.00004"},
               {69, "0.083"},    {72, "RSK190QKT.BMP"}},
              72),
        7);
    // The record number is the second argument passed through; nothing in the line itself holds
    // it.
    EXPECT_EQ(r.nummer, 7);
    EXPECT_EQ(r.familie, QStringLiteral("85430"));
    EXPECT_EQ(r.beskrivelse, QStringLiteral("RSK190"));
    EXPECT_EQ(r.model, QStringLiteral("RSK 190 QKT"));
    EXPECT_DOUBLE_EQ(r.qmin, 55);
    EXPECT_DOUBLE_EQ(r.qmax, 510);
    EXPECT_DOUBLE_EQ(r.a0, 123.6);
    // The curve is stored as constant, square term, linear term: field 54 goes to a2 and field 55
    // to a1. Swapping the two would still read without error but give a wrong curve.
    EXPECT_DOUBLE_EQ(r.a2, -0.00048);
    EXPECT_DOUBLE_EQ(r.a1, 0.0445);
    // The same order holds for the other curves: fields 56, 57 and 58 are c0, c2 and c1, so c2 is
    // -0.0002 and not 0.11.
    EXPECT_DOUBLE_EQ(r.ka01.c2, -0.0002);
    EXPECT_DOUBLE_EQ(r.om01.c0, 1440);
    EXPECT_DOUBLE_EQ(r.ef01.c1, 0.083);
    // Point fields are split at the slash and kept as text: field 60, "445/35.1", gives y =
    // "35.1".
    EXPECT_EQ(r.ro01_2.y, QStringLiteral("35.1"));
    EXPECT_EQ(r.mi01_1.x, QStringLiteral("167"));
    EXPECT_EQ(r.billede, QStringLiteral("RSK190QKT.BMP"));

    // Fewer fields than asked for: empty texts, numbers 0, the logo.
    const Rogsugerlinje kort = laes_rogsugerlinje(QStringLiteral("85430\t\t\tX\t"), 1);
    EXPECT_EQ(kort.model, QStringLiteral("X"));
    EXPECT_EQ(kort.qmax, 0);
    EXPECT_EQ(kort.a0, 0);
    EXPECT_TRUE(kort.ro01_1.x.isEmpty());
    EXPECT_EQ(kort.billede, QStringLiteral("LOGO.BMP"));
}

TEST(Produkttabeller, ListernesLinjerOgPosterVedNummer) {
    MidlertidigMappe mappe;
    mappe.skriv_linjer(QStringLiteral("flanger.txt"),
                       {
                           linje({{1, "44000"},
                                  {3, "LQK"},
                                  {4, "RS 190"},
                                  {8, "150"},
                                  {9, "160"},
                                  {11, "200"},
                                  {12, "130"},
                                  {13, "200"},
                                  {18, "PL.BMP"}},
                                 18),
                           linje({{3, "LQK"}, {4, "RS 190"}}, 18), // no name: skipped
                           linje({{1, "44001"}, {3, "LQKT"}}, 5),
                       });
    // The second line has no field 1 and is left out, but it still uses up its number. The two
    // entries therefore have numbers 1 and 3, which keeps a number usable for looking up the line
    // again.
    const auto flanger = laes_flanger();
    ASSERT_EQ(flanger.size(), 2u);
    EXPECT_EQ(flanger[0].nummer, 1);
    EXPECT_EQ(flanger[0].tekstnummer, 44000);
    EXPECT_EQ(flanger[0].familie, QStringLiteral("LQK"));
    EXPECT_EQ(flanger[0].fragment1, QStringLiteral("RS 190"));
    EXPECT_TRUE(flanger[0].fragment2.isEmpty());
    // 10 is empty and left out; 11 is not.
    EXPECT_EQ(flanger[0].diametre, (QStringList{"150", "160", "200"}));
    // The bounds come from fields 12 and 13 and are not part of the list of diameters offered.
    EXPECT_EQ(flanger[0].min_diameter, QStringLiteral("130"));
    EXPECT_EQ(flanger[0].max_diameter, QStringLiteral("200"));
    EXPECT_EQ(flanger[0].billede, QStringLiteral("PL.BMP"));
    // A short line still offers fields 8 and 9 (here empty: beyond its end).
    EXPECT_EQ(flanger[1].nummer, 3);
    EXPECT_EQ(flanger[1].diametre, (QStringList{QString(), QString()}));
    EXPECT_EQ(flanger[1].billede, QStringLiteral("LOGO.BMP"));

    mappe.skriv_linjer(QStringLiteral("spjeld.txt"),
                       {
                           linje({{3, "Stabilisator"}, {19, "LOGO.BMP"}}, 19),
                           linje({{19, "X.BMP"}}, 19),
                           linje({{3, "TVR-spjæld 130"}, {19, "tvr.bmp"}}, 19),
                       });
    // The name is field 3 here, so the line holding only a picture is dropped while the last one
    // keeps number 3.
    const auto spjaeld = laes_spjaeld();
    ASSERT_EQ(spjaeld.size(), 2u);
    EXPECT_EQ(spjaeld[1].nummer, 3);
    EXPECT_EQ(spjaeld[1].navn, QStringLiteral("TVR-spjæld 130"));
    EXPECT_EQ(spjaeld[1].billede, QStringLiteral("tvr.bmp")); // used unchanged

    mappe.skriv_linjer(
        QStringLiteral("automati.txt"),
        {
            linje({{1, "44100"}, {2, "DBN PZ"}, {31, "DBNPZ"}, {32, "D.BMP"}, {34, "D.WMF"}}, 34),
            linje({{1, "44101"}, {2, "PZ"}}, 34),
            linje({{1, "abc"}, {2, "DBN"}}, 34),
            linje({{1, "44.5"}, {2, "DBN"}}, 34),
        });
    // The code is searched for within field 2, so "DBN PZ" answers to both DBN and PZ. The last
    // two lines also hold DBN but are refused, because "abc" and "44.5" are not whole numbers.
    const auto dbn = automatik_til(QStringLiteral("DBN"));
    ASSERT_EQ(dbn.size(), 1u);
    EXPECT_EQ(dbn[0].tekstnummer, 44100);
    EXPECT_EQ(dbn[0].beskrivelse, QStringLiteral("DBNPZ"));
    EXPECT_EQ(dbn[0].billede, QStringLiteral("D.BMP"));
    EXPECT_EQ(dbn[0].ledningsbillede, QStringLiteral("D.WMF"));
    const auto pz = automatik_til(QStringLiteral("PZ"));
    ASSERT_EQ(pz.size(), 2u);
    EXPECT_EQ(pz[1].nummer, 2);
    EXPECT_EQ(pz[1].billede, QStringLiteral("LOGO.BMP"));
    EXPECT_EQ(pz[1].ledningsbillede, QStringLiteral("LOGO.BMP"));

    // Records by number; 0 (the added accessory entries) and beyond the end are empty.
    const QStringList post = hent_post(QStringLiteral("flanger.txt"), 1);
    // The record is filled up to a fixed number of fields, although the line has only 18. The size
    // must hold before the indexing below, which counts from 0: post[12] is field 13.
    ASSERT_EQ(post.size(), postfelter);
    EXPECT_EQ(post[0], QStringLiteral("44000"));
    EXPECT_EQ(post[12], QStringLiteral("200"));
    EXPECT_TRUE(post[99].isEmpty());
    for (int nr : {0, 4, -1}) {
        const QStringList tom = hent_post(QStringLiteral("flanger.txt"), nr);
        ASSERT_EQ(tom.size(), postfelter);
        EXPECT_TRUE(tom.join(QString()).isEmpty()) << nr;
    }
    EXPECT_EQ(hent_flange(0).nummer, 0);
    EXPECT_TRUE(hent_flange(0).min_diameter.isEmpty());
    // An empty record offers no diameters at all, unlike the short line above, which offers two
    // empty ones.
    EXPECT_TRUE(hent_flange(0).diametre.isEmpty());
    EXPECT_EQ(hent_flange(3).nummer, 3);
    EXPECT_EQ(hent_flange(3).familie, QStringLiteral("LQKT"));
    EXPECT_EQ(hent_spjaeld(3).navn, QStringLiteral("TVR-spjæld 130"));
    EXPECT_EQ(hent_automatik(2).koder, QStringLiteral("PZ"));
    // This test never writes the fan table. A missing table throws, whereas a record number
    // outside an existing table just gives an empty record.
    EXPECT_ANY_THROW(hent_post(QStringLiteral("rogsuger.txt"), 1));
    EXPECT_ANY_THROW(laes_flanger(QStringLiteral("mangler.txt")));
}

TEST(Produkttabeller, BeskrivelsesfilPaaSprogetEllerIntet) {
    MidlertidigMappe mappe;
    BeskedOptager optager;
    // The language set here picks the file extension when the call names none.
    saet_sprog(QStringLiteral("UK"));
    mappe.skriv_linjer(QStringLiteral("RS190.UK"),
                       {QStringLiteral("Chimney fan"), QStringLiteral("Ø 190 mm")});
    mappe.skriv_linjer(QStringLiteral("RS190.DK"), {QStringLiteral("Røgsuger")});
    EXPECT_EQ(laes_beskrivelse(QStringLiteral("RS190")),
              (QStringList{"Chimney fan", QStringLiteral("Ø 190 mm")}));
    // A language given in the call goes before the one set, which is still UK.
    EXPECT_EQ(laes_beskrivelse(QStringLiteral("RS190"), QStringLiteral("DK")),
              QStringList{QStringLiteral("Røgsuger")});
    EXPECT_TRUE(laes_beskrivelse(QStringLiteral("RS225")).isEmpty());
    EXPECT_TRUE(laes_beskrivelse(QString()).isEmpty());
    // A missing description is an ordinary case: the result is empty and the user gets no message.
    EXPECT_TRUE(optager.beskeder.empty());
    // The language outlives this test, so it is set back for those that run after it in the same
    // process.
    saet_sprog(QStringLiteral("DK"));
}
