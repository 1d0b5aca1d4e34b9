// The rules every window follows (placement on the screen, F1, Enter) and the
// number field's comma rule, tried on real windows.

#include "app/vinduer/vinduesregler.h"
#include "dialogs/vinduer/rogkedel_vindue.h"
#include "faelles/fejl.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/felter.h"
#include "gui/gui_hjaelp.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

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
