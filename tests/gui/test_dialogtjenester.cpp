/*
 * Exercises the installed message, file and input services against the real Qt dialogs. Each
 * service call blocks in a modal dialog, so a test first registers a handler with naar_modal, then
 * makes the call; the handler inspects the dialog and closes it, and the returned answer is
 * checked afterwards. The services are global, so the fixture installs them before each test and
 * clears them after it.
 */
#include "app/vinduer/dialogtjenester.h"
#include "faelles/besked.h"
#include "faelles/tekster.h"
#include "gui_hjaelp.h"
#include "testhjaelp.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace korvadis;
using korvadis::test::MidlertidigMappe;
using korvadis::test::naar_modal;

namespace {

class Dialogtjenester : public ::testing::Test {
protected:
    void SetUp() override {
        mappe.kopier_data();
        saet_sprog(QStringLiteral("DK"));
        installer_dialogtjenester();
    }
    // Empties the three global services, so that what this fixture installed does not reach a test
    // that runs later in the same process.
    void TearDown() override {
        saet_beskedtjeneste({});
        saet_filtjeneste({});
        saet_inputtjeneste({});
    }
    MidlertidigMappe mappe;
};

// Compares the whole text including the ampersand of the shortcut, so "OK" would not match "&OK".
// Returns the first match or null, which the caller must check before use.
QAbstractButton* knap_med_tekst(QWidget* w, const QString& tekst) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->text() == tekst) {
            return b;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(Dialogtjenester, BeskedboksMedTabellensKnapperOgSvar) {
    QString titel, tekst;
    QMessageBox::Icon ikon = QMessageBox::NoIcon;
    QAbstractButton* ok = nullptr;
    naar_modal([&](QWidget* w) {
        auto* boks = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(boks, nullptr);
        titel = boks->windowTitle();
        tekst = boks->text();
        ikon = boks->icon();
        // Only looked up here; after the box has gone the pointer is compared with null and not
        // followed.
        ok = knap_med_tekst(boks, QStringLiteral("&OK"));
        QAbstractButton* afbryd = knap_med_tekst(boks, QStringLiteral("&Afbryd"));
        ASSERT_NE(afbryd, nullptr);
        afbryd->click();
    });
    // Blocks until the handler has clicked, so the captured variables are filled when the checks
    // below run. The button labelled Afbryd must come back as Knap::Annuller.
    const Knap svar = vis_besked(QStringLiteral("Filen eksisterer i forvejen. Overskriv ?"),
                                 QStringLiteral("Bekræft"), BeskedStil::OkAnnullerStop);
    EXPECT_EQ(svar, Knap::Annuller);
    EXPECT_EQ(titel, QStringLiteral("Bekræft"));
    EXPECT_EQ(tekst, QStringLiteral("Filen eksisterer i forvejen. Overskriv ?"));
    EXPECT_EQ(ikon, QMessageBox::Critical);
    EXPECT_NE(ok, nullptr);
}

TEST_F(Dialogtjenester, GemmedialogMedFiltreOgStandardendelse) {
    QStringList filtre;
    QString foreslaaet;
    // The line edit is reached by the object name Qt gives it in its own file dialog, which a
    // native dialog would not offer.
    naar_modal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        filtre = dialog->nameFilters();
        foreslaaet = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // The user types a name without extension.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("villa"));
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept is protected
    });
    FilDialog d;
    d.gem = true;
    // Filters are pairs of label and pattern separated by bars. The first text ends with a bar,
    // which is what lets the second be appended directly.
    d.filter = hent_tekst(QStringLiteral("Sagsfiler  (*.SAG)|*.SAG|"), 99015) +
               hent_tekst(QStringLiteral("Allefiler  (*.*)  |*.*"), 99016);
    d.standardendelse = QStringLiteral("sag");
    d.mappe = QDir::currentPath();
    d.filnavn = QStringLiteral("DEFAULT.SAG");
    const auto valgt = vaelg_fil(d);
    ASSERT_TRUE(valgt.has_value());
    // The typed name villa has no extension, so the default sag is added.
    EXPECT_EQ(QFileInfo(*valgt).fileName(), QStringLiteral("villa.sag"));
    // Canonical paths resolve symbolic links, so a temporary folder reached through one still
    // compares equal.
    EXPECT_EQ(QFileInfo(*valgt).dir().canonicalPath(), QDir::current().canonicalPath());
    // The patterns come out in Qt's form: *.SAG is offered in both letter cases, and *.* becomes
    // *, which also matches names without a dot.
    EXPECT_EQ(filtre, (QStringList{QStringLiteral("Sagsfiler (*.SAG *.sag)"),
                                   QStringLiteral("Allefiler (*)")}));
    EXPECT_EQ(foreslaaet, QStringLiteral("DEFAULT.SAG"));
}

TEST_F(Dialogtjenester, AabnedialogAfbrudtGiverIntet) {
    // Rejecting must give no value at all rather than an empty file name.
    naar_modal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    FilDialog d;
    d.filter = QStringLiteral("Zetafiler  (*.ZET)|*.ZET|");
    EXPECT_FALSE(vaelg_fil(d).has_value());
}

TEST_F(Dialogtjenester, InputboksGiverDenSkrevneTekstEllerIntet) {
    naar_modal([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), QStringLiteral("forslag"));
        dialog->setTextValue(QStringLiteral("Ny klasse"));
        dialog->accept();
    });
    EXPECT_EQ(
        vis_inputboks(QStringLiteral("Ny"), QStringLiteral("Navn:"), QStringLiteral("forslag")),
        std::optional<QString>(QStringLiteral("Ny klasse")));
    // A handler serves one dialog only, since its timer stops itself, so the second box needs its
    // own. With an empty suggestion, a cancelled box must still differ from an accepted empty
    // text.
    naar_modal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(
        vis_inputboks(QStringLiteral("Ny"), QStringLiteral("Navn:"), QString()).has_value());
}
