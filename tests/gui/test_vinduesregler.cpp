// The rules every window follows (placement on the screen, F1, Enter) and the
// number field's comma rule, tried on real windows.

#include "app/vinduer/en13384_vindue.h"
#include "app/vinduer/vinduesregler.h"
#include "dialogs/en13384inddata.h"
#include "dialogs/vinduer/en13384_vinduer.h"
#include "dialogs/vinduer/rogkedel_vindue.h"
#include "faelles/fejl.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/felter.h"
#include "gui/gui_hjaelp.h"
#include "reports/layoutredigering.h"
#include "reports/resultater.h"
#include "reports/udskriftsdialog.h"
#include "reports/vinduer/layout_vindue.h"
#include "reports/vinduer/resultater_vindue.h"
#include "reports/vinduer/udskrift_vindue.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvadis {
namespace {

using test::find;
using test::skriv;
using test::vis;

TEST(Vinduesplacering, CentreretPaaEjerenOgIndenForOmraadet) {
    const QRect omraade(0, 30, 1280, 994); // a panel at the top
    struct Tilfaelde {
        const char* navn;
        QRect ramme;
        QRect ejer;
        QRect forventet;
    } tilfaelde[] = {
        {"centreret paa ejeren", {0, 0, 200, 100}, {400, 300, 400, 300}, {500, 400, 200, 100}},
        {"uden ejer: paa omraadet", {0, 0, 200, 100}, {}, {540, 477, 200, 100}},
        // The classes editor in German: wider than the room right of its
        // owner, so it is moved left until its right edge is on the screen.
        {"for bred til hoejre", {0, 0, 1020, 600}, {700, 300, 440, 300}, {260, 150, 1020, 600}},
        {"ejer ved venstre kant", {0, 0, 600, 400}, {-200, 500, 100, 100}, {0, 350, 600, 400}},
        {"stoerre end omraadet", {0, 0, 1500, 1200}, {0, 0, 100, 100}, {0, 30, 1280, 994}},
    };
    for (const Tilfaelde& t : tilfaelde) {
        EXPECT_EQ(placering(t.ramme, t.ejer, omraade), t.forventet) << t.navn;
    }
}

TEST(Vinduesplacering, EtBredtVindueAabnerPaaSkaermen) {
    QWidget ejer;
    ejer.resize(300, 200);
    const QRect omraade = QGuiApplication::primaryScreen()->availableGeometry();
    ejer.move(omraade.right() - 320, omraade.top() + 10);
    ejer.show();
    QDialog dialog(&ejer);
    auto* lag = new QHBoxLayout(&dialog);
    auto* bred = new QLabel(QString(60, u'W'), &dialog);
    lag->addWidget(bred);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(omraade.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
        << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
    // Not wider than its contents.
    EXPECT_LE(dialog.width(), dialog.sizeHint().width());
}

class Vinduesregler : public test::MedProgram {
protected:
    void SetUp() override {
        test::MedProgram::SetUp();
        saet_hjaelpetjeneste([this](int emne) { emner.push_back(emne); });
    }
    void TearDown() override { saet_hjaelpetjeneste({}); }
    std::vector<int> emner;
};

TEST_F(Vinduesregler, F1AabnerVinduetsHjaelpeemne) {
    RogkedelVindue v(*program);
    vis(v);
    QTest::keyClick(find(v, "varmeeffekt"), Qt::Key_F1);
    EXPECT_EQ(emner, std::vector<int>{90});
}

// Mended: F1 in the results window and the print dialog found no help (their
// buttons are named "hjaelp"); the EN 13384-1 windows and the layout editor
// had no help at all. Each opens its own topic, and each topic is in the help
// file of all three languages.
TEST_F(Vinduesregler, F1AabnerHvertVinduesEgetEmne) {
    auto resultater = [this] {
        return std::make_unique<Produktvalgresultater>(
            program->sag, [] { return true; },
            [](int, const std::function<void(int)>&) { return QStringList{}; },
            [] { return QImage(); });
    };
    const auto visning = En13384visning{};
    const auto r = resultater();
    const struct {
        const char* navn;
        std::function<std::unique_ptr<QDialog>()> lav;
        int emne;
    } vinduer[] = {
        {"resultater",
         [&] {
             return std::make_unique<ResultaterVindue>(program->sag, program->tabeller,
                                                       resultater());
         },
         resultater_hjaelp_emne},
        {"udskrift",
         [&] { return std::make_unique<UdskriftVindue>(program->sag, program->tabeller, *r); },
         Udskriftsdialog::hjaelp_emne},
        {"layout",
         [&] { return std::make_unique<LayoutVindue>(mappe.sti(QStringLiteral("demo.lbl"))); },
         Layoutredigering::hjaelp_emne},
        {"en13384last", [&] { return std::make_unique<En13384lastVindue>(program->sag); },
         En13384last::hjaelp_emne},
        {"en13384forud", [&] { return std::make_unique<En13384forudVindue>(program->sag); },
         En13384forud::hjaelp_emne},
        {"en13384", [&] { return std::make_unique<En13384Vindue>(visning); },
         En13384Vindue::hjaelp_emne},
    };
    std::vector<int> alle;
    for (const auto& v : vinduer) {
        SCOPED_TRACE(v.navn);
        emner.clear();
        auto w = v.lav();
        vis(*w);
        QWidget* fokus = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(fokus, Qt::Key_F1);
        EXPECT_EQ(emner, std::vector<int>{v.emne});
        alle.push_back(v.emne);
    }
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(std::adjacent_find(alle.begin(), alle.end()), alle.end()) << "one topic a window";
    for (const char* sprog : {"DK", "D", "UK"}) {
        const Hjaelpefil hjaelp = laes_hjaelpefil(mappe.sti(QStringLiteral("help.") + sprog));
        for (int emne : alle) {
            EXPECT_TRUE(hjaelp.emne(emne)) << sprog << " " << emne;
        }
    }
}

// The lowest-load dialog's Afbryd (and Escape) leaves the values as they
// were when it opened; OK keeps what was typed.
TEST_F(Vinduesregler, En13384LasteneAfbrydSaetterTilbage) {
    program->sag.en13384.qn_min = QStringLiteral("5");
    for (const bool escape : {false, true}) {
        En13384lastVindue v(program->sag);
        vis(v);
        skriv(find(v, "qn_min"), QStringLiteral("7"));
        skriv(find(v, "pw_max"), QStringLiteral("30"));
        if (escape) {
            QTest::keyClick(&v, Qt::Key_Escape);
        } else {
            test::klik(find<QPushButton>(v, "Afbryd"));
        }
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(program->sag.en13384.qn_min, QStringLiteral("5")) << escape;
        EXPECT_EQ(program->sag.en13384.pw_max, QStringLiteral("0")) << escape;
    }
    En13384lastVindue v(program->sag);
    vis(v);
    skriv(find(v, "qn_min"), QStringLiteral("7"));
    test::klik(find<QPushButton>(v, "Afslut"));
    EXPECT_EQ(program->sag.en13384.qn_min, QStringLiteral("7"));
}

// A dialog shown again starts on its first field, not where it was left; and
// Enter presses its OK wherever the focus is, so the button that opened
// another dialog, which has the focus back once that one closed, does not
// open it again.
TEST_F(Vinduesregler, GenaabnetDialogFokusOgEnterEfterLukning) {
    RogkedelVindue v(*program);
    vis(v);
    QWidget* foerste = QApplication::focusWidget();
    ASSERT_NE(foerste, nullptr);
    EXPECT_EQ(foerste->objectName(), QStringLiteral("varmeeffekt"));
    find(v, "roggastemp")->setFocus(Qt::TabFocusReason);
    v.accept();
    vis(v);
    EXPECT_EQ(QApplication::focusWidget(), foerste);
    v.accept();

    QDialog ejer;
    auto* aabner = new QPushButton(QStringLiteral("Kedel"), &ejer);
    auto* ok = new QPushButton(QStringLiteral("OK"), &ejer);
    ok->setDefault(true);
    auto* lag = new QHBoxLayout(&ejer);
    lag->addWidget(aabner);
    lag->addWidget(ok);
    int aabnet = 0;
    QObject::connect(aabner, &QPushButton::clicked, &ejer, [&] {
        ++aabnet;
        QDialog under(&ejer);
        QTimer::singleShot(0, &under, &QDialog::accept);
        under.exec();
    });
    QObject::connect(ok, &QPushButton::clicked, &ejer, &QDialog::accept);
    vis(ejer);
    test::klik(aabner);
    ASSERT_EQ(aabnet, 1);
    aabner->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(aabner, Qt::Key_Return);
    EXPECT_EQ(aabnet, 1);
    EXPECT_EQ(ejer.result(), QDialog::Accepted);
    EXPECT_FALSE(ejer.isVisible());
}

TEST_F(Vinduesregler, EnterTrykkerOkEfterFeltetsTjek) {
    RogkedelVindue v(*program);
    vis(v);
    // Out of range: the range message, and the dialog stays open.
    Talfelt* felt = find(v, "varmeeffekt");
    skriv(felt, QStringLiteral("20000"));
    QTest::keyClick(felt, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(beskeder.beskeder.size(), 1U);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(program->sag.rogvarmegiver.varmeeffekt, QStringLiteral("10000"));
    // In range: Enter leaves the field and closes the dialog with OK.
    skriv(felt, QStringLiteral("25"));
    QTest::keyClick(felt, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::processEvents();
    EXPECT_EQ(beskeder.beskeder.size(), 1U);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(program->sag.rogvarmegiver.varmeeffekt, QStringLiteral("25"));
}

TEST_F(Vinduesregler, KommaBliverPunktHvordanDetEndKommer) {
    RogkedelVindue v(*program);
    vis(v);
    Talfelt* felt = find(v, "roggastemp");
    // Pasted.
    skriv(felt, QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5"));
    felt->paste();
    EXPECT_EQ(felt->text(), QStringLiteral("1.5"));
    EXPECT_EQ(program->sag.rogvarmegiver.roggastemp, QStringLiteral("1.5"));
    // Dropped, with a unit after it.
    skriv(felt, QString());
    QMimeData data;
    data.setText(QStringLiteral("0,5 m"));
    EXPECT_TRUE(test::slip(felt, &data));
    EXPECT_EQ(felt->text(), QStringLiteral("0.5"));
    // Typed.
    skriv(felt, QStringLiteral("2,25"));
    EXPECT_EQ(felt->text(), QStringLiteral("2.25"));
}

// A list's size policy waits until it counts, and from then on the list
// measures exactly as one that had the policy from the start; until then no
// drop-down list is built.
TEST(Valgfelt, TilpasningenMaalerSomNaarDenSattesStraks) {
    const QStringList poster = {QStringLiteral("Kort"), QStringLiteral("En meget lang post")};
    for (const auto politik :
         {QComboBox::AdjustToContents, QComboBox::AdjustToMinimumContentsLengthWithIcon}) {
        SCOPED_TRACE(int(politik));
        QWidget ejer;
        auto* ramme = new QHBoxLayout(&ejer);
        auto* straks = new QComboBox(&ejer);
        straks->setSizeAdjustPolicy(politik);
        auto* vent = new Valgfelt(&ejer);
        vent->saet_tilpasning(politik);
        ramme->addWidget(straks);
        ramme->addWidget(vent);
        EXPECT_EQ(vent->findChild<QAbstractItemView*>(), nullptr);
        const auto ens = [&](const char* hvornaar) {
            EXPECT_EQ(vent->sizeHint(), straks->sizeHint()) << hvornaar;
            EXPECT_EQ(vent->minimumSizeHint(), straks->minimumSizeHint()) << hvornaar;
            EXPECT_EQ(vent->sizeAdjustPolicy(), politik) << hvornaar;
        };
        if (politik == QComboBox::AdjustToContents) {
            // Shown empty, then filled: the list widens with its entries.
            ejer.show();
            ens("vist tom");
            straks->addItems(poster);
            vent->addItems(poster);
            ens("fyldt efter visningen");
        } else {
            // Measured before it is shown or filled.
            EXPECT_EQ(vent->sizeHint(), straks->sizeHint());
            vent->addItems(poster);
            straks->addItems(poster);
            ejer.show();
            ens("fyldt og vist");
        }
        EXPECT_EQ(vent->width(), straks->width());
    }
}

TEST_F(Vinduesregler, BeskederPaaDetValgteSprog) {
    // The range message and an error's message in English: label, range text
    // and the error's own words.
    saet_sprog(QStringLiteral("UK"));
    RogkedelVindue v(*program);
    vis(v);
    Talfelt* felt = find(v, "varmeeffekt");
    skriv(felt, QStringLiteral("0"));
    test::forlad(felt);
    ASSERT_EQ(beskeder.beskeder.size(), 1U);
    EXPECT_TRUE(beskeder.beskeder[0].tekst.startsWith(QStringLiteral("Rated heat output: ")))
        << beskeder.beskeder[0].tekst.toStdString();
    EXPECT_FALSE(beskeder.beskeder[0].tekst.contains(QStringLiteral("Tallet")));
    try {
        endelig(std::nan(""), "rho");
        ADD_FAILURE() << "no error";
    } catch (const RegneFejl& f) {
        EXPECT_EQ(f.besked(), QStringLiteral("Invalid floating-point value in rho"));
    }
    saet_sprog(QStringLiteral("DK"));
}

} // namespace
} // namespace korvadis
