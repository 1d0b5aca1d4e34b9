// The whole program as a user meets it: the main window with every window and
// command connected, a saved case loaded from the menu (which recalculates it),
// the plant opened from the menu with its result lines, and saved again.

#include "app/program.h"
#include "app/sagskommandoer.h"
#include "app/tilslutninger.h"
#include "app/vinduer/inddatavinduer.h"
#include "app/vinduer/produktvalgsvinduer.h"
#include "app/vinduer/rapportvisning.h"
#include "app/vinduer/rogbesk_vindue.h"
#include "app/vinduer/rogmain.h"
#include "app/vinduer/sektionsvinduer.h"
#include "calc/anlaegsbillede.h"
#include "calc/beregning.h"
#include "calc/en13384_visning.h"
#include "calc/tabeller.h"
#include "case/sagsfil.h"
#include "faelles/besked.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "faelles/vinduer/felter.h"
#include "faelles/vinduer/vinduer.h"
#include "fans/produktvalg.h"
#include "gui_hjaelp.h"
#include "reports/rapportsider.h"
#include "reports/rapportvalg.h"
#include "reports/udskrift.h"
#include "reports/vinduer/rapportvinduer.h"
#include "testhjaelp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace korvadis {
namespace {

// Danish words that neither German nor English has; each found as a whole
// word.
const QStringList danske_ord = {
    "Afbryd",
    "Hjælp",
    "Røgrør",
    "Skorsten",
    "Brændsel",
    "Kedel",
    "værdi",
    "Værdi",
    "Ønskes",
    "Vælg",
    "Nyeste",
    "Rustfrit",
    "ledningsdiagram",
    "Kedelstyring",
    "Bundplade",
    "Gem",
    "Hent",
    "Udskriv",
    "Beregning",
    "Forudsætninger",
    "Tryktab",
    "Røgsuger",
    "Tilbehør",
    "Brændertype",
    "Automatiktype",
    "Fastbrændsel",
    "Pejs",
    "brændeovn",
    "Sektion",
    "Længde",
    "Højde",
    "Materiale",

    "Bekræft",
    "Advarsel",
    "Fejl",
    "ikke",
    "og",
    "eller",
    "med",
    "uden",
    "Sagen",
    "Filen",
    "Udmunding",
    "Røggas",
    "røggas",
    "Varmeeffekt",
    "Virkningsgrad",
    "Undertryk",
    "Kopier",
    "Projektdata",
    "Resultater",
    "Overførte",
    "Kriterier",
    "Flowkontrol",
    "Unavngivet",
    "Seneste",
    "sager",
};

QStringList danske_i(const QString& tekst) {
    QStringList fundet;
    for (const QString& ord : danske_ord) {
        const QRegularExpression r(QStringLiteral("(^|[^\\w])") + QRegularExpression::escape(ord) +
                                   QStringLiteral("($|[^\\w])"));
        if (r.match(tekst).hasMatch()) {
            fundet << ord;
        }
    }
    return fundet;
}

// Every text a window shows: caption, labels, buttons, group titles, list
// entries, tabs, table headings, text boxes.
QStringList tekster_i(QWidget& w) {
    QStringList t{w.windowTitle()};
    for (auto* x : w.findChildren<QLabel*>()) {
        if (x->isVisibleTo(&w)) {
            t << x->text();
        }
    }
    for (auto* x : w.findChildren<QAbstractButton*>()) {
        if (x->isVisibleTo(&w)) {
            t << x->text();
        }
    }
    for (auto* x : w.findChildren<QGroupBox*>()) {
        t << x->title();
    }
    for (auto* x : w.findChildren<QComboBox*>()) {
        for (int i = 0; i < x->count(); ++i) {
            t << x->itemText(i);
        }
    }
    for (auto* x : w.findChildren<QListWidget*>()) {
        for (int i = 0; i < x->count(); ++i) {
            t << x->item(i)->text();
        }
    }
    for (auto* x : w.findChildren<QTabBar*>()) {
        for (int i = 0; i < x->count(); ++i) {
            t << x->tabText(i);
        }
    }
    for (auto* x : w.findChildren<QTableWidget*>()) {
        for (int c = 0; c < x->columnCount(); ++c) {
            if (const QTableWidgetItem* h = x->horizontalHeaderItem(c)) {
                t << h->text();
            }
        }
    }
    for (auto* x : w.findChildren<QPlainTextEdit*>()) {
        t << x->toPlainText();
    }
    for (auto* x : w.findChildren<QAction*>()) {
        t << x->text();
    }
    for (auto* x : w.findChildren<QMenu*>()) {
        t << x->title();
    }
    return t;
}

class HeleProgrammet : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        mappe.kopier_data();
        saet_sprog(QString());
        saet_argumenter({});
        tilslut_sagskommandoer();
        saet_inddatavinduer();
        saet_sektionsvinduer();
        saet_beskrivelsesvindue();
        saet_produktvalgsvinduer();
        saet_rapportvinduer();
        saet_rapportvisning();
        saet_filtjeneste([this](const FilDialog& d) -> std::optional<QString> {
            dialoger.push_back(d);
            return svar;
        });
        program = std::make_unique<Program>();
        vindue = std::make_unique<Rogmain>(*program, QStringList{});
        vindue->show();
        vindue->opstart();
    }
    void TearDown() override {
        vindue.reset();
        saet_filtjeneste({});
        for (int v = 0; v < int(Vindue::antal); ++v) {
            saet_vinduesfabrik(Vindue(v), {});
        }
        sagskommandoer() = {};
        saet_resultatvisning({});
        saet_sprog(QStringLiteral("DK"));
    }

    void tjek(const QString& hvor, const QStringList& tekster) {
        for (const QString& t : tekster) {
            const QStringList d = danske_i(t);
            if (!d.isEmpty()) {
                ADD_FAILURE() << hvor.toStdString() << ": \"" << t.left(200).toStdString()
                              << "\" has " << d.join(u", ").toStdString();
            }
        }
    }

    test::MidlertidigMappe mappe;
    test::BeskedOptager beskeder;
    std::vector<FilDialog> dialoger;
    std::optional<QString> svar;
    std::unique_ptr<Program> program;
    std::unique_ptr<Rogmain> vindue;

    QDialog& produktvalg() { return *korvadis::vindue(Vindue::produktvalg); }
    Valgfelt* liste(int pos) {
        return test::find<Valgfelt>(produktvalg(), kriterieorden[std::size_t(pos)]);
    }
    void vaelg(int pos, int post) {
        Valgfelt* l = liste(pos);
        ASSERT_TRUE(l->isEnabled()) << kriterieorden[std::size_t(pos)];
        ASSERT_LT(post, l->count()) << kriterieorden[std::size_t(pos)];
        l->setCurrentIndex(post);
        emit l->activated(post);
    }
    // The selection window as the user sees it: every list's entries, its
    // shown choice and whether it is open; the two number fields.
    QString valgskaerm() {
        QStringList d;
        for (int pos = 0; pos < antal_kriterier; ++pos) {
            if (pos == tryktabspjaeld_k) {
                auto* t = test::find<Talfelt>(produktvalg(), "tryktabspjaeld");
                d << t->text() + (t->isEnabled() ? u'+' : u'-');
                continue;
            }
            Valgfelt* l = liste(pos);
            QStringList poster;
            for (int i = 0; i < l->count(); ++i) {
                poster << l->itemText(i);
            }
            d << QStringLiteral("%1[%2]%3")
                     .arg(l->currentText(), poster.join(u'|'), l->isEnabled() ? u"+" : u"-");
        }
        return d.join(u' ');
    }
    void aaben_produktvalg() {
        vindue->handling(Punkt::Rgsuger1)->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&produktvalg()));
        QApplication::processEvents();
    }
};

TEST_F(HeleProgrammet, HentetSagRegnesIgenOgVisesMedResultatlinjer) {
    QFile::remove(mappe.sti(QStringLiteral("result.dat")));
    svar = mappe.sti(QStringLiteral("eksempel-gaskedel.sag"));
    vindue->handling(Punkt::Hentsag1)->trigger();
    ASSERT_EQ(dialoger.size(), 1u);
    EXPECT_FALSE(dialoger[0].gem);
    EXPECT_TRUE(dialoger[0].filter.startsWith(QStringLiteral("Sagsfiler")));
    for (const auto& b : beskeder.beskeder) {
        ADD_FAILURE() << b.titel.toStdString() << ": " << b.tekst.toStdString();
    }
    // Loading ends with the calculation: flags, results file, hand-over.
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_FALSE(program->sag.ny_beregning);
    EXPECT_TRUE(QFileInfo::exists(mappe.sti(QStringLiteral("result.dat"))));
    EXPECT_GT(tekst_til_tal(program->sag.produktvalgsprogram.mstrom), 0);
    EXPECT_EQ(program->sag.rogvarmegiver.varmeeffekt, QStringLiteral("20"));
    EXPECT_EQ(program->sag.plantbillede, QStringLiteral("plant5.bmp"));
    // The boiler entry is ticked; fireplace and stove are not on offer.
    EXPECT_TRUE(vindue->handling(Punkt::Kedel1)->isChecked());
    EXPECT_FALSE(vindue->handling(Punkt::Pejs1)->isEnabled());
    EXPECT_FALSE(vindue->handling(Punkt::Brndeovn1)->isEnabled());

    // The plant opened from the menu shows the loaded case's five checks.
    bool set = false;
    test::naar_modal([&](QWidget* w) {
        auto* b = qobject_cast<RogbeskVindue*>(w);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->anlaegsbillede(), tegn_anlaeg(program->sag, program->tabeller));
        int i_farve = 0;
        for (const Anlaegslinje& l : anlaegslinjer(program->sag, program->tabeller)) {
            i_farve += l.farve == farve_opfyldt || l.farve == farve_ikke_opfyldt;
        }
        EXPECT_EQ(i_farve, 5);
        set = true;
        b->reject();
    });
    vindue->handling(Punkt::Kedel1)->trigger();
    EXPECT_TRUE(set);

    // Saved under a new name, the case file holds what was loaded.
    svar = mappe.sti(QStringLiteral("kopi.sag"));
    vindue->handling(Punkt::Gemsag1)->trigger();
    ASSERT_EQ(dialoger.size(), 2u);
    EXPECT_TRUE(dialoger[1].gem);
    const QStringList linjer = laes_alle_linjer(mappe.sti(QStringLiteral("kopi.sag")));
    ASSERT_GE(linjer.size(), 182);
    EXPECT_EQ(linjer[6], QStringLiteral("20"));
    EXPECT_EQ(linjer[71], QStringLiteral("8"));
}

// Mended: after working on an oil case, "Hent sag" of the gas example showed
// the oil case's fuel, damper loss and flange in the selection; a damaged
// file was loaded over the case on screen. "Hent sag" now starts the
// selection from nothing, as a program just started shows the same file; a
// file that holds no case is refused with a stop box and changes nothing.
TEST_F(HeleProgrammet, HentSagStarterValgetForfraOgAfviserEnSkadetFil) {
    svar = mappe.sti(QStringLiteral("eksempel-gaskedel.sag"));
    vindue->handling(Punkt::Hentsag1)->trigger();
    aaben_produktvalg();
    const QString frisk = valgskaerm();
    EXPECT_TRUE(liste(braendsel_k)->isEnabled());
    EXPECT_EQ(liste(braendsel_k)->currentIndex(), 0); // the example burns gas

    vaelg(braendsel_k, 1);   // oil
    vaelg(flowkontrol_k, 1); // flue damper
    vaelg(flowkontroltilbehor_k, 1);
    auto* tryktab = test::find<Talfelt>(produktvalg(), "tryktabspjaeld");
    ASSERT_TRUE(tryktab->isEnabled());
    test::skriv(tryktab, QStringLiteral("15"));
    test::forlad(tryktab);
    ASSERT_NE(valgskaerm(), frisk);
    produktvalg().hide();

    // The question about the changed selection is answered "Gem ikke".
    beskeder.beskeder.clear();
    beskeder.svar = Knap::Nej;
    vindue->handling(Punkt::Hentsag1)->trigger();
    aaben_produktvalg();
    EXPECT_EQ(valgskaerm(), frisk);
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Bekræft"));
    produktvalg().hide();
    beskeder.beskeder.clear();

    // Two lines hold no case of any layout.
    mappe.skriv_linjer(QStringLiteral("skadet.sag"), {QStringLiteral("1"), QStringLiteral("2")});
    const QStringList foer = sagsfil_linjer(program->sag);
    const bool udskriv = program->sag.udskrift_mulig;
    const bool aendret = vindue->hovedmenu().sag_aendret();
    svar = mappe.sti(QStringLiteral("skadet.sag"));
    vindue->handling(Punkt::Hentsag1)->trigger();
    ASSERT_FALSE(beskeder.beskeder.empty());
    const test::Besked& b = beskeder.beskeder.back();
    EXPECT_EQ(b.stil, BeskedStil::OkStop);
    EXPECT_EQ(b.titel, QStringLiteral("Sagen kan ikke hentes"));
    EXPECT_EQ(b.tekst,
              QStringLiteral("skadet.sag: kan ikke indeholde en sag: den har 2 linjer, en sag "
                             "mindst 55"));
    EXPECT_EQ(sagsfil_linjer(program->sag), foer);
    EXPECT_EQ(program->gem_filnavn, mappe.sti(QStringLiteral("eksempel-gaskedel.sag")));
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_EQ(program->sag.udskrift_mulig, udskriv);
    EXPECT_EQ(vindue->hovedmenu().sag_aendret(), aendret);
    EXPECT_FALSE(QFileInfo::exists(mappe.sti(QStringLiteral("error001.sag"))));
}

// Fault mended: opening the fan selection after "Hent sag" marked the case
// changed (the question on leaving it, the caption's mark), because the
// dialog fills in by itself what the case implies: the heat source and fuel
// of the calculation, and a loaded case's remembered choices. Opening and
// closing it leaves the case unchanged; a choice of the user marks it. Saved
// before the dialog opens, a case keeps its remembered choices.
TEST_F(HeleProgrammet, AabnetProduktvalgAendrerIkkeSagen) {
    beskeder.svar = Knap::Nej; // a changed case is not saved before the next load
    const auto hent = [this](const char* navn) {
        svar = mappe.sti(QString::fromLatin1(navn));
        vindue->handling(Punkt::Hentsag1)->trigger();
    };
    const auto gem = [this](const char* navn) {
        svar = mappe.sti(QString::fromLatin1(navn));
        vindue->handling(Punkt::Gemsag1)->trigger();
    };
    const auto aendret = [this] {
        vindue->opdater_titel(); // as when the user is back in the main window
        EXPECT_EQ(vindue->isWindowModified(), vindue->hovedmenu().sag_aendret());
        return vindue->hovedmenu().sag_aendret();
    };
    const auto tryktab = [this] { return test::find<Talfelt>(produktvalg(), "tryktabspjaeld"); };

    // A case with a selection: oil, flue damper with its loss typed.
    hent("eksempel-gaskedel.sag");
    aaben_produktvalg();
    vaelg(braendsel_k, 1);
    vaelg(flowkontrol_k, 1);
    vaelg(flowkontroltilbehor_k, 1);
    test::skriv(tryktab(), QStringLiteral("15"));
    test::forlad(tryktab());
    const QString valgt = valgskaerm();
    produktvalg().hide();
    gem("valgt.sag");
    ASSERT_FALSE(aendret());

    struct Tilfaelde {
        const char* fil;
        const char* vist; // what the dialog shows once opened; nullptr: its own start
    };
    const Tilfaelde tilfaelde[] = {{"eksempel-gaskedel.sag", nullptr}, {"valgt.sag", "valgt"}};
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.fil);
        hent(t.fil);
        EXPECT_FALSE(aendret());
        for (int gang = 0; gang < 2; ++gang) {
            aaben_produktvalg();
            if (t.vist) {
                EXPECT_EQ(valgskaerm(), valgt);
            }
            produktvalg().hide();
            QApplication::processEvents();
            EXPECT_FALSE(aendret()) << "opened " << gang + 1;
        }
        // A choice of the user's own.
        aaben_produktvalg();
        vaelg(flowkontrol_k, t.vist ? 0 : 1);
        produktvalg().hide();
        EXPECT_TRUE(aendret());
    }

    // Loaded and saved again without opening the selection: the file keeps it.
    hent("valgt.sag");
    gem("igen.sag");
    const QStringList foer = laes_alle_linjer(mappe.sti(QStringLiteral("valgt.sag")));
    const QStringList efter = laes_alle_linjer(mappe.sti(QStringLiteral("igen.sag")));
    EXPECT_EQ(efter, foer);
    hent("igen.sag");
    aaben_produktvalg();
    EXPECT_EQ(valgskaerm(), valgt);
    EXPECT_EQ(tryktab()->text(), QStringLiteral("15"));
}

// Mended: "Gem sag" of a loaded case proposed no file name, as the main
// window's activation forgot it. A loaded case proposes its own file in its
// folder, after the window was activated again and after a change of language;
// a new case proposes none.
TEST_F(HeleProgrammet, GemForeslaarDenHentedeSagsFil) {
    beskeder.svar = Knap::Nej; // a changed case is not saved before the new one
    ASSERT_TRUE(QDir(mappe.sti(QString())).mkpath(QStringLiteral("sager")));
    const QString villa = mappe.sti(QStringLiteral("sager/villa.sag"));
    ASSERT_TRUE(QFile::copy(mappe.sti(QStringLiteral("eksempel-gaskedel.sag")), villa));
    const auto gem_forslag = [this] {
        svar.reset(); // the user cancels
        vindue->handling(Punkt::Gemsag1)->trigger();
        EXPECT_TRUE(dialoger.back().gem);
        // "name in folder", readable when it fails
        return (dialoger.back().filnavn + QStringLiteral(" i ") + dialoger.back().mappe)
            .toStdString();
    };
    EXPECT_EQ(gem_forslag().substr(0, 3), " i ") << "a program just started";

    svar = villa;
    vindue->handling(Punkt::Hentsag1)->trigger();
    ASSERT_EQ(program->sag.rogvarmegiver.varmeeffekt, QStringLiteral("20"));
    const std::string hentet = "villa.sag i " + QFileInfo(villa).absolutePath().toStdString();
    vindue->FormActivate(); // back in the main window after the dialog
    EXPECT_EQ(gem_forslag(), hentet);
    vindue->handling(Punkt::Tysk1)->trigger();
    EXPECT_EQ(gem_forslag(), hentet) << "after a change of language";

    vindue->handling(Punkt::NySag1)->trigger();
    vindue->FormActivate();
    EXPECT_EQ(gem_forslag().substr(0, 3), " i ") << "a new case";

    // Opened as by a double-click from another folder: the same, and a new
    // case after it is saved where that case lies.
    ASSERT_TRUE(QDir(mappe.sti(QString())).mkpath(QStringLiteral("andre")));
    const QString hus = mappe.sti(QStringLiteral("andre/hus.sag"));
    ASSERT_TRUE(QFile::copy(villa, hus));
    vindue->aaben_sag(hus);
    vindue->FormActivate();
    EXPECT_EQ(gem_forslag(), "hus.sag i " + QFileInfo(hus).absolutePath().toStdString());
    vindue->handling(Punkt::NySag1)->trigger();
    EXPECT_EQ(gem_forslag(), " i " + QFileInfo(hus).absolutePath().toStdString());
}

TEST_F(HeleProgrammet, AfbrudtHentningRoererIntet) {
    svar.reset();
    const QString foer = program->sag.rogvarmegiver.varmeeffekt;
    vindue->handling(Punkt::Hentsag1)->trigger();
    EXPECT_EQ(dialoger.size(), 1u);
    EXPECT_EQ(program->sag.rogvarmegiver.varmeeffekt, foer);
    EXPECT_FALSE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// With the print and results windows connected as the desktop program has them.
class HeleProgrammetMedUdskrift : public HeleProgrammet {
protected:
    void SetUp() override {
        saet_rapportvinduer();
        saet_rapportvisning();
        HeleProgrammet::SetUp();
    }
    void TearDown() override {
        HeleProgrammet::TearDown();
        saet_resultatvisning({});
        saet_printeropsaetning({});
        saet_layouttjenester({}, {});
    }
    // "Forudsætninger" from the main menu: the altitude typed and OK.
    void ny_hoejde(const char* hoejde) {
        test::naar_modal([hoejde](QWidget* d) {
            auto* felt = test::find<Talfelt>(*d, "geohojde");
            test::skriv(felt, QString::fromLatin1(hoejde));
            test::forlad(felt);
            test::klik(test::find<QPushButton>(*d, "Afslut"));
        });
        vindue->handling(Punkt::Forudstninger1)->trigger();
    }
    // The loaded case at another altitude, calculated in a program of its own.
    Beregningsresultat beregnet_ved(const char* hoejde) const {
        Sag sag = program->sag;
        sag.forudsat.geohojde = QString::fromLatin1(hoejde);
        return beregn(sag);
    }
    QStringList linjer(const Regnetabeller& t) const {
        return resultat_linjer(t.arbejdstabel, t.sektionstabel);
    }
};

// Mended: "Forudsætninger" opened from the main menu changed the altitude but
// left the result valid, so "Udskriv" printed the old results beside the new
// conditions and the EN 13384-1 check read the old tables. Both now calculate
// the changed case first.
TEST_F(HeleProgrammetMedUdskrift, HoejdeFraHovedmenuenRegnesIgenFoerUdskriftOgEn) {
    svar = mappe.sti(QStringLiteral("eksempel-gaskedel.sag"));
    vindue->handling(Punkt::Hentsag1)->trigger();
    ASSERT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    const QStringList ved_250 = linjer(program->tabeller);

    ny_hoejde("900");
    EXPECT_EQ(program->sag.forudsat.geohojde, QStringLiteral("900"));
    EXPECT_FALSE(beregning_gyldig(program->sag, program->tabeller));
    const Beregningsresultat ved_900 = beregnet_ved("900");
    ASSERT_TRUE(ved_900.ok);
    ASSERT_NE(linjer(ved_900.tabeller), ved_250);

    // "Udskriv": the project data, then the results of the case as it is.
    bool vist = false;
    test::naar_modal([&](QWidget* projekt) {
        EXPECT_EQ(projekt->objectName(), QStringLiteral("projektdata"));
        test::naar_modal(
            [&](QWidget* resultater) {
                EXPECT_EQ(resultater->objectName(), QStringLiteral("Produktvalgresultater"));
                EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
                EXPECT_EQ(linjer(program->tabeller), linjer(ved_900.tabeller));
                const auto* faner = test::find<QTabBar>(*resultater, "faneblad");
                QStringList navne;
                for (int i = 0; i < faner->count(); ++i) {
                    navne << faner->tabText(i);
                }
                EXPECT_TRUE(navne.contains(QStringLiteral("DIN 4705 Resultater"))) << "valid";
                vist = true;
                test::klik(test::find<QPushButton>(*resultater, "Afslut"));
            },
            projekt);
        test::klik(test::find<QPushButton>(*projekt, "OK"));
    });
    vindue->handling(Punkt::Udskriv1)->trigger();
    EXPECT_TRUE(vist);
    EXPECT_EQ(laes_alle_linjer(mappe.sti(QStringLiteral("result.dat"))), linjer(ved_900.tabeller));

    // Once more, and "EN 13384-1" from the plant's window.
    ny_hoejde("1200");
    EXPECT_FALSE(beregning_gyldig(program->sag, program->tabeller));
    const Beregningsresultat ved_1200 = beregnet_ved("1200");
    ASSERT_TRUE(ved_1200.ok);
    Sag sag_1200 = program->sag;
    const std::optional<En13384visning> forventet = en13384_visning(sag_1200, ved_1200.tabeller);
    ASSERT_TRUE(forventet);
    vist = false;
    test::naar_modal([&](QWidget* beskrivelse) {
        auto* b = qobject_cast<RogbeskVindue*>(beskrivelse);
        ASSERT_NE(b, nullptr);
        // The picture shows no results of the plant at 900 m.
        EXPECT_EQ(b->anlaegsbillede(), tegn_anlaeg(program->sag, Regnetabeller{}));
        test::naar_modal(
            [&](QWidget* en) {
                EXPECT_EQ(en->objectName(), QStringLiteral("en13384"));
                EXPECT_EQ(linjer(program->tabeller), linjer(ved_1200.tabeller));
                const auto* tabel = test::find<QTableWidget>(*en, "koersler");
                ASSERT_EQ(tabel->rowCount(), int(forventet->raekker.size()));
                for (int r = 0; r < tabel->rowCount(); ++r) {
                    for (int k = 0; k < tabel->columnCount(); ++k) {
                        const QTableWidgetItem* celle = tabel->item(r, k);
                        ASSERT_NE(celle, nullptr);
                        EXPECT_EQ(celle->text(), forventet->raekker[std::size_t(r)].value(k));
                    }
                }
                vist = true;
                test::klik(test::find<QPushButton>(*en, "OK"));
            },
            beskrivelse);
        test::klik(test::find<QPushButton>(*beskrivelse, "en13384"));
        // Back in the plant's window: the renewed results are on the picture.
        EXPECT_EQ(b->anlaegsbillede(), tegn_anlaeg(program->sag, program->tabeller));
        b->reject();
    });
    vindue->handling(Punkt::Kedel1)->trigger();
    EXPECT_TRUE(vist);
    for (const auto& b : beskeder.beskeder) {
        ADD_FAILURE() << b.titel.toStdString() << ": " << b.tekst.toStdString();
    }
}

// The fan selection opened from the main menu after the altitude changed:
// the case is calculated again first, and the operating point handed over is
// that of the case as it is.
TEST_F(HeleProgrammetMedUdskrift, ProduktvalgEfterNyHoejdeFaarDetNyeDriftspunkt) {
    svar = mappe.sti(QStringLiteral("eksempel-gaskedel.sag"));
    vindue->handling(Punkt::Hentsag1)->trigger();
    ASSERT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    ny_hoejde("900");
    const Beregningsresultat ved_900 = beregnet_ved("900");
    ASSERT_TRUE(ved_900.ok);
    Sag forventet = program->sag;
    overfoer_til_produktvalg(forventet, ved_900.tabeller);
    ASSERT_NE(forventet.produktvalgsprogram.mstrom, program->sag.produktvalgsprogram.mstrom);

    aaben_produktvalg();
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_EQ(linjer(program->tabeller), linjer(ved_900.tabeller));
    for (auto [navn, felt] : {std::pair{"temperatur", &Produktfelter::temperatur},
                              std::pair{"mstrom", &Produktfelter::mstrom},
                              std::pair{"trykbehov", &Produktfelter::trykbehov}}) {
        EXPECT_EQ(test::find<Talfelt>(produktvalg(), navn)->text(),
                  forventet.produktvalgsprogram.*felt)
            << navn;
    }
    produktvalg().hide();
    for (const auto& b : beskeder.beskeder) {
        ADD_FAILURE() << b.titel.toStdString() << ": " << b.tekst.toStdString();
    }
}

// Mended: German and English users met Danish words in windows, titles and
// printed pages. With the boiler example loaded and a fan chosen, no window,
// message or printed text page of the other two languages holds one.
TEST_F(HeleProgrammet, EngelskOgTyskUdenDanskeOrd) {
    for (const char* kode : {"UK", "D"}) {
        const QString sprog = QString::fromLatin1(kode);
        SCOPED_TRACE(sprog.toStdString());
        beskeder.beskeder.clear();
        beskeder.svar = Knap::Nej; // a changed case is not saved before the next load
        vindue->handling(sprog == u"D" ? Punkt::Tysk1 : Punkt::Engelsk1)->trigger();
        ASSERT_EQ(korvadis::sprog(), sprog);
        vindue->aaben_sag(mappe.sti(QStringLiteral("eksempel-gaskedel.sag")));
        tjek(QStringLiteral("main window"), tekster_i(*vindue));

        // The selection through to a control at a 100 kW boiler's chimney top,
        // which needs a fan, so the pages have products.
        Produktvalg& pv = *program->produktvalg;
        pv.FormActivate();
        Produktfelter& f = pv.produktfelter_rediger();
        f.temperatur = QStringLiteral("150");
        f.mstrom = QStringLiteral("250");
        f.trykbehov = QStringLiteral("30");
        pv.trykbehovChange();
        pv.trykbehovExit();
        for (int pos :
             {flowkontrol_k, rogsugertype_k, rogsugertilbehor_k, braendertype_k, automatiktype_k}) {
            ASSERT_TRUE(pv.kriterium(pos).aktiv) << pos;
            pv.vaelg(pos, 0);
        }
        ASSERT_NE(pv.valgt_rogsuger(), 0);
        ASSERT_NE(pv.valgt_automatik(), 0);

        Rapportsider sider(program->sag, program->tabeller, rapportvalg(pv));
        for (int side : {0, 1, 2, 4, 5}) {
            tjek(QStringLiteral("page %1").arg(side), sider.byg_tekstside(side));
        }

        for (int v = 0; v < int(Vindue::antal); ++v) {
            QDialog* d = korvadis::vindue(Vindue(v));
            if (d == nullptr) {
                continue;
            }
            d->show();
            QApplication::processEvents();
            tjek(d->objectName(), tekster_i(*d));
            d->hide();
        }

        for (const auto& b : beskeder.beskeder) {
            tjek(QStringLiteral("message"), {b.titel, b.tekst});
        }
    }
}

} // namespace
} // namespace korvadis
