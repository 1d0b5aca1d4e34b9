// The one checked save path: a new file beside the target that takes its
// place whole, never a write through a link someone put in the way, never a
// write into a file a reader has open.

#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>
#include <utime.h>

using namespace korvadis;
using korvadis::test::MidlertidigMappe;

namespace {

QStringList filer(const MidlertidigMappe& m) {
    return QDir(m.sti(QStringLiteral(".")))
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

using Gem = std::function<void(const QString&, const QByteArray&)>;

const struct {
    const char* navn;
    Gem gem;
} gemninger[] = {
    {"med synk", [](const QString& f, const QByteArray& b) { skriv_bytes(f, b); }},
    {"uden synk", [](const QString& f, const QByteArray& b) { skriv_bytes_uden_synk(f, b); }},
    {"eksport", [](const QString& f, const QByteArray& b) { skriv_eksport(f, b); }},
};

} // namespace

// A reader that opened the file before a save reads the content it opened,
// whole, however many saves follow (a slow reader of result.dat while
// calculations run one after another); nothing is left beside the file.
TEST(Gemning, EnLaeserBeholderDetHunAabnedeOgIntetBliverTilbage) {
    for (const auto& g : gemninger) {
        SCOPED_TRACE(g.navn);
        MidlertidigMappe m;
        const QString fil = m.sti(QStringLiteral("result.dat"));
        g.gem(fil, "den foerste\r\n");
        QFile laeser(fil);
        ASSERT_TRUE(laeser.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        for (int i = 0; i < 3; ++i) {
            g.gem(fil, QByteArray(10000 + i, char('a' + i)));
        }
        EXPECT_EQ(laeser.readAll(), "den foerste\r\n");
        EXPECT_EQ(m.laes(QStringLiteral("result.dat")), QByteArray(10002, 'c'));
        EXPECT_EQ(filer(m), QStringList{QStringLiteral("result.dat")});
        EXPECT_TRUE(QFile::permissions(fil) & QFileDevice::ReadOther);
    }
}

// A link planted where the program writes (test.wmf pointing at a file of
// the user's, or the temporary name pointing there) is replaced by the new
// file; the file it points at stays as it was.
TEST(Gemning, EtPlantetLinkFoelgesIkke) {
    for (const auto& g : gemninger) {
        for (const QString& link :
             {QStringLiteral("test.wmf"), QStringLiteral(".test.wmf.gemmes")}) {
            SCOPED_TRACE(std::string(g.navn) + " " + link.toStdString());
            MidlertidigMappe m;
            m.skriv(QStringLiteral("offer.txt"), "uroert\r\n");
            ASSERT_TRUE(QFile::link(m.sti(QStringLiteral("offer.txt")), m.sti(link)));
            g.gem(m.sti(QStringLiteral("test.wmf")), "billede");
            EXPECT_EQ(m.laes(QStringLiteral("offer.txt")), "uroert\r\n");
            EXPECT_EQ(m.laes(QStringLiteral("test.wmf")), "billede");
            EXPECT_FALSE(QFileInfo(m.sti(QStringLiteral("test.wmf"))).isSymLink());
            EXPECT_EQ(filer(m),
                      (QStringList{QStringLiteral("offer.txt"), QStringLiteral("test.wmf")}));
        }
    }
}

// An export of the bytes the file already holds leaves that very file; other
// bytes, also of the same length, and a link under the name are saved anew.
TEST(Gemning, EnEksportAfDeSammeBytesLaderFilenVaere) {
    MidlertidigMappe m;
    const QString fil = m.sti(QStringLiteral("test1.bmp"));
    const auto inode = [&fil] {
        struct stat st {};
        return ::lstat(QFile::encodeName(fil).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    EXPECT_TRUE(skriv_eksport(fil, "billede"));
    const ino_t foerst = inode();
    EXPECT_FALSE(skriv_eksport(fil, "billede"));
    EXPECT_EQ(inode(), foerst);
    EXPECT_TRUE(skriv_eksport(fil, "bill3de"));
    EXPECT_NE(inode(), foerst);
    EXPECT_EQ(m.laes(QStringLiteral("test1.bmp")), "bill3de");
    EXPECT_TRUE(skriv_eksport(fil, QByteArray()));
    EXPECT_FALSE(skriv_eksport(fil, QByteArray()));
    m.skriv(QStringLiteral("kopi.bmp"), "billede");
    QFile::remove(fil);
    ASSERT_TRUE(QFile::link(m.sti(QStringLiteral("kopi.bmp")), fil));
    EXPECT_TRUE(skriv_eksport(fil, "billede"));
    EXPECT_FALSE(QFileInfo(fil).isSymLink());
    EXPECT_EQ(filer(m), (QStringList{QStringLiteral("kopi.bmp"), QStringLiteral("test1.bmp")}));
}

// What a save cannot do leaves the old file and says which file and why.
TEST(Gemning, EnFejlBeholderDetGamleOgSigerHvorfor) {
    MidlertidigMappe m;
    // A folder where the file should be; a folder that does not exist.
    ASSERT_TRUE(QDir().mkpath(m.sti(QStringLiteral("grafik.png/x"))));
    for (const auto& g : gemninger) {
        SCOPED_TRACE(g.navn);
        try {
            g.gem(m.sti(QStringLiteral("grafik.png")), "ny");
            FAIL() << "a save over a folder reported success";
        } catch (const IoFejl& e) {
            EXPECT_EQ(e.filnavn(), m.sti(QStringLiteral("grafik.png")));
            EXPECT_TRUE(e.hvad().contains(QStringLiteral("Is a directory")))
                << e.besked().toStdString();
        }
        EXPECT_TRUE(QFileInfo(m.sti(QStringLiteral("grafik.png/x"))).isDir());
        try {
            g.gem(m.sti(QStringLiteral("findes/ikke.png")), "ny");
            FAIL() << "a save into a missing folder reported success";
        } catch (const IoFejl& e) {
            EXPECT_TRUE(e.hvad().contains(QStringLiteral("No such file")))
                << e.besked().toStdString();
        }
        EXPECT_EQ(filer(m), QStringList{});
    }
}

// A save keeps the permissions of the file it replaces.
TEST(Gemning, RettighederneBevares) {
    MidlertidigMappe m;
    const QString fil = m.sti(QStringLiteral("matr1.txt"));
    m.skriv(QStringLiteral("matr1.txt"), "gammel");
    ASSERT_EQ(::chmod(QFile::encodeName(fil).constData(), 0600), 0);
    skriv_bytes(fil, "ny");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fil).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// What killed saves left behind: their own temporary file goes at the next
// save of that file; what an earlier version's saves left ("ny.sag.QvndFk")
// goes at the next save of the case, when it is a minute old. Names a user
// may have chosen, and other files' leftovers, stay.
TEST(Gemning, EfterladteMidlertidigeFilerRyddesVedNaesteGemning) {
    MidlertidigMappe m;
    const QString sag = m.sti(QStringLiteral("ny.sag"));
    const QStringList efterladte = {QStringLiteral(".ny.sag.gemmes"),
                                    QStringLiteral("ny.sag.QvndFk"),
                                    QStringLiteral("ny.sag.a1b2c3")};
    const QStringList bliver = {QStringLiteral("ny.sag.backup"), QStringLiteral("ny.sag.Qvnd"),
                                QStringLiteral("andet.sag.QvndFk"), QStringLiteral("ny.sag.Qvnd-k"),
                                QStringLiteral("ny.sag.NYLIGT")};
    for (const QString& f : efterladte + bliver) {
        m.skriv(f, "rest");
        if (f != QStringLiteral("ny.sag.NYLIGT")) {
            const utimbuf gammel{1000000000, 1000000000};
            ASSERT_EQ(::utime(QFile::encodeName(m.sti(f)).constData(), &gammel), 0);
        }
    }
    skriv_bytes(sag, "sagen");
    ryd_efterladte_gemninger(sag);
    QStringList tilbage = bliver + QStringList{QStringLiteral("ny.sag")};
    tilbage.sort();
    EXPECT_EQ(filer(m), tilbage);
}

// The folder's listing is kept between lookups of names in any letter case:
// a file made since by someone else, or saved by the program itself, or
// removed, is seen all the same.
TEST(Gemning, MappelistenFoelgerMappen) {
    MidlertidigMappe m;
    EXPECT_FALSE(fil_i_mappen(QStringLiteral("TEGNING.WMF")).has_value());
    m.skriv(QStringLiteral("tegning.wmf"), "a");
    EXPECT_EQ(fil_i_mappen(QStringLiteral("TEGNING.WMF")), QStringLiteral("tegning.wmf"));
    skriv_bytes(m.sti(QStringLiteral("Andet.BMP")), "b");
    EXPECT_EQ(fil_i_mappen(QStringLiteral("andet.bmp")), QStringLiteral("Andet.BMP"));
    skriv_filsaet({{m.sti(QStringLiteral("Andet.BMP")), std::nullopt},
                   {m.sti(QStringLiteral("TREDJE.txt")), QByteArray("c")}});
    EXPECT_FALSE(fil_i_mappen(QStringLiteral("andet.bmp")).has_value());
    EXPECT_EQ(fil_i_mappen(QStringLiteral("tredje.TXT")), QStringLiteral("TREDJE.txt"));
    ASSERT_TRUE(QFile::remove(m.sti(QStringLiteral("tegning.wmf"))));
    EXPECT_FALSE(fil_i_mappen(QStringLiteral("TEGNING.WMF")).has_value());
}

namespace {

int aabne_filer() {
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

// A set is written whole before any file of it takes its place: when one new
// file cannot be made, every old file stays, nothing is left beside them and
// no file stays open; once it can, the whole set changes.
TEST(Gemning, EtFilsaetSkifterHeltEllerSlet) {
    for (const bool synk : {true, false}) {
        MidlertidigMappe m;
        for (const char* f : {"a.txt", "b.txt", "c.txt"}) {
            m.skriv(QString::fromUtf8(f), "gammel");
        }
        const std::vector<Nyfil> saet = {{m.sti(QStringLiteral("a.txt")), QByteArray("ny a")},
                                         {m.sti(QStringLiteral("b.txt")), QByteArray("ny b")},
                                         {m.sti(QStringLiteral("c.txt")), std::nullopt}};
        // Something not ours where b's new file would be made.
        ASSERT_TRUE(QDir().mkdir(m.sti(QStringLiteral(".b.txt.gemmes"))));
        const QStringList foer = filer(m);
        const int aabne = aabne_filer();
        EXPECT_THROW(skriv_filsaet(saet, synk), IoFejl) << synk;
        EXPECT_EQ(filer(m), foer) << synk;
        for (const char* f : {"a.txt", "b.txt", "c.txt"}) {
            EXPECT_EQ(m.laes(QString::fromUtf8(f)), QByteArray("gammel")) << f << synk;
        }
        EXPECT_EQ(aabne_filer(), aabne) << synk;

        ASSERT_TRUE(QDir().rmdir(m.sti(QStringLiteral(".b.txt.gemmes"))));
        skriv_filsaet(saet, synk);
        EXPECT_EQ(filer(m), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
        EXPECT_EQ(m.laes(QStringLiteral("a.txt")), QByteArray("ny a"));
        EXPECT_EQ(m.laes(QStringLiteral("b.txt")), QByteArray("ny b"));
        EXPECT_EQ(aabne_filer(), aabne) << synk;
    }
}
