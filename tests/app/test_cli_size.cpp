// korvadis-cli size: the sizing grid of a case file, as lines or JSON, and its
// diagram; nothing written but the file asked for.

#include "app/program.h"
#include "calc/testanlaeg.h"
#include "case/sagsfil.h"
#include "cli_hjaelp.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace korvadis;
using korvadis::test::Koersel;
using korvadis::test::MidlertidigMappe;

namespace {

// Fixture with a temporary folder holding the copied data and one case file, pille.sag. The tests
// run the program with that folder as its working folder and compare the set of file names before
// and after, so a stray file shows as a difference.
class CliSize : public ::testing::Test {
protected:
    void SetUp() override {
        mappe.kopier_data();
        saet_sprog(QStringLiteral("DK"));
        Program program;
        indlaes_referencetabeller(program);
        // The pellet stove with 5 Pa behind it: 100 mm works from 5 m.
        test::pilleovn(program);
        program.sag.pejsen.pw = QStringLiteral("5");
        program.sag.pejsen.din02 = false; // kept as typed when the file is loaded
        sag = mappe.sti(QStringLiteral("pille.sag"));
        skriv_sagsfil(sag, program.sag);
    }
    // The list is taken by value because the two prepends change it. They run backwards: the case
    // goes in first and the command then lands before it, so --json becomes size, the path of
    // pille.sag, --json.
    Koersel koer(QStringList argumenter) const {
        argumenter.prepend(sag);
        argumenter.prepend(QStringLiteral("size"));
        return test::koer_cli(QDir(mappe.sti(QStringLiteral("."))).absolutePath(), argumenter);
    }
    // Hidden files are listed too, so a forgotten dot file is noticed. Folders are not listed, and
    // since only names are compared, new content in an existing file goes unseen. A set makes the
    // order of the listing irrelevant.
    QSet<QString> filer() const {
        const QStringList l =
            QDir(mappe.sti(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden);
        return {l.begin(), l.end()};
    }

    MidlertidigMappe mappe;
    test::BeskedOptager beskeder;
    QString sag;
};

} // namespace

// 4:6:1 is from, to and step, both ends included: 4, 5 and 6 m. With two sizes that gives 3 * 2 =
// 6 points, and the size runs fastest, so a point's index is height index * 2 + size index.
TEST_F(CliSize, GitterSomJsonUdenAndreFiler) {
    const QSet<QString> foer = filer();
    const Koersel k =
        koer({QStringLiteral("--json"), QStringLiteral("--heights"), QStringLiteral("4:6:1"),
              QStringLiteral("--diameters"), QStringLiteral("80,100")});
    ASSERT_EQ(k.status, 0) << k.fejl.toStdString();
    EXPECT_EQ(filer(), foer);
    const QJsonObject o = QJsonDocument::fromJson(k.ud.toUtf8()).object();
    EXPECT_TRUE(o[QStringLiteral("ok")].toBool());
    EXPECT_EQ(o[QStringLiteral("sizes_mm")].toArray(), (QJsonArray{80.0, 100.0}));
    EXPECT_EQ(o[QStringLiteral("heights_m")].toArray(), (QJsonArray{4.0, 5.0, 6.0}));
    const QJsonArray punkter = o[QStringLiteral("points")].toArray();
    ASSERT_EQ(punkter.size(), 6);
    // Height by height, size by size: (100 mm, 4 m) is the second point.
    const QJsonObject lav = punkter[1].toObject();
    EXPECT_EQ(lav[QStringLiteral("size_mm")].toDouble(), 100.0);
    EXPECT_EQ(lav[QStringLiteral("height_m")].toDouble(), 4.0);
    const QJsonObject din = lav[QStringLiteral("din")].toObject();
    EXPECT_FALSE(din[QStringLiteral("met")].toBool());
    const QJsonObject foerste = din[QStringLiteral("first_failed")].toObject();
    EXPECT_EQ(foerste[QStringLiteral("check")].toString(), QStringLiteral("Pz-Pze"));
    // The check is a difference of two pressures, so a value below 0 is the shortfall itself. At 4
    // m the 100 mm chimney falls short on the DIN basis, which fits the lowest DIN height of 5 m
    // expected further down.
    EXPECT_LT(foerste[QStringLiteral("value")].toDouble(), 0.0);
    const QJsonObject egen = o[QStringLiteral("own")].toObject();
    EXPECT_TRUE(egen[QStringLiteral("din")][QStringLiteral("met")].toBool());
    EXPECT_TRUE(egen[QStringLiteral("en")][QStringLiteral("met")].toBool());
    // Index 5 is 2 * 2 + 1, the point at 6 m and 100 mm, which is the case's own chimney. Whole
    // objects are compared, so the own result must agree with the grid in every field.
    EXPECT_EQ(egen, punkter[5].toObject());
    EXPECT_EQ(o[QStringLiteral("smallest_size_mm")][QStringLiteral("din")].toDouble(), 100.0);
    EXPECT_EQ(o[QStringLiteral("lowest_height_m")][QStringLiteral("din")].toDouble(), 5.0);
    // The two standards give different lowest heights here, 5 m and 6 m, so an answer filed under
    // the wrong standard would fail.
    EXPECT_EQ(o[QStringLiteral("lowest_height_m")][QStringLiteral("en")].toDouble(), 6.0);
}

// Lines a point, then the answer in words; --out draws through the drawing
// program and writes only that picture.
TEST_F(CliSize, LinjerOgDiagram) {
    const QSet<QString> foer = filer();
    const QString png = mappe.sti(QStringLiteral("gitter.png"));
    // 2:12:2 gives 2, 4, 6, 8, 10 and 12 m. The case's own 6 m is already among them and adds no
    // seventh row, which leaves 72 point lines and 4 sentences, 76 in all.
    const Koersel k = koer({QStringLiteral("--heights"), QStringLiteral("2:12:2"),
                            QStringLiteral("--out"), png, QStringLiteral("--top")});
    ASSERT_EQ(k.status, 0) << k.fejl.toStdString();
    const QStringList linjer = k.ud.split(u'\n', Qt::SkipEmptyParts);
    // 12 sizes by 6 heights and the case's own 6 m, then four sentences.
    ASSERT_EQ(linjer.size(), 12 * 6 + 4);
    EXPECT_TRUE(linjer[0].startsWith(QStringLiteral("Ø 80 mm")));
    EXPECT_TRUE(linjer[0].contains(QStringLiteral("ikke beregnet"))); // below the lower section
    EXPECT_TRUE(
        linjer.contains(QStringLiteral("Ved sagens højde 6.0 m virker DIN 4705 fra Ø 100 mm.")));
    QSet<QString> efter = foer;
    efter << QStringLiteral("gitter.png");
    EXPECT_EQ(filer(), efter);
    // An image that cannot be read has size 0 by 0, so this also proves that the file holds a
    // picture that can be decoded.
    EXPECT_EQ(QImage(png).size(), QSize(800, 600));
}

// The three refusals are a range that runs backwards, a list entry that is not a number and a
// range without its step. The last also asks for a picture, so the final comparison shows that the
// options are refused before the output file is created.
TEST_F(CliSize, UgyldigeTilvalgSkriverIntet) {
    const QSet<QString> foer = filer();
    for (const QStringList& a :
         {QStringList{QStringLiteral("--heights"), QStringLiteral("6:4:1")},
          QStringList{QStringLiteral("--diameters"), QStringLiteral("100,x")},
          QStringList{QStringLiteral("--heights"), QStringLiteral("1:5"), QStringLiteral("--out"),
                      mappe.sti(QStringLiteral("x.png"))}}) {
        const Koersel k = koer(a);
        EXPECT_EQ(k.status, 2) << a.join(u' ').toStdString();
        EXPECT_FALSE(k.fejl.isEmpty());
    }
    EXPECT_EQ(filer(), foer);
}
