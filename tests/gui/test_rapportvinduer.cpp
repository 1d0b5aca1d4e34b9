// The report windows with their real widgets: the results window's tabs and
// lazy building, copying, the print dialog's boxes and printing into a PDF,
// the project-data dialog before the results, and a print that cannot start.

#include "app/sagskommandoer.h"
#include "app/vinduer/rapportvisning.h"
#include "calc/beregning.h"
#include "case/sagsfil.h"
#include "faelles/fejl.h"
#include "faelles/vinduer/vinduer.h"
#include "gui_hjaelp.h"
#include "reports/pdfhjaelp.h"
#include "reports/resultatkilde.h"
#include "reports/vinduer/rapportvinduer.h"
#include "reports/vinduer/resultater_vindue.h"
#include "reports/vinduer/udskrift_vindue.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace korvadis {
namespace {

using test::find;
using test::klik;
using test::naar_modal;

class Rapportvinduer : public test::MedProgram {
protected:
    void SetUp() override {
        test::MedProgram::SetUp();
        saet_rapportvinduer();
        saet_rapportvisning();
        // The callback reads `pdf` when printing asks for a destination, not now, so a test can
        // point it at another path after SetUp.
        saet_maalvalg([this](QWidget*, const QString&) -> std::unique_ptr<Udskriftsmaal> {
            ++maalvalg;
            return std::make_unique<PdfMaal>(pdf);
        });
    }
    void TearDown() override {
        // The destination callback holds this fixture's address, so it must be disconnected before
        // the fixture is destroyed.
        saet_maalvalg({});
        saet_resultatvisning({});
        saet_printeropsaetning({});
        saet_layouttjenester({}, {});
    }

    // A results window whose pages are two lines naming the page; `fan`: a
    // fan is chosen.
    std::unique_ptr<ResultaterVindue> aabn(bool fan) {
        // The four arguments are the case, the answer to whether a fan is chosen, the text page
        // builder and the picture. The builder logs its page number and reports 100 to the
        // progress callback before returning its two lines.
        auto logik = std::make_unique<Produktvalgresultater>(
            program->sag, [fan] { return fan; },
            [this](int side, const std::function<void(int)>& f) {
                bygget.push_back(side);
                f(100);
                return QStringList{QStringLiteral("Side %1").arg(side), QStringLiteral("slut")};
            },
            [] {
                QImage b(40, 30, QImage::Format_RGB32);
                b.fill(Qt::green);
                return b;
            });
        // Decides whether the results count as calculated. It is asked of the live case and
        // tables, so a test gets the calculated tabs by loading a case before it opens the window.
        logik->beregnet = [this] { return beregning_gyldig(program->sag, program->tabeller); };
        auto v =
            std::make_unique<ResultaterVindue>(program->sag, program->tabeller, std::move(logik));
        test::vis(*v);
        return v;
    }
    // Tab labels from left to right, so comparing the list checks order as well as presence.
    static QStringList faner(QWidget& v) {
        auto* t = find<QTabBar>(v, "faneblad");
        QStringList ud;
        for (int i = 0; i < t->count(); ++i) {
            ud << t->tabText(i);
        }
        return ud;
    }

    // Page numbers in the order they were built, repeats included. These are not tab indexes: with
    // a calculation and no fan, tabs 0, 2 and 3 are pages 0, 4 and 5, and tab 1 is the picture.
    std::vector<int> bygget;
    int maalvalg = 0;
    QString pdf = mappe.sti(QStringLiteral("udskrift.pdf"));
};

TEST_F(Rapportvinduer, FanerneOgDovenOpbygning) {
    // The loaded case counts as calculated, which brings the picture, DIN and EN tabs; a fan would
    // be needed for the fan tabs.
    ASSERT_TRUE(indlaes_sag(*program, QStringLiteral("eksempel-gaskedel.sag")));
    auto v = aabn(false);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Produktvalgsresultater"));
    EXPECT_EQ(faner(*v),
              QStringList({QStringLiteral("Projektdata"), QStringLiteral("Grafik"),
                           QStringLiteral("DIN 4705 Resultater"), QStringLiteral("EN 13384-1")}));
    // Opening builds the first tab's page and leaves the others until they are visited.
    EXPECT_EQ(bygget, std::vector<int>{0});
    auto* report00 = find<QPlainTextEdit>(*v, "report00");
    EXPECT_EQ(report00->toPlainText(), QStringLiteral("Side 0\nslut"));
    EXPECT_TRUE(report00->isVisible());
    EXPECT_FALSE(find<QWidget>(*v, "generertekst")->isVisible());

    // Clicking a tab builds its page; the picture tab shows the plant picture.
    auto* faneblad = find<QTabBar>(*v, "faneblad");
    QTest::mouseClick(faneblad, Qt::LeftButton, {}, faneblad->tabRect(2).center());
    EXPECT_EQ(bygget, (std::vector<int>{0, 4}));
    EXPECT_TRUE(find<QPlainTextEdit>(*v, "report04")->isVisible());
    QTest::mouseClick(faneblad, Qt::LeftButton, {}, faneblad->tabRect(1).center());
    // The log is unchanged because the picture tab has no text page to build.
    EXPECT_EQ(bygget, (std::vector<int>{0, 4}));
    EXPECT_FALSE(find<QLabel>(*v, "print_pic1")->pixmap().isNull());

    // "Kopier" on the picture tab: the picture, after the last text page.
    QApplication::clipboard()->clear();
    klik(find<QPushButton>(*v, "Kopier"));
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 30));
    QTest::mouseClick(faneblad, Qt::LeftButton, {}, faneblad->tabRect(0).center());
    klik(find<QPushButton>(*v, "Kopier"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Side 0\nslut"));
    // The EN 13384-1 tab after the DIN page shows its own text page.
    QTest::mouseClick(faneblad, Qt::LeftButton, {}, faneblad->tabRect(3).center());
    // Going back to tab 0 in between added no second 0: a page already built in this showing is
    // reused.
    EXPECT_EQ(bygget, (std::vector<int>{0, 4, 5}));
    EXPECT_EQ(find<QPlainTextEdit>(*v, "report05")->toPlainText(), QStringLiteral("Side 5\nslut"));
    EXPECT_TRUE(find<QPlainTextEdit>(*v, "report05")->isVisible());

    // Showing the window again rebuilds what is visited.
    v->hide();
    test::vis(*v);
    // The new showing starts on the first tab again, so just page 0 is added; pages 4 and 5 wait
    // for their next visit.
    EXPECT_EQ(bygget, (std::vector<int>{0, 4, 5, 0}));
    EXPECT_FALSE(find<QPlainTextEdit>(*v, "report04")->isVisible());
}

// A template that cannot be read: the page stays empty, the failure goes to
// the application's error handling once, the other pages are built from
// their templates and the print dialog still opens on the print button.
TEST_F(Rapportvinduer, EnSkabelonDerManglerEfterladerKunDenSideTom) {
    ASSERT_TRUE(indlaes_sag(*program, QStringLiteral("eksempel-gaskedel.sag")));
    // The path is relative, so the template is taken from the current directory. Asserting the
    // removal stops the test if there was no such file to remove.
    ASSERT_TRUE(QFile::remove(QStringLiteral("report04.DK")));
    QStringList meldt;
    saet_fejltjeneste([&meldt](const Fejl& f) { meldt << f.besked(); });
    ResultaterVindue v(program->sag, program->tabeller,
                       lav_resultater(program->sag, program->tabeller));
    test::vis(v);
    auto* faneblad = find<QTabBar>(v, "faneblad");
    QTest::mouseClick(faneblad, Qt::LeftButton, {}, faneblad->tabRect(2).center());
    EXPECT_EQ(faneblad->tabText(2), QStringLiteral("DIN 4705 Resultater"));
    EXPECT_TRUE(find<QPlainTextEdit>(v, "report04")->toPlainText().isEmpty());
    ASSERT_EQ(meldt.size(), 1);
    EXPECT_TRUE(meldt[0].startsWith(QStringLiteral("report04.DK: kan ikke åbnes")))
        << meldt[0].toStdString();
    // Shows that the handler ran; without it, the checks inside would be skipped unnoticed if no
    // dialog opened.
    bool dialog = false;
    naar_modal(
        [&](QWidget* d) {
            dialog = true;
            // This tab was never clicked, so its text shows that the print button builds the
            // unvisited pages before the dialog opens.
            EXPECT_FALSE(find<QPlainTextEdit>(v, "report05")->toPlainText().isEmpty());
            EXPECT_FALSE(find<QPlainTextEdit>(v, "report00")->toPlainText().isEmpty());
            klik(find<QPushButton>(*d, "fortryd"));
        },
        &v);
    klik(find<QPushButton>(v, "Udskriv"));
    EXPECT_TRUE(dialog);
    EXPECT_EQ(meldt.size(), 1); // built once in a showing, the print adds no second report
    saet_fejltjeneste({});
}

// No case is loaded, so there is no valid calculation and the picture, DIN and EN tabs are absent.
// The fan tabs depend on the fan choice alone.
TEST_F(Rapportvinduer, UdenGyldigBeregningKunTekstfanerne) {
    auto v = aabn(true);
    EXPECT_EQ(faner(*v), QStringList({QStringLiteral("Projektdata"), QStringLiteral("Røgsuger"),
                                      QStringLiteral("Automatik")}));
    v = aabn(false);
    EXPECT_EQ(faner(*v), QStringList({QStringLiteral("Projektdata")}));
}

TEST_F(Rapportvinduer, UdskriftsdialogensKasserOgUdskriftTilPdf) {
    ASSERT_TRUE(indlaes_sag(*program, QStringLiteral("eksempel-gaskedel.sag")));
    // PRINTERSETUP=NO is what the disabled setup button below is checked against.
    mappe.skriv_linjer(QStringLiteral("KORVADIS.INI"),
                       {QStringLiteral("[SETUP]"), QStringLiteral("PRINTERSETUP=NO")});
    auto v = aabn(false);
    std::vector<bool> aktive;
    // Starts as true so that the check below fails if the dialog never appears.
    bool opsaetning = true;
    naar_modal(
        [&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Udskriv til printer"));
            for (const char* k : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5", "CheckBox6",
                                  "kapacitetscheck", "dimensioneringscheck", "en13384check"}) {
                auto* kasse = find<QCheckBox>(*d, k);
                // The state is recorded for every box in list order, but just the enabled ones are
                // clicked. Five of the eight are enabled, which gives the five PDF pages counted
                // below.
                aktive.push_back(kasse->isEnabled());
                if (kasse->isEnabled()) {
                    klik(kasse);
                }
            }
            opsaetning = find<QPushButton>(*d, "Opsaetning")->isEnabled();
            klik(find<QPushButton>(*d, "udskriv"));
        },
        v.get());
    klik(find<QPushButton>(*v, "Udskriv"));
    // Without a fan: project data, plant page, DIN report, the EN 13384-1
    // page by its own box, then the sizing diagram; every page built before
    // the dialog, and back on the first tab afterwards.
    EXPECT_EQ(aktive, (std::vector<bool>{true, false, false, true, true, false, true, true}));
    EXPECT_FALSE(opsaetning);
    // Page 0 comes from opening the window; printing adds 4 and 5 without building 0 again.
    EXPECT_EQ(bygget, (std::vector<int>{0, 4, 5}));
    EXPECT_EQ(find<QTabBar>(*v, "faneblad")->currentIndex(), 0);
    // One destination serves the whole job, not one per page.
    EXPECT_EQ(maalvalg, 1);
    ASSERT_EQ(test::pdf_sider(pdf), 5);
    // The EN box is last in the dialog list, yet its page is the fourth, ahead of the sizing
    // diagram.
    EXPECT_TRUE(test::pdf_tekst(pdf, 4).contains(QStringLiteral("Side 5")));
    EXPECT_TRUE(test::pdf_tekst(pdf, 5).contains(QStringLiteral("Dimensionering")));
    EXPECT_TRUE(test::pdf_tekst(pdf, 1).contains(QStringLiteral("Side 0")));
    EXPECT_TRUE(test::pdf_tekst(pdf, 2).contains(QStringLiteral("KORVADIS")));
    EXPECT_TRUE(test::pdf_tekst(pdf, 3).contains(QStringLiteral("Side 4")));
}

TEST_F(Rapportvinduer, EnUdskriftDerIkkeKanStarteLaderProgrammetFortsaette) {
    ASSERT_TRUE(indlaes_sag(*program, QStringLiteral("eksempel-gaskedel.sag")));
    program->sag.projektdata.projekt = QStringLiteral("Villa Hansen");
    // The parent folders are not created, so the PDF cannot be opened for writing.
    pdf = mappe.sti(QStringLiteral("ingen/mappe/udskrift.pdf"));
    auto v = aabn(false);
    naar_modal(
        [&](QWidget* d) {
            klik(find<QCheckBox>(*d, "CheckBox1"));
            klik(find<QPushButton>(*d, "udskriv"));
        },
        v.get());
    klik(find<QPushButton>(*v, "Udskriv"));
    // Exactly one message is expected, and the assertion also guards the index on the next line.
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_TRUE(beskeder.beskeder[0].tekst.startsWith(QStringLiteral("Udskriften kunne ikke")));
    // The window and the case are still there.
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(program->sag.projektdata.projekt, QStringLiteral("Villa Hansen"));
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    // The active modal widget must be the results window itself, meaning the print dialog has
    // closed and left nothing on top.
    EXPECT_FALSE(QApplication::activeModalWidget() != v.get());
}

TEST_F(Rapportvinduer, ProjektdataFoerResultaterne) {
    // The rest of the test calls this connected function directly, so it stops here if SetUp left
    // it empty.
    ASSERT_TRUE(bool(resultatvisning()));
    // Afbryd: no results window (it would wait here for a user).
    bool resultater = false;
    naar_modal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("projektdata"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Projektdata"));
        klik(find<QPushButton>(*d, "Afbryd"));
    });
    resultatvisning()(*program, nullptr);

    naar_modal([&](QWidget* d) {
        QTest::keyClicks(find<QLineEdit>(*d, "projekt"), QStringLiteral("Villa Hansen"));
        QTest::keyClicks(find<QLineEdit>(*d, "initialer"), QStringLiteral("KH"));
        QTest::keyClicks(find<QLineEdit>(*d, "dato"), QStringLiteral("24.12.2026"));
        klik(find<QPushButton>(*d, "OK"));
        // Registered after OK is clicked, from inside the first handler, so it meets the results
        // window that follows and not the project-data dialog.
        naar_modal([&](QWidget* r) {
            EXPECT_EQ(r->objectName(), QStringLiteral("Produktvalgresultater"));
            resultater = true;
            klik(find<QPushButton>(*r, "Afslut"));
        });
    });
    resultatvisning()(*program, nullptr);
    // Confirms that OK led on to the results window; the fields below confirm that the typed text
    // reached the case.
    EXPECT_TRUE(resultater);
    EXPECT_EQ(program->sag.projektdata.projekt, QStringLiteral("Villa Hansen"));
    EXPECT_EQ(program->sag.projektdata.initialer, QStringLiteral("KH"));
    EXPECT_EQ(program->sag.projektdata.dato, QStringLiteral("24.12.2026"));
}

} // namespace
} // namespace korvadis
