// The plant description window: a boiler plant described through its dialogs
// and calculated, the picture with its result lines, and the buttons' states.

#include "app/program.h"
#include "app/vinduer/inddatavinduer.h"
#include "app/vinduer/rogbesk_vindue.h"
#include "app/vinduer/sektionsvinduer.h"
#include "calc/anlaegsbillede.h"
#include "calc/beregning.h"
#include "calc/en13384_sag.h"
#include "calc/en13384_visning.h"
#include "calc/tabeller.h"
#include "calc/testanlaeg.h"
#include "dialogs/referencetabeller.h"
#include "faelles/besked.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/felter.h"
#include "gui_hjaelp.h"
#include "testhjaelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace korvadis {
namespace {

using test::klik;

// Describes a heating plant through the window's own dialogs, calculates it and checks the outcome
// in the case, the picture, the buttons and the collected messages. The case in `program` is the
// shared state: the dialogs write to it, while the calculation, the picture and the buttons follow
// it. A test opens the window with aabn(), goes through the dialogs with gennem(), which queues
// the handler before it clicks, and then presses "beregnknap". The window refers to the program,
// so it has to be destroyed before the program is replaced.
class RogbeskVinduet : public test::MedProgram {
protected:
    // The windows connected here must not reach other tests.
    void TearDown() override {
        // The window goes first, while the windows and services it can open are still connected.
        vindue.reset();
        saet_resultatvisning({});
        // Runs over the whole enumeration, so a newly added window is disconnected too as long as
        // it stands before `antal`.
        for (int v = 0; v < int(Vindue::antal); ++v) {
            saet_vinduesfabrik(Vindue(v), {});
        }
    }
    void SetUp() override {
        test::MedProgram::SetUp();
        // Just the input and section dialogs are connected. The results and product selection stay
        // unconnected unless a test sets them, and their buttons depend on that.
        saet_inddatavinduer();
        saet_sektionsvinduer();
    }

    void aabn(int varmegiverart) {
        // Set before the window is constructed, because the button text and the picture follow
        // from it.
        program->sag.varmegiverart = varmegiverart;
        vindue = std::make_unique<RogbeskVindue>(*program);
        test::vis(*vindue);
    }
    // The button is the default type since most lookups are for one; other widgets need the type
    // spelled out.
    template <class T = QPushButton> static T* find(QWidget* v, const char* navn) {
        return test::find<T>(*v, navn);
    }
    QPushButton* knap(const char* navn) { return find(vindue.get(), navn); }
    // Types into a field of dialog `d` and leaves it.
    static void skriv(QWidget* d, const char* navn, const char* tekst) {
        auto* felt = find<Talfelt>(d, navn);
        test::skriv(felt, QString::fromLatin1(tekst));
        test::forlad(felt);
    }
    // Presses a button of this window that opens a dialog, which `udfyld`
    // fills and closes.
    void gennem(const char* knapnavn, std::function<void(QWidget*)> udfyld) {
        // Must come before the click, which does not return while the dialog is open.
        test::naar_modal(std::move(udfyld));
        klik(knap(knapnavn));
        // The dialog is closed and this window is the active modal one again; the button's name
        // tells which dialog failed.
        EXPECT_EQ(QApplication::activeModalWidget(), vindue.get()) << knapnavn;
    }

    // Pixels in the result lines' area written in a check line's colour.
    int resultatpunkter() const {
        const QImage& b = vindue->anlaegsbillede();
        int n = 0;
        // Covers y from 80 to 164 and x from 125 to the right edge; what is drawn outside does not
        // count.
        for (int y = 80; y < 165; ++y) {
            for (int x = 125; x < b.width(); ++x) {
                const QColor c = b.pixelColor(x, y);
                // Compares exact colours, so blended edge pixels are left out. The number is
                // therefore good for telling none from some, not for measuring the text.
                if (c == farve_opfyldt || c == farve_ikke_opfyldt) {
                    ++n;
                }
            }
        }
        return n;
    }

    std::unique_ptr<RogbeskVindue> vindue;
};

TEST_F(RogbeskVinduet, KedelanlaegBeskrivesOgBeregnesTilFarvedeResultatlinjer) {
    aabn(kedel);
    EXPECT_EQ(vindue->windowTitle(), QStringLiteral("Beskrivelse"));
    EXPECT_EQ(knap("Varmegiver")->text(), QStringLiteral("&Varmegiver"));
    EXPECT_EQ(resultatpunkter(), 0);

    gennem("Braendsel1", [](QWidget* d) {
        find<QListWidget>(d, "liste1")->setCurrentRow(0); // natural gas H
        klik(find(d, "OK"));
    });
    gennem("Varmegiver", [](QWidget* d) {
        skriv(d, "varmeeffekt", "20");
        skriv(d, "roggastemp", "140");
        skriv(d, "a_maal", "0.13");
        klik(find(d, "Afslut"));
    });
    gennem("rogror1", [](QWidget* d) {
        skriv(d, "laengde", "1.5");
        skriv(d, "hojde", "0.5");
        EXPECT_EQ(find<Talfelt>(d, "a_maal")->text(), QStringLiteral("0.13")); // the outlet's
        klik(find(d, "Afslut"));
    });
    gennem("Skorsten", [](QWidget* d) {
        skriv(d, "laengde", "8");
        skriv(d, "hojde", "8");
        klik(find(d, "Afslut"));
    });
    ASSERT_TRUE(beskeder.beskeder.empty()) << beskeder.beskeder[0].tekst.toStdString();
    EXPECT_EQ(program->sag.plantbillede, QStringLiteral("plant5.bmp"));

    klik(knap("beregnknap"));
    for (const auto& b : beskeder.beskeder) {
        ADD_FAILURE() << b.titel.toStdString() << ": " << b.tekst.toStdString();
    }
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_TRUE(program->sag.udskrift_mulig);
    EXPECT_TRUE(program->sag.ny_beregning);
    EXPECT_FALSE(QApplication::overrideCursor());
    // The picture shown is the plant drawn with the five checks in colour.
    EXPECT_EQ(vindue->anlaegsbillede(), tegn_anlaeg(program->sag, program->tabeller));
    EXPECT_GT(resultatpunkter(), 0);
    int linjer_i_farve = 0;
    for (const Anlaegslinje& l : anlaegslinjer(program->sag, program->tabeller)) {
        linjer_i_farve += l.farve == farve_opfyldt || l.farve == farve_ikke_opfyldt;
    }
    EXPECT_EQ(linjer_i_farve, 5);
    // No fan selection and no results window in this program yet.
    EXPECT_FALSE(knap("produktvalg")->isEnabled());
    EXPECT_FALSE(knap("Udskrift")->isEnabled());

    klik(knap("Kopier"));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              vindue->anlaegsbillede().convertToFormat(QImage::Format_RGB32));

    // A dialog closed without a change leaves the results and the buttons.
    gennem("rogror1", [](QWidget* d) { klik(find(d, "Afbryd")); });
    gennem("Skorsten", [](QWidget* d) { klik(find(d, "Afslut")); });
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_GT(resultatpunkter(), 0);
    // A flue pipe dialog that changed the case takes the results off the
    // picture, not the flags of printing; the chimney dialog takes both.
    const auto ny_laengde = [](const char* tekst) {
        return [tekst](QWidget* d) {
            skriv(d, "laengde", tekst);
            klik(find(d, "Afslut"));
        };
    };
    gennem("rogror1", ny_laengde("2.5"));
    EXPECT_FALSE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_TRUE(program->sag.udskrift_mulig);
    EXPECT_EQ(resultatpunkter(), 0);
    gennem("Skorsten", ny_laengde("7"));
    EXPECT_FALSE(program->sag.udskrift_mulig);
}

TEST_F(RogbeskVinduet, MangledeIndtastningerGiverIngenResultater) {
    aabn(kedel);
    const QImage foer = vindue->anlaegsbillede();
    klik(knap("beregnknap"));
    EXPECT_FALSE(beskeder.beskeder.empty());
    EXPECT_FALSE(beregning_gyldig(program->sag, program->tabeller));
    EXPECT_EQ(vindue->anlaegsbillede(), foer);
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(RogbeskVinduet, BeregningFoerRogrorOgSkorstenLaederIngenTommeSektioner) {
    // "Beregning" before the pipe dialogs were ever opened: what is missing
    // comes in one message, and afterwards the dialogs show a fresh dialog's
    // values, not blanks (a blank ambient temperature was calculated as 0 °C).
    aabn(kedel);
    gennem("Braendsel1", [](QWidget* d) {
        find<QListWidget>(d, "liste1")->setCurrentRow(0);
        klik(find(d, "OK"));
    });
    gennem("Varmegiver", [](QWidget* d) {
        skriv(d, "varmeeffekt", "20");
        skriv(d, "a_maal", "0.13");
        klik(find(d, "Afslut"));
    });
    klik(knap("beregnknap"));
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst.split(u'\n'),
              (QStringList{QStringLiteral("Længde af røgrør er ikke angivet"),
                           QStringLiteral("Længde af skorstenen er ikke angivet")}));
    beskeder.beskeder.clear();
    for (const char* dialog : {"rogror1", "Skorsten"}) {
        gennem(dialog, [dialog](QWidget* d) {
            SCOPED_TRACE(dialog);
            EXPECT_EQ(find<Talfelt>(d, "laengde")->text(), QStringLiteral("0"));
            EXPECT_EQ(find<Talfelt>(d, "hojde")->text(), QStringLiteral("0"));
            EXPECT_EQ(find<Talfelt>(d, "a_maal")->text(), QStringLiteral("0.13"));
            EXPECT_EQ(find<Talfelt>(d, "omg_temp")->text(), QStringLiteral("15"));
            EXPECT_EQ(find<QLineEdit>(d, "zeta")->text(), QStringLiteral("0"));
            skriv(d, "laengde", "8");
            skriv(d, "hojde", "4");
            klik(find(d, "Afslut"));
        });
    }
    for (const Sektionsdialog* d : {&program->sag.rogror, &program->sag.skorstenen}) {
        for (const Sektion& sek : d->sektion) {
            EXPECT_EQ(sek.omg_temp, QStringLiteral("15"));
        }
    }
    klik(knap("beregnknap"));
    EXPECT_TRUE(beskeder.beskeder.empty());
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
}

// The "din05" box decides whether the CO2 content can be typed, and the stove's collar measure is
// passed on to the pipe and the chimney.
TEST_F(RogbeskVinduet, BraendeovnensCo2KrydsOgStudsmaalTilRoegroeret) {
    aabn(braendeovn);
    // A first calculation stores the never-filled sections ("0").
    klik(knap("beregnknap"));
    // Whatever the unfinished plant gave rise to is dropped, so the last check concerns the
    // dialogs alone.
    beskeder.beskeder.clear();
    gennem("Varmegiver", [](QWidget* d) {
        auto* co2 = find<Talfelt>(d, "co2_indhold");
        auto* din05 = find<QCheckBox>(d, "din05");
        // Ticked from the start, which locks the CO2 field at 1.0.
        EXPECT_TRUE(din05->isChecked());
        EXPECT_FALSE(co2->isEnabled());
        EXPECT_EQ(co2->text(), QStringLiteral("1.0"));
        klik(din05);
        EXPECT_TRUE(co2->isEnabled());
        skriv(d, "co2_indhold", "8");
        // Ticking the box again throws away the typed 8 and puts 1.0 back.
        klik(din05);
        EXPECT_FALSE(co2->isEnabled());
        EXPECT_EQ(co2->text(), QStringLiteral("1.0"));
        skriv(d, "a_maal_stuts", "0.15");
        klik(find(d, "Afslut"));
    });
    // The collar reaches the flue pipe's section 1 as a boiler's outlet does.
    gennem("rogror1", [](QWidget* d) {
        EXPECT_EQ(find<Talfelt>(d, "a_maal")->text(), QStringLiteral("0.15"));
        klik(find(d, "Afbryd"));
    });
    // Read after "Afbryd": the measure came from the stove's dialog, so cancelling the pipe dialog
    // does not take it away.
    EXPECT_EQ(program->sag.rogror.sektion[0].a_maal, QStringLiteral("0.15"));
    // The chimney has it too, although its dialog was never opened.
    EXPECT_EQ(program->sag.skorstenen.sektion[0].a_maal, QStringLiteral("0.15"));
    EXPECT_TRUE(beskeder.beskeder.empty());
}

TEST_F(RogbeskVinduet, PejsVisesMedSitBilledeOgTreIndtastningslinjer) {
    const struct {
        int art;
        const char* knaptekst;
        const char* billede;
    } tilfaelde[] = {{pejs, "&Pejs", "plant2.bmp"}, {braendeovn, "&Brændeovn", "plant1.bmp"}};
    for (const auto& t : tilfaelde) {
        // Tells the two plants apart in a failure.
        SCOPED_TRACE(t.art);
        aabn(t.art);
        // Read as UTF-8 because the stove's name has a letter outside ASCII; the picture names
        // below are plain ASCII.
        EXPECT_EQ(knap("Varmegiver")->text(), QString::fromUtf8(t.knaptekst));
        EXPECT_EQ(program->sag.plantbillede, QString::fromLatin1(t.billede));
        // Without a calculation there are three lines of input and no result lines, so a fresh
        // drawing must equal the window's picture.
        EXPECT_EQ(anlaegslinjer(program->sag, program->tabeller).size(), 3u);
        EXPECT_EQ(vindue->anlaegsbillede(), tegn_anlaeg(program->sag, program->tabeller));
    }
}

TEST_F(RogbeskVinduet, KnapperneFoelgerBeregningenNaarDerErVinduerBagDem) {
    int resultater = 0;
    saet_resultatvisning([&resultater](Program&, QWidget*) { ++resultater; });
    saet_vinduesfabrik(Vindue::produktvalg, [](Program&, QWidget* ejer) -> QDialog* {
        auto* d = new QDialog(ejer);
        d->setObjectName(QStringLiteral("Rogprod"));
        return d;
    });
    // The 20 kW gas boiler: 6 m of chimney below the 2 m above the roof fall
    // short of its draught, 12 m do not.
    const struct {
        const char* laengde;
        bool fan;
    } tilfaelde[] = {{"6", true}, {"12", false}};
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.laengde);
        test::gaskedel_20kw(*program);
        // The boiler's derived values as loading leaves them.
        program->kedel->beregn_kedeldata();
        program->sag.skorstenen.sektion[0].laengde = QString::fromLatin1(t.laengde);
        program->sag.skorstenen.sektion[0].hojde = QString::fromLatin1(t.laengde);
        program->sag.udskrift_mulig = false;
        aabn(kedel);
        EXPECT_FALSE(knap("produktvalg")->isEnabled());
        EXPECT_FALSE(knap("Udskrift")->isEnabled());

        klik(knap("beregnknap"));
        ASSERT_TRUE(beregning_gyldig(program->sag, program->tabeller));
        const double margin = program->tabeller.arbejdstabel(99, 1);
        EXPECT_EQ(margin < 0, t.fan) << margin;
        EXPECT_EQ(program->sag.produktvalgsprogram.trykbehov == QStringLiteral("0"), !t.fan);
        EXPECT_TRUE(knap("Udskrift")->isEnabled());
        EXPECT_EQ(knap("produktvalg")->isEnabled(), t.fan);

        // A chimney dialog that changed nothing leaves both buttons; one that
        // changed the case takes them away; the flue pipe's leaves them.
        gennem("Skorsten", [](QWidget* d) { klik(find(d, "Afbryd")); });
        EXPECT_TRUE(knap("Udskrift")->isEnabled());
        // Mended: the boiler dialog's Afbryd wiped the results though nothing
        // changed. It keeps them; what Afbryd does not do is undo typing.
        gennem("Varmegiver", [](QWidget* d) { klik(find(d, "Afbryd")); });
        EXPECT_TRUE(knap("Udskrift")->isEnabled());
        EXPECT_EQ(knap("produktvalg")->isEnabled(), t.fan);
        ASSERT_TRUE(beregning_gyldig(program->sag, program->tabeller));
        gennem("rogror1", [](QWidget* d) {
            skriv(d, "hojde", "0.5");
            klik(find(d, "Afslut"));
        });
        EXPECT_TRUE(knap("Udskrift")->isEnabled());
        EXPECT_EQ(knap("produktvalg")->isEnabled(), t.fan);
        gennem("Skorsten", [](QWidget* d) {
            skriv(d, "omg_temp", "-3");
            klik(find(d, "Afslut"));
        });
        EXPECT_FALSE(knap("Udskrift")->isEnabled());
        EXPECT_FALSE(knap("produktvalg")->isEnabled());
        gennem("Varmegiver", [](QWidget* d) {
            skriv(d, "roggastemp", "180");
            klik(find(d, "Afbryd"));
        });
        EXPECT_EQ(program->sag.rogvarmegiver.roggastemp, QStringLiteral("180"));
    }

    // A result that may be printed enables both at the next opening.
    program->sag.udskrift_mulig = true;
    vindue->hide();
    vindue->show();
    EXPECT_TRUE(knap("Udskrift")->isEnabled());
    EXPECT_TRUE(knap("produktvalg")->isEnabled());
    klik(knap("Udskrift"));
    EXPECT_EQ(resultater, 1);
    gennem("produktvalg", [](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("Rogprod"));
        static_cast<QDialog*>(d)->reject();
    });
}

} // namespace
} // namespace korvadis

namespace korvadis {
namespace {

// "EN 13384-1" calculates an uncalculated plant first, then shows the four
// requirements per load in their colours and a row per run; for an open
// fireplace only the text that EN has no rule for it.
TEST_F(RogbeskVinduet, En13384VisesMedKravOgKoersler) {
    test::gaskedel_20kw(*program);
    En13384data& e = program->sag.en13384;
    e.qn_min = QStringLiteral("6");
    e.massestrom_min = QStringLiteral("0.0035");
    e.roggastemp_min = QStringLiteral("95");
    e.pw_max = QStringLiteral("40");
    aabn(kedel);
    ASSERT_FALSE(beregning_gyldig(program->sag, program->tabeller));
    QStringList tekster;
    std::vector<QColor> farver;
    int raekker = 0;
    int kolonner = 0;
    bool tabel_vist = false;
    test::naar_modal([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("en13384"));
        for (int nr = 1;; ++nr) {
            auto* l = d->findChild<QLabel*>(QStringLiteral("linje%1").arg(nr));
            if (l == nullptr) {
                break;
            }
            tekster << l->text();
            farver.push_back(l->palette().color(QPalette::WindowText));
        }
        auto* side = find<QTableWidget>(d, "sammenligning");
        EXPECT_TRUE(side->isVisible());
        EXPECT_EQ(side->rowCount(), 7);
        EXPECT_EQ(side->columnCount(), 4);
        EXPECT_EQ(side->horizontalHeaderItem(1)->text(), QStringLiteral("DIN 4705"));
        auto* t = find<QTableWidget>(d, "koersler");
        raekker = t->rowCount();
        kolonner = t->columnCount();
        tabel_vist = t->isVisible();
        klik(find(d, "OK"));
    });
    klik(knap("en13384"));
    EXPECT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    const auto r = en13384_kontrol(program->sag, program->tabeller);
    ASSERT_TRUE(r && r->laveste);
    // The chimney's top metre is in the open by its DIN share but in the
    // heated building by its zone: the check goes by the zone and says so.
    // The inputs the check rests on come first: a heading and five lines
    // (operation, wind, PWmax, the lowest load's two).
    constexpr int ind = 6;
    ASSERT_EQ(tekster.size(), 12 + ind);
    EXPECT_EQ(tekster[0], QStringLiteral("Indgangsværdier"));
    EXPECT_EQ(tekster[1], QStringLiteral("Drift: Tør"));
    EXPECT_TRUE(tekster[2].startsWith(QStringLiteral("Vindforhold ved mundingen: ")));
    EXPECT_TRUE(tekster[3].startsWith(QStringLiteral("Største tilladte træk PWmax: ")));
    EXPECT_TRUE(tekster[4].startsWith(QStringLiteral("Laveste varmeydelse: m = ")));
    EXPECT_EQ(tekster[10 + ind], QStringLiteral("Bemærkninger"));
    EXPECT_TRUE(tekster[11 + ind].startsWith(
        QStringLiteral("Skorsten, sektion 2: andelen i fri er \"Ude\", men zonen er inde.")));
    EXPECT_EQ(farver[11 + ind], farve_ikke_opfyldt);
    EXPECT_EQ(tekster[0 + ind], QStringLiteral("Nominel varmeydelse"));
    EXPECT_EQ(tekster[5 + ind], QStringLiteral("Laveste varmeydelse"));
    const en13384::Krav* krav[] = {
        &r->nominel.PZ_PZe,  &r->nominel.PZ_PB,  &r->nominel.PZemax_PZmax,  &r->nominel.Tiob_Tig,
        &r->laveste->PZ_PZe, &r->laveste->PZ_PB, &r->laveste->PZemax_PZmax, &r->laveste->Tiob_Tig};
    for (int i = 0; i < 8; ++i) {
        const int linje = (i < 4 ? i + 1 : i + 2) + ind;
        EXPECT_EQ(farver[std::size_t(linje)], krav[i]->opfyldt ? farve_opfyldt : farve_ikke_opfyldt)
            << tekster[linje].toStdString();
        EXPECT_TRUE(tekster[linje].contains(tal_til_tekst(krav[i]->vaerdi, 1)))
            << tekster[linje].toStdString();
    }
    EXPECT_TRUE(tekster[1 + ind].startsWith(QStringLiteral("PZ-PZe        = ")));
    EXPECT_EQ(raekker, 4);
    EXPECT_EQ(kolonner, 12); // PL beside PH and PR
    EXPECT_TRUE(tabel_vist);

    vindue.reset();
    program = std::make_unique<Program>();
    indlaes_referencetabeller(*program);
    test::aaben_pejs(*program);
    aabn(pejs);
    QString besked;
    test::naar_modal([&](QWidget* d) {
        besked = find<QLabel>(d, "besked")->text();
        tabel_vist = find<QTableWidget>(d, "koersler")->isVisible();
        klik(find(d, "OK"));
    });
    klik(knap("en13384"));
    EXPECT_TRUE(besked.startsWith(QStringLiteral("EN 13384-1 giver ingen regel for åbne pejse.")));
    EXPECT_FALSE(tabel_vist);
}

// The EN block under the picture: hidden before a calculation; after one, the
// header, a row a requirement with its cells in their verdict's colour, and
// the note of a check where the standards disagree. Where EN cannot be made,
// one line says why, and no message box comes up.
TEST_F(RogbeskVinduet, En13384VedSidenAfDinUnderBilledet) {
    test::gaskedel_kort_ved_laveste_last(*program);
    Sag& s = program->sag;
    aabn(kedel);
    auto* blok = find<QFrame>(vindue.get(), "en13384blok");
    EXPECT_FALSE(blok->isVisible());
    klik(knap("beregnknap"));
    ASSERT_TRUE(beregning_gyldig(s, program->tabeller));
    EXPECT_TRUE(blok->isVisible());
    auto* gitter = static_cast<QGridLayout*>(blok->layout());
    auto celle = [&](int r, int k) -> QLabel* {
        QLayoutItem* i = gitter->itemAtPosition(r, k);
        return i ? qobject_cast<QLabel*>(i->widget()) : nullptr;
    };
    auto farve = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };
    const En13384beskrivelse b = en13384_beskrivelse(s, program->tabeller);
    ASSERT_EQ(b.krav.size(), 4u);
    ASSERT_EQ(b.kolonner.size(), 2);
    ASSERT_TRUE(celle(0, 0) && celle(0, 1) && celle(0, 2));
    EXPECT_EQ(celle(0, 0)->text(), QStringLiteral("EN 13384-1"));
    EXPECT_EQ(celle(0, 1)->text(), QStringLiteral("nominel"));
    EXPECT_EQ(celle(0, 2)->text(), QStringLiteral("laveste"));
    for (std::size_t r = 0; r < b.krav.size(); ++r) {
        const En13384beskrivelse::Krav& k = b.krav[r];
        const int raekke = int(r) + 1;
        ASSERT_TRUE(celle(raekke, 0)) << r;
        EXPECT_EQ(celle(raekke, 0)->text(), k.navn);
        for (std::size_t c = 0; c < k.celler.size(); ++c) {
            QLabel* l = celle(raekke, int(c) + 1);
            ASSERT_TRUE(l) << k.navn.toStdString();
            EXPECT_EQ(l->text(), k.celler[c].tekst);
            EXPECT_EQ(farve(l), k.celler[c].farve) << l->text().toStdString();
        }
    }
    // Lowest load, PZ-PZe: EN not met where DIN is.
    EXPECT_TRUE(celle(1, 2)->text().endsWith(QStringLiteral(" *")));
    EXPECT_EQ(farve(celle(1, 2)), farve_ikke_opfyldt);
    QLabel* note = celle(5, 0);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("* PZ-PZe: standarderne er uenige")));
    // Both notes, each whole, in every language: the block lies under the
    // picture, the window grown for it where it must.
    for (const char* sprog : {"DK", "UK", "D"}) {
        SCOPED_TRACE(sprog);
        saet_sprog(QString::fromLatin1(sprog));
        vindue->hide();
        test::vis(*vindue);
        QApplication::processEvents(); // the new labels laid out
        // Activation builds the block anew.
        note = celle(5, 0);
        QLabel* note2 = celle(6, 0);
        ASSERT_TRUE(note && note2);
        EXPECT_TRUE(note2->text().startsWith(QStringLiteral("* Tiob-Tig: ")));
        EXPECT_GE(blok->geometry().top(),
                  find<QFrame>(vindue.get(), "Panel1")->geometry().bottom());
        EXPECT_LE(blok->geometry().bottom(), vindue->height());
        for (QLabel* n : {note, note2}) {
            EXPECT_GE(n->height(), n->heightForWidth(n->width())) << n->text().toStdString();
        }
    }
    saet_sprog(QStringLiteral("DK"));
    EXPECT_TRUE(beskeder.beskeder.empty());

    // A flue pipe changed: the block goes with the calculation.
    gennem("rogror1", [](QWidget* d) {
        skriv(d, "laengde", "2.5");
        klik(find(d, "Afslut"));
    });
    EXPECT_FALSE(blok->isVisible());

    vindue.reset();
    program = std::make_unique<Program>();
    indlaes_referencetabeller(*program);
    test::pilleovn(*program);
    program->sag.en13384.qn_min = QStringLiteral("3");
    aabn(braendeovn);
    klik(knap("beregnknap"));
    ASSERT_TRUE(beregning_gyldig(program->sag, program->tabeller));
    blok = find<QFrame>(vindue.get(), "en13384blok");
    gitter = static_cast<QGridLayout*>(blok->layout());
    EXPECT_TRUE(blok->isVisible());
    ASSERT_TRUE(celle(1, 0));
    EXPECT_EQ(celle(1, 0)->text(),
              QStringLiteral("Røggassens massestrøm ved laveste varmeydelse er ikke angivet."));
    EXPECT_EQ(gitter->rowCount(), 2);
    EXPECT_TRUE(beskeder.beskeder.empty()) << beskeder.beskeder[0].tekst.toStdString();
}

} // namespace
} // namespace korvadis
