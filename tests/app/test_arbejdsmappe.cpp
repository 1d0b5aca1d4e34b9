#include "app/arbejdsmappe.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace korvadis;
using korvadis::test::MidlertidigMappe;

namespace {

// The installed data, then the user's folder made from it, then an upgrade.
TEST(Arbejdsmappe, FoersteStartOgOpgraderingBevarerBrugerensRettelser) {
    MidlertidigMappe m;
    QDir().mkpath(QStringLiteral("data"));
    m.skriv(QStringLiteral("data/matr1.txt"), "standard\r\n");
    m.skriv(QStringLiteral("data/fuel.txt"), "brændsel 1\r\n");
    m.skriv(QStringLiteral("data/plac.txt"), "placering 1\r\n");
    const QString data = m.sti(QStringLiteral("data"));
    const QString bruger = m.sti(QStringLiteral("bruger/korvadis"));

    EXPECT_EQ(opdater_arbejdsmappe(data, bruger),
              (QStringList{"fuel.txt", "matr1.txt", "plac.txt"}));
    EXPECT_EQ(m.laes(QStringLiteral("bruger/korvadis/fuel.txt")), "brændsel 1\r\n");
    // A later start with nothing new copies nothing.
    EXPECT_TRUE(opdater_arbejdsmappe(data, bruger).isEmpty());

    // The user changes a class, adds a case and the settings.
    m.skriv(QStringLiteral("bruger/korvadis/matr1.txt"), "min klasse\r\n");
    m.skriv(QStringLiteral("bruger/korvadis/villa.sag"), "sag\r\n");
    m.skriv(QStringLiteral("bruger/korvadis/KORVADIS.INI"), "[SETUP]\r\n");
    // The upgrade ships newer tables, a changed matr1.txt and a new file.
    m.skriv(QStringLiteral("data/matr1.txt"), "ny standard\r\n");
    m.skriv(QStringLiteral("data/fuel.txt"), "brændsel 2\r\n");
    m.skriv(QStringLiteral("data/form.txt"), "form\r\n");

    EXPECT_EQ(opdater_arbejdsmappe(data, bruger), (QStringList{"form.txt", "fuel.txt"}));
    EXPECT_EQ(m.laes(QStringLiteral("bruger/korvadis/fuel.txt")), "brændsel 2\r\n");
    EXPECT_EQ(m.laes(QStringLiteral("bruger/korvadis/matr1.txt")), "min klasse\r\n");
    EXPECT_EQ(m.laes(QStringLiteral("bruger/korvadis/villa.sag")), "sag\r\n");
    EXPECT_EQ(m.laes(QStringLiteral("bruger/korvadis/KORVADIS.INI")), "[SETUP]\r\n");
    EXPECT_EQ(m.laes(QStringLiteral("data/matr1.txt")), "ny standard\r\n");

    // Once the user's version is the shipped one again, the next upgrade takes it.
    m.skriv(QStringLiteral("bruger/korvadis/matr1.txt"), "ny standard\r\n");
    EXPECT_TRUE(opdater_arbejdsmappe(data, bruger).isEmpty());
    m.skriv(QStringLiteral("data/matr1.txt"), "nyeste standard\r\n");
    EXPECT_EQ(opdater_arbejdsmappe(data, bruger), QStringList{"matr1.txt"});
}

// A file that was there before the program shipped it is the user's.
TEST(Arbejdsmappe, EnFilUdenOprindelseBeholdes) {
    MidlertidigMappe m;
    QDir().mkpath(QStringLiteral("data"));
    QDir().mkpath(QStringLiteral("bruger"));
    m.skriv(QStringLiteral("data/zeta.txt"), "leveret\r\n");
    m.skriv(QStringLiteral("bruger/zeta.txt"), "egen\r\n");
    EXPECT_TRUE(opdater_arbejdsmappe(m.sti(QStringLiteral("data")), m.sti(QStringLiteral("bruger")))
                    .isEmpty());
    EXPECT_EQ(m.laes(QStringLiteral("bruger/zeta.txt")), "egen\r\n");
}

// Run from the build tree the program keeps its folder.
TEST(Arbejdsmappe, ByggetraeetHarIngenInstalleretData) {
    EXPECT_FALSE(installeret_datamappe().has_value());
}

} // namespace
