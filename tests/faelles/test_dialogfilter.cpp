/*
 * Checks two helpers for file dialogs: one turns filter strings with "|" between titles and
 * patterns into a list of Qt filters, the other adds a default extension to a path.
 */
#include "faelles/dialogfilter.h"

#include <gtest/gtest.h>

using namespace korvadis;

// A mask in the title is replaced by the real patterns, and *.* becomes * so that names without a
// dot match too. Upper- and lower-case forms are added without repeats, and a title with an empty
// pattern is left out.
TEST(Dialogfilter, TabellensFiltreSomQtFiltre) {
    struct {
        QString filter;
        QStringList forventet;
    } tilfaelde[] = {
        {QStringLiteral("Sagsfiler  (*.SAG)|*.SAG|Allefiler  (*.*)  |*.*"),
         {QStringLiteral("Sagsfiler (*.SAG *.sag)"), QStringLiteral("Allefiler (*)")}},
        {QStringLiteral("Zetafiler  (*.ZET)|*.ZET|"), {QStringLiteral("Zetafiler (*.ZET *.zet)")}},
        {QStringLiteral("Billeder|*.bmp;*.Wmf"),
         {QStringLiteral("Billeder (*.bmp *.BMP *.Wmf *.WMF *.wmf)")}},
        {QStringLiteral("Uden mønster||Alle|*"), {QStringLiteral("Alle (*)")}},
        {QString(), {}},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(qt_filtre(t.filter), t.forventet) << t.filter.toStdString();
    }
}

TEST(Dialogfilter, StandardendelseKunUdenEgenEndelse) {
    // A final dot does not count as an extension and is not doubled, a dot in a folder name is
    // ignored, and an empty path stays empty.
    struct {
        QString sti, forventet;
    } tilfaelde[] = {
        {QStringLiteral("/hjem/sag1"), QStringLiteral("/hjem/sag1.sag")},
        {QStringLiteral("/hjem/sag1.SAG"), QStringLiteral("/hjem/sag1.SAG")},
        {QStringLiteral("/hjem/sag1.txt"), QStringLiteral("/hjem/sag1.txt")},
        {QStringLiteral("/hjem/sag1."), QStringLiteral("/hjem/sag1.sag")},
        {QStringLiteral("/mappe.d/sag1"), QStringLiteral("/mappe.d/sag1.sag")},
        {QString(), QString()},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(med_standardendelse(t.sti, QStringLiteral("sag")), t.forventet)
            << t.sti.toStdString();
    }
}
