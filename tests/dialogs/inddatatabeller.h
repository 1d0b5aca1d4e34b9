/*
 * Writes the tab-separated tables and the text tables that indlaes_referencetabeller reads.
 * skriv_referencetabeller sets the language and calls the three partial writers before it writes
 * the remaining tables itself. The number that opens a table row is the key to its line in the
 * text tables, so both must change together. The folder belongs to the caller, and a test may add,
 * replace or remove files between two loads. The tests compare with these literals, so a changed
 * value or row order breaks them.
 */
#pragma once

// Small reference tables for the input dialogs' tests, written into a
// temporary folder: three placements (the middle one not offered), the three
// shapes, two classes per pipe, two pipe materials, two insulation materials,
// four fuels (one of each default code and one of an unknown group), and text
// tables in Danish and English. The English table lacks the second pipe
// material, so its Danish name must show.

#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <QString>
#include <QStringList>

namespace korvadis::test {

// A fuel line: name fields, F1 to F17 (only F6, F7, F15, F16, F17 set), the
// default code, the plant picture and the fuel group.
inline QString braendselslinje(int nr, const QString& navn, const QString& F6, const QString& F7,
                               const QString& F15, const QString& F16, const QString& F17,
                               const QString& kode, const QString& billede, const QString& gruppe) {
    QStringList f{QString::number(nr), navn, QString()};
    // The zeros make room for F1 to F17 at indexes 3 to 19; assigning to f[8] before they exist
    // would be out of range.
    for (int i = 1; i <= 17; ++i) {
        f << QStringLiteral("0");
    }
    // Fn lies at index n + 2: F6 at 8, F7 at 9, F15 to F17 at 17 to 19.
    f[8] = F6; // field 9
    f[9] = F7; // field 10
    f[17] = F15;
    f[18] = F16;
    f[19] = F17;
    f << kode << billede << gruppe;
    return f.join(u'\t');
}

inline void skriv_braendsler(const MidlertidigMappe& m) {
    // The row order counts: a first load applies the gas row, and a test picks the oil row by
    // position 1. The last field is one higher than the group the tests expect: 3 gives 2 for gas,
    // and 2 gives 1 for oil.
    m.skriv_linjer(
        QStringLiteral("fuel.txt"),
        {braendselslinje(100100, QStringLiteral("Naturgas"), QStringLiteral("3.72"),
                         QStringLiteral("0.053"), QStringLiteral("8.6"), QStringLiteral("0.078"),
                         QStringLiteral("10.2"), QStringLiteral("3"), QStringLiteral("plant5.bmp"),
                         QStringLiteral("3")),
         braendselslinje(100101, QStringLiteral("Fyringsolie"), QStringLiteral("4.89"),
                         QStringLiteral("0.044"), QStringLiteral("0"), QStringLiteral("0"),
                         QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("plant4.bmp"),
                         QStringLiteral("2")),
         braendselslinje(100102, QStringLiteral("Træpiller"), QStringLiteral("6.89"),
                         QStringLiteral("0.076"), QStringLiteral("0"), QStringLiteral("0"),
                         QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("plant6.bmp"),
                         QStringLiteral("4")),
         braendselslinje(100103, QStringLiteral("Træ"), QStringLiteral("6.89"),
                         QStringLiteral("0.076"), QStringLiteral("0"), QStringLiteral("0"),
                         QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("plant3.bmp"),
                         QStringLiteral("1"))});
}

// The last field is the code that formkode returns, and the rows stand in code order, so position
// 0 has code 1 and position 2 has code 3.
inline void skriv_former(const MidlertidigMappe& m) {
    m.skriv_linjer(QStringLiteral("form.txt"),
                   {QStringLiteral("100300\tRund\t\t1"), QStringLiteral("100301\tKvadratisk\t\t2"),
                    QStringLiteral("100302\tRektangulær\t\t3")});
}

inline void skriv_teksttabeller(const MidlertidigMappe& m) {
    m.skriv_linjer(QStringLiteral("rogtxt.DK"), {QStringLiteral("795 Inde"),
                                                 QStringLiteral("796 Ude"),
                                                 QStringLiteral("100100 Naturgas"),
                                                 QStringLiteral("100101 Fyringsolie"),
                                                 QStringLiteral("100102 Træpiller"),
                                                 QStringLiteral("100103 Træ"),
                                                 QStringLiteral("100200 Opvarmet bygning"),
                                                 QStringLiteral("100201 Skjult"),
                                                 QStringLiteral("100202 Udvendig"),
                                                 QStringLiteral("100300 Rund"),
                                                 QStringLiteral("100301 Kvadratisk"),
                                                 QStringLiteral("100302 Rektangulær"),
                                                 QStringLiteral("100400 Stålrør"),
                                                 QStringLiteral("100401 Dobbeltrør"),
                                                 QStringLiteral("100500 Stålskorsten"),
                                                 QStringLiteral("100501 Muret"),
                                                 QStringLiteral("100600 Rustfrit stål"),
                                                 QStringLiteral("100601 Tegl"),
                                                 QStringLiteral("100700 Mineraluld"),
                                                 QStringLiteral("100701 Vermiculit")});
    m.skriv_linjer(QStringLiteral("rogtxt.UK"),
                   {QStringLiteral("795 Inside"), QStringLiteral("796 Outside"),
                    QStringLiteral("100100 Natural gas"), QStringLiteral("100101 Fuel oil"),
                    QStringLiteral("100102 Wood pellets"), QStringLiteral("100103 Wood"),
                    QStringLiteral("100200 Heated building"), QStringLiteral("100201 Hidden"),
                    QStringLiteral("100202 Outside wall"), QStringLiteral("100300 Circular"),
                    QStringLiteral("100301 Square"), QStringLiteral("100302 Rectangular"),
                    QStringLiteral("100400 Steel pipe"), QStringLiteral("100401 Twin-wall pipe"),
                    QStringLiteral("100500 Steel chimney"), QStringLiteral("100501 Masonry"),
                    QStringLiteral("100600 Stainless steel"), QStringLiteral("100700 Mineral wool"),
                    QStringLiteral("100701 Vermiculite")});
}

// Every table of the reference-table load; the current language becomes "DK".
inline void skriv_referencetabeller(const MidlertidigMappe& m) {
    // The file with user classes, matr1.txt, is left out here, so a load gives two classes per
    // list until a test writes one.
    saet_sprog(QStringLiteral("DK"));
    skriv_teksttabeller(m);
    skriv_braendsler(m);
    skriv_former(m);
    // Field 4 decides whether a row is offered: 0 hides it, 1 or an empty field keeps it. The
    // hidden row is filled with 99s, so values that slipped into the lists would show as -99 at
    // position 1. "tp" and "5,5" must come through as text.
    m.skriv_linjer(QStringLiteral("plac.txt"),
                   {QStringLiteral("100200\tOpvarmet bygning\t\t1\t-12\t20\t-5\t10\t25\ttp"),
                    QStringLiteral("100201\tSkjult\t\t0\t-99\t-99\t-99\t-99\t-99\t99"),
                    QStringLiteral("100202\tUdvendig\t\t\t-15\t5,5\t-15\t-20\t30\t40")});
    // Fields 4 and 5 are thickness and insulance, here and in rogskor.txt. The pairs differ in all
    // four rows, so values taken from the wrong row or table don't pass.
    m.skriv_linjer(QStringLiteral("rogror.txt"),
                   {QStringLiteral("100400\tStålrør\t\t0.001\t0.00"),
                    QStringLiteral("100401\tDobbeltrør\t\t0.026\t0.43")});
    m.skriv_linjer(QStringLiteral("rogskor.txt"),
                   {QStringLiteral("100500\tStålskorsten\t\t0.051\t0.76"),
                    QStringLiteral("100501\tMuret\t\t0.115\t0.12")});
    // The roughness stands in field 5 here, behind two empty fields, while the value in isol.txt
    // stands in field 7, behind four.
    m.skriv_linjer(QStringLiteral("matr.txt"), {QStringLiteral("100600\tRustfrit stål\t\t\t0.0001"),
                                                QStringLiteral("100601\tTegl\t\t\t0.005")});
    m.skriv_linjer(QStringLiteral("isol.txt"),
                   {QStringLiteral("100700\tMineraluld\t\t\t\t\t0.040"),
                    QStringLiteral("100701\tVermiculit\t\t\t\t\t0.063")});
}

} // namespace korvadis::test
