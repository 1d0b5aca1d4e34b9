/*
 * Checks the section dialog on two objects of one class, one for the flue pipe and one for the
 * chimney, each with its own zeta list dialog. vist() gives the case's own record of the shown
 * section, so a test edits that record and then runs the Change, Exit or Click handler as the
 * user's action would. The handlers filter and limit the texts, move the positions that belong
 * together and take over the zeta sum. Picking a section changes which record vist() refers to.
 * Messages are caught in beskeder_, where their number and text can be checked.
 */
#include "case/sag.h"
#include "dialogs/rorzeta.h"
#include "dialogs/sektionsbeskrivelse.h"
#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// A case whose lists are filled as the reference-table load fills them: the
// shipped shapes, three standard classes and one user class.
class SektionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language is global to the process. It is saved here and put back in TearDown, so
        // that tests run later do not inherit DK.
        sprog_ = sprog();
        mappe_.kopier_data();
        saet_sprog(QStringLiteral("DK"));
        // Both dialogs get the same lists, and the number after each list is its selected
        // position. klasse, tykkelse and isolans run in parallel: K3 at position 2 goes with 0.026
        // and 0.43, the user class at 3 with 0.05 and 0.81. A class added to one list needs its
        // entry at the same place in the other two.
        for (Sektionsdialog* d : {&sag_.rogror, &sag_.skorstenen}) {
            d->andel_i_fri = {{QStringLiteral("Inde"), QStringLiteral("Ude")}, 0};
            d->formen = {{QStringLiteral("Rund"), QStringLiteral("Kvadratisk"),
                          QStringLiteral("Rektangulær")},
                         0};
            d->klasse = {{QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"),
                          QStringLiteral("Egen DW50")},
                         0};
            d->tykkelse = {{QStringLiteral("0.001"), QStringLiteral("0.002"),
                            QStringLiteral("0.026"), QStringLiteral("0.05")},
                           0};
            d->isolans = {{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.43"),
                           QStringLiteral("0.81")},
                          0};
            // This list and ks stand at position 1 on purpose for the tests: a new section must
            // get 0, so a value copied from the list's own position would be noticed.
            d->ruhed = {{QStringLiteral("Rustfrit stål"), QStringLiteral("Murværk")}, 1};
            d->ks = {{QStringLiteral("0.001"), QStringLiteral("0.005")}, 1};
        }
        rorzeta_ = std::make_unique<Rorzeta>();
        skorzeta_ = std::make_unique<Rorzeta>();
        rogror_ = std::make_unique<Sektionsbeskrivelse>(sag_, sag_.rogror, *rorzeta_, true);
        skorsten_ = std::make_unique<Sektionsbeskrivelse>(sag_, sag_.skorstenen, *skorzeta_, false);
    }
    void TearDown() override { saet_sprog(sprog_); }

    // The user picks section k in the section list.
    static void vaelg_sektion(Sektionsbeskrivelse& dlg, int k) {
        // Sections are numbered from 1 and list positions from 0, so section 4 is position 3.
        // Moving the position does not switch the section by itself; sektionnrChange has to
        // follow.
        dlg.sektionnr.vaelg(k - 1);
        dlg.sektionnrChange();
    }

    QString sprog_;
    MidlertidigMappe mappe_;
    BeskedOptager beskeder_;
    Sag sag_;
    // The section dialogs work on sag_ and these zeta dialogs by reference. Members are destroyed
    // in reverse order, so with this order the section dialogs go first.
    std::unique_ptr<Rorzeta> rorzeta_, skorzeta_;
    std::unique_ptr<Sektionsbeskrivelse> rogror_, skorsten_;
};

// Mended: a never-filled section was filled from whatever the dialog's
// controls showed, which could be another section or another case. It is now
// the section of a new case, whatever the lists or other sections show.
TEST_F(SektionTest, FoersteAabningFylderAlleFireSektionerMedFelterne) {
    const Sektionsdialog& d = sag_.skorstenen;
    ASSERT_EQ(skorsten_->sektionnr.poster, (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(skorsten_->sektionnr.valgt, 0);
    // A record whose length is empty counts as never stored, whatever else it
    // holds; its zone is its own.
    sag_.skorstenen.sektion[2].hojde = QStringLiteral("9");
    // The length of this record is left empty while other fields are filled. Opening has to reset
    // height 9 and class 2 to 0 but leave the zone.
    sag_.skorstenen.sektion[2].klasse = 2;
    sag_.skorstenen.sektion[2].zone = zone_ude;

    skorsten_->aktiver();

    for (const Sektion& s : d.sektion) {
        EXPECT_EQ(s.laengde, QStringLiteral("0"));
        EXPECT_EQ(s.hojde, QStringLiteral("0"));
        EXPECT_EQ(s.a_maal, QStringLiteral("0"));
        EXPECT_EQ(s.omg_temp, QStringLiteral("15"));
        EXPECT_EQ(s.zeta, QStringLiteral("0"));
        EXPECT_EQ(s.zetafilnavn, QStringLiteral("zetafilnavn"));
        EXPECT_EQ(s.klasse, 0);
        EXPECT_EQ(s.ruhed, 0) << "the first material, not the list's own position";
        EXPECT_EQ(s.ks, 0);
    }
    EXPECT_EQ(d.sektion[2].zone, zone_ude);
    EXPECT_EQ(d.sektion[1].zone, Sektion{}.zone);
    EXPECT_EQ(skorsten_->felter().titel, QStringLiteral("Skorstensbeskrivelse"));
    EXPECT_EQ(skorsten_->felter().a_maal.etiket, QStringLiteral("Diameter af skorsten"));
    EXPECT_TRUE(beskeder_.beskeder.empty());
}

TEST_F(SektionTest, AabningRoererIkkeEnGemtSektion) {
    // Stored or not is decided for each section by its own length: section 2 has one and is kept,
    // while the empty section 1 beside it is filled in the same call.
    sag_.rogror.sektion[1].laengde = QStringLiteral("3");
    sag_.rogror.sektion[1].a_maal = QStringLiteral("0.15");
    rogror_->aktiver();
    EXPECT_EQ(sag_.rogror.sektion[1].laengde, QStringLiteral("3"));
    EXPECT_EQ(sag_.rogror.sektion[1].a_maal, QStringLiteral("0.15"));
    EXPECT_EQ(sag_.rogror.sektion[0].laengde, QStringLiteral("0"));
}

// Mended: an edit of the shown section reached its record only when the user
// changed section or pressed OK, so a calculation (and Afbryd) met another
// section than the one on screen. Every edit is in the record at once; Afbryd
// keeps it (there is no undo).
TEST_F(SektionTest, AfbrydEfterSektionsskiftBeholderDenForrigeSektion) {
    Sektionsdialog& d = sag_.skorstenen;
    skorsten_->aktiver();
    skorsten_->vist().laengde = QStringLiteral("5");
    skorsten_->vist().klasse = 2;
    skorsten_->klasseChange();
    // The edits of section 1 are made before the switch. After it vist() refers to the second
    // record, so the same expression now writes to another section.
    vaelg_sektion(*skorsten_, 2);
    EXPECT_EQ(skorsten_->vist().laengde, QStringLiteral("0")) << "section 2 is shown";
    EXPECT_EQ(skorsten_->aktuel_sektion(), 2);
    skorsten_->vist().laengde = QStringLiteral("7");
    skorsten_->AfbrydClick();

    // Opening again keeps the section that was last shown, number 2, and does not go back to the
    // first.
    skorsten_->aktiver();
    EXPECT_EQ(skorsten_->vist().laengde, QStringLiteral("7")) << "section 2 as edited";
    EXPECT_EQ(d.sektion[1].laengde, QStringLiteral("7"));
    EXPECT_EQ(d.sektion[0].laengde, QStringLiteral("5"));
    EXPECT_EQ(d.sektion[0].klasse, 2);
    // klasseChange set these two from class 2. They are checked in the record, after the switch
    // and the cancel, to show that the derived positions stay as well.
    EXPECT_EQ(d.sektion[0].tykkelse, 2);
    EXPECT_EQ(d.sektion[0].isolans, 2);
}

TEST_F(SektionTest, AfslutGemmerDenViste) {
    Sektionsdialog& d = sag_.rogror;
    rogror_->aktiver();
    // The handler drops the x at once, so the record holds 15 before OK is pressed. OK then has to
    // leave it as it is.
    rogror_->vist().hojde = QStringLiteral("1x5");
    rogror_->hojdeChange();
    EXPECT_EQ(d.sektion[0].hojde, QStringLiteral("15")) << "filtered in the record";
    rogror_->AfslutClick();
    EXPECT_EQ(d.sektion[0].hojde, QStringLiteral("15"));
}

// Showing a section changes nothing of it: a round section keeps a
// B-dimension of its own until the user touches its shape or A-dimension.
TEST_F(SektionTest, HentSektionSkifterIkkeAktuelSektion) {
    Sektionsdialog& d = sag_.rogror;
    rogror_->aktiver();
    // The values fill the fields in the order in which Sektion declares them, so a field added in
    // the middle would shift the rest. The section is round with A 0.2 and B 0.3; they differ so
    // that a copy of A into B would show.
    d.sektion[3] = {QStringLiteral("4"),
                    QStringLiteral("2"),
                    1,
                    QStringLiteral("0.2"),
                    QStringLiteral("0.3"),
                    QStringLiteral("-5"),
                    QStringLiteral("1.2"),
                    0,
                    0,
                    3,
                    3,
                    0,
                    3,
                    QStringLiteral("a.ZET")};
    // A copy by value, since a reference would change along with the record and the comparisons
    // below would always hold.
    const Sektion kopi = d.sektion[3];
    vaelg_sektion(*rogror_, 4);
    EXPECT_EQ(rogror_->aktuel_sektion(), 4);
    // The addresses are compared because equal contents would not prove that the dialog edits the
    // record itself.
    EXPECT_EQ(&rogror_->vist(), &d.sektion[3]);
    EXPECT_FALSE(rogror_->felter().b_maal.aktiv);
    vaelg_sektion(*rogror_, 1);
    rogror_->aktiver();
    vaelg_sektion(*rogror_, 4);
    EXPECT_EQ(d.sektion[3].b_maal, kopi.b_maal);
    EXPECT_EQ(d.sektion[3].laengde, kopi.laengde);
    EXPECT_EQ(d.sektion[3].klasse, kopi.klasse);
    EXPECT_EQ(d.sektion[3].zetafilnavn, kopi.zetafilnavn);
    EXPECT_EQ(d.tykkelse.poster.value(d.sektion[3].tykkelse), QStringLiteral("0.05"));
    // The user's own choice of the shape applies its rule.
    rogror_->formenChange();
    EXPECT_EQ(d.sektion[3].b_maal, QStringLiteral("0.2"));
}

TEST_F(SektionTest, HojdeHoejstLaengden) {
    // Section 1 is shown from the start, so the record can be edited here without activating the
    // dialog first. The record stays unfilled, and the test sets the two texts it needs.
    Sektion& d = skorsten_->vist();
    d.laengde = QStringLiteral("5");
    // The upper limit of the height is the length as it stands now, so 7 over a length of 5
    // becomes 5, and the message gives 0 - 5 as the range.
    d.hojde = QStringLiteral("7");
    EXPECT_TRUE(skorsten_->hojdeExit());
    EXPECT_EQ(d.hojde, QStringLiteral("5"));
    ASSERT_EQ(beskeder_.beskeder.size(), 1u);
    EXPECT_EQ(beskeder_.beskeder[0].tekst,
              QStringLiteral("Tallet skal ligge i intervallet: 0 - 5"));

    d.hojde = QStringLiteral("3.5");
    EXPECT_FALSE(skorsten_->hojdeExit());
    EXPECT_EQ(d.hojde, QStringLiteral("3.5"));
    EXPECT_EQ(beskeder_.beskeder.size(), 1u);
}

// Mended: shortening the length left a height above it, which the case file
// then saved and loading refused.
TEST_F(SektionTest, KortereLaengdeTagerHoejdenMed) {
    Sektion& d = skorsten_->vist();
    // In the second row the length 150 is first cut to 100, and the height is then held to that:
    // 120 becomes 100. Compared with the typed 150 it would have stayed at 120. A height below the
    // length is kept, and an empty one stays empty and is not turned into 0.
    const struct {
        const char *laengde, *hojde, *efter;
    } tilfaelde[] = {
        {"3", "4", "3"}, {"150", "120", "100"}, {"6", "4", "4"}, {"0", "4", "0"}, {"3", "", ""},
    };
    for (const auto& t : tilfaelde) {
        d.laengde = QString::fromLatin1(t.laengde);
        d.hojde = QString::fromLatin1(t.hojde);
        skorsten_->laengdeExit();
        EXPECT_EQ(d.hojde, QString::fromLatin1(t.efter)) << t.laengde << " " << t.hojde;
    }
}

TEST_F(SektionTest, Intervaller) {
    struct Tilfaelde {
        // Pointers to members let one loop drive several fields. felt and exit in a row have to
        // belong to the same field, or the handler would check a text that the row did not set.
        QString Sektion::*felt;
        bool (Sektionsbeskrivelse::*exit)();
        QString ind, ud;
        bool besked;
    };
    const Tilfaelde tilfaelde[] = {
        {&Sektion::laengde, &Sektionsbeskrivelse::laengdeExit, "150", "100", true},
        {&Sektion::laengde, &Sektionsbeskrivelse::laengdeExit, "12", "12", false},
        {&Sektion::a_maal, &Sektionsbeskrivelse::a_maalExit, "2.5", "2", true},
        {&Sektion::b_maal, &Sektionsbeskrivelse::b_maalExit, "-1", "0", true},
        {&Sektion::omg_temp, &Sektionsbeskrivelse::omg_tempExit, "-60", "-50", true},
        {&Sektion::omg_temp, &Sektionsbeskrivelse::omg_tempExit, "-20", "-20", false},
    };
    for (const Tilfaelde& t : tilfaelde) {
        beskeder_.beskeder.clear();
        sag_.rogror.sektion[0].*t.felt = t.ind;
        // The inner parentheses are needed because a call binds tighter than .* does. The handler
        // returns true exactly in the rows where it corrects the text and shows a message.
        EXPECT_EQ(((*rogror_).*t.exit)(), t.besked) << t.ind.toStdString();
        EXPECT_EQ(sag_.rogror.sektion[0].*t.felt, t.ud) << t.ind.toStdString();
        EXPECT_EQ(beskeder_.beskeder.size(), t.besked ? 1u : 0u);
    }
}

TEST_F(SektionTest, KvadratiskFormKopiererAMaal) {
    Sektion& d = rogror_->vist();
    d.formen = 1;
    d.a_maal = QStringLiteral("0.25");
    d.b_maal = QStringLiteral("0.1");
    rogror_->a_maalExit();
    EXPECT_EQ(d.b_maal, QStringLiteral("0.25"));

    // Round: the greyed B-dimension shows the diameter the calculation uses.
    d.formen = 0;
    // Writing to formen runs no handler, so the rule for the new shape is applied by hand here.
    rogror_->check_formen();
    d.a_maal = QStringLiteral("0.3");
    rogror_->a_maalExit();
    EXPECT_EQ(d.b_maal, QStringLiteral("0.3"));

    // Rectangular: B is the user's own.
    d.formen = 2;
    rogror_->check_formen();
    // B is set to another value than A, so that a copy made on leaving A would be seen.
    d.b_maal = QStringLiteral("0.2");
    d.a_maal = QStringLiteral("0.4");
    rogror_->a_maalExit();
    EXPECT_EQ(d.b_maal, QStringLiteral("0.2"));
}

TEST_F(SektionTest, FormenStyrerBMaalOgEtiketter) {
    struct Tilfaelde {
        int form;
        bool b_aktiv;
        QString etiket;
        bool graa;
        QString b_maal;
    };
    // Round and square both copy A into B and lock it, but B turns grey for the round shape alone;
    // the boiler dialog greys it for both. Rectangular opens B and keeps its 0.35.
    const Tilfaelde tilfaelde[] = {
        {0, false, "Diameter røgrør", true, "0.2"},
        {1, false, "A-mål", false, "0.2"},
        {2, true, "A-mål", false, "0.35"},
    };
    rogror_->aktiver();
    Sektion& d = rogror_->vist();
    for (const Tilfaelde& t : tilfaelde) {
        // Both dimensions are set again for each shape, because the copy made for the previous
        // shape has overwritten B.
        d.a_maal = QStringLiteral("0.2");
        d.b_maal = QStringLiteral("0.35");
        d.formen = t.form;
        rogror_->formenChange();
        EXPECT_EQ(rogror_->felter().b_maal.aktiv, t.b_aktiv) << t.form;
        EXPECT_EQ(rogror_->felter().a_maal.etiket, t.etiket) << t.form;
        EXPECT_EQ(rogror_->felter().b_maal.graa(), t.graa) << t.form;
        EXPECT_EQ(d.b_maal, t.b_maal) << t.form;
    }
    EXPECT_EQ(graa_farve(), QColor(128, 128, 128));

    // Without a shape b_maal is locked and the rest stays as it was.
    d.formen = -1;
    // The loop ended with the rectangular shape, where B was open and the label was A-mål. So the
    // lock is a real change, while the label and the 0.35 are left over from that shape.
    rogror_->formenChange();
    EXPECT_FALSE(rogror_->felter().b_maal.aktiv);
    EXPECT_EQ(rogror_->felter().a_maal.etiket, QStringLiteral("A-mål"));
    EXPECT_EQ(d.b_maal, QStringLiteral("0.35"));
    EXPECT_TRUE(beskeder_.beskeder.empty());
}

TEST_F(SektionTest, KlasseFlytterTykkelseOgIsolans) {
    const Sektionsdialog& r = sag_.skorstenen;
    Sektion& d = skorsten_->vist();
    // Position 2 is used because its insulation value 0.43 occurs once in the list; positions 0
    // and 1 both read 0.00 and would look alike.
    d.klasse = 2;
    skorsten_->klasseChange();
    EXPECT_EQ(d.tykkelse, 2);
    EXPECT_EQ(d.isolans, 2);
    // A user class brings its own values.
    d.klasse = 3;
    skorsten_->klasseChange();
    EXPECT_EQ(r.tykkelse.poster.value(d.tykkelse), QStringLiteral("0.05"));
    EXPECT_EQ(r.isolans.poster.value(d.isolans), QStringLiteral("0.81"));

    // Roughness and ks are paired by position in the same way: the material at 1 brings the ks at
    // 1, which reads 0.005.
    d.ruhed = 1;
    skorsten_->ruhedChange();
    EXPECT_EQ(d.ks, 1);
}

TEST_F(SektionTest, TalfeltFjernerUgyldigtTegn) {
    rogror_->vist().laengde = QStringLiteral("1x2");
    rogror_->laengdeChange();
    EXPECT_EQ(sag_.rogror.sektion[0].laengde, QStringLiteral("12"));
}

TEST_F(SektionTest, ZetavaerdiOvertagesEfterOK) {
    skorsten_->aktiver();
    Sektion& d = skorsten_->vist();
    d.zetafilnavn = QStringLiteral("bue.ZET");
    skorzeta_->antal_grupper = 5;
    // The callback plays the part of the open zeta dialog, and its result tells OK (true) from
    // cancel (false). Before it runs, the old group count 5 is reset and both file names are taken
    // from the section. After OK the sum is stored without its leading blank, " 2.50" as "2.50",
    // along with the new file name.
    skorsten_->zetatrykClick([](Rorzeta& z) {
        EXPECT_EQ(z.antal_grupper, 0);
        EXPECT_EQ(z.hent_filnavn, QStringLiteral("bue.ZET"));
        EXPECT_EQ(z.gem_filnavn, QStringLiteral("bue.ZET"));
        z.zetasum = QStringLiteral(" 2.50");
        z.gem_filnavn = QStringLiteral("ny.ZET");
        return true;
    });
    EXPECT_EQ(d.zeta, QStringLiteral("2.50"));
    EXPECT_EQ(d.zetafilnavn, QStringLiteral("ny.ZET"));

    // After a cancel the section keeps its sum and file name, although the zeta dialog's own
    // fields have been changed.
    skorsten_->zetatrykClick([](Rorzeta& z) {
        z.zetasum = QStringLiteral(" 9.00");
        z.gem_filnavn.clear();
        return false;
    });
    EXPECT_EQ(d.zeta, QStringLiteral("2.50"));
    EXPECT_EQ(d.zetafilnavn, QStringLiteral("ny.ZET"));
}

TEST_F(SektionTest, ZetatrykExitToemmerKunRoegroerets) {
    rogror_->aktiver();
    skorsten_->aktiver();
    // Both zeta dialogs are filled alike, so a difference afterwards comes from the two section
    // dialogs. Leaving the button empties the list for the pipe and keeps it for the chimney.
    for (Rorzeta* z : {rorzeta_.get(), skorzeta_.get()}) {
        z->valgte.poster = {QStringLiteral("Knæk")};
        z->sumbox.poster = {QStringLiteral("1.2")};
        z->zetasum = QStringLiteral(" 1.20");
    }
    rogror_->vist().zeta = QStringLiteral("1.20");
    rogror_->zetatrykExit();
    skorsten_->zetatrykExit();
    EXPECT_TRUE(rorzeta_->valgte.poster.isEmpty());
    EXPECT_TRUE(rorzeta_->sumbox.poster.isEmpty());
    EXPECT_EQ(rorzeta_->zetasum, QStringLiteral("0.00"));
    EXPECT_EQ(sag_.rogror.sektion[0].zeta, QStringLiteral("1.20")) << "the section keeps its sum";
    EXPECT_EQ(skorzeta_->valgte.antal(), 1);
}

TEST_F(SektionTest, SektionensListefilVisesIgenIndtilListenAendres) {
    const Sektionsdialog& r = sag_.skorstenen;
    mappe_.skriv_linjer(QStringLiteral("bue.ZET"),
                        {"2", "Knæk 90°", "Munding", "2", "1.20", "0.05"});
    skorsten_->aktiver();
    Sektion& d = skorsten_->vist();
    d.zetafilnavn = QStringLiteral("bue.ZET");
    // Wraps a user's steps as a session that ends with OK: activating loads the section's file,
    // then the steps run. bruger is captured by value so that the returned function owns its copy
    // and does not depend on the argument.
    auto ok = [](const std::function<void(Rorzeta&)>& bruger) {
        return [bruger](Rorzeta& z) {
            z.aktiver();
            bruger(z);
            return true;
        };
    };
    skorsten_->zetatrykClick(ok([](Rorzeta& z) {
        EXPECT_EQ(z.valgte.antal(), 2);
        EXPECT_EQ(z.zetasum, QStringLiteral(" 1.25"));
    }));
    EXPECT_EQ(d.zeta, QStringLiteral("1.25"));
    EXPECT_EQ(d.zetafilnavn, QStringLiteral("bue.ZET"));

    // Shown again after a section change; a change of the list forgets the file.
    vaelg_sektion(*skorsten_, 2);
    vaelg_sektion(*skorsten_, 1);
    skorsten_->zetatrykClick(ok([](Rorzeta& z) {
        EXPECT_EQ(z.valgte.antal(), 2);
        z.mulige.vaelg(0);
        z.muligeClick();
        z.vaelgknapClick();
    }));
    // The list no longer matches bue.ZET after the addition, so the name is cleared; keeping it
    // would bring back the old list with the next opening.
    EXPECT_TRUE(d.zetafilnavn.isEmpty());
    const QString sum = d.zeta;
    EXPECT_NE(sum, QStringLiteral("1.25"));

    vaelg_sektion(*skorsten_, 2);
    vaelg_sektion(*skorsten_, 1);
    EXPECT_EQ(d.zeta, sum) << "the section keeps its sum";
    // OK on an empty list takes its sum once the user has said yes.
    beskeder_.svar = Knap::Ja;
    skorsten_->zetatrykClick(ok([](Rorzeta& z) { EXPECT_TRUE(z.valgte.poster.isEmpty()); }));
    EXPECT_EQ(d.zeta, QStringLiteral("0.00"));
    // The other section, shown in between, still has the 0 it was given on activation.
    EXPECT_EQ(r.sektion[1].zeta, QStringLiteral("0"));
    ASSERT_EQ(beskeder_.beskeder.size(), 1u);
    EXPECT_EQ(beskeder_.beskeder[0].stil, BeskedStil::JaNejSpoergsmaal);
}

} // namespace
