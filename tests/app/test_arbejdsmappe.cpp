#include "app/arbejdsmappe.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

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

// Shipped data of two tables, and the user's folder to be made from it.
struct ToTabeller {
    MidlertidigMappe m;
    QString data = m.sti(QStringLiteral("data"));
    QString bruger = m.sti(QStringLiteral("bruger"));
    ToTabeller() {
        QDir().mkpath(data);
        m.skriv(QStringLiteral("data/fuel.txt"), "brændsel 1\r\n");
        m.skriv(QStringLiteral("data/matr1.txt"), "standard\r\n");
    }
};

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
        const ToTabeller f;
        const MidlertidigMappe& m = f.m;
        const QString& data = f.data;
        const QString& bruger = f.bruger;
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

// A list lost, a copy equal to an earlier shipped version is the program's
// when the installation lists that version beside its data: the start takes
// the shipped one for it. The copy the user changed is kept, either way; the
// list of earlier versions itself is not copied.
TEST(Arbejdsmappe, EnKopiLigEnTidligereUdgaveOpgraderesEfterEnTabtListe) {
    const QByteArray gammel = "brændsel 0\r\n";
    for (const bool kendt : {true, false}) {
        SCOPED_TRACE(kendt);
        const ToTabeller f;
        const MidlertidigMappe& m = f.m;
        if (kendt) {
            m.skriv(QStringLiteral("data/") + tidligere_udgaver,
                    "# earlier versions\r\nfuel.txt\t" +
                        QCryptographicHash::hash(gammel, QCryptographicHash::Sha1).toHex() +
                        "\r\nmatr1.txt\t" + QByteArray(40, '0') + "\r\n");
        }
        opdater_arbejdsmappe(f.data, f.bruger);
        EXPECT_FALSE(QFileInfo::exists(m.sti(QStringLiteral("bruger/") + tidligere_udgaver)));
        ASSERT_TRUE(QFile::remove(m.sti(QStringLiteral("bruger/korvadis-data.txt"))));
        m.skriv(QStringLiteral("bruger/fuel.txt"), gammel);
        m.skriv(QStringLiteral("bruger/matr1.txt"), "min klasse\r\n");

        bool genopbygget = false;
        EXPECT_EQ(opdater_arbejdsmappe(f.data, f.bruger, &genopbygget),
                  kendt ? QStringList{QStringLiteral("fuel.txt")} : QStringList{});
        EXPECT_TRUE(genopbygget);
        EXPECT_EQ(m.laes(QStringLiteral("bruger/fuel.txt")), kendt ? "brændsel 1\r\n" : gammel);
        EXPECT_EQ(m.laes(QStringLiteral("bruger/matr1.txt")), "min klasse\r\n");
        EXPECT_TRUE(opdater_arbejdsmappe(f.data, f.bruger, &genopbygget).isEmpty());
        EXPECT_FALSE(genopbygget);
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

// A copy the user deleted is taken again from the shipped data, also in a
// folder of so many files that its names are not listed but looked up.
TEST(Arbejdsmappe, EnSlettetKopiHentesIgen) {
    for (const int andre : {0, 5000}) {
        SCOPED_TRACE(andre);
        const ToTabeller f;
        const MidlertidigMappe& m = f.m;
        opdater_arbejdsmappe(f.data, f.bruger);
        for (int i = 0; i < andre; ++i) {
            m.skriv(QStringLiteral("bruger/sag%1.sag").arg(i), "");
        }
        ASSERT_TRUE(QFile::remove(m.sti(QStringLiteral("bruger/matr1.txt"))));
        EXPECT_EQ(opdater_arbejdsmappe(f.data, f.bruger), QStringList{QStringLiteral("matr1.txt")});
        EXPECT_EQ(m.laes(QStringLiteral("bruger/matr1.txt")), "standard\r\n");
        EXPECT_TRUE(opdater_arbejdsmappe(f.data, f.bruger).isEmpty());
    }
}

// The bytes this process has read so far.
qint64 laest_i_alt() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& linje : io.readAll().split('\n')) {
        if (linje.startsWith("rchar:")) {
            return linje.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

// Puts the time stamps of the file back as they were: its status change time
// still moves, as nothing can set it back.
void tilbagedater(const QString& sti, const struct stat& st) {
    const struct timespec t[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(sti).constData(), t, 0), 0);
}

// Once the stamps are recorded, a start with nothing changed reads no shipped
// file and no copy (and does not list the shipped folder again); an edit in
// place that keeps size and modification time, of a shipped file or of a
// copy, is seen all the same, and so is a file added to the shipped folder.
TEST(Arbejdsmappe, EnUaendretStartLaeserIntetOgEnRettelseISammeStoerrelseSes) {
    MidlertidigMappe m;
    QDir().mkpath(QStringLiteral("data"));
    const QByteArray stor(1 << 20, 'x'); // hashing it would show in the bytes read
    m.skriv(QStringLiteral("data/fuel.txt"), "brændsel 1\r\n" + stor);
    m.skriv(QStringLiteral("data/matr1.txt"), "standard 1\r\n" + stor);
    const QString data = m.sti(QStringLiteral("data"));
    const QString bruger = m.sti(QStringLiteral("bruger"));
    opdater_arbejdsmappe(data, bruger);
    // Time stamps are trusted once they are more than two seconds old.
    QThread::sleep(3);
    opdater_arbejdsmappe(data, bruger);

    const qint64 foer = laest_i_alt();
    ASSERT_GE(foer, 0);
    EXPECT_TRUE(opdater_arbejdsmappe(data, bruger).isEmpty());
    EXPECT_LT(laest_i_alt() - foer, stor.size());

    // The user edits his fuel.txt, the installation's matr1.txt is edited in
    // place; both keep size and modification time.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(m.sti(QStringLiteral("bruger/fuel.txt"))).constData(), &st),
              0);
    m.skriv(QStringLiteral("bruger/fuel.txt"), "brændsel X\r\n" + stor);
    tilbagedater(m.sti(QStringLiteral("bruger/fuel.txt")), st);
    ASSERT_EQ(::stat(QFile::encodeName(m.sti(QStringLiteral("data/matr1.txt"))).constData(), &st),
              0);
    m.skriv(QStringLiteral("data/matr1.txt"), "standard 2\r\n" + stor);
    tilbagedater(m.sti(QStringLiteral("data/matr1.txt")), st);

    EXPECT_EQ(opdater_arbejdsmappe(data, bruger), QStringList{QStringLiteral("matr1.txt")});
    EXPECT_TRUE(m.laes(QStringLiteral("bruger/matr1.txt")).startsWith("standard 2\r\n"));
    // The next version of fuel.txt leaves the user's edit alone.
    m.skriv(QStringLiteral("data/fuel.txt"), "brændsel 2\r\n" + stor);
    EXPECT_TRUE(opdater_arbejdsmappe(data, bruger).isEmpty());
    EXPECT_TRUE(m.laes(QStringLiteral("bruger/fuel.txt")).startsWith("brændsel X\r\n"));
    // A file added to the shipped folder since is found too.
    m.skriv(QStringLiteral("data/form.txt"), "form\r\n");
    EXPECT_EQ(opdater_arbejdsmappe(data, bruger), QStringList{QStringLiteral("form.txt")});
}

// Run from the build tree the program keeps its folder.
TEST(Arbejdsmappe, ByggetraeetHarIngenInstalleretData) {
    EXPECT_FALSE(installeret_datamappe().has_value());
}

} // namespace
