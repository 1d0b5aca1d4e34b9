// The flue pipe and chimney windows and their single-resistance dialog, driven
// as a user drives them: real keys, clicks, focus moves and drops.

#include "app/program.h"
#include "dialogs/referencetabeller.h"
#include "dialogs/rorzeta.h"
#include "dialogs/vinduer/rorzeta_vindue.h"
#include "dialogs/vinduer/sektion_vindue.h"
#include "dialogs/vinduer/traekliste.h"
#include "faelles/besked.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "faelles/vinduer/felter.h"
#include "gui_hjaelp.h"
#include "testhjaelp.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace korvadis {
namespace {

// Resistances of group 1 of the shipped table and their zeta values.
constexpr int knaek_60 = 6;    // 0.50
constexpr int bojning_05 = 10; // 1.00
// All three are zero-based rows of the `mulige` list. The sums expected below follow from them:
// 0.50 + 1.00 = 1.50, and with this one 1.75.
constexpr int bojning_10 = 14; // 0.25

using test::find;
using test::forlad;
using test::klik;
using test::klik_post;
using test::skriv;
using test::vis;

// Serves both kinds of section window. Tests open a window with `aabn`, move between sections with
// `vaelg_sektion` and drag between lists with `slip`, then compare what the fields show with the
// records in `program->sag`.
class Sektionsvinduer : public test::MedProgram {
protected:
    // A test's file handler can refer to that test's local variables, so it is removed before
    // another test can call it.
    void TearDown() override { saet_filtjeneste({}); }

    // True opens the flue pipe window, false the chimney's. The caller owns the window; held as a
    // local, it is gone before the fixture and its program.
    std::unique_ptr<SektionsVindue> aabn(bool rogror) {
        auto v = std::make_unique<SektionsVindue>(*program, rogror);
        vis(*v);
        return v;
    }
    // Picks a section as a user does: into the list, then arrow keys.
    static void vaelg_sektion(QWidget& v, int k) {
        // Sections count from 1 and list rows from 0, so section 2 is row 1 and takes one Down
        // from row 0. `k` must be a section in the list, since a key press at either end moves
        // nothing and the loop would not finish. Taking the focus first makes the field that had
        // it lose it before the section changes.
        auto* nr = find<Valgfelt>(v, "sektionnr");
        nr->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        while (nr->currentIndex() < k - 1) {
            QTest::keyClick(nr, Qt::Key_Down);
        }
        while (nr->currentIndex() > k - 1) {
            QTest::keyClick(nr, Qt::Key_Up);
        }
    }
    // A drop of what a drag from `kilde` carries onto the list `maal`; true
    // when the list took it.
    static bool slip(Traekliste* kilde, Traekliste* maal) {
        // Carries the source's current row, so callers click the wanted row first. The drop goes
        // to the viewport, the widget in an item view that receives drag events.
        std::unique_ptr<QMimeData> data(kilde->model()->mimeData({kilde->currentIndex()}));
        return test::slip(maal->viewport(), data.get());
    }
};

// Mended: Afbryd forgot the edits of the section on screen while a
// calculation could already have read other values; every edit is now in the
// section's record as it is made, and Afbryd keeps it (there is no undo).
TEST_F(Sektionsvinduer, AfbrydBeholderHverSektionsRettelser) {
    auto v = aabn(true);
    auto* laengde = find(*v, "laengde");
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Røgrørsbeskrivelse"));
    skriv(laengde, QStringLiteral("5"));
    forlad(laengde);
    vaelg_sektion(*v, 2);
    // A section never stored starts as a new case's section.
    EXPECT_EQ(laengde->text(), QStringLiteral("0"));
    // A reference into the live case, so each later check sees the record as it is then. Index 0
    // is section 1.
    const auto& sektion = program->sag.rogror.sektion;
    skriv(laengde, QStringLiteral("3"));
    EXPECT_EQ(sektion[1].laengde, QStringLiteral("3")) << "in the record while typed";
    forlad(laengde);
    klik(find<QPushButton>(*v, "Afbryd"));
    EXPECT_FALSE(v->isVisible());

    EXPECT_EQ(sektion[0].laengde, QStringLiteral("5"));
    EXPECT_EQ(sektion[1].laengde, QStringLiteral("3"));

    // Shown again as it was left.
    vis(*v);
    EXPECT_EQ(find<Valgfelt>(*v, "sektionnr")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(laengde->text(), QStringLiteral("3"));
    vaelg_sektion(*v, 1);
    EXPECT_EQ(laengde->text(), QStringLiteral("5"));

    // OK closes with the shown section as edited.
    skriv(laengde, QStringLiteral("7"));
    forlad(laengde);
    klik(find<QPushButton>(*v, "Afslut"));
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(sektion[0].laengde, QStringLiteral("7"));
    EXPECT_TRUE(beskeder.beskeder.empty());
}

TEST_F(Sektionsvinduer, HojdenKanIkkeOverstigeLaengden) {
    auto v = aabn(false);
    auto* laengde = find(*v, "laengde");
    auto* hojde = find(*v, "hojde");
    skriv(laengde, QStringLiteral("6"));
    forlad(laengde);
    // The length 6 sets the upper limit, so 8 is refused with one message and cut to 6 in both
    // field and record.
    skriv(hojde, QStringLiteral("8"));
    forlad(hojde);
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst,
              QStringLiteral("Effektiv højde: Tallet skal ligge i intervallet: 0 - 6"));
    EXPECT_EQ(hojde->text(), QStringLiteral("6"));
    EXPECT_EQ(program->sag.skorstenen.sektion[0].hojde, QStringLiteral("6"))
        << "in the record at once";
    // The focus may come back only after queued events have run, so the check waits up to a second
    // for it.
    EXPECT_TRUE(QTest::qWaitFor([hojde] { return hojde->hasFocus(); }, 1000));
}

TEST_F(Sektionsvinduer, FormenStyrerBMaaletOgKlassenSineFelter) {
    auto v = aabn(false);
    auto* formen = find<Valgfelt>(*v, "formen");
    auto* a_maal = find(*v, "a_maal");
    auto* b_maal = find(*v, "b_maal");
    auto* label9 = find<QLabel>(*v, "Label9");
    auto* label11 = find<QLabel>(*v, "Label11");

    EXPECT_EQ(formen->currentIndex(), 0); // round
    EXPECT_EQ(label9->text(), QStringLiteral("Diameter af skorsten"));
    EXPECT_EQ(label11->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_FALSE(b_maal->isEnabled());

    formen->setCurrentIndex(1); // square: B follows A when A is left
    EXPECT_EQ(label9->text(), QStringLiteral("A-mål"));
    EXPECT_NE(label11->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    skriv(a_maal, QStringLiteral("0.25"));
    forlad(a_maal);
    // B is filled from A yet stays locked, so a square section cannot be given two different sides
    // by typing.
    EXPECT_EQ(b_maal->text(), QStringLiteral("0.25"));
    EXPECT_FALSE(b_maal->isEnabled());

    formen->setCurrentIndex(2); // rectangular: B is the user's
    EXPECT_TRUE(b_maal->isEnabled());
    skriv(a_maal, QStringLiteral("0.3"));
    forlad(a_maal);
    // A is now 0.3, but B keeps the 0.25 it got while the shape was square; leaving A no longer
    // copies.
    EXPECT_EQ(b_maal->text(), QStringLiteral("0.25"));

    auto* klasse = find<Valgfelt>(*v, "klasse");
    // A class fixes thickness and resistance together: both lists move to the same row, and the
    // thickness cannot be chosen on its own. Roughness and `ks` are paired by row in the same way.
    klasse->setCurrentIndex(2);
    EXPECT_EQ(find<Valgfelt>(*v, "tykkelse")->currentIndex(), 2);
    EXPECT_EQ(find<Valgfelt>(*v, "isolans")->currentIndex(), 2);
    EXPECT_FALSE(find<Valgfelt>(*v, "tykkelse")->isEnabled());
    auto* ruhed = find<Valgfelt>(*v, "ruhed");
    ruhed->setCurrentIndex(3);
    EXPECT_EQ(find<Valgfelt>(*v, "ks")->currentIndex(), 3);
}

TEST_F(Sektionsvinduer, BeregnZetavaerdiGiverSektionenSummen) {
    for (const bool rogror : {true, false}) {
        SCOPED_TRACE(rogror);
        auto v = aabn(rogror);
        // The handler is set before the click because the click opens a modal dialog and returns
        // only once it has closed. Inside, each resistance is clicked before `vaelgknap`, which
        // adds the current row.
        test::naar_modal([](QWidget* d) {
            auto* mulige = d->findChild<Traekliste*>(QStringLiteral("mulige"));
            auto* vaelg = d->findChild<QPushButton*>(QStringLiteral("vaelgknap"));
            klik_post(mulige, knaek_60);
            klik(vaelg);
            klik_post(mulige, bojning_05);
            klik(vaelg);
            EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("zetasum"))->text(),
                      QStringLiteral(" 1.50"));
            klik(d->findChild<QPushButton*>(QStringLiteral("OK")));
        });
        auto* zetatryk = find<QPushButton>(*v, "zetatryk");
        klik(zetatryk);
        EXPECT_EQ(find<QLineEdit>(*v, "zeta")->text(), QStringLiteral("1.50"));
        Rorzeta& zeta = rogror ? *program->rorzeta : *program->skorzeta;
        EXPECT_EQ(zeta.valgte.antal(), 2);

        // Tabbing away from the button: the flue pipe changes section, which
        // empties the chosen list; the chimney keeps it.
        vis(*v);
        zetatryk->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(zetatryk->hasFocus());
        forlad(zetatryk);
        EXPECT_EQ(zeta.valgte.antal(), rogror ? 0 : 2);
        klik(find<QPushButton>(*v, "Afslut"));
        const Sektionsdialog& d = rogror ? program->sag.rogror : program->sag.skorstenen;
        EXPECT_EQ(d.sektion[0].zeta, QStringLiteral("1.50"));
        // Closing empties the chimney's list too, while the stored 1.50 stays: the sum lives in
        // the section, apart from the list behind it.
        EXPECT_EQ(zeta.valgte.antal(), 0);
    }
}

TEST_F(Sektionsvinduer, TomZetalisteSpoergerFoerDenErstatterSektionensZeta) {
    // A case brought ζ 2.5 without its list file: the chosen list starts
    // empty, and OK on it asks before the section's ζ becomes 0.
    const struct {
        const char* zeta;
        Knap svar;
        int spoergsmaal;
        // The text is compared exactly: No leaves 2.5 as it stood, while an accepted sum of
        // nothing is written with two decimals, even over a plain 0 that raised no question.
        const char* bagefter;
    } tilfaelde[] = {
        {"2.5", Knap::Ja, 1, "0.00"},
        {"2.5", Knap::Nej, 1, "2.5"},
        {"0", Knap::Ja, 0, "0.00"},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.zeta);
        Sektionsdialog& d = program->sag.skorstenen;
        // The record is filled before the window opens, so the window starts from these values.
        // All rounds share one case, so each sets the values anew.
        d.sektion[0].zeta = QString::fromLatin1(t.zeta);
        d.sektion[0].laengde = QStringLiteral("8");
        d.sektion[0].zetafilnavn = QStringLiteral("findes_ikke.ZET");
        auto v = aabn(false);
        // Messages from earlier rounds or from opening the window must not count towards the
        // question below.
        beskeder.beskeder.clear();
        beskeder.svar = t.svar;
        test::naar_modal(
            [](QWidget* z) { klik(z->findChild<QPushButton*>(QStringLiteral("OK"))); });
        klik(find<QPushButton>(*v, "zetatryk"));
        ASSERT_EQ(int(beskeder.beskeder.size()), t.spoergsmaal);
        if (t.spoergsmaal > 0) {
            EXPECT_EQ(beskeder.beskeder[0].stil, BeskedStil::JaNejSpoergsmaal);
            EXPECT_TRUE(beskeder.beskeder[0].tekst.contains(QStringLiteral("2.5")));
        }
        EXPECT_EQ(find<QLineEdit>(*v, "zeta")->text(), QString::fromLatin1(t.bagefter));
        EXPECT_EQ(d.sektion[0].zeta, QString::fromLatin1(t.bagefter));
    }
}

TEST_F(Sektionsvinduer, ZetaVaelgesMedKnapperOgSummenVises) {
    RorzetaVindue v(*program, true);
    vis(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Enkeltmodstande"));
    auto* mulige = find<Traekliste>(v, "mulige");
    auto* valgte = find<Traekliste>(v, "valgte");
    auto* zetasum = find<QLineEdit>(v, "zetasum");
    auto* vaelg = find<QPushButton>(v, "vaelgknap");
    ASSERT_GT(mulige->count(), bojning_10);

    klik_post(mulige, knaek_60);
    EXPECT_EQ(find<QLineEdit>(v, "zeta")->text(), QStringLiteral("0.50"));
    klik(vaelg);
    klik_post(mulige, bojning_05);
    klik(vaelg);
    klik_post(mulige, bojning_10);
    klik(vaelg);
    EXPECT_EQ(valgte->count(), 3);
    // A newly added entry becomes the current one, so `sletknap` below removes the last added,
    // 0.25, and the one before it becomes current.
    EXPECT_EQ(valgte->currentRow(), 2);
    EXPECT_EQ(valgte->item(0)->text(), mulige->item(knaek_60)->text());
    EXPECT_EQ(zetasum->text(), QStringLiteral(" 1.75"));

    klik(find<QPushButton>(v, "sletknap"));
    EXPECT_EQ(valgte->count(), 2);
    EXPECT_EQ(valgte->currentRow(), 1);
    // The format differs after a removal: 1.75 - 0.25 is shown as 1.5, where the same sum reached
    // by adding reads 1.50.
    EXPECT_EQ(zetasum->text(), QStringLiteral(" 1.5"));
}

TEST_F(Sektionsvinduer, ListerneTagerKunImodTraekFraHinanden) {
    RorzetaVindue v(*program, false);
    vis(v);
    auto* mulige = find<Traekliste>(v, "mulige");
    auto* valgte = find<Traekliste>(v, "valgte");
    auto* zetasum = find<QLineEdit>(v, "zetasum");

    klik_post(mulige, bojning_05);
    EXPECT_TRUE(slip(mulige, valgte));
    klik_post(mulige, bojning_10);
    EXPECT_TRUE(slip(mulige, valgte));
    ASSERT_EQ(valgte->count(), 2);
    EXPECT_EQ(valgte->item(1)->text(), mulige->item(bojning_10)->text());
    EXPECT_EQ(zetasum->text(), QStringLiteral(" 1.25"));

    // Neither list takes its own entries, nor anything from elsewhere.
    EXPECT_FALSE(slip(mulige, mulige));
    EXPECT_FALSE(slip(valgte, valgte));
    QMimeData fremmed;
    fremmed.setText(QStringLiteral("Knæk"));
    // Only the entry into the list is tried. In a real drag, a widget that does not accept it gets
    // no drop, and the count must stay at 2.
    QDragEnterEvent ind(QPoint(5, 5), Qt::CopyAction, &fremmed, Qt::LeftButton, {});
    QApplication::sendEvent(valgte->viewport(), &ind);
    EXPECT_FALSE(ind.isAccepted());
    EXPECT_EQ(valgte->count(), 2);

    // A chosen entry dragged back is removed.
    klik_post(valgte, 1);
    EXPECT_TRUE(slip(valgte, mulige));
    ASSERT_EQ(valgte->count(), 1);
    EXPECT_EQ(valgte->item(0)->text(), mulige->item(bojning_05)->text());
    EXPECT_EQ(zetasum->text(), QStringLiteral(" 1.0"));
    // Each chosen entry keeps its own zeta as text here, apart from the total shown. After 0.25 is
    // removed only 1.00 is left. The window was opened with false, so `skorzeta` holds the list.
    EXPECT_EQ(program->skorzeta->sumbox.poster, QStringList{QStringLiteral("1.00")});
}

TEST_F(Sektionsvinduer, BilledskifterenViserGruppensBilledeOgModstande) {
    RorzetaVindue v(*program, true);
    vis(v);
    auto* skifter = find<QScrollBar>(v, "billedskifter");
    auto* billede = find<QLabel>(v, "billede");
    auto* mulige = find<Traekliste>(v, "mulige");
    EXPECT_EQ(skifter->minimum(), 1);
    // The scroll bar's value is the group number itself, counted from 1, which is why value 2
    // below goes with zeta2.bmp.
    EXPECT_EQ(skifter->maximum(), program->rorzeta->antal_grupper);
    // Reads the label afresh on each call. The file's image is converted to the same pixel format
    // before comparing, because the same picture in another format may not compare equal.
    auto vist = [billede] { return billede->pixmap().toImage(); };
    EXPECT_EQ(vist(), QImage(QStringLiteral("zeta1.bmp")).convertToFormat(vist().format()));

    QTest::keyClick(skifter, Qt::Key_Down); // one group on
    EXPECT_EQ(skifter->value(), 2);
    EXPECT_EQ(vist(), QImage(QStringLiteral("zeta2.bmp")).convertToFormat(vist().format()));
    EXPECT_TRUE(mulige->item(0)->text().startsWith(QStringLiteral("T-stykke")));
    EXPECT_EQ(mulige->currentRow(), 0);
}

TEST_F(Sektionsvinduer, ListenGemmesOgHentesGennemFildialogen) {
    const QString fil = mappe.sti(QStringLiteral("bukke.ZET"));
    std::vector<FilDialog> dialoger;
    // Stands in for both the save and the open dialog: it logs each request and answers with the
    // same path, so Hent reads back what Gem wrote.
    saet_filtjeneste([&](const FilDialog& d) -> std::optional<QString> {
        dialoger.push_back(d);
        return fil;
    });
    RorzetaVindue v(*program, true);
    vis(v);
    auto* mulige = find<Traekliste>(v, "mulige");
    auto* valgte = find<Traekliste>(v, "valgte");
    klik_post(mulige, knaek_60);
    klik(find<QPushButton>(v, "vaelgknap"));
    klik_post(mulige, bojning_05);
    klik(find<QPushButton>(v, "vaelgknap"));
    const QString knaek = mulige->item(knaek_60)->text();
    const QString bojning = mulige->item(bojning_05)->text();

    klik(find<QPushButton>(v, "Gem"));
    ASSERT_EQ(dialoger.size(), 1u);
    EXPECT_TRUE(dialoger[0].gem);
    EXPECT_EQ(dialoger[0].standardendelse, QStringLiteral("ZET"));
    // The layout is a count and the names, then a count and the zeta values, each on its own line
    // ended by CR LF. The names are converted to the file's encoding before the bytes are
    // compared.
    EXPECT_EQ(mappe.laes(QStringLiteral("bukke.ZET")),
              "2\r\n" + til_1252(knaek) + "\r\n" + til_1252(bojning) + "\r\n2\r\n0.50\r\n1.00\r\n");

    // Empties the list, so the two entries checked after Hent can only have come from the file.
    klik(find<QPushButton>(v, "sletknap"));
    klik(find<QPushButton>(v, "sletknap"));
    ASSERT_EQ(valgte->count(), 0);
    klik(find<QPushButton>(v, "Hent"));
    ASSERT_EQ(valgte->count(), 2);
    EXPECT_EQ(valgte->item(1)->text(), bojning);
    EXPECT_EQ(find<QLineEdit>(v, "zetasum")->text(), QStringLiteral(" 1.50"));
    EXPECT_EQ(program->rorzeta->gem_filnavn, fil);

    // Saving over the file asks first; Cancel writes nothing.
    klik(find<QPushButton>(v, "sletknap"));
    beskeder.svar = Knap::Annuller;
    klik(find<QPushButton>(v, "Gem"));
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Bekræft"));
    // With one entry left in the list, a write would make the file begin with 1; the 2 still there
    // shows that Cancel stopped it.
    EXPECT_TRUE(mappe.laes(QStringLiteral("bukke.ZET")).startsWith("2\r\n"));
}

} // namespace
} // namespace korvadis

namespace korvadis {
namespace {

// The zone list: each section keeps its own; a chimney section moved into the
// open goes outside with it and back into the heated building, while a zone
// the user chose inside stays.
TEST_F(Sektionsvinduer, ZonenFoelgerSektionenOgDetFri) {
    auto v = aabn(false);
    auto* zone = find<Valgfelt>(*v, "zone");
    auto* fri = find<Valgfelt>(*v, "andel_i_fri");
    EXPECT_EQ(find<QLabel>(*v, "zone_etiket")->text(), QStringLiteral("Zone (EN 13384-1)"));
    ASSERT_EQ(zone->count(), 4);
    EXPECT_EQ(zone->currentIndex(), zone_opvarmet);
    // Moves with real keys to a row counted from 0, unlike `vaelg_sektion`, and makes the same
    // demand: the row must exist or the loop never ends.
    auto vaelg = [](Valgfelt* f, int pos) {
        f->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        while (f->currentIndex() < pos) {
            QTest::keyClick(f, Qt::Key_Down);
        }
        while (f->currentIndex() > pos) {
            QTest::keyClick(f, Qt::Key_Up);
        }
    };
    vaelg(fri, 1);
    EXPECT_EQ(zone->currentIndex(), zone_ude);
    vaelg(fri, 0);
    EXPECT_EQ(zone->currentIndex(), zone_opvarmet);
    vaelg(zone, zone_uopvarmet);
    vaelg_sektion(*v, 2);
    EXPECT_EQ(program->sag.skorstenen.sektion[0].zone, zone_uopvarmet);
    // Section 2 still starts heated, so the zone chosen for section 1 did not follow along.
    EXPECT_EQ(zone->currentIndex(), zone_opvarmet);
    vaelg(fri, 1);
    vaelg(fri, 0);
    vaelg_sektion(*v, 1);
    EXPECT_EQ(zone->currentIndex(), zone_uopvarmet);
    vaelg(fri, 1);
    // Moving outside overrides even a zone the user chose.
    EXPECT_EQ(zone->currentIndex(), zone_ude);
    klik(find<QPushButton>(*v, "Afslut"));
    EXPECT_EQ(program->sag.skorstenen.sektion[0].zone, zone_ude);
    EXPECT_EQ(program->sag.skorstenen.sektion[1].zone, zone_opvarmet);

    // The flue pipe's sections lie in the heated building whatever their share outside.
    auto r = aabn(true);
    vaelg(find<Valgfelt>(*r, "andel_i_fri"), 1);
    // One step towards the open would have sent a chimney section outside; the flue pipe's zone
    // stays put until the user picks another.
    EXPECT_EQ(find<Valgfelt>(*r, "zone")->currentIndex(), zone_opvarmet);
    vaelg(find<Valgfelt>(*r, "zone"), zone_kedelrum);
    klik(find<QPushButton>(*r, "Afslut"));
    EXPECT_EQ(program->sag.rogror.sektion[0].zone, zone_kedelrum);
}

} // namespace
} // namespace korvadis
