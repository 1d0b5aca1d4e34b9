// Saves on a full disk: a small tmpfs filled to the last byte. Mounting needs
// root; without it the tests are skipped and say why.

#include "app/cli_hjaelp.h"
#include "app/program.h"
#include "calc/testanlaeg.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "faelles/fejl.h"
#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>
#include <unistd.h>

using namespace korvadis;

namespace {

// A tmpfs of a few pages mounted on a temporary folder for the life of the object.
class FuldDisk {
public:
    FuldDisk() {
        if (::geteuid() != 0) {
            grund_ = "needs root to mount a small tmpfs";
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=16m") !=
            0) {
            grund_ = std::string("mount of a tmpfs failed: ") + std::strerror(errno);
            return;
        }
        monteret_ = true;
    }
    ~FuldDisk() {
        if (monteret_) {
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
        }
    }
    FuldDisk(const FuldDisk&) = delete;
    FuldDisk& operator=(const FuldDisk&) = delete;

    bool monteret() const { return monteret_; }
    const std::string& grund() const { return grund_; }
    QString sti(const QString& navn) const { return dir_.filePath(navn); }

    // Takes every free byte but `frit`, so the next write larger than that
    // fails with "No space left".
    void fyld(qint64 frit = 0) const {
        QFile f(sti(QStringLiteral("fyld")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray blok(4096, 'x');
        while (f.write(blok) == blok.size()) {
        }
        ASSERT_TRUE(f.resize(std::max<qint64>(0, f.size() - frit)));
    }

    QStringList filer() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private:
    QTemporaryDir dir_;
    bool monteret_ = false;
    std::string grund_;
};

#define KRAEV_FULD_DISK(d)                                                                         \
    if (!(d).monteret()) {                                                                         \
        GTEST_SKIP() << (d).grund();                                                               \
    }

QByteArray laes(const QString& sti) {
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
}

void skriv(const QString& sti, const QByteArray& bytes) {
    QFile f(sti);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A working folder on the small disk: the shipped data and one case.
void arbejdsmappe(const QString& mappe, void (*anlaeg)(Program&), const QString& sag) {
    test::MidlertidigMappe data;
    data.kopier_data();
    ASSERT_TRUE(QDir().mkpath(mappe));
    for (const QString& f : QDir(data.sti(QStringLiteral("."))).entryList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(data.sti(f), mappe + u'/' + f)) << f.toStdString();
    }
    Program program;
    indlaes_referencetabeller(program);
    anlaeg(program);
    skriv_sagsfil(mappe + sag, program.sag);
}

using korvadis::test::koer_cli;
using korvadis::test::Koersel;

const QByteArray gammel = "det gamle indhold\r\n";

} // namespace

TEST(FuldDisk, EnGemningDerIkkeKanSkrivesHeltBeholderDenGamleFilOgSigerHvorfor) {
    FuldDisk d;
    KRAEV_FULD_DISK(d);
    const QString fil = d.sti(QStringLiteral("sag.sag"));
    skriv(fil, gammel);
    d.fyld();
    // Larger than a page, so that neither the buffer nor a free block hides it.
    const QStringList linjer(3000, QStringLiteral("1234567890"));
    try {
        skriv_alle_linjer(fil, linjer);
        FAIL() << "a save on a full disk reported success";
    } catch (const IoFejl& e) {
        EXPECT_TRUE(e.hvad().contains(QStringLiteral("No space left"))) << e.besked().toStdString();
    }
    EXPECT_EQ(laes(fil), gammel);
    EXPECT_EQ(d.filer(), (QStringList{QStringLiteral("fyld"), QStringLiteral("sag.sag")}));

    // A short file fits in the buffer: only the flush finds the disk full.
    EXPECT_THROW(skriv_alle_linjer(fil, {QStringLiteral("x")}), IoFejl);
    EXPECT_EQ(laes(fil), gammel);
}

TEST(FuldDisk, EnTilfoejelseDerIkkeKanSkrivesEfterladerIngenHalvLinje) {
    FuldDisk d;
    KRAEV_FULD_DISK(d);
    const QString log = d.sti(QStringLiteral("ERROR.LOG"));
    // One full page, so that not even a short line finds room after it.
    const QByteArray side = QByteArray(4094, 'x') + "\r\n";
    skriv(log, side);
    d.fyld();
    EXPECT_THROW(tilfoej_linjer(log, QStringList(2000, QStringLiteral("FEJL  linje"))), IoFejl);
    EXPECT_EQ(laes(log), side);
    // A short line waits in the file's buffer: only the flush can fail.
    EXPECT_THROW(tilfoej_linjer(log, {QStringLiteral("FEJL  kort")}), IoFejl);
    EXPECT_EQ(laes(log), side);
}

// The command line on a full disk: the old file stays, the reason is shown,
// and the exit status says it failed.
TEST(FuldDisk, KommandolinjenMelderFejlOgBeholderDeGamleFiler) {
    FuldDisk d;
    KRAEV_FULD_DISK(d);
    const QString mappe = d.sti(QStringLiteral("arbejde"));
    arbejdsmappe(mappe, test::gaskedel_20kw, QStringLiteral("/gas.sag"));
    const QString sag = mappe + QStringLiteral("/gas.sag");
    const QByteArray sagen = laes(sag);
    const QString resultat = mappe + QStringLiteral("/result.dat");
    const QString billede = mappe + QStringLiteral("/anlaeg.png");
    skriv(resultat, gammel);
    skriv(billede, gammel);
    d.fyld();

    const struct {
        QStringList argumenter;
        QString fil;
        QByteArray foer;
    } tilfaelde[] = {
        {{QStringLiteral("calc"), sag}, resultat, gammel},
        {{QStringLiteral("picture"), sag, QStringLiteral("--out"), billede}, billede, gammel},
        {{QStringLiteral("new"), sag}, sag, sagen},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.argumenter.join(u' ').toStdString());
        const Koersel k = koer_cli(mappe, t.argumenter);
        EXPECT_EQ(k.status, 2) << k.fejl.toStdString();
        EXPECT_TRUE(k.fejl.contains(QStringLiteral("No space left"))) << k.fejl.toStdString();
        EXPECT_EQ(laes(t.fil), t.foer);
    }
}

// What the drawing commands write on a nearly full disk (room for result.dat,
// not for a picture, a PDF or a set of pages): the old files stay, the
// message says the disk is full, the exit status says it failed.
TEST(FuldDisk, BillederSiderOgPdfPaaEnNaestenFuldDisk) {
    FuldDisk d;
    KRAEV_FULD_DISK(d);
    const QString mappe = d.sti(QStringLiteral("arbejde"));
    arbejdsmappe(mappe, test::gaskedel_fire_sektioner, QStringLiteral("/kedel.sag"));
    ASSERT_TRUE(QDir().mkpath(mappe + QStringLiteral("/rapport")));
    const QString sag = mappe + QStringLiteral("/kedel.sag");
    const QString valg = QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 "
                                        "flowkontroltilbehor=1 rogsugertype=0 rogsugertilbehor=0 "
                                        "flangediameter=1 automatiktype=0");
    const QString kurve = mappe + QStringLiteral("/kurve.png");
    const QString billede = mappe + QStringLiteral("/anlaeg.png");
    const QString pdf = mappe + QStringLiteral("/rapport.pdf");
    const QString side = mappe + QStringLiteral("/rapport/report04.txt");
    for (const QString& f : {kurve, billede, pdf, side}) {
        skriv(f, gammel);
    }
    // Room for one more result.dat beside the one there, rounded to pages.
    ASSERT_EQ(koer_cli(mappe, {QStringLiteral("calc"), sag}).status, 0);
    const qint64 resultat = QFileInfo(mappe + QStringLiteral("/result.dat")).size();
    d.fyld((resultat / 4096 + 2) * 4096);

    const struct {
        QStringList argumenter;
        QStringList filer;
    } tilfaelde[] = {
        {{QStringLiteral("diagram"), sag, QStringLiteral("--choose"), valg, QStringLiteral("--out"),
          kurve},
         {kurve}},
        {{QStringLiteral("picture"), sag, QStringLiteral("--out"), billede}, {billede}},
        {{QStringLiteral("report"), sag, QStringLiteral("--choose"), valg, QStringLiteral("--out"),
          mappe + QStringLiteral("/rapport"), QStringLiteral("--pdf"), pdf},
         {pdf, side}},
        {{QStringLiteral("report"), sag, QStringLiteral("--choose"), valg, QStringLiteral("--out"),
          mappe + QStringLiteral("/rapport")},
         {side}},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.argumenter.join(u' ').toStdString());
        const Koersel k = koer_cli(mappe, t.argumenter);
        EXPECT_EQ(k.status, 2) << k.fejl.toStdString();
        EXPECT_TRUE(k.fejl.contains(QStringLiteral("No space left"))) << k.fejl.toStdString();
        // The picture, PDF or page failed, not the calculation's result.dat.
        EXPECT_FALSE(k.fejl.contains(QStringLiteral("result.dat"))) << k.fejl.toStdString();
        for (const QString& f : t.filer) {
            EXPECT_EQ(laes(f), gammel) << f.toStdString();
        }
        // Nothing half written is left beside them.
        EXPECT_EQ(QDir(mappe + QStringLiteral("/rapport")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("report04.txt")});
    }
}
