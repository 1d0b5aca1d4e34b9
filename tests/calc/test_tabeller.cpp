/*
 * Checks the tables a calculation works in, from single cells up to the bytes of result.dat.
 * Values go into a work table and a section table that share row and column numbers; cells are
 * copied between them one section at a time, and resultat_linjer joins the two into the text lines
 * that skriv_resultatfil writes. Fuel rows are parsed from tab-separated lines, and material rows
 * are looked up in files whose content an Operationsramme holds for its lifetime. Tests that touch
 * files create a MidlertidigMappe first, because calls such as skriv_resultatfil name no folder
 * and must land in that one.
 */
#include "calc/tabelfiler.h"
#include "calc/tabeller.h"
#include "faelles/filstatus.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

using namespace korvadis;
using korvadis::test::MidlertidigMappe;

// The last cells are written and their neighbours read back as 0, so a wrong stride that let (110,
// 19) and (110, 20) share storage would show.
TEST(Tabeller, IndeksFra1OgGraenserHolder) {
    Regnetabeller t;
    t.arbejdstabel(1, 1) = 1;
    t.arbejdstabel(110, 20) = 2;
    t.sektionstabel(110, 20, 4) = 3;
    t.braendselsdata(17) = 4;
    EXPECT_EQ(t.arbejdstabel(1, 1), 1);
    EXPECT_EQ(t.arbejdstabel(110, 20), 2);
    EXPECT_EQ(t.arbejdstabel(110, 19), 0);
    EXPECT_EQ(t.sektionstabel(110, 20, 4), 3);
    EXPECT_EQ(t.sektionstabel(110, 20, 3), 0);
    EXPECT_EQ(t.braendselsdata(17), 4);

    // Each call puts one index a single step outside its range and keeps the others valid, so the
    // exception can only come from the index under test.
    EXPECT_THROW(t.arbejdstabel(0, 1), std::out_of_range);
    EXPECT_THROW(t.arbejdstabel(111, 1), std::out_of_range);
    EXPECT_THROW(t.arbejdstabel(1, 21), std::out_of_range);
    EXPECT_THROW(t.sektionstabel(1, 1, 0), std::out_of_range);
    EXPECT_THROW(t.sektionstabel(1, 1, 5), std::out_of_range);
    EXPECT_THROW(t.braendselsdata(18), std::out_of_range);
}

// Clearing between calculations must not lose the chosen fuel: number 8, read back as fR, keeps
// 0.0033 while both tables go to 0.
TEST(Tabeller, NulstilRydderBeggeTabellerMenIkkeBraendslet) {
    Regnetabeller t;
    t.arbejdstabel(52, 1) = 140;
    t.sektionstabel(52, 1, 2) = 150;
    t.braendselsdata(8) = 0.0033;
    t.nulstil();
    for (int r = 1; r <= antal_raekker; ++r) {
        for (int c = 1; c <= antal_kolonner; ++c) {
            // ASSERT stops at the first cell that is not 0 instead of reporting each one.
            ASSERT_EQ(t.arbejdstabel(r, c), 0);
            for (int s = 1; s <= antal_sektioner; ++s) {
                ASSERT_EQ(t.sektionstabel(r, c, s), 0);
            }
        }
    }
    EXPECT_EQ(t.braendselsdata.fR(), 0.0033);
}

TEST(Tabeller, KopierTilOgFraSektion) {
    Regnetabeller t;
    for (int q = 47; q <= 54; ++q) {
        t.arbejdstabel(q, 1) = q;
    }
    // A decoy inside the copied rows but in column 2; gem_raekker_i_sektion must leave it behind,
    // while gem_i_sektion below names its column itself.
    t.arbejdstabel(47, 2) = 99;
    t.arbejdstabel(86, 2) = 12.5;
    t.gem_raekker_i_sektion(47, 54, 3);
    t.gem_i_sektion(86, 2, 3);
    EXPECT_EQ(t.sektionstabel(47, 1, 3), 47);
    EXPECT_EQ(t.sektionstabel(54, 1, 3), 54);
    EXPECT_EQ(t.sektionstabel(47, 2, 3), 0); // only column 1 of the range
    EXPECT_EQ(t.sektionstabel(55, 1, 3), 0);
    EXPECT_EQ(t.sektionstabel(47, 1, 2), 0);
    EXPECT_EQ(t.sektionstabel(86, 2, 3), 12.5);

    // Row 52 of the work table still holds 52 from the loop, so reading 140 afterwards proves that
    // the section value overwrote it.
    t.sektionstabel(52, 1, 1) = 140;
    t.hent_fra_sektion(52, 1, 1);
    EXPECT_EQ(t.arbejdstabel(52, 1), 140);
}

// Three leading fields are skipped, so field 4 becomes number 1 and field 20 number 17; the fields
// after that must not disturb them. Multiples of 1.5 survive the trip through text exactly, which
// allows EXPECT_EQ on doubles.
TEST(Braendselsdata, Felt4Til20BlivetF1TilF17) {
    QString linje = QStringLiteral("100101\tx\ty");
    for (int n = 1; n <= 17; ++n) {
        linje += QLatin1Char('\t') + QString::number(n * 1.5);
    }
    linje += QStringLiteral("\t3\tplant5.bmp\t3");
    const Braendselsdata f = braendselsdata_fra_linje(linje);
    for (int n = 1; n <= 17; ++n) {
        EXPECT_EQ(f(n), n * 1.5) << n;
    }
    // All 17 values differ, so a named accessor tied to the wrong number fails: fR must give 8 *
    // 1.5 = 12.
    EXPECT_EQ(f.fR(), f(8));
    EXPECT_EQ(f.fc1(), f(10));
    EXPECT_EQ(f.fc2(), f(11));
    EXPECT_EQ(f.fc3(), f(12));
    EXPECT_EQ(f.fc0(), f(13));
    EXPECT_EQ(f.fw(), f(14));

    // Bad or missing fields count as 0 and raise no error; a short row is therefore usable.
    const Braendselsdata kort = braendselsdata_fra_linje(QStringLiteral("1\tx\ty\t2.5\tabc"));
    EXPECT_EQ(kort(1), 2.5);
    EXPECT_EQ(kort(2), 0);  // invalid text
    EXPECT_EQ(kort(17), 0); // missing field
}

// Lines count from 1, so linje(2) is the row starting with 100102. It stops after eight numbers,
// which makes number 9 read as 0.
TEST(Braendselsdata, LaesesFraLinjeIFil) {
    MidlertidigMappe m;
    m.skriv_linjer(QStringLiteral("fuel.txt"),
                   {QStringLiteral("100101\ta\tb\t1\t2\t3\t4\t5\t6\t7\t0.0033"),
                    QStringLiteral("100102\ta\tb\t9\t8\t7\t6\t5\t4\t3\t-0.0004")});
    const Braendselsdata f = braendselslinje(Tabellinjer(QStringLiteral("fuel.txt")).linje(2)).F;
    EXPECT_EQ(f(1), 9);
    EXPECT_EQ(f.fR(), -0.0004);
    EXPECT_EQ(f(9), 0);
}

// A row found by its name holds as the table's lines do: within one
// operation until the operation saves the table itself, and in the language
// of the lookup; a changed table is seen by the next operation.
TEST(Tabelfiler, FundneRaekkerHolderSomTabellensLinjer) {
    MidlertidigMappe m;
    saet_sprog(QStringLiteral("DK"));
    m.skriv_linjer(QStringLiteral("rogtxt.DK"),
                   {QStringLiteral("1 Stål"), QStringLiteral("123 Beton")});
    m.skriv_linjer(QStringLiteral("rogtxt.UK"),
                   {QStringLiteral("1 Steel"), QStringLiteral("123 Concrete")});
    m.skriv_linjer(QStringLiteral("matr.txt"),
                   {QStringLiteral("1\tStål\tx\tx\t0.1"), QStringLiteral("123\tBeton\tx\tx\t3")});
    // The name is matched in the text file of the current language, whose leading number then
    // picks the row in matr.txt. "ingen" stands for no match and is no roughness in the tables
    // above.
    const auto ruhed = [](const char* navn) {
        const std::optional<Materialelinje> l = find_materiale(QString::fromUtf8(navn));
        return l ? l->ruhed : QStringLiteral("ingen");
    };
    EXPECT_EQ(ruhed("Beton"), QStringLiteral("3"));
    {
        // The operation lasts as long as this object; the closing brace ends it.
        const Operationsramme ramme;
        EXPECT_EQ(ruhed("Beton"), QStringLiteral("3"));
        // Written past the program's own writer, so the running operation keeps the old table.
        // Even "Stål", first looked up after its row has gone, still gives 0.1.
        m.skriv_linjer(QStringLiteral("matr.txt"), {QStringLiteral("123\tBeton\tx\tx\t55")});
        EXPECT_EQ(ruhed("Beton"), QStringLiteral("3"));
        EXPECT_EQ(ruhed("Stål"), QStringLiteral("0.1"));
        // Saving through skriv_alle_linjer drops what was held, so 777 is seen at once and the
        // removed row is gone.
        skriv_alle_linjer(m.sti(QStringLiteral("matr.txt")),
                          {QStringLiteral("123\tBeton\tx\tx\t777")});
        EXPECT_EQ(ruhed("Beton"), QStringLiteral("777"));
        EXPECT_EQ(ruhed("Stål"), QStringLiteral("ingen"));
        // A row found under one language must not answer for another: "Beton" is unknown in UK,
        // while "Concrete" reaches the same row 123.
        saet_sprog(QStringLiteral("UK"));
        EXPECT_EQ(ruhed("Beton"), QStringLiteral("ingen"));
        EXPECT_EQ(ruhed("Concrete"), QStringLiteral("777"));
        saet_sprog(QStringLiteral("DK"));
        EXPECT_EQ(ruhed("Beton"), QStringLiteral("777"));
    }
    m.skriv_linjer(QStringLiteral("matr.txt"), {QStringLiteral("123\tBeton\tx\tx\t9999")});
    EXPECT_EQ(ruhed("Beton"), QStringLiteral("9999"));
    // This second operation runs to the end of the test, so the recorded lookup below meets a row
    // that has already been found in it.
    const Operationsramme ramme;
    EXPECT_EQ(ruhed("Beton"), QStringLiteral("9999"));
    // A lookup recorded still reads the table, found before or not.
    Filspor spor;
    {
        // Files read while this object lives are noted in spor. An answer taken from a held row
        // without noting its files would leave the record incomplete.
        const Filsporing sporing(spor);
        EXPECT_EQ(ruhed("Beton"), QStringLiteral("9999"));
    }
    const auto laest = [&spor](const char* fil) {
        return std::any_of(spor.filer.begin(), spor.filer.end(),
                           [fil](const auto& f) { return f.first.endsWith(fil); });
    };
    EXPECT_TRUE(laest("matr.txt"));
    EXPECT_TRUE(laest("rogtxt.DK"));
}

TEST(Resultatfil, TalFormatet) {
    const struct {
        double vaerdi;
        const char* tekst;
    } tilfaelde[] = {
        {0, "    0.0000"},       {-12.5, "  -12.5000"},
        {97020, "97020.0000"},   {123456.78, "123456.7800"}, // wider, never cut
        {0.00005, "    0.0001"}, {-0.00004, "    0.0000"},   // no "-0.0000"
        {-0.0, "    0.0000"},    {1.23456789, "    1.2346"},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(resultat_tal(t.vaerdi), QLatin1String(t.tekst)) << t.vaerdi;
    }
}

// Cells are filled in the order 5, 100, 52 but come out by row. Each line gives the work value
// first, then the four section values.
TEST(Resultatfil, LinjeformOgOrden) {
    Arbejdstabel a;
    Sektionstabel b;
    a(5, 1) = 180;
    b(5, 1, 1) = 180;
    a(100, 12) = -12.5;
    b(100, 12, 4) = 3.25;
    a(52, 1) = 140.123456;
    b(52, 1, 1) = 150;
    b(52, 1, 2) = 140.123456;
    const QStringList l = resultat_linjer(a, b);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0],
              QStringLiteral("[  5, 1] \t  180.0000  180.0000    0.0000    0.0000    0.0000"));
    EXPECT_EQ(l[1],
              QStringLiteral("[ 52, 1] \t  140.1235  150.0000  140.1235    0.0000    0.0000"));
    EXPECT_EQ(l[2],
              QStringLiteral("[100,12] \t  -12.5000    0.0000    0.0000    0.0000    3.2500"));
}

// Numbers that fill their 10 characters never run together: each after the
// first gets one blank before it; the first after the tab stays as it is.
TEST(Resultatfil, BredeTalAdskillesAfEtMellemrum) {
    // "-149.6032" has 9 characters and gets its blank from the padding; "-1121.9821" has exactly
    // 10 and needs one added. 123456.78 sits right after the tab and gets none.
    Arbejdstabel a;
    Sektionstabel b;
    a(86, 1) = -149.6032;
    b(86, 1, 1) = -149.6032;
    b(86, 1, 2) = -1121.9821;
    b(86, 1, 3) = 123456.5;
    b(86, 1, 4) = -99.5;
    a(87, 1) = 123456.78;
    const QStringList l = resultat_linjer(a, b);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0],
              QStringLiteral("[ 86, 1] \t -149.6032 -149.6032 -1121.9821 123456.5000  -99.5000"));
    EXPECT_EQ(l[1],
              QStringLiteral("[ 87, 1] \t123456.7800    0.0000    0.0000    0.0000    0.0000"));
    // Every line splits on blanks into its five numbers.
    for (const QString& linje : l) {
        // Without the separator two full-width numbers would merge into one piece and the count
        // would drop below five.
        EXPECT_EQ(
            linje.section(QLatin1Char('\t'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).size(),
            5)
            << linje.toStdString();
    }
}

TEST(Resultatfil, KunCellerOver00001IRaekke1Til105) {
    Arbejdstabel a;
    Sektionstabel b;
    a(10, 1) = 0.0001;     // exactly the limit: no line
    a(10, 2) = -0.0001;    // exactly the limit: no line
    a(10, 3) = 0.00010001; // just beyond: a line
    a(10, 4) = -0.00010001;
    b(11, 1, 2) = 5; // only a section holds a value: no line
    a(105, 20) = 1;  // last cell written
    a(106, 1) = 1;   // never written
    a(110, 20) = 1;
    const QStringList l = resultat_linjer(a, b);
    ASSERT_EQ(l.size(), 3);
    // 0.00010001 prints as 0.0001, just as the limit itself would, so the selection must use the
    // value and not its rounded text.
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("[ 10, 3] \t    0.0001")));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("[ 10, 4] \t   -0.0001")));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("[105,20] \t    1.0000")));
}

// The folder listing includes hidden files, so a temporary file left behind under a dotted name
// would also fail the test.
TEST(Resultatfil, SkrivesMedCrLfOgErstatterDenGamle) {
    MidlertidigMappe m;
    m.skriv(QStringLiteral("result.dat"), "gammelt indhold der er laengere end det nye\r\n");
    Regnetabeller t;
    t.arbejdstabel(4, 1) = 0.0123;
    t.sektionstabel(4, 1, 1) = 0.0123;
    t.arbejdstabel(95, 1) = 3.5;
    skriv_resultatfil(t);
    const QByteArray forventet =
        "[  4, 1] \t    0.0123    0.0123    0.0000    0.0000    0.0000\r\n"
        "[ 95, 1] \t    3.5000    0.0000    0.0000    0.0000    0.0000\r\n";
    const QByteArray skrevet = m.laes(QStringLiteral("result.dat"));
    EXPECT_EQ(skrevet.size(), forventet.size());
    EXPECT_EQ(skrevet, forventet);
    // Nothing else stays beside it; the new file is readable by all.
    EXPECT_EQ(QDir(m.sti(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("result.dat")}));
    EXPECT_TRUE(QFile::permissions(m.sti(QStringLiteral("result.dat"))) & QFileDevice::ReadOther);
    // A second save replaces the first the same way.
    skriv_resultatfil(Regnetabeller{});
    // The first save left 124 bytes; an empty table must leave none of them.
    EXPECT_EQ(m.laes(QStringLiteral("result.dat")), QByteArray());
}

// The folder starts without the file, so its existence shows that a table with nothing to print
// still produces one.
TEST(Resultatfil, TomTabelGiverTomFil) {
    MidlertidigMappe m;
    skriv_resultatfil(Regnetabeller{});
    EXPECT_TRUE(QFile::exists(m.sti(QStringLiteral("result.dat"))));
    EXPECT_EQ(m.laes(QStringLiteral("result.dat")), QByteArray());
}
