// The report layer: metafiles, layouts, jobs and text pages, printed into PDF
// files that poppler-utils reads back.

#include "faelles/fejl.h"
#include "faelles/metafil.h"
#include "faelles/tekster.h"
#include "reports/layout.h"
#include "reports/layoutredigering.h"
#include "reports/pdfhjaelp.h"
#include "reports/udskrift.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtEndian>

#include <cstdint>
#include <stdexcept>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;
using korvadis::test::pdf_side_som_billede;
using korvadis::test::pdf_sider;
using korvadis::test::pdf_skrifter;
using korvadis::test::pdf_tekst;

namespace {

// An odd width, so the bitmap's rows need padding; four coloured quarters.
QImage kvadranter(int b, int h) {
    // The new image has no defined content. The four rectangles cover it completely because the
    // right and lower ones take the remainder: a width of 37 is split into 18 and 19.
    QImage billede(b, h, QImage::Format_RGB32);
    QPainter p(&billede);
    p.fillRect(0, 0, b / 2, h / 2, QColor(255, 0, 0));
    p.fillRect(b / 2, 0, b - b / 2, h / 2, QColor(0, 128, 0));
    p.fillRect(0, h / 2, b / 2, h - h / 2, QColor(0, 0, 255));
    p.fillRect(b / 2, h / 2, b - b / 2, h - h / 2, QColor(255, 255, 255));
    return billede;
}

// Positions are byte offsets and are not checked, so the caller must keep the whole number inside
// the data.
std::uint16_t u16(const QByteArray& d, int pos) {
    return qFromLittleEndian<std::uint16_t>(d.constData() + pos);
}
std::uint32_t u32(const QByteArray& d, int pos) {
    return qFromLittleEndian<std::uint32_t>(d.constData() + pos);
}

// A margin of under 40 in each colour channel leaves room for the conversion and scaling of the
// picture, yet keeps the four test colours apart.
bool naer(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 &&
           std::abs(qBlue(a) - b.blue()) < 40;
}

} // namespace

TEST(Metafil, EtBilledeSomStretchDibOgTilbageGennemLibwmf) {
    const QImage billede = kvadranter(37, 21);
    const QByteArray m = metafil_af_billede(billede);
    ASSERT_TRUE(er_metafil(m));
    // Placeable header with its checksum, then a standard header whose size
    // counts every word after the placeable header.
    EXPECT_EQ(u32(m, 0), 0x9AC6CDD7u);
    std::uint16_t kontrol = 0;
    for (int i = 0; i < 20; i += 2) {
        kontrol ^= u16(m, i);
    }
    EXPECT_EQ(u16(m, 20), kontrol);
    EXPECT_EQ(u16(m, 10), 37); // bounding box right, bottom
    EXPECT_EQ(u16(m, 12), 21);
    EXPECT_EQ(u32(m, 22 + 6), std::uint32_t(m.size() - 22) / 2);
    // The records in order; the bitmap record carries 24-bit rows of 112 bytes.
    int pos = 22 + 18;
    std::vector<std::uint16_t> funktioner;
    while (pos < m.size()) {
        funktioner.push_back(u16(m, pos + 4));
        if (funktioner.back() == 0x0F43) {
            EXPECT_EQ(u32(m, pos + 28), 40u);     // BITMAPINFOHEADER
            EXPECT_EQ(u16(m, pos + 28 + 14), 24); // bits per pixel
            // Bottom-up rows of blue, green, red, each padded to 112 bytes:
            // the bottom row blue then white, the top row red then green.
            const QByteArray pixels = m.mid(pos + 28 + 40, 112 * 21);
            const auto bgr = [&pixels](int y, int x) { return pixels.mid(y * 112 + 3 * x, 3); };
            EXPECT_EQ(bgr(0, 0), QByteArray("\xff\x00\x00", 3));
            EXPECT_EQ(bgr(0, 36), QByteArray("\xff\xff\xff", 3));
            EXPECT_EQ(bgr(20, 17), QByteArray("\x00\x00\xff", 3));
            EXPECT_EQ(bgr(20, 18), QByteArray("\x00\x80\x00", 3));
            EXPECT_EQ(pixels[111], '\0');
            EXPECT_EQ(pixels[20 * 112 + 111], '\0');
        }
        pos += int(u32(m, pos)) * 2;
    }
    EXPECT_EQ(pos, m.size());
    EXPECT_EQ(funktioner, (std::vector<std::uint16_t>{0x0103, 0x020B, 0x020C, 0x0F43, 0x0000}));

    const QImage tilbage = metafil_som_billede(m);
    ASSERT_EQ(tilbage.size(), billede.size());
    EXPECT_TRUE(naer(tilbage.pixel(3, 3), QColor(255, 0, 0)));
    EXPECT_TRUE(naer(tilbage.pixel(33, 3), QColor(0, 128, 0)));
    EXPECT_TRUE(naer(tilbage.pixel(3, 18), QColor(0, 0, 255)));
    EXPECT_TRUE(naer(tilbage.pixel(33, 18), QColor(255, 255, 255)));
}

// The same bytes are played once: the kept picture comes back (the same
// image data); other bytes are played; the oldest of more than the kept
// pictures is played again, as it was.
TEST(Metafil, SammeBytesSpillesEnGangForProcessen) {
    const QByteArray m = metafil_af_billede(kvadranter(37, 21));
    const QImage foerst = metafil_som_billede(m);
    const QByteArray kopi(m.constData(), m.size());
    EXPECT_EQ(metafil_som_billede(kopi).cacheKey(), foerst.cacheKey());
    const QImage anden = metafil_som_billede(metafil_af_billede(kvadranter(36, 21)));
    EXPECT_EQ(anden.size(), QSize(36, 21));
    QImage sidste;
    for (int i = 0; i < 32; ++i) {
        sidste = metafil_som_billede(metafil_af_billede(kvadranter(2 + i, 5)));
    }
    EXPECT_EQ(metafil_som_billede(metafil_af_billede(kvadranter(33, 5))).cacheKey(),
              sidste.cacheKey());
    const QImage igen = metafil_som_billede(m);
    EXPECT_NE(igen.cacheKey(), foerst.cacheKey());
    EXPECT_EQ(igen, foerst);
}

TEST(Metafil, AndreFilerOgForStoreBillederKendesFra) {
    QByteArray png;
    {
        // The block closes the buffer before the bytes are used.
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        kvadranter(8, 8).save(&buf, "PNG");
    }
    EXPECT_FALSE(er_metafil(png));
    EXPECT_TRUE(metafil_som_billede(png).isNull());
    // Longer than a placeable header, so it is the content and not the length that gives it away.
    EXPECT_TRUE(metafil_som_billede(QByteArray(30, '\0')).isNull());
    EXPECT_THROW(metafil_af_billede(QImage()), IoFejl);
    // 40000 does not fit in the signed 16-bit numbers a metafile uses for its measures, where
    // 32767 is the largest.
    EXPECT_THROW(metafil_af_billede(QImage(40000, 1, QImage::Format_RGB32)), IoFejl);

    // A picture file is read by its content, whatever its name says.
    MidlertidigMappe mappe;
    // The names and contents are crossed on purpose: a PNG called .wmf, and below it a metafile
    // called .bmp.
    mappe.skriv(QStringLiteral("test1.wmf"), png);
    gem_metafil(QStringLiteral("test.bmp"), kvadranter(10, 6));
    EXPECT_EQ(laes_billedfil(QStringLiteral("test1.wmf")).size(), QSize(8, 8));
    EXPECT_EQ(laes_billedfil(QStringLiteral("test.bmp")).size(), QSize(10, 6));
    // A file that is not there and an empty name both give a null image and no exception, so
    // callers have to test the result.
    EXPECT_TRUE(laes_billedfil(QStringLiteral("findes.ikke")).isNull());
    EXPECT_TRUE(laes_billedfil(QString()).isNull());
}

TEST(Layout, DeLeveredeLayoutsPlacererDeresBilleder) {
    struct Tilfaelde {
        const char* fil;
        QStringList billeder;
    };
    // The pictures are listed in the order in which they stand in the layout file.
    const Tilfaelde tilfaelde[] = {
        {"demo.lbl", {QStringLiteral("Billede")}},
        {"produkt.lbl", {QStringLiteral("Billede1"), QStringLiteral("AutoCAD")}},
        {"produkt1.lbl",
         {QStringLiteral("Billede1"), QStringLiteral("Billede2"), QStringLiteral("Billede3"),
          QStringLiteral("Billede4"), QStringLiteral("Billede5"), QStringLiteral("Billede6")}},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.fil);
        const Layout l = laes_layout(QStringLiteral(KORVADIS_DATA_DIR "/") + t.fil);
        QStringList billeder;
        for (const Layoutelement& e : l.elementer) {
            if (e.art == Elementart::Billede) {
                billeder << e.indhold;
            }
            // Everything stands on the A4 sheet.
            EXPECT_GE(e.x, 0);
            EXPECT_GE(e.y, 0);
            EXPECT_LE(e.x + e.b, a4_bredde_mm);
            EXPECT_LE(e.y + e.h, a4_hoejde_mm);
        }
        EXPECT_EQ(billeder, t.billeder);
        // Written and read again, a layout is the same.
        EXPECT_EQ(fortolk_layout(layout_linjer(l), QStringLiteral("x")), l);
    }
}

TEST(Layout, FejlINavngivetLinje) {
    struct Tilfaelde {
        QStringList linjer;
        const char* hvad;
    };
    const QString m = layout_kendetegn + QStringLiteral("\t1");
    const Tilfaelde tilfaelde[] = {
        {{QStringLiteral("TEKST\t1\t1\t1\t1\t10\tN\t0\tx")}, "linje 1"},
        {{m, QStringLiteral("; note"), QStringLiteral("CIRKEL\t1\t1\t1\t1")}, "linje 3"},
        {{m, QStringLiteral("RAMME\t1\t1,5\t1\t1")}, "linje 2: felt 3"},
        {{m, QStringLiteral("RAMME\t1\t1\t1")}, "linje 2: felt 5 mangler"},
        {{m, QStringLiteral("BILLEDE\t1\t1\t1\t1\t")}, "linje 2: variabel"},
        {{m, QString(), QStringLiteral("FELT\t1\t1\t1\t1\t0\tN\tNr1")}, "linje 3: skrift"},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.hvad);
        // Caught by hand and not with EXPECT_THROW, because the file name and the text of the
        // error are checked too.
        try {
            fortolk_layout(t.linjer, QStringLiteral("x.lbl"));
            ADD_FAILURE() << "no error";
        } catch (const IoFejl& f) {
            EXPECT_EQ(f.filnavn(), QStringLiteral("x.lbl"));
            // Only the beginning is compared, so the rest of the wording may change.
            EXPECT_TRUE(f.hvad().startsWith(QString::fromUtf8(t.hvad))) << f.hvad().toStdString();
        }
    }
}

TEST(Rapportlag, VariablerneIDerePladserOgOrden) {
    const auto v =
        rapportvariabler(QStringLiteral("RS1.WMF"), {}, QStringLiteral("Villa, 1.2.2027"));
    QStringList navne;
    QStringList vaerdier;
    for (const auto& x : v) {
        navne << x.navn;
        vaerdier << x.vaerdi;
        EXPECT_EQ(x.type, x.navn == u"Nr1" ? 0 : 8192);
    }
    EXPECT_EQ(navne, QStringList({"Nr1", "Billede", "Billede1", "Billede2", "Billede3", "Billede4",
                                  "Billede5", "Billede6", "AutoCAD"}));
    EXPECT_EQ(vaerdier,
              QStringList({QStringLiteral("Villa, 1.2.2027"), "test.wmf", "test1.bmp", "test2.bmp",
                           "test3.bmp", "test4.bmp", "test5.bmp", "test1.wmf", "RS1.WMF"}));
}

class Udskrivning : public ::testing::Test {
protected:
    // The tests work on copies of the layouts in a temporary folder, since some of them save
    // changes. If a file can't be opened, the ASSERT ends the set-up and the test body is not run.
    void SetUp() override {
        saet_sprog(QStringLiteral("DK"));
        for (const char* f : {"demo.lbl", "produkt.lbl", "produkt1.lbl", "rogtxt.DK"}) {
            QFile kilde(QStringLiteral(KORVADIS_DATA_DIR "/") + f);
            ASSERT_TRUE(kilde.open(QIODevice::ReadOnly));
            mappe.skriv(QString::fromLatin1(f), kilde.readAll());
        }
    }
    // The layout services are held outside the fixture and may refer to a test's local variables,
    // so they are removed after each test.
    void TearDown() override { saet_layouttjenester({}, {}); }
    // One name for all PDF files, so a second print in the same test replaces the first.
    QString pdf() const { return mappe.sti(QStringLiteral("ud.pdf")); }

    MidlertidigMappe mappe;
    BeskedOptager beskeder;
};

TEST_F(Udskrivning, TekstsiderILinjerMedNytArkVedSideskiftOgFuldtArk) {
    QStringList linjer;
    for (int i = 0; i < 150; ++i) {
        // Padded to three digits, so that searching for one line number can't hit part of another.
        linjer << QStringLiteral("Linje %1 æøå °C").arg(i, 3, 10, QChar(u'0'));
    }
    // What the tag engine makes of "#NYSIDE" in the middle of a line.
    linjer[10] = QStringLiteral("Før skiftet") + QChar(12) + QStringLiteral("      efter");
    int pr_ark = 0;
    {
        PdfMaal maal(pdf());
        Rapportlag lag(maal);
        lag.tekstside(linjer, QStringLiteral("Projektdata"));
        pr_ark = linjer_pr_ark(maal.enhed());
        maal.afslut();
        // Still a single job, although the text fills several sheets.
        EXPECT_EQ(lag.job_antal(), 1);
    }
    // 10 pt fixed pitch on A4 within the margins: about 66 lines a sheet.
    EXPECT_GT(pr_ark, 55);
    EXPECT_LT(pr_ark, 75);
    // Sheet 1: lines 0 to 9 and the part before the form feed; then 140 lines.
    const int forventet = 1 + (140 + pr_ark - 1) / pr_ark;
    ASSERT_EQ(pdf_sider(pdf()), forventet);
    const QString s1 = pdf_tekst(pdf(), 1);
    EXPECT_TRUE(s1.contains(QStringLiteral("Linje 009 æøå °C"))) << s1.toStdString();
    EXPECT_TRUE(s1.contains(QStringLiteral("Før skiftet")));
    EXPECT_FALSE(s1.contains(QStringLiteral("efter")));
    const QString s2 = pdf_tekst(pdf(), 2);
    EXPECT_TRUE(s2.trimmed().startsWith(QStringLiteral("efter")));
    EXPECT_TRUE(s2.contains(QStringLiteral("Linje %1").arg(10 + pr_ark - 1, 3, 10, QChar(u'0'))));
    EXPECT_FALSE(s2.contains(QStringLiteral("Linje %1").arg(10 + pr_ark, 3, 10, QChar(u'0'))));
    EXPECT_TRUE(pdf_tekst(pdf(), forventet).contains(QStringLiteral("Linje 149")));
    // A line wider than the sheet goes on in the next printed line.
    {
        PdfMaal maal(pdf());
        Rapportlag lag(maal);
        // 120 characters, more than any width accepted below. The change from a to b shows where
        // the second printed line begins and that nothing is lost at the break.
        lag.tekstside({QString(100, u'a') + QString(20, u'b')}, QStringLiteral("x"));
        const int pr_linje = tegn_pr_linje(maal.enhed());
        maal.afslut();
        EXPECT_GT(pr_linje, 80); // every template line fits
        EXPECT_LT(pr_linje, 100);
        const QStringList linjer = pdf_tekst(pdf(), 1).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GE(linjer.size(), 2);
        EXPECT_EQ(linjer[0].trimmed(), QString(pr_linje, u'a'));
        // With 90 characters to a line, for example, the second holds the last 10 a's and all 20
        // b's.
        EXPECT_EQ(linjer[1].trimmed(), QString(100 - pr_linje, u'a') + QString(20, u'b'));
    }
    // One page line per printed line, in columns: the fixed-pitch font.
    EXPECT_TRUE(pdf_skrifter(pdf()).contains(QStringLiteral("Mono")))
        << pdf_skrifter(pdf()).toStdString();
}

// A page line wider than the sheet breaks at a word, the rest under the
// column it broke in; only a word longer than the line is cut.
TEST(Tekstside, LangeLinjerBrydesVedEtOrd) {
    const QString afsnit = QStringLiteral("      Abschnitt 1:Rund        Innen       "
                                          "Doppelwandiger Edelstahlschornstein, 25 mm Dämmung");
    const QString en = QStringLiteral("   Største træk PZemax - PZmax             - Pa  "
                                      "ikke vurderet: PWmax ukendt");
    const auto luft = [](qsizetype n) { return QString(n, u' '); };
    const qsizetype afsnit_kolonne = afsnit.indexOf(u"Doppel");
    const qsizetype en_kolonne = en.indexOf(u"ikke");
    const struct {
        const char* hvad;
        QString linje;
        int bredde;
        QStringList ud;
    } tilfaelde[] = {
        {"empty", QString(), 20, {QString()}},
        {"fits exactly",
         QStringLiteral("12345678901234567890"),
         20,
         {QStringLiteral("12345678901234567890")}},
        {"only blanks past the edge",
         QStringLiteral("abc") + luft(30),
         20,
         {QStringLiteral("abc")}},
        {"one blank before the limit",
         QStringLiteral("Doppelwandig 25 mm Dämmung"),
         20,
         {QStringLiteral("Doppelwandig 25 mm"), QStringLiteral("Dämmung")}},
        {"blank just past the limit",
         QString(20, u'a') + QStringLiteral(" bbb"),
         20,
         {QString(20, u'a'), QStringLiteral("bbb")}},
        {"no blank at all", QString(25, u'x'), 20, {QString(20, u'x'), QString(5, u'x')}},
        {"indent, then no blank",
         luft(6) + QString(30, u'x'),
         20,
         {luft(6) + QString(14, u'x'), luft(6) + QString(14, u'x'), luft(6) + QString(2, u'x')}},
        {"several breaks under the column",
         QStringLiteral("  Del 1:  Rund dobbeltvægget stål, 25 mm isolering"),
         30,
         {QStringLiteral("  Del 1:  Rund dobbeltvægget"), luft(10) + QStringLiteral("stål, 25 mm"),
          luft(10) + QStringLiteral("isolering")}},
        {"a word longer than the rest of the line",
         QStringLiteral("ab cdefghijklmnopqrstuvwxyz0123"),
         20,
         {QStringLiteral("ab"), QStringLiteral("cdefghijklmnopqrstuv"),
          QStringLiteral("wxyz0123")}},
        {"a section line of the chimney page",
         afsnit,
         88,
         {afsnit.left(afsnit.indexOf(u" Dämmung")),
          luft(afsnit_kolonne) + QStringLiteral("Dämmung")}},
        {"the value column of the check page",
         en,
         75,
         {en.left(en.indexOf(u" ukendt")), luft(en_kolonne) + QStringLiteral("ukendt")}},
        {"a column too far right: the line's own indent",
         en,
         40,
         {QStringLiteral("   Største træk PZemax - PZmax"),
          QStringLiteral("   - Pa  ikke vurderet: PWmax ukendt")}},
    };
    for (const auto& t : tilfaelde) {
        const QStringList ud = ombryd_linje(t.linje, t.bredde);
        EXPECT_EQ(ud, t.ud) << t.hvad << ": " << ud.join(u'|').toStdString();
        for (const QString& del : ud) {
            EXPECT_LE(del.size(), t.bredde) << t.hvad;
        }
        // Nothing but blanks is lost or added.
        EXPECT_EQ(ud.join(QString()).remove(u' '), QString(t.linje).remove(u' ')) << t.hvad;
    }
}

TEST_F(Udskrivning, EnLangTyskLinjeBrydesPaaArketVedEtOrd) {
    const QString lang = QStringLiteral("      Abschnitt 4:Rund        Außen       "
                                        "Doppelwandiger Edelstahlschornstein, 25 mm Dämmung");
    {
        PdfMaal maal(pdf());
        Rapportlag lag(maal);
        lag.tekstside({lang, QStringLiteral("Nächste Zeile")}, QStringLiteral("Schornstein"));
        ASSERT_LT(tegn_pr_linje(maal.enhed()), lang.size());
        maal.afslut();
    }
    const QStringList linjer = pdf_tekst(pdf(), 1).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(linjer.size(), 3);
    EXPECT_TRUE(linjer[0].trimmed().endsWith(QStringLiteral("Edelstahlschornstein, 25 mm")))
        << linjer[0].toStdString();
    EXPECT_EQ(linjer[1].trimmed(), QStringLiteral("Dämmung"));
    EXPECT_EQ(linjer[2].trimmed(), QStringLiteral("Nächste Zeile"));
}

// The page's picture passes in memory: a "test.wmf" another run left in the
// folder (here all black) is not what is printed.
TEST_F(Udskrivning, GrafiskSideViserBilledetDenFaar) {
    QImage fremmed(372, 377, QImage::Format_RGB32);
    fremmed.fill(Qt::black);
    gem_metafil(QStringLiteral("test.wmf"), fremmed);
    {
        PdfMaal maal(pdf());
        Rapportlag lag(maal);
        Projektdata projekt;
        projekt.projekt = QStringLiteral("Villa Hansen");
        projekt.dato = QStringLiteral("3.1.2027");
        lag.saet_sidefod(sidefod(projekt));
        Sidebilleder billeder;
        billeder.side = Sidebillede(kvadranter(372, 377));
        lag.job(demo_layout, QString(), QStringLiteral("Udskriv til printer"), billeder);
        lag.job(produkt_layout, QStringLiteral("ingen.WMF"), QStringLiteral("Udskriv til printer"));
        maal.afslut();
    }
    ASSERT_EQ(pdf_sider(pdf()), 2);
    const QString tekst = pdf_tekst(pdf(), 1);
    EXPECT_TRUE(tekst.contains(QStringLiteral("KORVADIS Røgsugerprogram")));
    // The footer names the project and its date, never a placeholder.
    EXPECT_TRUE(tekst.contains(QStringLiteral("Villa Hansen, 3.1.2027")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Nyeste")));
    EXPECT_TRUE(pdf_tekst(pdf(), 2).contains(QStringLiteral("Tegning")));
    // The picture fills the box (20..190 mm wide, 34..270 mm high) centred and
    // with its proportions: its quarters show on the rendered sheet.
    const QImage side = pdf_side_som_billede(pdf(), 1, 50);
    ASSERT_FALSE(side.isNull());
    const double px = 50 / 25.4;
    const double b = 170 * px;
    const double h = b * 377 / 372;
    const double x0 = 20 * px;
    const double y0 = (34 + 236 / 2.0) * px - h / 2;
    EXPECT_TRUE(naer(side.pixel(int(x0 + b / 4), int(y0 + h / 4)), QColor(255, 0, 0)));
    EXPECT_TRUE(naer(side.pixel(int(x0 + 3 * b / 4), int(y0 + h / 4)), QColor(0, 128, 0)));
    EXPECT_TRUE(naer(side.pixel(int(x0 + b / 4), int(y0 + 3 * h / 4)), QColor(0, 0, 255)));
}

// "test.wmf" holds the last picture page of a command: only that page's
// export is made and written, when the command ends, also when an error ends
// it; skriv_eksport writes it at once.
TEST_F(Udskrivning, KunKommandoensSidsteEksportLavesOgSkrives) {
    const QString eksport = mappe.sti(QStringLiteral("test.wmf"));
    int foerste = 0;
    int sidste = 0;
    {
        PdfMaal maal(pdf());
        Rapportlag lag(maal);
        lag.eksport([&foerste] {
            ++foerste;
            return kvadranter(40, 20);
        });
        lag.eksport([&sidste] {
            ++sidste;
            return kvadranter(30, 50);
        });
        EXPECT_FALSE(QFile::exists(eksport));
    }
    EXPECT_EQ(foerste, 0);
    EXPECT_EQ(sidste, 1);
    EXPECT_EQ(laes_billedfil(eksport).size(), QSize(30, 50));

    PdfMaal maal(pdf());
    try {
        Rapportlag lag(maal);
        lag.eksport([] { return kvadranter(11, 13); });
        throw std::runtime_error("the command fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(laes_billedfil(eksport).size(), QSize(11, 13));

    Rapportlag lag(maal);
    lag.eksport([&sidste] {
        ++sidste;
        return kvadranter(17, 19);
    });
    EXPECT_TRUE(lag.skriv_eksport());
    EXPECT_EQ(laes_billedfil(eksport).size(), QSize(17, 19));
    EXPECT_TRUE(lag.skriv_eksport());
    EXPECT_EQ(sidste, 2);
}

TEST_F(Udskrivning, UdenPrintYesIngenGrafiskSideMenTekstsiderne) {
    mappe.skriv_linjer(QStringLiteral("korvadis.ini"),
                       {QStringLiteral("[REPORT]"), QStringLiteral("PRINT=NO")});
    {
        PdfMaal maal(pdf());
        Rapportlag lag(maal);
        lag.job(demo_layout, QString(), QStringLiteral("x"));
        // The graphic page is passed over without being counted, and without marking the print as
        // cancelled, so the text page after it still comes.
        EXPECT_EQ(lag.job_antal(), 0);
        lag.tekstside({QStringLiteral("En linje")}, QStringLiteral("x"));
        maal.afslut();
    }
    EXPECT_EQ(pdf_sider(pdf()), 1);
    EXPECT_TRUE(pdf_tekst(pdf(), 1).contains(QStringLiteral("En linje")));

    // Without the key (a new user's settings) the graphic pages print.
    mappe.skriv_linjer(QStringLiteral("korvadis.ini"), {QStringLiteral("[SETUP]")});
    // The settings are read from the file at each call, so rewriting the file is enough to change
    // the answer.
    EXPECT_TRUE(laes_rapportindstillinger().udskriv);
    mappe.skriv_linjer(QStringLiteral("korvadis.ini"),
                       {QStringLiteral("[REPORT]"), QStringLiteral("PRINT=yes")});
    // The value is compared with its case: only the missing key or YES in capitals lets the
    // graphic pages print, and "yes" counts as no.
    EXPECT_FALSE(laes_rapportindstillinger().udskriv);
}

TEST_F(Udskrivning, MedChangeYesVaelgesOgRettesLayoutetFoerst) {
    mappe.skriv_linjer(
        QStringLiteral("KORVADIS.INI"),
        {QStringLiteral("[REPORT]"), QStringLiteral("CHANGE=YES"), QStringLiteral("PRINT=YES")});
    QStringList gang;
    bool afbryd_foerste = false;
    bool ret_indstillinger = false;
    saet_layouttjenester(
        [&](const QString& titel, const QString& fil) -> std::optional<QString> {
            gang << titel + u':' + fil;
            if (afbryd_foerste && titel != u"Test") {
                return std::nullopt;
            }
            return titel == u"Test" ? fil : QStringLiteral("produkt1.lbl");
        },
        [&](const QString& titel, const QString& fil) {
            gang << titel + u':' + fil;
            // The editor may change the settings: what follows goes by them.
            if (ret_indstillinger) {
                mappe.skriv_linjer(QStringLiteral("KORVADIS.INI"),
                                   {QStringLiteral("[REPORT]"), QStringLiteral("CHANGE=NO"),
                                    QStringLiteral("PRINT=NO")});
            }
        });
    PdfMaal maal(pdf());
    Rapportlag lag(maal);
    lag.job(demo_layout, QString(), QStringLiteral("x"));
    EXPECT_EQ(gang, QStringList({QStringLiteral("Vælg side der skal printes:demo.lbl"),
                                 QStringLiteral("Ret udskrift:produkt1.lbl"),
                                 QStringLiteral("Bekræft side der skal printes:produkt1.lbl")}));
    gang.clear();
    afbryd_foerste = true;
    lag.job(demo_layout, QString(), QStringLiteral("x"));
    EXPECT_EQ(gang, QStringList({QStringLiteral("Vælg side der skal printes:demo.lbl"),
                                 QStringLiteral("Bekræft side der skal printes:demo.lbl")}));
    gang.clear();
    afbryd_foerste = false;
    ret_indstillinger = true;
    lag.job(demo_layout, QString(), QStringLiteral("x"));
    EXPECT_EQ(gang, QStringList({QStringLiteral("Vælg side der skal printes:demo.lbl"),
                                 QStringLiteral("Ret udskrift:produkt1.lbl")}));
    maal.afslut();
    ASSERT_EQ(pdf_sider(pdf()), 2);
    // The chosen layout was printed: the overview's title stands on sheet 1.
    EXPECT_TRUE(pdf_tekst(pdf(), 1).contains(QStringLiteral("Produktoversigt")));
    EXPECT_FALSE(pdf_tekst(pdf(), 2).contains(QStringLiteral("Produktoversigt")));
}

TEST_F(Udskrivning, EnStartDerSlaarFejlViserBeskedenOgAfbryderUdskriften) {
    // Formerly the program ended at once without saving the case.
    PdfMaal maal(mappe.sti(QStringLiteral("ingen/mappe/ud.pdf")));
    Rapportlag lag(maal);
    lag.tekstside({QStringLiteral("En linje")}, QStringLiteral("Projektdata"));
    // Exactly one message, checked before the list is read at index 0.
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_TRUE(
        beskeder.beskeder[0].tekst.startsWith(QStringLiteral("Udskriften kunne ikke startes:")));
    EXPECT_TRUE(beskeder.beskeder[0].tekst.contains(QStringLiteral("ud.pdf")));
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fejl"));
    EXPECT_EQ(beskeder.beskeder[0].stil, BeskedStil::OkStop);
    EXPECT_TRUE(lag.afbrudt());
    // The rest of that print is cancelled without further messages.
    lag.job(demo_layout, QString(), QStringLiteral("x"));
    lag.tekstside({QStringLiteral("To")}, QStringLiteral("x"));
    EXPECT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(lag.job_antal(), 0);
    // Finishing must also work for a print that never got started.
    EXPECT_NO_THROW(maal.afslut());
    EXPECT_FALSE(QFile::exists(mappe.sti(QStringLiteral("ingen/mappe/ud.pdf"))));
}

// Only a metafile whose headers and records hold together reaches libwmf: a
// 41-byte file whose header names a largest record of 4 GB made libwmf
// allocate that much while scanning it. Each broken one is a missing picture.
TEST(Metafil, KunEnMetafilDerHolderSammenAfspilles) {
    const QByteArray god = metafil_af_billede(QImage(4, 3, QImage::Format_RGB32));
    ASSERT_TRUE(metafil_holder(god));
    ASSERT_FALSE(metafil_som_billede(god).isNull());
    const auto med = [&god](qsizetype pos, std::uint32_t v, int bytes) {
        QByteArray b = god;
        if (bytes == 2) {
            qToLittleEndian<std::uint16_t>(std::uint16_t(v), b.data() + pos);
        } else {
            qToLittleEndian<std::uint32_t>(v, b.data() + pos);
        }
        return b;
    };
    // Placeable header 22 bytes, then the standard header of 18; the first
    // record starts at byte 40.
    const struct {
        const char* navn;
        QByteArray data;
    } tilfaelde[] = {
        {"41 byte, stoerste post 4 GB", med(34, 0x7fffffffu, 4).left(41)},
        {"stoerste post ud over filen", med(34, std::uint32_t(god.size()), 4)},
        {"en post ud over filen", med(40, std::uint32_t(god.size()), 4)},
        {"en post under tre ord", med(40, 2, 4)},
        {"afkortet midt i en post", god.left(god.size() - 10)},
        {"kun hovederne", god.left(40)},
        {"placeable uden enheder pr. tomme", med(14, 0, 2)},
        {"placeable med en tom ramme", med(10, 0, 2)},
        {"ukendt version", med(26, 0x0200, 2)},
        {"forkert hovedlaengde", med(24, 10, 2)},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        EXPECT_FALSE(metafil_holder(t.data));
        EXPECT_TRUE(metafil_som_billede(t.data).isNull());
    }
}

TEST(Metafil, DeLeveredeEldiagrammerLaesesGennemLibwmf) {
    // The controls' wiring pictures are drawn with pens, brushes and text.
    const QDir arbejde(QStringLiteral(KORVADIS_WORKDIR));
    const QStringList filer = arbejde.entryList({QStringLiteral("*.WMF")}, QDir::Files);
    // Without this an empty folder would let the test pass with nothing looked at.
    ASSERT_FALSE(filer.isEmpty());
    for (const QString& f : filer) {
        SCOPED_TRACE(f.toStdString());
        // The list holds bare names, so the folder has to be added.
        const QImage b = laes_billedfil(arbejde.filePath(f));
        ASSERT_FALSE(b.isNull());
        EXPECT_GT(b.width(), 100);
        // Not a blank sheet: the drawing's lines are there.
        int moerke = 0;
        // Every second pixel in both directions is enough, a quarter of them all; the comparison
        // adds 1 for each dark one.
        for (int y = 0; y < b.height(); y += 2) {
            for (int x = 0; x < b.width(); x += 2) {
                moerke += qGray(b.pixel(x, y)) < 128;
            }
        }
        EXPECT_GT(moerke, 50);
        // ... on white paper.
        EXPECT_GT(qGray(b.pixel(0, 0)), 200);
    }
}

TEST_F(Udskrivning, LayoutredigeringGemmerKunRaekkerDerKanLaeses) {
    // Opens the copy in the temporary folder, so saving below does not touch the delivered layout.
    Layoutredigering r(produkt1_layout);
    ASSERT_FALSE(r.raekker.empty());
    EXPECT_EQ(r.overskrifter().size(), antal_layoutkolonner);
    const Layout foer = laes_layout(produkt1_layout);
    // Turning the file into rows and back changes nothing, which is needed for untouched rows to
    // survive a save.
    EXPECT_EQ(r.layout(), foer);

    // A new text row, moved and written; a row with a bad number is refused
    // with the line it stands in and nothing is saved.
    r.tilfoej();
    // A new row is added at the end, so back() is the one just made.
    r.raekker.back()[lk_indhold] = QStringLiteral("Tilbud nr. 17");
    // The comma makes this no valid number; the same row is accepted further down with a point.
    r.raekker.back()[lk_y] = QStringLiteral("250,5");
    EXPECT_FALSE(r.gem());
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    // The first line of the file is its signature, so row n stands in line n + 1 and the last row
    // in line size + 1.
    EXPECT_TRUE(
        beskeder.beskeder[0].tekst.contains(QStringLiteral("linje %1").arg(r.raekker.size() + 1)));
    // The rows are checked before the file is written, so a refused save leaves the old layout
    // whole.
    EXPECT_EQ(laes_layout(produkt1_layout), foer);

    // The refused rows are still in the editor, so correcting one cell is enough to save them.
    r.raekker.back()[lk_y] = QStringLiteral("250.5");
    r.slet(0); // the frame
    EXPECT_TRUE(r.gem());
    const Layout efter = laes_layout(produkt1_layout);
    // One row added and one removed leave the number of elements as it was.
    ASSERT_EQ(efter.elementer.size(), foer.elementer.size());
    EXPECT_EQ(efter.elementer.back().indhold, QStringLiteral("Tilbud nr. 17"));
    EXPECT_DOUBLE_EQ(efter.elementer.back().y, 250.5);
    EXPECT_NE(efter.elementer.front().art, Elementart::Ramme);
}

// Mended: the product overview of a boiler job showed the fireplace's empty
// box under its caption "Pejs", and an empty box for a damper not chosen. A
// picture box the job has no picture for is left out with its caption; other
// texts stay; a layout drawn without pictures (the editor's) keeps all.
TEST(Rapportlag, TommeBilledfelterUdMedDerasOverskrift) {
    auto element = [](Elementart art, double x, double y, double h, const char* indhold) {
        Layoutelement e;
        e.art = art;
        e.x = x;
        e.y = y;
        e.b = 80;
        e.h = h;
        e.indhold = QString::fromLatin1(indhold);
        return e;
    };
    Layout l;
    l.elementer = {element(Elementart::Tekst, 20, 31, 7, "Produktoversigt"),
                   element(Elementart::Tekst, 20, 40, 5, "Røgsugertype"),
                   element(Elementart::Billede, 20, 46, 62, "Billede1"),
                   element(Elementart::Tekst, 108, 40, 5, "Tilbehør"),
                   element(Elementart::Billede, 108, 46, 62, "Billede3"),
                   element(Elementart::Tekst, 20, 184, 5, "Pejs"),
                   element(Elementart::Billede, 20, 190, 80, "Billede5"),
                   element(Elementart::Felt, 105, 278, 5, "Nr1")};
    Sidebilleder b;
    b.rogsuger = Sidebillede(QImage(10, 10, QImage::Format_RGB32));
    EXPECT_EQ(tomme_billedfelter(l, rapportvariabler(QString(), b)),
              (std::vector<bool>{false, false, false, true, true, true, true, false}));
    EXPECT_EQ(tomme_billedfelter(l, rapportvariabler(QString())), std::vector<bool>(8, false));
}
