#include "app/arbejdsmappe.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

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

// A list of what was taken that is lost or damaged: rebuilt from what can be
// known (a copy equal to the shipped file is unchanged), said once, the
// user's changed file kept, and the next upgrade replaces the unchanged one
// again instead of keeping it for good.
TEST(Arbejdsmappe, EnTabtEllerSkadetListeBygges) {
    const struct {
        const char* navn;
        std::function<void(const MidlertidigMappe&)> skad;
        bool meldes;
    } tilfaelde[] = {
        {"slettet",
         [](const MidlertidigMappe& m) {
             QFile::remove(m.sti(QStringLiteral("bruger/korvadis-data.txt")));
         },
         true},
        {"tom",
         [](const MidlertidigMappe& m) { m.skriv(QStringLiteral("bruger/korvadis-data.txt"), ""); },
         true},
        {"affald",
         [](const MidlertidigMappe& m) {
             m.skriv(QStringLiteral("bruger/korvadis-data.txt"), "\x89PNG\r\n\x1a\n\0\0\0");
         },
         true},
        {"link til /dev/zero",
         [](const MidlertidigMappe& m) {
             QFile::remove(m.sti(QStringLiteral("bruger/korvadis-data.txt")));
             QFile::link(QStringLiteral("/dev/zero"),
                         m.sti(QStringLiteral("bruger/korvadis-data.txt")));
         },
         true},
        // Still readable: blanks for tabs, checksums in capitals.
        {"mellemrum og store bogstaver",
         [](const MidlertidigMappe& m) {
             QByteArray b = m.laes(QStringLiteral("bruger/korvadis-data.txt"));
             b.replace('\t', "   ");
             m.skriv(QStringLiteral("bruger/korvadis-data.txt"), b.toUpper());
         },
         false},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        MidlertidigMappe m;
        QDir().mkpath(QStringLiteral("data"));
        m.skriv(QStringLiteral("data/fuel.txt"), "brændsel 1\r\n");
        m.skriv(QStringLiteral("data/matr1.txt"), "standard\r\n");
        const QString data = m.sti(QStringLiteral("data"));
        const QString bruger = m.sti(QStringLiteral("bruger"));
        bool genopbygget = true;
        opdater_arbejdsmappe(data, bruger, &genopbygget);
        EXPECT_FALSE(genopbygget); // a new folder has no list to lose
        m.skriv(QStringLiteral("bruger/matr1.txt"), "min klasse\r\n");
        t.skad(m);

        EXPECT_TRUE(opdater_arbejdsmappe(data, bruger, &genopbygget).isEmpty());
        EXPECT_EQ(genopbygget, t.meldes);
        // Said once: the list is whole again.
        opdater_arbejdsmappe(data, bruger, &genopbygget);
        EXPECT_FALSE(genopbygget);
        EXPECT_FALSE(QFileInfo(m.sti(QStringLiteral("bruger/korvadis-data.txt"))).isSymLink());

        m.skriv(QStringLiteral("data/fuel.txt"), "brændsel 2\r\n");
        m.skriv(QStringLiteral("data/matr1.txt"), "ny standard\r\n");
        EXPECT_EQ(opdater_arbejdsmappe(data, bruger), QStringList{QStringLiteral("fuel.txt")});
        EXPECT_EQ(m.laes(QStringLiteral("bruger/fuel.txt")), "brændsel 2\r\n");
        EXPECT_EQ(m.laes(QStringLiteral("bruger/matr1.txt")), "min klasse\r\n");
    }
}

// A list of an earlier version (name and checksum only) is read, and a copy
// changed since the last start is seen whatever the list recorded of it.
TEST(Arbejdsmappe, GammelListeLaesesOgEnAendretKopiSes) {
    MidlertidigMappe m;
    QDir().mkpath(QStringLiteral("data"));
    QDir().mkpath(QStringLiteral("bruger"));
    m.skriv(QStringLiteral("data/fuel.txt"), "brændsel 2\r\n");
    m.skriv(QStringLiteral("bruger/fuel.txt"), "brændsel 1\r\n");
    // SHA-1 of "brændsel 1\r\n" in Windows-1252.
    const QByteArray gammel = QCryptographicHash::hash(m.laes(QStringLiteral("bruger/fuel.txt")),
                                                       QCryptographicHash::Sha1)
                                  .toHex();
    m.skriv(QStringLiteral("bruger/korvadis-data.txt"), "fuel.txt\t" + gammel + "\n");
    bool genopbygget = true;
    EXPECT_EQ(opdater_arbejdsmappe(m.sti(QStringLiteral("data")), m.sti(QStringLiteral("bruger")),
                                   &genopbygget),
              QStringList{QStringLiteral("fuel.txt")});
    EXPECT_FALSE(genopbygget);
    // The user edits the copy (same size): the next upgrade keeps it.
    m.skriv(QStringLiteral("bruger/fuel.txt"), "brændsel X\r\n");
    m.skriv(QStringLiteral("data/fuel.txt"), "brændsel 3\r\n");
    EXPECT_TRUE(opdater_arbejdsmappe(m.sti(QStringLiteral("data")), m.sti(QStringLiteral("bruger")))
                    .isEmpty());
    EXPECT_EQ(m.laes(QStringLiteral("bruger/fuel.txt")), "brændsel X\r\n");
}

// A copy the user made a link (to a file of his own that still holds the
// version taken) is his: an upgrade neither replaces the link nor writes
// through it.
TEST(Arbejdsmappe, EtLinkIBrugerensMappeErHans) {
    MidlertidigMappe m;
    QDir().mkpath(QStringLiteral("data"));
    m.skriv(QStringLiteral("data/matr1.txt"), "standard\r\n");
    const QString data = m.sti(QStringLiteral("data"));
    const QString bruger = m.sti(QStringLiteral("bruger"));
    opdater_arbejdsmappe(data, bruger);
    m.skriv(QStringLiteral("egen.txt"), "standard\r\n");
    QFile::remove(m.sti(QStringLiteral("bruger/matr1.txt")));
    ASSERT_TRUE(
        QFile::link(m.sti(QStringLiteral("egen.txt")), m.sti(QStringLiteral("bruger/matr1.txt"))));
    EXPECT_TRUE(opdater_arbejdsmappe(data, bruger).isEmpty());
    m.skriv(QStringLiteral("data/matr1.txt"), "ny standard\r\n");
    EXPECT_TRUE(opdater_arbejdsmappe(data, bruger).isEmpty());
    EXPECT_TRUE(QFileInfo(m.sti(QStringLiteral("bruger/matr1.txt"))).isSymLink());
    EXPECT_EQ(m.laes(QStringLiteral("egen.txt")), "standard\r\n");
}

// Run from the build tree the program keeps its folder.
TEST(Arbejdsmappe, ByggetraeetHarIngenInstalleretData) {
    EXPECT_FALSE(installeret_datamappe().has_value());
}

} // namespace
