// korvadis-cli as an installed copy runs: its own copy in bin/, the shipped
// data in share/korvadis/, the user's working folder made by the first start
// under XDG_DATA_HOME. What a start finds spoilt in the user's folder, as a
// table: the exit status, the message (in the user's language, once), and
// that the user's own files are left as they are.

#include "installation.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

using korvadis::test::Installation;

// A first start has made the user's working folder.
std::unique_ptr<Installation> installeret() {
    auto i = std::make_unique<Installation>(
        QStringLiteral(KORVADIS_CLI), QStringLiteral(KORVADIS_INSTALLATIONSDATA),
        QStringLiteral(KORVADIS_DATA_FRA_BIN),
        QStringLiteral(KORVADIS_SOURCE_DIR "/tests/calc/data/gaskedel_fire_sektioner.sag"));
    const Installation::Koersel k = i->calc();
    EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
    EXPECT_TRUE(k.fejl.isEmpty()) << k.fejl.toStdString();
    return i;
}

QByteArray laes(const QString& sti) {
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void skriv(const QString& sti, const QByteArray& b) {
    QFile f(sti);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

const QString liste = QStringLiteral("korvadis-data.txt");

struct Tilfaelde {
    const char* navn;
    QStringList sprog;
    // Spoils the user's folder; returns a check of what must be left of it.
    std::function<std::function<void()>(const Installation&)> skad;
    const char* besked; // in standard error at the first start after; empty: none
};

const Tilfaelde tilfaelde[] = {
    {"listen slettet, engelsk",
     {QStringLiteral("--lang"), QStringLiteral("UK")},
     [](const Installation& i) {
         QFile::remove(i.sti(liste));
         return std::function<void()>([] {});
     },
     "The list %1 of the shipped files was missing or damaged and has been made again."},
    {"listen er affald, tysk",
     {QStringLiteral("--lang"), QStringLiteral("D")},
     [](const Installation& i) {
         skriv(i.sti(liste), QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
         return std::function<void()>([] {});
     },
     "Die Liste %1 der gelieferten Dateien fehlte oder war beschädigt"},
    {"listen er et link til /dev/zero",
     {},
     [](const Installation& i) {
         QFile::remove(i.sti(liste));
         QFile::link(QStringLiteral("/dev/zero"), i.sti(liste));
         return std::function<void()>([] {});
     },
     "Listen %1 over de leverede filer manglede eller var beskadiget og er lavet igen."},
    // The list lost, a copy equal to an earlier shipped version is upgraded,
    // a copy the user changed is kept.
    {"listen slettet, en kopi er en tidligere udgave",
     {},
     [](const Installation& i) {
         QFile::remove(i.sti(liste));
         const QByteArray gammel = "100100\tNaturgas  Hu 49 MJ/kg\r\n";
         skriv(i.sti(QStringLiteral("fuel.txt")), gammel);
         QFile tidligere(QDir(i.leveret).filePath(QStringLiteral("korvadis-tidligere.txt")));
         EXPECT_TRUE(tidligere.open(QIODevice::Append));
         tidligere.write("fuel.txt\t" +
                         QCryptographicHash::hash(gammel, QCryptographicHash::Sha1).toHex() +
                         "\r\n");
         skriv(i.sti(QStringLiteral("plac.txt")), "min placering\r\n");
         return std::function<void()>([&i] {
             EXPECT_EQ(laes(i.sti(QStringLiteral("fuel.txt"))),
                       laes(QDir(i.leveret).filePath(QStringLiteral("fuel.txt"))));
             EXPECT_EQ(laes(i.sti(QStringLiteral("plac.txt"))), "min placering\r\n");
         });
     },
     "Listen %1 over de leverede filer manglede eller var beskadiget og er lavet igen."},
    // A user who keeps his classes in a file of his own and links it in.
    {"kopien er et link til brugerens egen fil",
     {},
     [](const Installation& i) {
         const QString egen = i.rod.filePath(QStringLiteral("mine_klasser.txt"));
         QByteArray b = laes(i.sti(QStringLiteral("matr1.txt")));
         skriv(egen, b);
         QFile::remove(i.sti(QStringLiteral("matr1.txt")));
         QFile::link(egen, i.sti(QStringLiteral("matr1.txt")));
         return std::function<void()>([&i, egen, b] {
             EXPECT_EQ(QFileInfo(i.sti(QStringLiteral("matr1.txt"))).symLinkTarget(), egen);
             EXPECT_EQ(laes(egen), b);
         });
     },
     ""},
    {"kopien er et link der peger ud i ingenting",
     {},
     [](const Installation& i) {
         QFile::remove(i.sti(QStringLiteral("ADAPLQK1.BMP")));
         QFile::link(i.rod.filePath(QStringLiteral("findes.ikke")),
                     i.sti(QStringLiteral("ADAPLQK1.BMP")));
         return std::function<void()>(
             [&i] { EXPECT_TRUE(QFileInfo(i.sti(QStringLiteral("ADAPLQK1.BMP"))).isSymLink()); });
     },
     ""},
    // Neither read (it would wait for a writer) nor replaced.
    {"kopien er en FIFO",
     {},
     [](const Installation& i) {
         QFile::remove(i.sti(QStringLiteral("ADAPLQK1.BMP")));
         EXPECT_EQ(
             ::mkfifo(QFile::encodeName(i.sti(QStringLiteral("ADAPLQK1.BMP"))).constData(), 0600),
             0);
         return std::function<void()>([&i] {
             struct stat st {};
             ASSERT_EQ(
                 ::lstat(QFile::encodeName(i.sti(QStringLiteral("ADAPLQK1.BMP"))).constData(), &st),
                 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         });
     },
     ""},
};

} // namespace

TEST(InstalleretKopi, BrugerensMappeSkadetMeldesEnGangOgHansFilerBliver) {
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        const std::unique_ptr<Installation> ii = installeret();
        const Installation& i = *ii;
        const std::function<void()> tjek = t.skad(i);

        const Installation::Koersel k = i.calc(t.sprog);
        EXPECT_EQ(k.status, 0) << k.fejl.toStdString();
        if (*t.besked == '\0') {
            EXPECT_TRUE(k.fejl.isEmpty()) << k.fejl.toStdString();
        } else {
            EXPECT_TRUE(k.fejl.contains(QString::fromUtf8(t.besked).arg(i.sti(liste))))
                << k.fejl.toStdString();
        }
        // Said once: the list is whole again.
        const Installation::Koersel igen = i.calc(t.sprog);
        EXPECT_EQ(igen.status, 0) << igen.fejl.toStdString();
        EXPECT_TRUE(igen.fejl.isEmpty()) << igen.fejl.toStdString();
        EXPECT_FALSE(QFileInfo(i.sti(liste)).isSymLink());
        tjek();
    }
}
