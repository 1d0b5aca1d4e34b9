// The EN 13384-1 input windows, reached as a user reaches them: from the
// boiler, stove and design-conditions dialogs by their "EN 13384-1..." button.

#include "app/program.h"
#include "calc/testanlaeg.h"
#include "dialogs/vinduer/rogforud_vindue.h"
#include "dialogs/vinduer/rogkedel_vindue.h"
#include "dialogs/vinduer/rogpejs_vindue.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/felter.h"
#include "gui_hjaelp.h"
#include "testhjaelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace korvadis {
namespace {

using test::find;
using test::forlad;
using test::klik;
using test::skriv;

class En13384Vinduer : public test::MedProgram {};

// Lowest load and PWmax typed in the boiler's and the stove's EN window land
// in the case; an out-of-range value gets the range message and its bound.
TEST_F(En13384Vinduer, LavesteLastFraKedelOgBraendeovn) {
    test::gaskedel_20kw(*program);
    RogkedelVindue kedel(*program);
    test::vis(kedel);
    EXPECT_EQ(find<QPushButton>(kedel, "en13384")->text(), QStringLiteral("EN 13384-1..."));
    test::naar_modal(
        [](QWidget* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("en13384last"));
            EXPECT_EQ(find<QLabel>(*d, "qn_min_etiket")->text(),
                      QStringLiteral("Laveste varmeydelse QNmin"));
            EXPECT_EQ(find<QLabel>(*d, "qn_min_enhed")->text(), QStringLiteral("[kW]"));
            skriv(find(*d, "qn_min"), QStringLiteral("6"));
            forlad(find(*d, "qn_min"));
            skriv(find(*d, "massestrom_min"), QStringLiteral("0.0035"));
            forlad(find(*d, "massestrom_min"));
            skriv(find(*d, "pw_max"), QStringLiteral("40"));
            forlad(find(*d, "pw_max"));
            klik(find<QPushButton>(*d, "Afslut"));
        },
        &kedel);
    klik(find<QPushButton>(kedel, "en13384"));
    const En13384data& e = program->sag.en13384;
    EXPECT_EQ(e.qn_min, QStringLiteral("6"));
    EXPECT_EQ(e.massestrom_min, QStringLiteral("0.0035"));
    EXPECT_EQ(e.pw_max, QStringLiteral("40"));
    kedel.close();

    test::pilleovn(*program);
    RogpejsVindue ovn(*program);
    test::vis(ovn);
    test::naar_modal(
        [](QWidget* d) {
            // The stove's window shows what the boiler's left: one case, one lowest load.
            EXPECT_EQ(find(*d, "qn_min")->text(), QStringLiteral("6"));
            skriv(find(*d, "co2_min"), QStringLiteral("25"));
            forlad(find(*d, "co2_min"));
            klik(find<QPushButton>(*d, "Afslut"));
        },
        &ovn);
    klik(find<QPushButton>(ovn, "en13384"));
    EXPECT_EQ(program->sag.en13384.co2_min, QStringLiteral("20"));
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
}

// Operation and wind from the design conditions: the roof questions decide the
// wind situation, which the user may still change by hand.
TEST_F(En13384Vinduer, DriftOgVindFraForudsaetningerne) {
    RogforudVindue forud(*program);
    test::vis(forud);
    test::naar_modal(
        [](QWidget* d) {
            auto* vind = find<Valgfelt>(*d, "vind");
            EXPECT_EQ(vind->currentIndex(), 0);
            // A 30° roof, the air intake on the other side, more than 1 m from the ridge.
            klik(find<QPushButton>(*d, "bestem"));
            EXPECT_EQ(vind->currentIndex(), 1);
            klik(find<QCheckBox>(*d, "svar6")); // by the coast
            klik(find<QPushButton>(*d, "bestem"));
            EXPECT_EQ(vind->currentIndex(), 2);
            klik(find<QCheckBox>(*d, "svar1")); // more than 40 cm above the ridge
            klik(find<QPushButton>(*d, "bestem"));
            EXPECT_EQ(vind->currentIndex(), 0);
            skriv(find(*d, "taghaeldning"), QStringLiteral("45"));
            forlad(find(*d, "taghaeldning"));
            klik(find<QCheckBox>(*d, "svar1"));
            klik(find<QPushButton>(*d, "bestem"));
            EXPECT_EQ(vind->currentIndex(), 2);
            auto* drift = find<Valgfelt>(*d, "drift");
            drift->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            QTest::keyClick(drift, Qt::Key_Down);
            klik(find<QPushButton>(*d, "Afslut"));
        },
        &forud);
    klik(find<QPushButton>(forud, "en13384"));
    EXPECT_EQ(program->sag.en13384.vind, 2);
    EXPECT_EQ(program->sag.en13384.drift, 1);
}

} // namespace
} // namespace korvadis
