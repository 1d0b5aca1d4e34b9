// The "Udmunding" window, reached from the design conditions as a user
// reaches it: typed inputs land in the case, the check beside them follows.

#include "app/program.h"
#include "calc/testanlaeg.h"
#include "calc/udmunding.h"
#include "dialogs/vinduer/rogforud_vindue.h"
#include "faelles/vinduer/felter.h"
#include "gui_hjaelp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace korvadis {
namespace {

using test::find;
using test::forlad;
using test::klik;
using test::skriv;

class UdmundingVinduet : public test::MedProgram {
protected:
    // Runs handling on the outlet window opened from the design conditions.
    void fra_forudsaetningerne(std::function<void(QWidget*)> handling) {
        RogforudVindue forud(*program);
        test::vis(forud);
        EXPECT_EQ(find<QPushButton>(forud, "udmunding")->text(), QStringLiteral("Udmunding..."));
        test::naar_modal(std::move(handling), &forud);
        klik(find<QPushButton>(forud, "udmunding"));
    }
};

void vaelg(Valgfelt* liste, int trin) {
    liste->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    for (int i = 0; i < trin; ++i) {
        QTest::keyClick(liste, Qt::Key_Down);
    }
}

// A stove 0.30 m above the ridge of a 35° roof, 1.0 m from the roof surface:
// Danish rule set, typed step by step; the check fails with D2 as it goes and
// passes once the outlet is raised to 0.40 m. The stove's powers are typed
// here; the German answers stay locked under Danish rules.
TEST_F(UdmundingVinduet, DanskBraendeovnTastesIndOgKontrolleresUndervejs) {
    test::pilleovn(*program);
    fra_forudsaetningerne([](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("udmunding"));
        auto* linjer = find<QLabel>(*d, "linjer");
        EXPECT_TRUE(linjer->text().contains(QStringLiteral("ikke kontrolleret")));
        vaelg(find<Valgfelt>(*d, "regelsaet"), 1);
        EXPECT_FALSE(find<QGroupBox>(*d, "tyskland")->isEnabled());
        EXPECT_TRUE(find(*d, "indfyret")->isEnabled());
        for (auto [felt, tekst] :
             {std::pair{"taghaeldning", "35"}, std::pair{"over_kip", "0.3"},
              std::pair{"afstand_kip", "0.5"}, std::pair{"afstand_tagflade", "1"},
              std::pair{"indfyret", "8"}}) {
            skriv(find(*d, felt), QString::fromLatin1(tekst));
            forlad(find(*d, felt));
        }
        skriv(find<QLineEdit>(*d, "dato"), QStringLiteral("3.5.2023"));
        forlad(find<QLineEdit>(*d, "dato"));
        EXPECT_EQ(find<QLineEdit>(*d, "dato")->text(), QStringLiteral("2023-05-03"));
        skriv(find(*d, "afstand1"), QStringLiteral("6"));
        forlad(find(*d, "afstand1"));
        skriv(find(*d, "overkant1"), QStringLiteral("-1.5"));
        forlad(find(*d, "overkant1"));
        EXPECT_TRUE(linjer->text().contains(QStringLiteral("D2: ikke opfyldt")))
            << linjer->text().toStdString();
        EXPECT_TRUE(linjer->text().contains(QStringLiteral("D3: opfyldt")));
        EXPECT_TRUE(linjer->text().contains(QStringLiteral("D5: ikke opfyldt")));
        skriv(find(*d, "over_kip"), QStringLiteral("0.4"));
        forlad(find(*d, "over_kip"));
        EXPECT_TRUE(linjer->text().contains(QStringLiteral("Udmunding (Danmark): opfyldt")));
        klik(find<QPushButton>(*d, "Afslut"));
    });
    const Udmundingsdata& u = program->sag.udmunding;
    EXPECT_EQ(u.regelsaet, regler_danmark);
    EXPECT_EQ(u.taghaeldning, QStringLiteral("35"));
    EXPECT_EQ(u.over_kip, QStringLiteral("0.4"));
    EXPECT_EQ(u.indfyret, QStringLiteral("8"));
    EXPECT_EQ(u.dato, QStringLiteral("2023-05-03"));
    EXPECT_EQ(u.aabninger[0].afstand, QStringLiteral("6"));
    EXPECT_EQ(u.aabninger[0].overkant, QStringLiteral("-1.5"));
    EXPECT_EQ(udmunding::kontroller(program->sag).samlet, udmunding::Samlet::bestaaet);
}

// A boiler's powers come from its dialog and are locked; German rules open the
// German answers, and a date that is none is refused and left empty.
TEST_F(UdmundingVinduet, KedelensEffekterOgTyskeSvar) {
    test::gaskedel_20kw(*program);
    fra_forudsaetningerne([](QWidget* d) {
        vaelg(find<Valgfelt>(*d, "regelsaet"), 2);
        EXPECT_TRUE(find<QGroupBox>(*d, "tyskland")->isEnabled());
        EXPECT_FALSE(find(*d, "indfyret")->isEnabled());
        EXPECT_FALSE(find(*d, "ydelse")->isEnabled());
        EXPECT_EQ(find(*d, "ydelse")->text(), QStringLiteral("20.0"));
        vaelg(find<Valgfelt>(*d, "land"), 9); // Niedersachsen
        klik(find<QCheckBox>(*d, "bloedt_tag"));
        skriv(find<QLineEdit>(*d, "dato"), QStringLiteral("i fjor"));
        forlad(find<QLineEdit>(*d, "dato"));
        EXPECT_EQ(find<QLineEdit>(*d, "dato")->text(), QString());
        EXPECT_TRUE(find<QLabel>(*d, "linjer")->text().contains(QStringLiteral("G7.1")));
        klik(find<QPushButton>(*d, "Afslut"));
    });
    const Udmundingsdata& u = program->sag.udmunding;
    EXPECT_EQ(u.regelsaet, regler_tyskland);
    EXPECT_EQ(u.land, niedersachsen);
    EXPECT_TRUE(u.bloedt_tag);
    EXPECT_TRUE(u.dato.isEmpty());
    EXPECT_EQ(beskeder.beskeder.size(), 1u);
}

} // namespace
} // namespace korvadis
