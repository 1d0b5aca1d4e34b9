// The product selection window and the capacity-curve window: the paths a
// user takes through the criteria with the shipped product range.

#include "app/program.h"
#include "app/vinduer/produktvalgsvinduer.h"
#include "faelles/vinduer/felter.h"
#include "fans/produktvalg.h"
#include "fans/vinduer/produktvalg_vindue.h"
#include "gui_hjaelp.h"
#include "reports/pdfhjaelp.h"
#include "reports/vinduer/rapportvinduer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace korvadis {
namespace {

using test::klik;

class Produktvalgsvinduet : public test::MedProgram {
protected:
    void SetUp() override {
        test::MedProgram::SetUp();
        Produktfelter& pv = program->sag.produktvalgsprogram;
        // A 100 kW gas boiler's chimney top.
        pv.temperatur = QStringLiteral("150");
        pv.mstrom = QStringLiteral("250");
        pv.trykbehov = QStringLiteral("30");
        program->sag.braendselsgruppe = 2;
        // The print commands the program gives the curve window, on a PDF
        // file in place of the platform print dialog.
        saet_maalvalg([this](QWidget*, const QString& titel) -> std::unique_ptr<Udskriftsmaal> {
            maaltitler << titel;
            return std::make_unique<PdfMaal>(pdf);
        });
        saet_printeropsaetning([this](bool platform) { opsaetninger.push_back(platform); });
        kurver = std::make_unique<KurveVindue>(*program, kurvehandlinger());
        Produktvalgshandlinger h{.kapkurver = [this](QWidget*) { kurver->exec(); },
                                 .resultater = [this](QWidget*) { ++resultater; },
                                 .beregn = {},
                                 .aktivering = {}};
        vindue = std::make_unique<ProduktvalgVindue>(program->sag, *program, std::move(h));
    }
    void TearDown() override {
        vindue.reset();
        kurver.reset();
        saet_maalvalg({});
        saet_printeropsaetning({});
    }

    Valgfelt* liste(const char* navn) { return test::find<Valgfelt>(*vindue, navn); }
    // Opens the list and clicks the entry, as a user chooses.
    void vaelg(const char* navn, int post) {
        Valgfelt* l = liste(navn);
        ASSERT_TRUE(l->isEnabled()) << navn;
        ASSERT_LT(post, l->count()) << navn;
        l->setFocus(Qt::MouseFocusReason);
        l->showPopup();
        QAbstractItemView* v = l->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v->window()));
        const QRect r = v->visualRect(v->model()->index(post, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        EXPECT_EQ(l->currentIndex(), post) << navn;
    }
    bool graa(const char* etiket) {
        return test::find<QLabel>(*vindue, etiket)->palette().color(QPalette::WindowText) ==
               QColor(128, 128, 128);
    }
    QPushButton* knap(const char* navn) { return test::find<QPushButton>(*vindue, navn); }

    std::unique_ptr<KurveVindue> kurver;
    std::unique_ptr<ProduktvalgVindue> vindue;
    int resultater = 0;
    QStringList maaltitler;
    std::vector<bool> opsaetninger;
    QString pdf = mappe.sti(QStringLiteral("kurve.pdf"));
};

} // namespace

// A gas boiler with a fan on the flue: heat source, fuel, flow control, fan,
// accessory and flange, burner, control; each step opens the next criterion,
// the pictures of the choices are written for the print.
TEST_F(Produktvalgsvinduet, KedelMedRogsugerTilAutomatikken) {
    test::vis(*vindue);
    EXPECT_EQ(liste("varmegiver")->count(), 2);
    EXPECT_FALSE(liste("braendsel")->isEnabled());
    EXPECT_TRUE(graa("Label2"));
    EXPECT_FALSE(knap("Kapkurver")->isEnabled());

    vaelg("varmegiver", 0);
    EXPECT_FALSE(graa("Label2"));
    EXPECT_EQ(liste("braendsel")->currentIndex(), 0); // gas, by the fuel group
    vaelg("braendsel", 0);
    vaelg("flowkontrol", 0);
    Valgfelt* fans = liste("rogsugertype");
    ASSERT_TRUE(fans->isEnabled());
    ASSERT_GT(fans->count(), 0);
    EXPECT_TRUE(knap("Kapkurver")->isEnabled());
    vaelg("rogsugertype", 0);
    EXPECT_TRUE(QFile::exists(QStringLiteral("test1.bmp")));
    EXPECT_FALSE(test::find<QLabel>(*vindue, "billede")->pixmap().isNull());
    vaelg("rogsugertilbehor", 0);
    auto* flange = liste("flangediameter");
    EXPECT_TRUE(flange->isEnabled());
    EXPECT_FALSE(flange->currentText().isEmpty());
    vaelg("braendertype", 1);
    vaelg("automatiktype", 0);
    for (const char* fil : {"test1.bmp", "test2.bmp", "test4.bmp", "test1.wmf"}) {
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(fil))) << fil;
    }
    klik(knap("Resultater"));
    EXPECT_EQ(resultater, 1);

    // A typed flue-gas temperature starts again from the heat source: the
    // fuel preselected and its next step open, nothing chosen after it.
    auto* t = test::find<Talfelt>(*vindue, "temperatur");
    test::skriv(t, QStringLiteral("251"));
    EXPECT_FALSE(liste("braendsel")->isEnabled());
    test::forlad(t);
    EXPECT_EQ(liste("braendsel")->currentIndex(), 0);
    EXPECT_TRUE(liste("flowkontrol")->isEnabled());
    EXPECT_EQ(liste("flowkontrol")->currentIndex(), -1);
    EXPECT_FALSE(liste("rogsugertype")->isEnabled());
    ASSERT_FALSE(beskeder.beskeder.empty());
    EXPECT_EQ(beskeder.beskeder.back().tekst, QStringLiteral("Temperatur overstiger 250° C."));
}

// The damper: its loss joins the pressure need and is typed like any field.
TEST_F(Produktvalgsvinduet, SpjaeldetsTryktab) {
    test::vis(*vindue);
    vaelg("varmegiver", 0);
    vaelg("braendsel", 0);
    vaelg("flowkontrol", 1);
    auto* tab = test::find<Talfelt>(*vindue, "tryktabspjaeld");
    EXPECT_FALSE(tab->isEnabled());
    vaelg("flowkontroltilbehor", 1);
    ASSERT_TRUE(tab->isEnabled());
    EXPECT_EQ(tab->text(), QStringLiteral("20"));
    EXPECT_TRUE(QFile::exists(QStringLiteral("test3.bmp")));
    const QStringList med_20 = program->sag.produktvalgsprogram.rogsugertype.poster;
    test::skriv(tab, QStringLiteral("45"));
    test::forlad(tab);
    EXPECT_NE(program->sag.produktvalgsprogram.rogsugertype.poster, med_20);
}

// The curve window from "Kapacitetskurve": the found fans, the diagram, another
// fan chosen there becomes the selection's.
TEST_F(Produktvalgsvinduet, Kapacitetskurven) {
    test::vis(*vindue);
    vaelg("varmegiver", 0);
    vaelg("braendsel", 0);
    vaelg("flowkontrol", 0);
    const int antal = liste("rogsugertype")->count();
    ASSERT_GT(antal, 1);
    bool set = false;
    test::naar_modal([&](QWidget* m) {
        auto* l = test::find<QListWidget>(*m, "kurvenavne");
        EXPECT_EQ(l->count(), antal);
        EXPECT_EQ(l->currentRow(), 0);
        EXPECT_FALSE(test::find<QLabel>(*m, "kurve")->pixmap().isNull());
        klik(test::find<QPushButton>(*m, "Kopier"));
        EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
        test::klik_post(l, 1);
        klik(test::find<QPushButton>(*m, "Afslut"));
        set = true;
    });
    klik(knap("Kapkurver"));
    EXPECT_TRUE(set);
    EXPECT_EQ(liste("rogsugertype")->currentIndex(), 1);
    EXPECT_EQ(program->sag.produktvalgsprogram.rogsugertype.valgt, 1);
}

// "udskriv" prints the diagram the window shows as one graphic page (saved as
// "test.wmf" for the layout first); "Printeropsaetning" is the report layer's
// own set-up, not the platform's.
TEST_F(Produktvalgsvinduet, KapacitetskurvenUdskrives) {
    test::vis(*vindue);
    vaelg("varmegiver", 0);
    vaelg("braendsel", 0);
    vaelg("flowkontrol", 0);
    QImage vist;
    test::naar_modal([&](QWidget* m) {
        auto* udskriv = test::find<QPushButton>(*m, "udskriv");
        auto* opsaetning = test::find<QPushButton>(*m, "Printeropsaetning");
        EXPECT_TRUE(udskriv->isEnabled());
        EXPECT_TRUE(opsaetning->isEnabled());
        // Another fan first: the print is of what is drawn now.
        test::klik_post(test::find<QListWidget>(*m, "kurvenavne"), 1);
        vist = test::find<QLabel>(*m, "kurve")->pixmap().toImage();
        klik(opsaetning);
        EXPECT_EQ(opsaetninger, std::vector<bool>{false});
        EXPECT_TRUE(maaltitler.isEmpty());
        klik(udskriv);
        klik(test::find<QPushButton>(*m, "Afslut"));
    });
    klik(knap("Kapkurver"));
    ASSERT_FALSE(vist.isNull());
    EXPECT_EQ(maaltitler, QStringList{QStringLiteral("Udskriv til printer")});
    EXPECT_EQ(laes_billedfil(QStringLiteral("test.wmf")).size(), vist.size());
    ASSERT_EQ(test::pdf_sider(pdf), 1);
    // The page carries the diagram: its red plant characteristic and green
    // current fan, which no empty layout has.
    const QImage side = test::pdf_side_som_billede(pdf, 1, 60);
    int roede = 0;
    int groenne = 0;
    for (int y = 0; y < side.height(); ++y) {
        for (int x = 0; x < side.width(); ++x) {
            const QColor c = side.pixelColor(x, y);
            roede += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            groenne += c.green() > 100 && c.red() < 90 && c.blue() < 90;
        }
    }
    EXPECT_GT(roede, 20);
    EXPECT_GT(groenne, 20);
    EXPECT_TRUE(beskeder.beskeder.empty());
}

} // namespace korvadis

namespace korvadis {
namespace {

// What the window shows of one criterion and what the logic holds, side by
// side, for every criterion.
QString skaerm_og_logik(ProduktvalgVindue& vindue, const Produktvalg& logik) {
    QStringList ud;
    for (int pos = 0; pos < antal_kriterier; ++pos) {
        const auto liste = kriterieliste(pos);
        if (!liste) {
            continue;
        }
        auto* felt = test::find<Valgfelt>(vindue, kriterieorden[std::size_t(pos)]);
        QStringList poster;
        for (int i = 0; i < felt->count(); ++i) {
            poster << felt->itemText(i);
        }
        const Valgliste& l = logik.produktfelter().*liste;
        // The flange field shows its text and, where it is an entry, that entry.
        const QString vist = (pos == flangediameter_k ? felt->currentText() + u'@' : QString()) +
                             QString::number(felt->currentIndex());
        const QString holdt =
            (pos == flangediameter_k ? logik.produktfelter().flangediameter_tekst + u'@'
                                     : QString()) +
            QString::number(l.valgt);
        if (poster != l.poster || vist != holdt ||
            felt->isEnabled() != logik.kriterium(pos).aktiv ||
            (pos != flangediameter_k && felt->currentIndex() < 0 &&
             !felt->currentText().isEmpty())) {
            ud << QStringLiteral("%1: skærm %2 [%3] %4, logik %5 [%6] %7")
                      .arg(QLatin1StringView(kriterieorden[std::size_t(pos)]), vist,
                           poster.join(u'|'), felt->isEnabled() ? u"aktiv" : u"grå", holdt,
                           l.poster.join(u'|'), logik.kriterium(pos).aktiv ? u"aktiv" : u"grå");
        }
    }
    return ud.join(u'\n');
}

// Everything the logic holds of the criteria, to compare two moments.
QString tilstand_tekst(const Produktvalg& logik) {
    QStringList d;
    const Produktfelter& pv = logik.produktfelter();
    for (int pos = 0; pos < antal_kriterier; ++pos) {
        const auto l = kriterieliste(pos);
        d << QStringLiteral("%1%2:%3@%4")
                 .arg(logik.kriterium(pos).aktiv ? u"+" : u"-")
                 .arg(pos)
                 .arg(l ? (pv.*l).poster.join(u'|') : pv.tryktabspjaeld)
                 .arg(l ? (pv.*l).valgt : -1);
    }
    d << pv.flangediameter_tekst << QString::number(logik.fundne_rogsugere().size())
      << logik.billede();
    return d.join(u' ');
}

// A chosen criterion before the control always has a next step open: a
// criterion after it is enabled and offers something to choose (or the
// search found no fan for the operating point, which is said by the empty
// list of fans).
QString blindgyder(const Produktvalg& logik) {
    QStringList ud;
    for (int pos = 0; pos < automatiktype_k; ++pos) {
        const auto liste = kriterieliste(pos);
        if (!liste || pos == flangediameter_k || !(logik.produktfelter().*liste).har_valg()) {
            continue;
        }
        bool videre = false;
        for (int efter = pos + 1; efter < antal_kriterier && !videre; ++efter) {
            const auto l = kriterieliste(efter);
            videre = logik.kriterium(efter).aktiv && l && efter != flangediameter_k &&
                     (logik.produktfelter().*l).antal() > 0;
        }
        if (!videre) {
            ud << QLatin1StringView(kriterieorden[std::size_t(pos)]);
        }
    }
    return ud.join(u' ');
}

} // namespace

// Fault mended: the flange field showed the first diameter while the logic
// had nothing chosen. The shown entry is the chosen one; a typed diameter
// chooses the entry it equals, or none, on screen as in the logic.
TEST_F(Produktvalgsvinduet, FlangenViserDetValgte) {
    test::vis(*vindue);
    const Produktvalg& logik = *program->produktvalg;
    const Produktfelter& pv = program->sag.produktvalgsprogram;
    for (const char* l : {"varmegiver", "braendsel", "flowkontrol", "rogsugertype"}) {
        vaelg(l, 0);
    }
    vaelg("rogsugertilbehor", 0);
    auto* flange = liste("flangediameter");
    ASSERT_TRUE(flange->isEnabled());
    ASSERT_GT(flange->count(), 1);
    EXPECT_EQ(flange->currentIndex(), 0);
    EXPECT_EQ(pv.flangediameter.valgt, 0);
    EXPECT_EQ(flange->currentText(), flange->itemText(0));
    EXPECT_EQ(skaerm_og_logik(*vindue, logik), QString());

    const QString anden = flange->itemText(1);
    const struct {
        QString skrevet;
        int post;
    } tilfaelde[] = {{QStringLiteral("145"), -1}, {anden, 1}, {QStringLiteral("14,5"), -1}};
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.skrevet.toStdString());
        test::skriv(flange->lineEdit(), t.skrevet);
        const QString ventet = QString(t.skrevet).replace(u',', u'.');
        EXPECT_EQ(flange->currentText(), ventet);
        EXPECT_EQ(pv.flangediameter_tekst, ventet);
        EXPECT_EQ(pv.flangediameter.valgt, t.post);
        EXPECT_EQ(flange->currentIndex(), t.post);
        EXPECT_EQ(skaerm_og_logik(*vindue, logik), QString());
    }
}

// Random walks through the criteria as a user clicks about, choosing again
// what is chosen and going back to earlier lists, with a typed operating
// point between: after every step the window shows exactly what the logic
// holds (a list without a choice is blank), no chosen entry leads nowhere,
// and choosing the entry already chosen changes nothing.
TEST_F(Produktvalgsvinduet, IngenBlindgyderOgSkaermLigLogik) {
    test::vis(*vindue);
    const Produktvalg& logik = *program->produktvalg;
    std::uint32_t tilfaeldig = 2027;
    auto naeste = [&tilfaeldig](int n) {
        tilfaeldig = tilfaeldig * 1664525u + 1013904223u;
        return int((tilfaeldig >> 8) % std::uint32_t(n));
    };
    int gentagelser = 0;
    for (int skridt = 0; skridt < 400; ++skridt) {
        SCOPED_TRACE(skridt);
        if (skridt % 60 == 59) {
            auto* t = test::find<Talfelt>(*vindue, "trykbehov");
            test::skriv(t, QString::number(20 + naeste(30)));
            test::forlad(t);
        } else {
            std::vector<int> aabne;
            for (int pos = 0; pos < antal_kriterier; ++pos) {
                if (kriterieliste(pos) && pos != flangediameter_k && logik.kriterium(pos).aktiv &&
                    liste(kriterieorden[std::size_t(pos)])->count() > 0) {
                    aabne.push_back(pos);
                }
            }
            ASSERT_FALSE(aabne.empty());
            // Mostly the last open list, as a user goes on; now and then an
            // earlier one.
            const int pos =
                naeste(4) ? aabne.back() : aabne[std::size_t(naeste(int(aabne.size())))];
            Valgfelt* l = liste(kriterieorden[std::size_t(pos)]);
            const bool igen = l->currentIndex() >= 0 && naeste(3) == 0;
            const int post = igen ? l->currentIndex() : naeste(l->count());
            const QString foer = tilstand_tekst(logik);
            l->setCurrentIndex(post);
            emit l->activated(post);
            QApplication::processEvents();
            if (igen) {
                ++gentagelser;
                EXPECT_EQ(tilstand_tekst(logik), foer) << kriterieorden[std::size_t(pos)];
            }
        }
        ASSERT_EQ(skaerm_og_logik(*vindue, logik), QString());
        ASSERT_EQ(blindgyder(logik), QString());
    }
    EXPECT_GT(gentagelser, 10);
}

} // namespace korvadis
