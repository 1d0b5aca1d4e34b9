#include "app/fejlhaandtering.h"
#include "app/opstart.h"
#include "app/program.h"
#include "app/tilslutninger.h"
#include "app/vinduer/hjaelpevindue.h"
#include "app/vinduer/rogmain.h"
#include "faelles/datalinje.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "faelles/vinduer/vinduer.h"
#include "gui_hjaelp.h"
#include "testhjaelp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

#include <memory>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;
using korvadis::test::naar_modal;

namespace {

// Stands in for the plant description window: shown modally, closes itself.
class Proevevindue : public QDialog {
public:
    using QDialog::QDialog;
    // Counts how often the window was shown, where the fixture's lavet counts how often one was
    // created.
    int vist = 0;
    // Optional hook that runs inside the show event, before the window closes itself, so a test
    // can look at or change state while the window is up.
    std::function<void()> mens_vist;

protected:
    // Closing is queued rather than done at once: the accept runs when the event loop gets
    // control, after showing has finished. A modal call therefore returns without any help from
    // the test.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        ++vist;
        if (mens_vist) {
            mens_vist();
        }
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// Does its work in the constructor, so that as a member it can prepare the folder and the language
// before the members declared after it are built.
struct MedData {
    explicit MedData(const MidlertidigMappe& mappe) {
        mappe.kopier_data();
        saet_sprog(QString());
        saet_argumenter({});
    }
};

// Holds one program and one main window per test. The window is not made in SetUp, so that a test
// can first remove files, write settings or connect commands.
class Hovedvindue : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        // Registers the fixture's own program with the error handling by address, so it has to be
        // withdrawn before the member is destroyed.
        saet_fejlprogram(&program);
        // Only the windows and commands a test connects itself.
        for (int v = 0; v < int(Vindue::antal); ++v) {
            saet_vinduesfabrik(Vindue(v), {});
        }
        saet_resultatvisning({});
        sagskommandoer() = {};
        // Writes a single fixed line in place of a real case file. Tests can then see that a copy
        // was made under a given name without depending on the case format.
        sagskommandoer().skriv_sagsfil = [](const Program&, const QString& navn) {
            skriv_alle_linjer(navn, {QStringLiteral("nødkopi")});
        };
    }
    // The main window goes first, while the program it was built on and the connected factories
    // still exist.
    void TearDown() override {
        vindue.reset();
        for (int v = 0; v < int(Vindue::antal); ++v) {
            saet_vinduesfabrik(Vindue(v), {});
        }
        sagskommandoer() = {};
        saet_fejlprogram(nullptr);
        saet_sprog(QStringLiteral("DK"));
    }

    // The plant description window as a stand-in that counts its creations.
    void tilslut_beskrivelse() {
        // Every creation overwrites beskrivelse, so the pointer follows the newest window, and a
        // hook set on an earlier one is not carried over. The window belongs to its parent; the
        // fixture does not delete it.
        saet_vinduesfabrik(Vindue::beskrivelse, [this](Program&, QWidget* ejer) {
            ++lavet;
            beskrivelse = new Proevevindue(ejer);
            return beskrivelse;
        });
    }

    // As the program starts: show, then the start-up under the error handler.
    Rogmain& start(const QStringList& argumenter = {}) {
        vindue = std::make_unique<Rogmain>(program, argumenter);
        vindue->show();
        // An error thrown during start-up goes to the error handler instead of ending the test, so
        // start() still returns a window that can be examined.
        koer_beskyttet([this] { vindue->opstart(); });
        return *vindue;
    }

    // Needs a window, so it may be called only after start().
    QAction* a(Punkt p) const { return vindue->handling(p); }

    // Titles in the order of the Menu values, so a comparison checks both the wording and the
    // sequence.
    QStringList menutitler() const {
        QStringList t;
        for (int m = 0; m < int(Menu::antal); ++m) {
            t << vindue->menu(Menu(m))->title();
        }
        return t;
    }

    // Reads the log as Windows-1252 and splits it at CR LF. Empty parts are skipped, since the
    // line end after the last entry would otherwise count as an entry of its own.
    QStringList log() const {
        return fra_1252(mappe.laes(fejllog)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    MidlertidigMappe mappe;
    // Members are built in the order they are declared: the folder must exist before the data is
    // copied into it, and the data and language must be in place before Program is constructed.
    // Moving this line below program would change what the program finds.
    MedData data{mappe};
    BeskedOptager beskeder;
    Program program;
    std::unique_ptr<Rogmain> vindue;
    // Null until the factory connected by tilslut_beskrivelse has run.
    Proevevindue* beskrivelse = nullptr;
    int lavet = 0;
};

// Entry object names and separators of one menu, in order.
QStringList punkter(QMenu* menu) {
    QStringList navne;
    for (QAction* x : menu->actions()) {
        navne << (x->isSeparator() ? QStringLiteral("-") : x->objectName());
    }
    return navne;
}

} // namespace

TEST_F(Hovedvindue, StartPaaDansk_FluebenOgSpaerredePunkter) {
    tilslut_beskrivelse();
    Rogmain& w = start();

    EXPECT_TRUE(beskeder.beskeder.empty());
    EXPECT_FALSE(QFile::exists(mappe.sti(fejllog)));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Unavngivet[*] – KORVADIS Røgsugerprogram"));
    EXPECT_FALSE(w.fremdrift()->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(menutitler(),
              (QStringList{QStringLiteral("Sag"), QStringLiteral("Skorstensberegning"),
                           QStringLiteral("Produktvalg"), QStringLiteral("Sprogversion"),
                           QStringLiteral("Hjælp")}));
    EXPECT_EQ(punkter(w.menu(Menu::Sag)),
              QString("NySag1 Hentsag1 Gemsag1 - Udskriv1 - seneste - afslut1").split(u' '));
    EXPECT_EQ(punkter(w.menu(Menu::Skorstensberegning)),
              QString("Forudstninger1 Materialer1 - Kedel1 Pejs1 Brndeovn1").split(u' '));
    EXPECT_EQ(punkter(w.menu(Menu::Hjaelp)), QString("Hjlpesystem1 - Om1").split(u' '));

    EXPECT_TRUE(a(Punkt::Dansk1)->isChecked());
    EXPECT_FALSE(a(Punkt::Tysk1)->isChecked());
    EXPECT_TRUE(a(Punkt::Tysk1)->isEnabled());
    // A new user's default settings file enables English.
    EXPECT_TRUE(a(Punkt::Engelsk1)->isEnabled());

    struct {
        Punkt punkt;
        bool aktiv;
    } forventet[] = {
        {Punkt::NySag1, true},
        {Punkt::afslut1, true},
        {Punkt::Kedel1, true},
        {Punkt::Pejs1, true},
        {Punkt::Brndeovn1, true},
        {Punkt::Om1, true},
        {Punkt::Hjlpesystem1, true},
        // Nothing to print yet, and fan selection and printing are not built.
        {Punkt::Udskriv1, false},
        {Punkt::Rgsuger1, false},
        // Not connected in this test.
        {Punkt::Hentsag1, false},
        {Punkt::Gemsag1, false},
        {Punkt::Forudstninger1, false},
        {Punkt::Materialer1, false},
    };
    for (const auto& f : forventet) {
        EXPECT_EQ(a(f.punkt)->isEnabled(), f.aktiv) << a(f.punkt)->objectName().toStdString();
    }
    for (Punkt p : std::array{Punkt::Kedel1, Punkt::Pejs1, Punkt::Brndeovn1}) {
        EXPECT_FALSE(a(p)->isChecked());
    }
}

// The counterpart to the test above: with no factory for the description window there is nothing
// for the three entries to open, and they stay locked.
TEST_F(Hovedvindue, UdenBeskrivelsesvindue_VarmegiverpunkterneSpaerret) {
    start();
    for (Punkt p : std::array{Punkt::Kedel1, Punkt::Pejs1, Punkt::Brndeovn1}) {
        EXPECT_FALSE(a(p)->isEnabled());
    }
}

TEST_F(Hovedvindue, KedelSpaerrerPejsOgBraendeovnIndtilNySag) {
    tilslut_beskrivelse();
    start();
    // The start-up itself makes the window once; opening it from the menu must reuse that one,
    // which is why the count is 2 and not 3 after the new case below.
    ASSERT_EQ(lavet, 1);
    bool modal = false;
    // Read while the window is up, because QDialog::exec sets modality for its own run and
    // restores the earlier state when it returns.
    beskrivelse->mens_vist = [&] { modal = beskrivelse->isModal(); };

    // Returns only when the modal window has closed, so the results can be checked on the next
    // line.
    a(Punkt::Kedel1)->trigger();
    EXPECT_EQ(beskrivelse->vist, 1);
    EXPECT_TRUE(modal);
    EXPECT_EQ(program.sag.varmegiverart, kedel);
    EXPECT_TRUE(a(Punkt::Kedel1)->isChecked());
    EXPECT_TRUE(a(Punkt::Kedel1)->isEnabled());
    for (Punkt p : std::array{Punkt::Pejs1, Punkt::Brndeovn1}) {
        EXPECT_FALSE(a(p)->isChecked());
        EXPECT_FALSE(a(p)->isEnabled());
    }

    // "Ny sag" makes the windows again and frees the three entries.
    a(Punkt::NySag1)->trigger();
    EXPECT_EQ(lavet, 2);
    for (Punkt p : std::array{Punkt::Kedel1, Punkt::Pejs1, Punkt::Brndeovn1}) {
        EXPECT_FALSE(a(p)->isChecked());
        EXPECT_TRUE(a(p)->isEnabled());
    }

    // The choice of another source shows that the lock follows the chosen entry and is not tied to
    // the boiler.
    a(Punkt::Pejs1)->trigger();
    EXPECT_EQ(program.sag.varmegiverart, pejs);
    EXPECT_TRUE(a(Punkt::Pejs1)->isChecked());
    EXPECT_FALSE(a(Punkt::Kedel1)->isEnabled());
    EXPECT_FALSE(a(Punkt::Brndeovn1)->isEnabled());
}

TEST_F(Hovedvindue, ManglendeDatafilVedStart_LogNoedkopiOgProgrammetKoererVidere) {
    // Removed after the fixture has copied the data and before the start, so the first read during
    // start-up fails.
    QFile::remove(mappe.sti(QStringLiteral("plac.txt")));
    Rogmain& w = start();

    // One failure gives exactly one log line, one message and one case copy. The later check of
    // two lines relies on this count.
    ASSERT_EQ(log().size(), 1);
    EXPECT_TRUE(log()[0].startsWith(QStringLiteral("FEJL  plac.txt"))) << log()[0].toStdString();
    EXPECT_TRUE(QFile::exists(mappe.sti(QStringLiteral("error001.sag"))));
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fejl"));
    // A failed start-up must clean up as a completed one does: the window stays, while the
    // progress bar and the wait cursor go.
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.fremdrift()->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A later command that fails in the message loop is caught there too; the
    // menu shows what the command had done before it failed.
    QTimer::singleShot(0, a(Punkt::Tysk1), &QAction::trigger);
    // Runs the event loop long enough for the queued trigger to be delivered and its error to be
    // handled.
    QTest::qWait(50);
    ASSERT_EQ(log().size(), 2);
    // Logged in the language the failed command had already switched to.
    EXPECT_TRUE(log()[1].startsWith(QStringLiteral("FEHLER  plac.txt"))) << log()[1].toStdString();
    // The same failure on the unchanged case: error001.sag holds it already.
    EXPECT_FALSE(QFile::exists(mappe.sti(QStringLiteral("error002.sag"))));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(a(Punkt::Tysk1)->isChecked());
    EXPECT_EQ(w.menu(Menu::Sag)->title(), QStringLiteral("Projekt"));
}

TEST_F(Hovedvindue, SprogskiftOmdoeberHovedmenuen) {
    mappe.skriv_linjer(indstillingsfil, {QStringLiteral("[SETUP]"), QStringLiteral("UK=OK")});
    Rogmain& w = start();
    ASSERT_TRUE(a(Punkt::Engelsk1)->isEnabled());

    a(Punkt::Engelsk1)->trigger();
    EXPECT_EQ(menutitler(),
              (QStringList{QStringLiteral("Case"), QStringLiteral("Chimney calculation"),
                           QStringLiteral("Product selection"), QStringLiteral("Language"),
                           QStringLiteral("Help")}));
    EXPECT_EQ(a(Punkt::Hentsag1)->text(), QStringLiteral("Open case"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled[*] – KORVADIS Chimney Fan Program"));
    EXPECT_TRUE(a(Punkt::Engelsk1)->isChecked());
    EXPECT_FALSE(a(Punkt::Dansk1)->isChecked());

    a(Punkt::Tysk1)->trigger();
    EXPECT_EQ(w.menu(Menu::Hjaelp)->title(), QStringLiteral("Hilfe"));
    EXPECT_TRUE(a(Punkt::Tysk1)->isChecked());
    EXPECT_FALSE(a(Punkt::Engelsk1)->isChecked());
    EXPECT_TRUE(beskeder.beskeder.empty());
}

TEST_F(Hovedvindue, AfslutSkriverIndstillingerOgLukker) {
    int gem = 0;
    // Has to be set before start() for the save entry to be enabled. The count shows whether the
    // exit asked for a save; had it done so, the answer false would have meant a cancelled dialog.
    sagskommandoer().gem_sag = [&](Program&) {
        ++gem;
        return false; // the user cancels the save dialog
    };
    // A picture file lying in the folder, which the exit is expected to delete.
    mappe.skriv(QStringLiteral("test3.bmp"), "x");
    Rogmain& w = start({QStringLiteral("D")});
    EXPECT_TRUE(a(Punkt::Gemsag1)->isEnabled());
    a(Punkt::afslut1)->trigger();
    EXPECT_EQ(gem, 0); // nothing changed: no save dialog
    EXPECT_FALSE(w.isVisible());
    // The start argument D is the language, and the exit writes it to the settings file under
    // LANG.
    EXPECT_EQ(laes_indstilling(indstillingsfil, QStringLiteral("SETUP"), QStringLiteral("LANG")),
              QStringLiteral("D"));
    EXPECT_FALSE(QFile::exists(mappe.sti(QStringLiteral("test3.bmp"))));
}

TEST_F(Hovedvindue, UgemteAendringerSpoergerVedNyHentOgAfslut) {
    // Changed or not, times "Ny sag", "Hent sag" and "Afslut", times the three
    // answers. Unchanged goes straight on without a question; changed asks,
    // Gem saves (with the case's file name proposed) and goes on, Gem ikke
    // goes on, Annuller returns to the program with the case as it was.
    enum class Kommando { ny, hent, afslut };
    const struct {
        const char* navn;
        Kommando kommando;
    } kommandoer[] = {
        {"Ny sag", Kommando::ny}, {"Hent sag", Kommando::hent}, {"Afslut", Kommando::afslut}};
    const struct {
        const char* navn;
        Knap svar;
    } svar[] = {{"Gem", Knap::Ja}, {"Gem ikke", Knap::Nej}, {"Annuller", Knap::Annuller}};
    // Two states, three commands and three answers make 18 rounds. In the nine unchanged rounds
    // the answer is never asked for, so all three must give the same result.
    for (const bool aendret : {false, true}) {
        for (const auto& k : kommandoer) {
            for (const auto& s : svar) {
                // Names the combination in every failure message of the round, as the line number
                // alone would not tell which of them failed.
                SCOPED_TRACE(std::string(aendret ? "ændret, " : "uændret, ") + k.navn + ", " +
                             s.navn);
                int gemt = 0;
                int hentet = 0;
                QString foreslaaet;
                // Notes the file name the program holds at the moment of saving, before a
                // following command can replace it.
                sagskommandoer().gem_sag = [&](Program& p) {
                    ++gemt;
                    foreslaaet = p.gem_filnavn;
                    return true;
                };
                // Acts as a successful load: the new file name is set first, then the callback
                // passed in by the main window is run, and true reports success.
                sagskommandoer().hent_sag = [&](Program& p, const std::function<void()>& f) {
                    ++hentet;
                    p.gem_filnavn = QStringLiteral("hentet.sag");
                    f();
                    return true;
                };
                // Each round needs a fresh window, since the exit command closes the one it is
                // used on.
                Rogmain& w = start();
                program.gem_filnavn = QStringLiteral("villa.sag");
                w.hovedmenu().husk_sag(); // as after loading or saving villa.sag
                // The change comes after husk_sag, so the case differs from the remembered state
                // in this one field.
                if (aendret) {
                    program.sag.forudsat.geohojde = QStringLiteral("333");
                }
                // Drops what earlier rounds recorded, so the count below covers this command only.
                beskeder.beskeder.clear();
                beskeder.svar = s.svar;
                switch (k.kommando) {
                case Kommando::ny:
                    a(Punkt::NySag1)->trigger();
                    break;
                case Kommando::hent:
                    a(Punkt::Hentsag1)->trigger();
                    break;
                case Kommando::afslut:
                    a(Punkt::afslut1)->trigger();
                    break;
                }
                const bool spurgt = aendret;
                // Only Annuller on a changed case stops the command. Changed with Gem ikke, for
                // example, gives a question and no save, and the load still runs once.
                const bool videre = !aendret || s.svar != Knap::Annuller;
                ASSERT_EQ(beskeder.beskeder.size(), spurgt ? 1u : 0u);
                if (spurgt) {
                    EXPECT_EQ(beskeder.beskeder[0].stil, BeskedStil::GemGemIkkeAnnuller);
                    EXPECT_EQ(beskeder.beskeder[0].tekst,
                              QStringLiteral("Sagen er ændret, siden den blev hentet eller "
                                             "gemt. Vil du gemme ændringerne?"));
                }
                const bool gem = aendret && s.svar == Knap::Ja;
                EXPECT_EQ(gemt, gem ? 1 : 0);
                if (gem) {
                    EXPECT_EQ(foreslaaet, QStringLiteral("villa.sag"));
                }
                switch (k.kommando) {
                case Kommando::ny:
                    // A new case starts from the defaults; a kept one keeps 333.
                    EXPECT_EQ(program.sag.forudsat.geohojde == QStringLiteral("333"),
                              aendret && !videre);
                    break;
                case Kommando::hent:
                    EXPECT_EQ(hentet, videre ? 1 : 0);
                    break;
                case Kommando::afslut:
                    EXPECT_EQ(w.isVisible(), !videre);
                    break;
                }
                // After a command that went on, nothing is unsaved any more.
                if (videre && k.kommando != Kommando::afslut) {
                    EXPECT_FALSE(w.hovedmenu().sag_aendret());
                }
                // Puts the shared program back for the next round. The window is destroyed first,
                // then the case and the dialogs are replaced, so no changed height is left to make
                // an unchanged round ask.
                vindue.reset();
                program.sag = Sag();
                program.opret_dialoger();
            }
        }
    }
}

TEST_F(Hovedvindue, AktiveringKunVedSkiftFraIkkeModaltVindue) {
    tilslut_beskrivelse();
    start();
    // The offscreen platform does not give the focus back by itself as a
    // window manager does; the test does it.
    auto tilbage_til_hovedvinduet = [this] {
        vindue->activateWindow();
        QTest::qWait(30);
    };
    tilbage_til_hovedvinduet();

    // Activation takes the current folder as the start folder: a mark left
    // there while a modal window is shown tells whether it ran on the return.
    const QString maerke = QStringLiteral("ikke aktiveret");
    beskrivelse->mens_vist = [this, &maerke] { program.startmappe = maerke; };
    a(Punkt::Kedel1)->trigger();
    tilbage_til_hovedvinduet();
    EXPECT_EQ(program.startmappe, maerke);

    // Back from a window that is not modal (the help), activation runs.
    a(Punkt::Hjlpesystem1)->trigger();
    auto* hjaelp = vindue->findChild<Hjaelpevindue*>(QStringLiteral("hjaelp"));
    ASSERT_NE(hjaelp, nullptr);
    hjaelp->activateWindow();
    QTest::qWait(30);
    tilbage_til_hovedvinduet();
    EXPECT_EQ(program.startmappe, QDir::currentPath());
}

TEST_F(Hovedvindue, OmBoksenMedLogoOgTitel) {
    start();
    QString titel, linje, ok;
    bool logo = false;
    // Copies the texts out while the box is open. The click comes last because it closes the box.
    naar_modal([&](QWidget* boks) {
        titel = boks->windowTitle();
        linje = boks->findChild<QLabel*>(QStringLiteral("titel"))->text();
        logo = !boks->findChild<QLabel*>(QStringLiteral("logo"))->pixmap().isNull();
        auto* knap = boks->findChild<QPushButton*>(QStringLiteral("OKButton"));
        ok = knap->text();
        knap->click();
    });
    // Blocks until the handler has pressed OK, so it must come after naar_modal.
    a(Punkt::Om1)->trigger();
    EXPECT_EQ(titel, QStringLiteral("Om"));
    EXPECT_EQ(linje, QStringLiteral("KORVADIS Røgsugerprogram"));
    EXPECT_EQ(ok, QStringLiteral("&OK"));
    EXPECT_TRUE(logo);
}

TEST_F(Hovedvindue, HjaelpAabnerEmnet_ManglendeEmneOgFilSigesIVinduet) {
    start();
    a(Punkt::Hjlpesystem1)->trigger();
    auto* hjaelp = vindue->findChild<Hjaelpevindue*>(QStringLiteral("hjaelp"));
    ASSERT_NE(hjaelp, nullptr);
    EXPECT_TRUE(hjaelp->isVisible());
    ASSERT_NE(hjaelp->emner()->currentItem(), nullptr);
    // Each entry in the list keeps its topic number under Qt::UserRole. Opened from the menu, the
    // help starts at topic 50.
    EXPECT_EQ(hjaelp->emner()->currentItem()->data(Qt::UserRole).toInt(), 50);
    // Reads the help file separately, so the expected title and number of topics follow the data
    // and need no change when topics are added.
    const Hjaelpefil fil = laes_hjaelpefil(QStringLiteral("help.DK"));
    ASSERT_NE(fil.emne(50), nullptr);
    EXPECT_TRUE(hjaelp->tekst()->toPlainText().startsWith(fil.emne(50)->titel));
    EXPECT_EQ(hjaelp->emner()->count(), int(fil.emner.size()));

    // An unknown topic is reported in the text pane of the window already open, with its number,
    // and not in a message box.
    vis_hjaelp(4711);
    EXPECT_EQ(hjaelp->tekst()->toPlainText(),
              QStringLiteral("Emnet findes ikke i hjælpefilen: 4711"));

    // Topic 50 was shown before, so the message proves that the file is read again for each
    // request. The topic list must be emptied as well, or it would still offer topics from the
    // missing file.
    QFile::remove(mappe.sti(QStringLiteral("help.DK")));
    vis_hjaelp(50);
    EXPECT_TRUE(
        hjaelp->tekst()->toPlainText().startsWith(QStringLiteral("Hjælpefilen findes ikke:")));
    EXPECT_EQ(hjaelp->emner()->count(), 0);
}

TEST_F(Hovedvindue, HjaelpFraEtModaltVindueErModalOverDet) {
    start();
    QDialog dialog(vindue.get());
    // No topic has this value here, so it remains as a sign that the help window had no current
    // entry.
    int emne = -1;
    bool modal = false;
    QWidget* ejer = nullptr;
    // Two modal loops are nested: exec below runs the dialog, and this handler opens the help
    // inside it. The help call blocks too, so the timer that closes the help must be running
    // before vis_hjaelp.
    naar_modal([&](QWidget*) {
        // The help button of a modal dialog; its window must be usable.
        auto* timer = new QTimer(&dialog);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            // While the dialog itself is still the active modal window, the cast gives null and
            // the timer tries again 10 ms later.
            auto* hjaelp = qobject_cast<Hjaelpevindue*>(QApplication::activeModalWidget());
            if (hjaelp == nullptr) {
                return;
            }
            timer->stop();
            // Modality and parent are read before accept, while the help window is still open.
            modal = hjaelp->isModal();
            ejer = hjaelp->parentWidget();
            if (QListWidgetItem* post = hjaelp->emner()->currentItem()) {
                emne = post->data(Qt::UserRole).toInt();
            }
            // Lets vis_hjaelp return to the outer handler, which then accepts the dialog and so
            // ends exec.
            hjaelp->accept();
        });
        timer->start(10);
        vis_hjaelp(10);
        dialog.accept();
    });
    dialog.exec();
    EXPECT_TRUE(modal);
    // The parent must be the dialog and not the main window, so that the help lies over the window
    // that asked for it and can be used.
    EXPECT_EQ(ejer, &dialog);
    EXPECT_EQ(emne, 10);
}

// As desktop programs have it: the caption names the open case's file and
// marks unsaved changes; the case menu's entries carry the usual keys, shown
// beside them, and the keys work; the last cases opened or saved are offered
// again (kept in the settings file, newest first, a missing one dropped with a
// message); the open dialog starts in the last case's folder and proposes no
// made-up name.
TEST_F(Hovedvindue, TitelGenvejeOgSenesteSager) {
    const QString villa = mappe.sti(QStringLiteral("villa.sag"));
    const QString hus = mappe.sti(QStringLiteral("hus.sag"));
    for (const QString& f : {villa, hus}) {
        ASSERT_TRUE(QFile::copy(mappe.sti(QStringLiteral("eksempel-gaskedel.sag")), f));
    }
    QStringList hentede;
    sagskommandoer().hent_sag = [&](Program& p, const std::function<void()>& f) {
        p.gem_filnavn = hentede.size() % 2 ? hus : villa;
        hentede << p.gem_filnavn;
        f();
        return true;
    };
    sagskommandoer().gem_sag = [&](Program& p) {
        p.gem_filnavn = hus;
        return true;
    };
    Rogmain& w = start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Unavngivet[*] – KORVADIS Røgsugerprogram"));
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_TRUE(program.aaben_filnavn.isEmpty()); // no "DEFAULT.SAG"

    const struct {
        Punkt punkt;
        const char* tast;
    } taster[] = {{Punkt::NySag1, "Ctrl+N"},
                  {Punkt::Hentsag1, "Ctrl+O"},
                  {Punkt::Gemsag1, "Ctrl+S"},
                  {Punkt::Udskriv1, "Ctrl+P"},
                  {Punkt::afslut1, "Ctrl+Q"}};
    for (const auto& t : taster) {
        EXPECT_EQ(a(t.punkt)->shortcut().toString(), QString::fromLatin1(t.tast)) << t.tast;
    }
    EXPECT_FALSE(w.seneste_menu()->isEnabled());

    // Ctrl+O loads as the menu entry does; the caption names the file.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(hentede.size(), 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("villa.sag[*] – KORVADIS Røgsugerprogram"));
    EXPECT_FALSE(w.isWindowModified());
    // A change marks the caption once the user is back in the main window.
    program.sag.forudsat.geohojde = QStringLiteral("333");
    w.opdater_titel();
    EXPECT_TRUE(w.isWindowModified());
    a(Punkt::Gemsag1)->trigger();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("hus.sag[*] – KORVADIS Røgsugerprogram"));
    EXPECT_FALSE(w.isWindowModified());

    // Newest first, in the menu and in the settings file.
    QStringList vist;
    for (QAction* x : w.seneste_menu()->actions()) {
        vist << x->text();
    }
    EXPECT_EQ(vist, (QStringList{QStringLiteral("&1 hus.sag"), QStringLiteral("&2 villa.sag")}));
    EXPECT_EQ(laes_indstilling(indstillingsfil, QStringLiteral("SENESTE"), QStringLiteral("SAG1")),
              QFileInfo(hus).absoluteFilePath());

    // A new start offers the same list and opens its dialog where they lie.
    vindue.reset();
    program.sagsmappe.clear();
    Rogmain& w2 = start();
    ASSERT_EQ(w2.seneste_menu()->actions().size(), 2);
    EXPECT_EQ(program.sagsmappe, QFileInfo(hus).absolutePath());

    // An entry opens its case; a case no longer there is dropped with a word.
    w2.seneste_menu()->actions()[1]->trigger();
    EXPECT_EQ(w2.windowTitle(), QStringLiteral("villa.sag[*] – KORVADIS Røgsugerprogram"));
    QFile::remove(hus);
    beskeder.beskeder.clear();
    w2.seneste_menu()->actions()[1]->trigger();
    QApplication::processEvents();
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst,
              QStringLiteral("Sagen %1 findes ikke længere; den er fjernet fra listen over "
                             "seneste sager.")
                  .arg(QDir::toNativeSeparators(QFileInfo(hus).absoluteFilePath())));
    ASSERT_EQ(w2.seneste_menu()->actions().size(), 1);
    EXPECT_EQ(w2.seneste_menu()->actions()[0]->text(), QStringLiteral("&1 villa.sag"));
    EXPECT_EQ(laes_indstilling(indstillingsfil, QStringLiteral("SENESTE"), QStringLiteral("SAG2")),
              QString());
}
