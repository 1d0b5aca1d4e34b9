/*
 * Checks how lines of report templates are turned into finished text. Rapportmotor expands a line
 * in place from the value table, the calculation tables, the case and a loaded product record, and
 * returns false when it gives up on a line. Values and records must be in place before the line is
 * expanded, and a loaded record stays for later lines of the same engine. The fixture's udvid
 * therefore makes a new engine for each call, while tests about what carries over keep one of
 * their own. The remaining tests cover the choice of template sections, the fuel names and the
 * reading of cell tags.
 */
#include "reports/skabelon.h"

#include "calc/tabelfiler.h"
#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// A small working folder: a text table, one fan line and one control line.
struct Motorfixture : ::testing::Test {
    MidlertidigMappe mappe;
    BeskedOptager beskeder;
    Sag sag;
    Regnetabeller tabeller;

    // Gives the case list entries whose chosen texts differ, so an expanded tag shows which field
    // it was read from.
    Motorfixture() {
        saet_sprog(QStringLiteral("DK"));
        // The number 85430 is also field 1 of both fan records, which lets <v<DT01> go from the
        // record to the text "RS-familien".
        mappe.skriv_linjer(QStringLiteral("rogtxt.DK"),
                           {QStringLiteral("85430 RS-familien"), QStringLiteral("99130 Fejl")});
        // Fields are parted by tabs and count from 1, the empty one included: in the second line
        // DB03 is RS160 and DB04 is RS 160 QK.
        mappe.skriv_linjer(QStringLiteral("rogsuger.txt"),
                           {QStringLiteral("85430\t\tRS120\tRS 120\tfelt5"),
                            QStringLiteral("85430\t\tRS160\tRS 160 QK\tanden")});
        mappe.skriv_linjer(QStringLiteral("automati.txt"), {QStringLiteral("1\tDBN\tstyring")});
        tabeller.nulstil();
        sag.braendsel.liste1.poster = {QStringLiteral("Koks"), QStringLiteral("Naturgas Hu 10")};
        // `valgt` counts from 0, so 1 picks "Naturgas Hu 10", whose name is cut at "Hu" when
        // printed.
        sag.braendsel.liste1.valgt = 1;
        sag.rogvarmegiver.formen.poster = {QStringLiteral("Cirkulær"), QStringLiteral("Firkant")};
        sag.rogvarmegiver.formen.valgt = 1;
        sag.pejsen.formen.poster = sag.rogvarmegiver.formen.poster;
        // Different from the shape chosen in rogvarmegiver, so "Firkant" for <v<DIN7.1> can only
        // come from there.
        sag.pejsen.formen.valgt = 0;
        sag.rogror.klasse.poster = {QStringLiteral("T400"), QStringLiteral("T600")};
        sag.rogror.formen.poster = sag.rogvarmegiver.formen.poster;
        sag.rogror.andel_i_fri.poster = {QStringLiteral("Inde"), QStringLiteral("Ude")};
        // These sections count from 0, whereas tags and sektionstabel count from 1: sektion[1] is
        // what <v<DIN11.1.2> prints.
        sag.rogror.sektion[1].klasse = 1;
        sag.rogror.sektion[1].formen = 0;
        sag.rogror.sektion[1].andel_i_fri = 1;
    }

    // The line as the engine expands it with the given value table entries.
    QString udvid(const QString& linje, const std::function<void(Rapportmotor&)>& forbered = {},
                  bool* ok = nullptr) {
        Rapportmotor m(sag, tabeller, valg);
        if (forbered) {
            forbered(m);
        }
        // The engine overwrites the line it is given, so it works on a copy.
        QString l = linje;
        const bool lykkedes = m.udvid_linje(l);
        if (ok) {
            *ok = lykkedes;
        }
        return l;
    }

    Rapportvalg valg;
};

struct Tagcase {
    const char* navn;
    const char* ind;
    const char* ud;
};

// Every form a tag may be written in, with the value table holding PR01
// "Villa", IN01 "" and the cells below.
TEST_F(Motorfixture, TagformerOgCeller) {
    tabeller.arbejdstabel(4, 1) = 0.0123456;
    tabeller.arbejdstabel(5, 1) = 0.005;
    tabeller.arbejdstabel(6, 1) = 5.5;
    tabeller.arbejdstabel(9, 1) = 55.5;
    // The size of a value decides its decimals: 5.5 prints as 5.50, 55.5 as 55.5 and 355.4 as 355.
    // The sign does not count, so -12.26 prints as -12.3.
    tabeller.arbejdstabel(2, 1) = 355.4;
    tabeller.arbejdstabel(3, 1) = -12.26;
    tabeller.sektionstabel(86, 1, 2) = 12.345;
    // Row 12 holds the section's length. Section 2 gets one and shows its class, shape and
    // placing; section 1 has none and its class stays empty.
    tabeller.sektionstabel(12, 1, 2) = 1.5;
    // Three candidates for <v<DIN54.1>. The answer 131 is section 3's 130.6 rounded, not 120.4
    // from the working table or 150.2 from section 1, and the empty section 2 does not end the
    // search.
    tabeller.arbejdstabel(54, 1) = 120.4;
    tabeller.sektionstabel(54, 1, 1) = 150.2;
    tabeller.sektionstabel(54, 1, 3) = 130.6;
    // A zero normally prints as nothing, as <v<DIN12.1> shows, but row 38 prints 0.0.
    tabeller.arbejdstabel(38, 1) = 0;

    // The v form takes the value's own length, the h form right-aligns it in the tag's width.
    // <PR01>h> is 8 characters, so Villa gets 3 blanks in front. The bare three-number cell tag is
    // left-aligned: <DIN86.1.2> is 11 characters, so 12.3 gets 7 blanks after it. Markers also
    // keep their width, so #NYSIDE becomes a form feed and 6 blanks, and DB#ROG becomes 6 blanks.
    const Tagcase cases[] = {
        {"v-form i egen laengde", "Projekt: <v<PR01>.", "Projekt: Villa."},
        {"h-form hoejrestillet", "[<PR01>h>]", "[   Villa]"},
        {"h-form tom vaerdi blanker feltet", "[<IN01>h>]", "[        ]"},
        {"to forekomster", "<v<PR01>/<PR01>h>", "Villa/   Villa"},
        {"celle med tre tal udfyldes til tagets laengde", "<DIN86.1.2>|", "12.3       |"},
        {"celle med tre tal i v-form", "<v<DIN86.1.2>|", "12.3|"},
        {"celle med to tal i h-form", "<DIN5.1>h>|", "    0.0050|"},
        {"massestroem med fem decimaler", "<v<DIN4.1>", "0.01235"},
        {"under 10: to decimaler", "<v<DIN6.1>", "5.50"},
        {"under 100: en decimal", "<v<DIN9.1>", "55.5"},
        {"hundreder: ingen decimaler", "<v<DIN2.1>", "355"},
        {"negativ", "<v<DIN3.1>", "-12.3"},
        {"nul er tomt", "[<v<DIN12.1>]", "[]"},
        {"nul i tL, tu, tuo er 0.0", "<v<DIN38.1>", "0.0"},
        {"pladsholder", "<v<DIN1.1>|<v<DIN24.3>", "XXX|XXX"},
        {"braendsel til Hu", "<v<DIN1.2>|", "Naturgas |"},
        {"afgangens form", "<v<DIN7.1>", "Firkant"},
        {"klasse i sektion med laengde", "<v<DIN11.1.2>", "T600"},
        {"form og placering i sektion", "<v<DIN14.1.2>/<v<DIN17.1.2>", "Cirkulær/Ude"},
        {"sektion uden laengde", "[<v<DIN11.1.1>]", "[]"},
        {"udgang af sidste sektion med vaerdi, decimaler efter A", "<v<DIN54.1>", "131"},
        {"uden punktum tomt", "[<v<DIN86>]", "[]"},
        {"raekke uden for tabellen tom", "[<v<DIN111.1>]", "[]"},
        {"sektion uden for tabellen tom", "[<v<DIN86.1.5>]", "[]"},
        {"kolonne 0 tom", "[<v<DIN86.0>]", "[]"},
        {"ordreliste er tom", "[<v<BL03>]", "[]"},
        {"postfelt", "<v<DB04>", "RS 160 QK"},
        {"postfelt som tekstnummer", "<v<DT01>", "RS-familien"},
        {"postfelt uden for posten", "[<v<DB99>]", "[]"},
        {"tag i postlinje bruger indgangens gennemloeb", "<v<DB04> <v<PR01>", "RS 160 QK <v<PR01>"},
        {"udraab med vaerdi blankes", "<!><v<PR01>", "   Villa"},
        {"udraab uden vaerdi toemmer linjen", "<!>Tilbehoer: <v<IN01>", ""},
        {"ny side", "x#NYSIDEy", "x\f      y"},
        {"markoer for valgt roegsuger blankes og indlaeser", "DB#ROG <v<DB03>", "       RS160"},
    };
    for (const Tagcase& c : cases) {
        // Record number 2 is the second line of rogsuger.txt, so these numbers count from 1. The
        // DB#ROG case loads the record through this choice.
        valg.rogsuger = ValgtPost{QStringLiteral("RS 160 QK"), 2};
        const QString ud = udvid(QString::fromUtf8(c.ind), [](Rapportmotor& m) {
            m.vaerditabel[1] = QStringLiteral("Villa");
            // Loaded directly, so the cases with DB and DT tags need no marker in their own line.
            m.indlaes_post(QStringLiteral("rogsuger.txt"), 2);
        });
        EXPECT_EQ(ud, QString::fromUtf8(c.ud)) << c.navn;
    }
    // Tags outside the tables or the record give empty text without any message.
    EXPECT_TRUE(beskeder.beskeder.empty());
}

TEST_F(Motorfixture, LangeVaerdierSkaeresVed255) {
    // 20 characters of value and 250 after the tag make 270, so the last 15 are cut off while the
    // start stays.
    const QString ud = udvid(QStringLiteral("<v<PR01>") + QString(250, u'x'),
                             [](Rapportmotor& m) { m.vaerditabel[1] = QString(20, u'a'); });
    EXPECT_EQ(ud.size(), max_rapportlinje);
    EXPECT_TRUE(ud.startsWith(QString(20, u'a') + u'x'));
    // A right-aligned value longer than its field runs over what precedes it;
    // what would fall before the line's start is dropped.
    EXPECT_EQ(udvid(QStringLiteral("ab<PR01>h>"),
                    [](Rapportmotor& m) { m.vaerditabel[1] = QStringLiteral("Projektnavn"); }),
              QStringLiteral("rojektnavn"));
}

// Fault mended: an unknown form used to end the program after 500 repetitions.
// Now the line keeps what was expanded up to there, the message names the tag,
// and the next line is expanded as usual.
TEST_F(Motorfixture, GentagelsesgraensenStopperLinjenIkkeProgrammet) {
    // Starts as true, so the false below must have been written by the call.
    bool ok = true;
    const auto forbered = [](Rapportmotor& m) {
        m.vaerditabel[1] = QStringLiteral("Villa");
        // DA01 has a value and would expand, so finding its tag untouched shows that work stopped
        // at <IN01>.
        m.vaerditabel[3] = QStringLiteral("1.1.2027");
    };
    EXPECT_EQ(udvid(QStringLiteral("<v<PR01> <IN01> <v<DA01>"), forbered, &ok),
              QStringLiteral("Villa <IN01> <v<DA01>"));
    EXPECT_FALSE(ok);
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    // The message quotes the tag without its closing bracket.
    EXPECT_EQ(beskeder.beskeder[0].tekst, QStringLiteral("Error at <IN01"));
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fejl"));
    EXPECT_EQ(beskeder.beskeder[0].stil, BeskedStil::OkStop);

    // A bare two-number cell tag and a value that holds its own tag.
    EXPECT_EQ(udvid(QStringLiteral("<DIN86.1>"), {}, &ok), QStringLiteral("<DIN86.1>"));
    EXPECT_FALSE(ok);
    EXPECT_EQ(beskeder.beskeder.back().tekst, QStringLiteral("Error at <DIN86.1"));
    // The value puts the same tag back each time, so the line never runs out of tags and only the
    // limit ends it.
    EXPECT_EQ(udvid(
                  QStringLiteral("[<v<PR01>]"),
                  [](Rapportmotor& m) { m.vaerditabel[1] = QStringLiteral("<v<PR01>"); }, &ok),
              QStringLiteral("[<v<PR01>]"));
    EXPECT_FALSE(ok);
    // One message for each line given up, however many repetitions went before it.
    EXPECT_EQ(beskeder.beskeder.size(), 3u);

    // The same engine goes on with the next line.
    Rapportmotor m(sag, tabeller, valg);
    m.vaerditabel[1] = QStringLiteral("Villa");
    QString a = QStringLiteral("<IN01>");
    QString b = QStringLiteral("<v<PR01>");
    // The failure belongs to the line and not to the engine, so the next call succeeds.
    EXPECT_FALSE(m.udvid_linje(a));
    EXPECT_TRUE(m.udvid_linje(b));
    EXPECT_EQ(b, QStringLiteral("Villa"));
}

// Fault mended: a marker of a product that is not chosen empties the record
// table, so no field of an earlier product shows under its heading.
TEST_F(Motorfixture, MarkoerUdenValgtProduktToemmerPosttabellen) {
    valg.rogsuger = ValgtPost{QStringLiteral("RS 120"), 1};
    Rapportmotor m(sag, tabeller, valg);
    // The order matters, as one engine takes the lines in turn: DB#ROG loads the record that the
    // second line prints, and DB#AUT, with no control chosen, empties it before the fourth.
    QStringList linjer = {QStringLiteral("DB#ROG"), QStringLiteral("<v<DB04>"),
                          QStringLiteral("DB#AUT"), QStringLiteral("[<v<DB04>]"),
                          QStringLiteral("DB#FLA DB#SPJ [<v<DB03>]")};
    // Taken by reference, since the expanded text is read from the list afterwards.
    for (QString& l : linjer) {
        EXPECT_TRUE(m.udvid_linje(l));
    }
    EXPECT_EQ(linjer[1], QStringLiteral("RS 120"));
    EXPECT_EQ(linjer[3], QStringLiteral("[]"));
    // Two markers of 6 characters, each followed by a blank, leave 14 blanks.
    EXPECT_EQ(linjer[4], QString(14, u' ') + QStringLiteral("[]"));

    // A chosen control loads its own record; the accessories' record "0" (the
    // two added entries) is an empty record.
    valg.automatik = ValgtPost{QStringLiteral("Styring"), 1};
    valg.rogsugertilbehor = ValgtPost{QStringLiteral("JOU-montage"), 0};
    // The engine is told of the changed choice before the next markers are expanded.
    m.saet_valg(valg);
    QString aut = QStringLiteral("DB#AUT<v<DB02>");
    QString fla = QStringLiteral("DB#FLA[<v<DB02>]");
    // The control goes first, so the record table holds DBN when DB#FLA comes. Empty brackets then
    // show that record 0 cleared it.
    m.udvid_linje(aut);
    m.udvid_linje(fla);
    EXPECT_EQ(aut, QStringLiteral("      DBN"));
    EXPECT_EQ(fla, QStringLiteral("      []"));
}

struct Sektionscase {
    const char* navn;
    int varmegiverart;
    QStringList ud;
};

TEST(VaelgSektioner, BeholderVarmegiverensAfsnitOgRoegroeret) {
    // "#KEDEL slut" stands after the flue pipe section, to show that a section type may come twice
    // and that text after the marker's name does not matter.
    const QStringList skabelon = {
        QStringLiteral("Hoved"), QStringLiteral("#KEDEL"),      QStringLiteral("k1"),
        QStringLiteral("#PEJS"), QStringLiteral("p1"),          QStringLiteral("p2"),
        QStringLiteral("#BOVN"), QStringLiteral("b1"),          QStringLiteral("#ROGROR"),
        QStringLiteral("r1"),    QStringLiteral("#KEDEL slut"), QStringLiteral("k2")};
    // A kept section leaves its marker as an empty line, and a dropped one disappears together
    // with its marker. What stands before the first marker and the #ROGROR section stay for all
    // three heat sources.
    const Sektionscase cases[] = {
        {"kedel", kedel, {"Hoved", "", "k1", "", "r1", "", "k2"}},
        {"pejs", pejs, {"Hoved", "", "p1", "p2", "", "r1"}},
        {"braendeovn", braendeovn, {"Hoved", "", "b1", "", "r1"}},
    };
    for (const Sektionscase& c : cases) {
        // A fresh copy for each case, because the sections are removed from the list itself.
        QStringList r = skabelon;
        vaelg_sektioner(r, c.varmegiverart);
        EXPECT_EQ(r, c.ud) << c.navn;
    }
}

// The fuel line of the reports with the shipped fuel list: the name before
// "Hu" in every language; an entry without "Hu" empties the line.
TEST(Braendselslinje, SkibedeBraendslerNavngivesIHvertSprog) {
    MidlertidigMappe mappe;
    mappe.kopier_data();
    BeskedOptager beskeder;
    Regnetabeller tabeller;
    tabeller.nulstil();
    // The leading <!> turns into three blanks if the line gets a value, and the bar at the end
    // makes trailing blanks visible.
    const QString linje = QStringLiteral("<!>Fuel <v<DIN1.2>|");
    // Demands exactly two blanks before the bar, since the character in front of them may not be a
    // blank.
    const QRegularExpression navn_og_blanke(QStringLiteral("^   Fuel \\S.*\\S  \\|$"));
    const struct {
        const char* sprog;
        const char* foerste;
        const char* femte;
    } cases[] = {
        {"DK", "   Fuel Naturgas H  |", "   Fuel Brænde (kløvet træ)  |"},
        {"D", "   Fuel Erdgas H  |", "   Fuel Scheitholz  |"},
        {"UK", "   Fuel Natural gas H  |", "   Fuel Firewood (split logs)  |"},
    };
    for (const auto& c : cases) {
        // Set before the names are read, because the list that comes back depends on the language.
        saet_sprog(QString::fromLatin1(c.sprog));
        Sag sag;
        sag.braendsel.liste1.poster = laes_braendselsnavne();
        ASSERT_EQ(sag.braendsel.liste1.antal(), 9) << c.sprog;
        for (int i = 0; i < sag.braendsel.liste1.antal(); ++i) {
            sag.braendsel.liste1.valgt = i;
            QString l = linje;
            ASSERT_TRUE(Rapportmotor(sag, tabeller, {}).udvid_linje(l));
            // A name, the two blanks before "Hu", nothing of the value.
            EXPECT_TRUE(navn_og_blanke.match(l).hasMatch() && !l.contains(QStringLiteral("Hu")))
                << c.sprog << " " << l.toStdString();
            // Only the first and fifth names are compared in full; the others are held to the
            // pattern.
            if (i == 0 || i == 4) {
                EXPECT_EQ(l, QString::fromUtf8(i == 0 ? c.foerste : c.femte)) << c.sprog;
            }
        }
    }
    Sag sag;
    // With no "Hu" there is no value, and the <!> then removes the whole line, the word "Fuel"
    // included.
    sag.braendsel.liste1.poster = {QStringLiteral("Koks")};
    sag.braendsel.liste1.valgt = 0;
    QString l = linje;
    ASSERT_TRUE(Rapportmotor(sag, tabeller, {}).udvid_linje(l));
    EXPECT_EQ(l, QString());
    EXPECT_TRUE(beskeder.beskeder.empty());
    // The language applies outside this test as well, so it is put back.
    saet_sprog(QStringLiteral("DK"));
}

TEST(Celletag, Laesning) {
    const auto t = laes_celletag(QStringLiteral("x <DIN86.1. 2> y"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tag, QStringLiteral("<DIN86.1. 2"));
    EXPECT_EQ(t->r, 86);
    // "1. 2" is no number: the column reads 0 and the tag lies outside the tables.
    EXPECT_EQ(t->s, 0);
    EXPECT_EQ(t->k, 2);
    EXPECT_FALSE(t->gyldig());
    // A tag without its closing bracket is still read, up to the end of the text.
    const auto u = laes_celletag(QStringLiteral("<DIN59.2"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->tag, QStringLiteral("<DIN59.2"));
    EXPECT_TRUE(u->gyldig());
    EXPECT_FALSE(u->tre_tal);
    // Too short to be a cell tag, so nothing is returned.
    EXPECT_FALSE(laes_celletag(QStringLiteral("<DI")));
}

} // namespace
