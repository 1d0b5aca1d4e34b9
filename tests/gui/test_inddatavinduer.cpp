// The windows of the fuel, design-conditions, boiler and fireplace/stove
// dialogs, driven as a user drives them: real keys, clicks and focus moves.

#include "app/program.h"
#include "dialogs/referencetabeller.h"
#include "dialogs/vinduer/pejsbillede_vindue.h"
#include "dialogs/vinduer/rogbrand_vindue.h"
#include "dialogs/vinduer/rogforud_vindue.h"
#include "dialogs/vinduer/rogkedel_vindue.h"
#include "dialogs/vinduer/rogpejs_vindue.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/felter.h"
#include "gui/gui_hjaelp.h"
#include "testhjaelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvadis {
namespace {

using test::find;
using test::forlad;
using test::klik;
using test::skriv;
using test::vis;

// Each test opens real windows on the fixture's program, drives them through the helpers, and then
// compares two places: the text shown in the widgets and the data stored in program->sag. Messages
// to the user are collected in beskeder instead of being looked for on screen, so a test can check
// their number and wording.
class Inddatavinduer : public test::MedProgram {
protected:
    // The language is set through a free function and not through the fixture, so a test that
    // switches to UK would otherwise leave it set for the next one, whose expected texts are
    // Danish.
    void TearDown() override { saet_sprog(QStringLiteral("DK")); }

    // The caller owns the window. Held as a local of the test body, it is destroyed before the
    // fixture and the program it refers to.
    template <class V> std::unique_ptr<V> aabn() {
        auto v = std::make_unique<V>(*program);
        vis(*v);
        return v;
    }
};

// One DIN tick box and its field, in any of the three windows with them.
struct DinTilfaelde {
    // Key for lav_vindue, which picks the window class from it. The next two fields are object
    // names looked up in that window.
    const char* vindue;
    const char* din;
    const char* felt;
    const char* standard; // written while ticked
    const char* eget;     // typed while unticked
};

// Any name other than the first two gives the fireplace window, and that branch also changes the
// program: the heat source stays set to pejs for whatever runs afterwards.
std::unique_ptr<QWidget> lav_vindue(const char* vindue, Program& program) {
    const QString navn = QString::fromLatin1(vindue);
    if (navn == QStringLiteral("forudsat")) {
        return std::make_unique<RogforudVindue>(program);
    }
    if (navn == QStringLiteral("rogvarmegiver")) {
        return std::make_unique<RogkedelVindue>(program);
    }
    // Has to be set before the window is shown, because the same class serves both fireplace and
    // stove and picks its layout by this value.
    program.sag.varmegiverart = pejs;
    return std::make_unique<RogpejsVindue>(program);
}

// Takes each box through ticked, unticked and ticked again. Unticking only opens the field;
// ticking again throws away what the user typed and puts the standard value back.
TEST_F(Inddatavinduer, DinKrydsLaaserFeltetMedStandardvaerdien) {
    // Box names repeat between windows with different meanings: din06 governs se in one and
    // dp_forbraendingsluft in another. Values are compared as text, so "4.0" and "4" are different
    // expectations.
    const DinTilfaelde tilfaelde[] = {
        // Placement 0 of the shipped table: outside 15, ambient 20, mouth 0.
        {"forudsat", "din01", "udetemp", "15", "-12"},
        {"forudsat", "din03", "omgtemp_munding", "0", "5"},
        {"forudsat", "din04", "gaskonst", "288", "287.1"},
        {"forudsat", "din05", "sh", "0.5", "0.7"},
        {"forudsat", "din06", "se", "1.2", "1.5"},
        {"forudsat", "din07", "forhold_luft_roggas", "0.9", "1.1"},
        {"rogvarmegiver", "din06", "dp_forbraendingsluft", "4.0", "6"},
        {"pejsen", "din03", "trog", "80", "120"},
        {"pejsen", "din04", "dp_forbraendingsluft", "4", "7"},
    };
    // The window is new for each row but the program is shared. Every row ends with its box ticked
    // again, so the rows that follow do not start from a typed value.
    for (const DinTilfaelde& t : tilfaelde) {
        SCOPED_TRACE(std::string(t.vindue) + " " + t.din);
        auto v = lav_vindue(t.vindue, *program);
        vis(*v);
        auto* din = find<QCheckBox>(*v, t.din);
        auto* felt = find(*v, t.felt);
        ASSERT_TRUE(din && felt);
        EXPECT_TRUE(din->isChecked());
        EXPECT_FALSE(felt->isEnabled());
        EXPECT_EQ(felt->text(), QString::fromLatin1(t.standard));

        klik(din);
        EXPECT_FALSE(din->isChecked());
        EXPECT_TRUE(felt->isEnabled());
        EXPECT_EQ(felt->text(), QString::fromLatin1(t.standard)); // keeps its text
        skriv(felt, QString::fromLatin1(t.eget));
        forlad(felt);
        EXPECT_EQ(felt->text(), QString::fromLatin1(t.eget));

        klik(din);
        EXPECT_TRUE(din->isChecked());
        EXPECT_FALSE(felt->isEnabled());
        EXPECT_EQ(felt->text(), QString::fromLatin1(t.standard));
    }
    // The typed values are all accepted by their fields; one outside its interval would have left
    // a message here.
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// While din01 is ticked the efficiency is calculated from the heat output, and the fired input
// follows from it: 100 * 10 / 86 = 11.63, shown as 11.6.
TEST_F(Inddatavinduer, KedelensDinKrydsRegnerFraVarmeeffekten) {
    // Gas (default code 3), 10 kW: efficiency lg 10 + 85 and Qf = 100 * 10 / 86.
    program->sag.braendsel.liste1.vaelg(0);
    auto v = aabn<RogkedelVindue>();
    auto* vgrad = find(*v, "vgrad");
    auto* din01 = find<QCheckBox>(*v, "din01");
    EXPECT_EQ(vgrad->text(), QStringLiteral("86.0"));
    EXPECT_EQ(find(*v, "indfyret_effekt")->text(), QStringLiteral("11.6"));

    klik(din01);
    skriv(vgrad, QStringLiteral("80"));
    forlad(vgrad);
    // The user's own efficiency now goes into the same formula: 100 * 10 / 80 = 12.5.
    EXPECT_EQ(find(*v, "indfyret_effekt")->text(), QStringLiteral("12.5"));
    // Ticking again must recalculate both fields, not just lock the efficiency; otherwise the
    // input would stay at 12.5 beside an efficiency of 86.0.
    klik(din01);
    EXPECT_EQ(vgrad->text(), QStringLiteral("86.0"));
    EXPECT_EQ(find(*v, "indfyret_effekt")->text(), QStringLiteral("11.6"));
}

TEST_F(Inddatavinduer, TalUdenforIntervalletGiverBeskedOgGraensen) {
    auto v = aabn<RogforudVindue>();
    auto* geohojde = find(*v, "geohojde");
    // One above the upper bound, so the field should fall back to the nearest bound and not to its
    // earlier value.
    skriv(geohojde, QStringLiteral("10001"));
    forlad(geohojde);

    // An assertion that stops the test, since the next lines index the first message.
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst,
              QStringLiteral("Geodæisk højde: Tallet skal ligge i intervallet: 0 - 10000"));
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fejl"));
    EXPECT_EQ(geohojde->text(), QStringLiteral("10000"));
    // The corrected number must reach the stored data too, not only the screen.
    EXPECT_EQ(program->sag.forudsat.geohojde, QStringLiteral("10000"));
    // The field takes the focus back once the message is gone.
    EXPECT_TRUE(QTest::qWaitFor([geohojde] { return geohojde->hasFocus(); }, 1000));

    // The bounds themselves pass without a message.
    auto* udetemp = find(*v, "udetemp");
    // The outside temperature is locked while din01 is ticked, so the box is cleared before
    // typing.
    klik(find<QCheckBox>(*v, "din01"));
    for (const char* graense : {"-50", "50"}) {
        skriv(udetemp, QString::fromLatin1(graense));
        forlad(udetemp);
        EXPECT_EQ(udetemp->text(), QString::fromLatin1(graense));
    }
    // Still the one message from the altitude; the list keeps growing through the test.
    EXPECT_EQ(beskeder.beskeder.size(), 1u);
}

TEST_F(Inddatavinduer, KommaBliverPunktOgBogstaverFalderBort) {
    auto v = aabn<RogforudVindue>();
    klik(find<QCheckBox>(*v, "din05"));
    auto* sh = find(*v, "sh");
    skriv(sh, QStringLiteral("1,5x"));
    // Checked before the field is left: the comma is turned into a point and the letter refused
    // during typing, not in a later clean-up.
    EXPECT_EQ(sh->text(), QStringLiteral("1.5"));
    forlad(sh);
    EXPECT_EQ(program->sag.forudsat.sh, QStringLiteral("1.5"));
}

TEST_F(Inddatavinduer, PlaceringenFlytterDeKrydsedeTemperaturer) {
    auto v = aabn<RogforudVindue>();
    auto* placering = find<Valgfelt>(*v, "placering");
    // Only the ambient temperature is released. din03 stays ticked, so the mouth temperature must
    // still follow the placement.
    klik(find<QCheckBox>(*v, "din02"));
    skriv(find(*v, "omgtemp"), QStringLiteral("22"));
    forlad(find(*v, "omgtemp"));

    // Placement 4, wet operation: mouth -15 (ticked), ambient stays the user's.
    placering->setCurrentIndex(4);
    EXPECT_EQ(program->sag.forudsat.placering.valgt, 4);
    EXPECT_EQ(find(*v, "omgtemp_munding")->text(), QStringLiteral("-15"));
    EXPECT_EQ(find(*v, "omgtemp")->text(), QStringLiteral("22"));
}

TEST_F(Inddatavinduer, SprogskiftVisesVedNaesteAabning) {
    auto braendsel = aabn<RogbrandVindue>();
    auto* liste = find<QListWidget>(*braendsel, "liste1");
    // Marks a row other than the first, so that the check after the switch can tell a kept
    // selection from a reset one.
    liste->setCurrentRow(3);
    EXPECT_EQ(braendsel->windowTitle(), QStringLiteral("Valgmuligheder"));
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Naturgas H  Hu 49,1 MJ/kg"));
    braendsel->hide();
    // Built and shown while the language is still Danish, so its English texts later must come
    // from showing it again and not from its construction.
    auto forudsat = aabn<RogforudVindue>();
    forudsat->hide();

    // The main window's language switch: language, then the reference tables.
    saet_sprog(QStringLiteral("UK"));
    // The fuel names come from these tables, so they are reloaded after the language is set. The
    // decimal sign changes with them, from 49,1 to 49.1.
    indlaes_referencetabeller(*program);
    // An open window keeps its texts until it is activated again.
    EXPECT_EQ(braendsel->windowTitle(), QStringLiteral("Valgmuligheder"));

    vis(*braendsel);
    EXPECT_EQ(braendsel->windowTitle(), QStringLiteral("Selection"));
    EXPECT_EQ(find<QGroupBox>(*braendsel, "box1")->title(), QStringLiteral("Choice of fuel"));
    EXPECT_EQ(find<QPushButton>(*braendsel, "Afbryd")->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Natural gas H  Hu 49.1 MJ/kg"));
    // Replacing the item texts must not move the user's mark.
    EXPECT_EQ(liste->currentRow(), 3);

    vis(*forudsat);
    EXPECT_EQ(find<QLabel>(*forudsat, "Label1")->text(),
              QStringLiteral("Altitude above sea level"));
    EXPECT_EQ(find<Valgfelt>(*forudsat, "placering")->itemText(0),
              QStringLiteral("Chimney inside a heated building"));
}

TEST_F(Inddatavinduer, BraendselsvalgAnvendesKunVedValg) {
    program->sag.braendsel.liste1.vaelg(0);
    program->braendsel->anvend_braendsel();
    // Fixes the starting picture; without it, the later check that cancelling leaves the picture
    // alone would prove little.
    ASSERT_EQ(program->sag.plantbillede, QStringLiteral("plant5.bmp"));

    // Cancelling keeps the marked fuel in the list but not its picture and group.
    auto v = aabn<RogbrandVindue>();
    auto* liste = find<QListWidget>(*v, "liste1");
    liste->setCurrentRow(3); // heating oil
    klik(find<QPushButton>(*v, "Afbryd"));
    EXPECT_FALSE(v->isVisible());
    // The stored selection follows the mark at once, while picture and group wait until the choice
    // is confirmed. After cancelling they therefore still belong to fuel 0.
    EXPECT_EQ(program->sag.braendsel.liste1.valgt, 3);
    EXPECT_EQ(program->sag.plantbillede, QStringLiteral("plant5.bmp"));
    EXPECT_EQ(program->sag.braendselsgruppe, 2);

    // A double click chooses and closes.
    vis(*v);
    const QRect post = liste->visualItemRect(liste->item(4)); // firewood
    // A double click starts with a press, which the list needs to take it.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, post.center());
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, post.center());
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(program->sag.braendsel.liste1.valgt, 4);
    EXPECT_EQ(program->sag.plantbillede, QStringLiteral("plant3.bmp"));
    // Both the picture and the group have moved on from the gas values, which shows that the
    // double click applied the fuel and did not merely close the window.
    EXPECT_EQ(program->sag.braendselsgruppe, 0);
}

TEST_F(Inddatavinduer, KedelensFormStyrerBMaalet) {
    auto v = aabn<RogkedelVindue>();
    auto* formen = find<Valgfelt>(*v, "formen");
    auto* a_maal = find(*v, "a_maal");
    auto* b_maal = find(*v, "b_maal");
    formen->setCurrentIndex(2); // rectangular
    EXPECT_TRUE(b_maal->isEnabled());
    EXPECT_EQ(find<QLabel>(*v, "Label17")->text(), QStringLiteral("A-mål"));
    skriv(a_maal, QStringLiteral("0.15"));
    forlad(a_maal);
    // With a rectangular outlet the two dimensions are independent, so entering A leaves B at 0.
    EXPECT_EQ(b_maal->text(), QStringLiteral("0"));

    formen->setCurrentIndex(0); // circular
    EXPECT_FALSE(b_maal->isEnabled());
    // Switching to circular copies the diameter into the locked B field, replacing its 0.
    EXPECT_EQ(b_maal->text(), QStringLiteral("0.15"));
    EXPECT_EQ(find<QLabel>(*v, "Label17")->text(), QStringLiteral("Diameter af røggafgang"));
    EXPECT_EQ(find<QLabel>(*v, "Label19")->palette().color(QPalette::WindowText),
              QColor(128, 128, 128));
    EXPECT_FALSE(find(*v, "forelobig_diameter")->isVisible());
    // A new diameter: the greyed B-dimension shows it too, as the calculation
    // uses it.
    skriv(a_maal, QStringLiteral("0.13"));
    forlad(a_maal);
    EXPECT_EQ(b_maal->text(), QStringLiteral("0.13"));
}

TEST_F(Inddatavinduer, BilledvaelgerenSkifterBilledeOgFelter) {
    program->sag.varmegiverart = pejs;
    auto v = aabn<RogpejsVindue>();
    auto* vaelger = find<QScrollBar>(*v, "billedvaelger");
    auto* billede = find<QLabel>(*v, "pejsbillede");
    auto* b_maal = find(*v, "b_maal");
    auto* c_maal = find(*v, "c_maal");
    ASSERT_TRUE(vaelger->isVisible());
    EXPECT_EQ(vaelger->value(), 1);
    EXPECT_FALSE(b_maal->isEnabled());
    EXPECT_FALSE(c_maal->isEnabled());

    skriv(find(*v, "h_maal"), QStringLiteral("0.6"));
    skriv(find(*v, "a_maal"), QStringLiteral("0.8"));
    // Neither field has been left, so the area is recalculated during typing: 0.6 * 0.8 = 0.48.
    EXPECT_EQ(find(*v, "areal")->text(), QStringLiteral("0.48"));
    // h < a: 600 kg/(h m2), ticked, follows each keystroke.
    EXPECT_EQ(find(*v, "massestrom")->text(), QStringLiteral("0.08000"));

    struct Type {
        int n;
        bool b, c;
    };
    // The order matters. The selector starts at 1, and a scroll bar reports only real changes, so
    // 1 comes last; that also makes the later step to 2 a change.
    for (const Type t :
         {Type{2, true, false}, Type{3, true, true}, Type{4, true, false}, Type{1, false, false}}) {
        SCOPED_TRACE(t.n);
        // Clicking the arrow moves one type; a step up from 4 is made by setting.
        vaelger->setValue(t.n);
        EXPECT_EQ(program->sag.pejsen.billedvaelger, t.n);
        // Images in different pixel formats do not compare equal, so the file is converted to the
        // format of the shown picture first.
        EXPECT_EQ(billede->pixmap().toImage(),
                  QImage(QStringLiteral("pejs%1.bmp").arg(t.n))
                      .convertToFormat(billede->pixmap().toImage().format()));
        EXPECT_EQ(b_maal->isEnabled(), t.b);
        EXPECT_EQ(c_maal->isEnabled(), t.c);
        EXPECT_EQ(find<QLabel>(*v, "Label4")->palette().color(QPalette::WindowText) ==
                      QColor(128, 128, 128),
                  !t.c);
    }
    vaelger->setValue(2);
    skriv(b_maal, QStringLiteral("0.5"));
    EXPECT_EQ(find(*v, "areal")->text(), QStringLiteral("0.62")); // 0.8 (0.8 + 0.5) 0.6

    // The stove: one opening, its own picture, no selector.
    v->hide();
    // Changed while the window is hidden, since the new heat source takes effect when it is shown
    // again.
    program->sag.varmegiverart = braendeovn;
    vis(*v);
    EXPECT_FALSE(vaelger->isVisible());
    // The selector stood at 2 for the fireplace; showing the stove has to bring the stored type
    // back to 1.
    EXPECT_EQ(program->sag.pejsen.billedvaelger, 1);
    EXPECT_EQ(
        billede->pixmap().toImage(),
        QImage(QStringLiteral("pejs6.bmp")).convertToFormat(billede->pixmap().toImage().format()));
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Brændeovnsbeskrivelse"));
    EXPECT_FALSE(find<QPushButton>(*v, "forudsaetninger")->isEnabled());
    EXPECT_EQ(find(*v, "pw")->text(), QStringLiteral("10.0"));
}

TEST_F(Inddatavinduer, ForudsaetningerViserPejsensBillede) {
    program->sag.varmegiverart = pejs;
    auto v = aabn<RogpejsVindue>();
    QString titel;
    QImage vist;
    // Registered before the click, because the click does not return until the dialog is closed,
    // and it is this callback that presses OK. Caption and picture are copied out for the checks
    // that follow.
    test::naar_modal([&](QWidget* d) {
        titel = d->windowTitle();
        vist = d->findChild<QLabel*>(QStringLiteral("billede"))->pixmap().toImage();
        klik(d->findChild<QPushButton*>(QStringLiteral("OK")));
    });
    klik(find<QPushButton>(*v, "forudsaetninger"));
    // Its own caption, not the design conditions dialog's.
    EXPECT_EQ(titel, QStringLiteral("Pejsens forudsætninger (DIN 18895)"));
    EXPECT_EQ(vist, QImage(QStringLiteral("pejs5.bmp")).convertToFormat(vist.format()));
    EXPECT_TRUE(QFile::exists(QStringLiteral("test5.bmp")));
}

} // namespace
} // namespace korvadis
