#include "faelles/tal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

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

// The text is Qt's fixed-point conversion's (exact value, ties away from
// zero) with the sign of a zero dropped, for values of every size: random
// ones, exact ties and their neighbours, decimal fractions, and those that
// fall outside the quick path.
TEST(TalTilTekst, SomQtsOmregningForAlleSlagsTal) {
    const auto qt = [](double v, int d) {
        QString s = QString::number(v, 'f', d);
        if (s.startsWith(u'-') &&
            std::none_of(s.begin(), s.end(), [](QChar c) { return c >= u'1' && c <= u'9'; })) {
            s.remove(0, 1);
        }
        return s;
    };
    std::mt19937_64 tilfaeldig(4705);
    const auto tal = [&](int n) { return int(tilfaeldig() % std::uint64_t(n)); };
    std::vector<std::pair<double, int>> vaerdier;
    for (int i = 0; i < 10000; ++i) {
        const int d = tal(10);
        // Any double from 1e-9 to beyond the quick path's 1e15, either sign.
        const double m = double(tilfaeldig() >> 11) / double(1ull << 53);
        const double v = std::ldexp(m, tal(84) - 30) * (tal(2) ? -1 : 1);
        vaerdier.emplace_back(v, d);
        // An exact tie at the last decimal and the doubles either side of it.
        const double tie = std::ldexp(double(2 * (tilfaeldig() >> 24) + 1), -(d + 1));
        vaerdier.emplace_back(tie, d);
        vaerdier.emplace_back(-tie, d);
        vaerdier.emplace_back(std::nextafter(tie, 0.0), d);
        vaerdier.emplace_back(std::nextafter(tie, HUGE_VAL), d);
        // A decimal fraction one digit longer than shown, and one ending in
        // the 5 of a half ("2.675" to two), whose double lies just off it.
        vaerdier.emplace_back(double(tilfaeldig() % 100000000) / std::pow(10.0, d + 1), d);
        vaerdier.emplace_back(double(2 * (tilfaeldig() % 1000000000) + 1) / (2 * std::pow(10.0, d)),
                              d);
    }
    for (const double v : {0.0, -0.0, 1e15, -1e15, 999999999999999.9, 1e300, -1e-300, 5e-324,
                           HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        for (const int d : {0, 1, 2, 5, 15, 16, 20}) {
            vaerdier.emplace_back(v, d);
        }
    }
    int forskellige = 0;
    for (const auto& [v, d] : vaerdier) {
        const QString a = tal_til_tekst(v, d);
        const QString b = qt(v, d);
        if (a != b && ++forskellige <= 10) {
            ADD_FAILURE() << QString::number(v, 'g', 17).toStdString() << " to " << d << ": "
                          << a.toStdString() << " not " << b.toStdString();
        }
    }
    EXPECT_EQ(forskellige, 0);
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
