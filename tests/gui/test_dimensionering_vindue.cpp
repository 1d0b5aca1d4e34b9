// The "Dimensionering" window opened from the plant description as a user
// opens it: the grid calculates in steps while the window answers, a click on
// a point shows its checks, and another height variation starts it again.

#include "app/program.h"
#include "app/vinduer/inddatavinduer.h"
#include "app/vinduer/rogbesk_vindue.h"
#include "app/vinduer/sektionsvinduer.h"
#include "calc/beregning.h"
#include "calc/testanlaeg.h"
#include "gui_hjaelp.h"
#include "reports/vinduer/dimensionering_vindue.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace korvadis {
namespace {

using test::find;
using test::klik;

class DimensioneringVinduet : public test::MedProgram {
protected:
    void SetUp() override {
        test::MedProgram::SetUp();
        saet_inddatavinduer();
        saet_sektionsvinduer();
    }
    void TearDown() override {
        for (int v = 0; v < int(Vindue::antal); ++v) {
            saet_vinduesfabrik(Vindue(v), {});
        }
    }
};

// Until the grid is done (the progress bar hides), with the events running.
bool vent_til_faerdig(QWidget* d) {
    return QTest::qWaitFor([d] { return !find<QProgressBar>(*d, "fremskridt")->isVisible(); },
                           20000);
}

TEST_F(DimensioneringVinduet, KlikPaaEtPunktViserDetsKontroller) {
    test::pilleovn(*program);
    program->sag.pejsen.pw = QStringLiteral("5");
    RogbeskVindue beskrivelse(*program);
    test::vis(beskrivelse);
    auto* knap = find<QPushButton>(beskrivelse, "dimensionering");
    EXPECT_EQ(knap->text(), QStringLiteral("&Dimensionering"));
    bool fremskridt_vist = false;
    QStringList foer, efter, oeverste;
    QImage diagram;
    test::naar_modal(
        [&](QWidget* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("dimensionering"));
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Dimensionering"));
            fremskridt_vist = find<QProgressBar>(*d, "fremskridt")->isVisible();
            ASSERT_TRUE(vent_til_faerdig(d));
            auto* punkt = find<QPlainTextEdit>(*d, "punkt");
            foer = punkt->toPlainText().split(u'\n');
            auto& logik = static_cast<DimensioneringVindue*>(d)->logik();
            // The cell of 100 mm at 4 m: the second of 12 sizes, the fourth height.
            const auto& felter = logik.billede().felter;
            auto* billede = find<QLabel>(*d, "diagram");
            QTest::mouseClick(billede, Qt::LeftButton, {}, felter[3 * 12 + 1].center());
            efter = punkt->toPlainText().split(u'\n');
            diagram = billede->pixmap().toImage();
            klik(find<QPushButton>(*d, "Kopier"));
            auto* variation = find<QComboBox>(*d, "variation");
            EXPECT_EQ(variation->count(), 2);
            variation->setCurrentIndex(1);
            EXPECT_TRUE(find<QProgressBar>(*d, "fremskridt")->isVisible());
            ASSERT_TRUE(vent_til_faerdig(d));
            oeverste = punkt->toPlainText().split(u'\n');
            klik(find<QPushButton>(*d, "OK"));
        },
        &beskrivelse);
    klik(knap);
    // The case calculated first, then the grid in steps behind a progress bar.
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_TRUE(fremskridt_vist);
    ASSERT_GE(foer.size(), 4);
    EXPECT_EQ(foer[0], QStringLiteral("Ved sagens højde 6.0 m virker DIN 4705 fra Ø 100 mm."));
    EXPECT_EQ(foer.last(), QStringLiteral("Klik på et punkt for at se dets kontroller."));
    ASSERT_GE(efter.size(), 3);
    EXPECT_EQ(efter[0], QStringLiteral("Ø 100 mm, højde 4.0 m"));
    EXPECT_EQ(efter[1], QStringLiteral("DIN 4705: ikke opfyldt"));
    EXPECT_TRUE(std::any_of(efter.begin(), efter.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("  Først ikke opfyldt: Pz-Pze med -"));
    }));
    EXPECT_EQ(diagram.size(), dimensioneringsstoerrelse);
    EXPECT_EQ(QApplication::clipboard()->image().size(), dimensioneringsstoerrelse);
    // The top section alone: below the lower section's 4.5 m nothing can be reached.
    EXPECT_TRUE(oeverste.contains(
        QStringLiteral("Ved sagens størrelse Ø 100 mm virker DIN 4705 fra højden 5.0 m.")));
    EXPECT_TRUE(beskeder.beskeder.empty());
}

} // namespace
} // namespace korvadis
