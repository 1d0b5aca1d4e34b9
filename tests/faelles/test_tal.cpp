/*
 * Checks conversion between text and numbers: a lenient reading that gives 0 for bad text,
 * fixed-decimal output, and laes_tal, which also tells where and how the text went wrong.
 */
#include "faelles/tal.h"

#include <gtest/gtest.h>

using namespace korvadis;

TEST(TekstTilTal, LaeserKunPunktOgIngenRester) {
    // Leading blanks are accepted, but anything left after the number, even one blank, makes the
    // whole text 0. A bad text thus looks the same as a real zero.
    struct Tilfaelde {
        const char* tekst;
        double vaerdi;
    } tilfaelde[] = {
        {"12.5", 12.5}, {"   12.5", 12.5}, {"12.5 ", 0},   {"12,5", 0}, {"", 0},       {"-", 0},
        {"abc", 0},     {"1e3", 1000},     {"1E-2", 0.01}, {".", 0},    {"-.5", -0.5}, {"+7", 7},
        {"5.", 5},      {"1e", 0},         {"2m", 0},      {"--1", 0},  {"1.2.3", 0},  {" -3", -3},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_DOUBLE_EQ(tekst_til_tal(QString::fromUtf8(t.tekst)), t.vaerdi) << t.tekst;
    }
}

TEST(TekstTilTal, HeltalTrunkererMod0) {
    EXPECT_EQ(tekst_til_heltal(QStringLiteral("4.9")), 4);
    EXPECT_EQ(tekst_til_heltal(QStringLiteral("-4.9")), -4);
    EXPECT_EQ(tekst_til_heltal(QStringLiteral("2.9")), 2);
    EXPECT_EQ(tekst_til_heltal(QStringLiteral("x")), 0);
}

TEST(TalTilTekst, FasteDecimalerUdenBlanke) {
    EXPECT_EQ(tal_til_tekst(20, 0), QStringLiteral("20"));
    EXPECT_EQ(tal_til_tekst(0.5, 2), QStringLiteral("0.50"));
    EXPECT_EQ(tal_til_tekst(-3.14, 1), QStringLiteral("-3.1"));
    EXPECT_EQ(tal_til_tekst(175, 0), QStringLiteral("175"));
    EXPECT_EQ(tal_til_tekst(0.0004, 3), QStringLiteral("0.000"));
    // 2.75 is exact in binary, so this is a true tie between 2.7 and 2.8.
    EXPECT_EQ(tal_til_tekst(2.75, 1), QStringLiteral("2.8"));
}

TEST(LaesTal, FejlpositionOgUfaerdigSlutning) {
    // Text that merely stops too early is told apart from text with a wrong character. Positions
    // count from 0: in "1.5." the second point is at 3.
    EXPECT_TRUE(laes_tal(QStringLiteral("-")).for_kort);
    EXPECT_TRUE(laes_tal(QStringLiteral("1E+")).for_kort);
    EXPECT_FALSE(laes_tal(QStringLiteral("1a")).for_kort);
    EXPECT_EQ(laes_tal(QStringLiteral("1a")).fejlposition, 1);
    EXPECT_EQ(laes_tal(QStringLiteral("1.5.")).fejlposition, 3);
}
