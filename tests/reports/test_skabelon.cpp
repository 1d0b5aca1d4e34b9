#include "reports/skabelon.h"

#include "calc/tabelfiler.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>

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

// Fault mended: what a user types (project data), a product table's field
// and a description file's line are text. A tag, a form or a "<!>" in them
// used to be expanded by the passes that followed, or to blank the line.
TEST_F(Motorfixture, BrugerensTekstErAldrigEtTag) {
    tabeller.arbejdstabel(4, 1) = 0.0123456;
    struct Tilfaelde {
        const char* navn;
        const char* vaerdi; // put in PR01, record field 4 and BE01
        const char* ind;
        const char* ud;
    };
    const Tilfaelde cases[] = {
        {"et senere tag", "<v<IN01>", "<v<PR01> <v<IN01>", "<v<IN01> KH"},
        {"et celletag", "<DIN4.1>h>", "<v<PR01>", "<DIN4.1>h>"},
        {"udraab toemmer ikke linjen", "<!>", "<v<PR01> <v<DA01>", "<!> "},
        {"postfelt med tag", "<v<PR01>", "<v<DB04> <v<PR01>", "<v<PR01> <v<PR01>"},
        {"beskrivelseslinje med tag", "<v<IN01>", "<v<BE01>|<v<IN01>", "<v<IN01>|KH"},
        {"hoejrestillet over et tag", "<IN01", "<PR01>h> <IN01>h>", "   <IN01       KH"},
        {"taget selv", "<PR01", "[<v<PR01>]", "[<PR01]"},
    };
    for (const Tilfaelde& c : cases) {
        const QString v = QString::fromUtf8(c.vaerdi);
        bool ok = false;
        const QString ud = udvid(
            QString::fromUtf8(c.ind),
            [&](Rapportmotor& m) {
                m.vaerditabel[1] = v;
                m.vaerditabel[2] = QStringLiteral("KH");
                m.vaerditabel[101] = v;
                m.posttabel[4] = v;
            },
            &ok);
        EXPECT_EQ(ud, QString::fromUtf8(c.ud)) << c.navn;
        EXPECT_TRUE(ok) << c.navn;
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// The engine before it scanned each line once: one pass for each entry, in
// order; while the line holds an order, record, text or cell tag, the pass
// serves the last kind found; every occurrence of the pass's tag in its
// forms, the limit, "<!>". Kept here to hold the engine to its output. A
// line "<!>" emptied, or one of tags that all gave nothing leaving blanks
// only, is left out of the page (bortfalder).
bool udvid_med_alle_pas(Rapportmotor& m, const Sag& sag, const Regnetabeller& t, QString& linje,
                        bool& bortfalder) {
    bool udvidet = false;
    bool gav_vaerdi = false;
    bool toemt = false;
    bortfalder = false;
    for (const int entry : tagraekkefoelge()) {
        QString tag = vaerditag(entry);
        QString vaerdi = m.vaerditabel[std::size_t(entry)];
        std::optional<Celletag> celle;
        auto tabeltag = [&](const char* navn) -> std::optional<int> {
            const int pos = int(linje.indexOf(QLatin1String(navn)));
            if (pos < 0) {
                return std::nullopt;
            }
            tag = linje.mid(pos, 5);
            return tekst_til_heltal(linje.mid(pos + 3, 2));
        };
        auto felt = [&m](int n) {
            return n >= 0 && n < antal_postfelter ? m.posttabel[std::size_t(n)] : QString();
        };
        if (const auto n = tabeltag("<BL")) {
            vaerdi = *n >= 0 && *n < m.bestilling.size() ? m.bestilling[*n] : QString();
        }
        if (const auto n = tabeltag("<DB")) {
            vaerdi = felt(*n);
        }
        if (const auto n = tabeltag("<DT")) {
            vaerdi = hent_tekst(QString(), tekst_til_heltal(felt(*n)));
        }
        if ((celle = laes_celletag(linje))) {
            tag = celle->tag;
            vaerdi = cellevaerdi(*celle, sag, t);
        }
        const bool fandtes = linje.contains(tag);
        udvidet = udvidet || fandtes;
        gav_vaerdi = gav_vaerdi || (fandtes && !vaerdi.isEmpty());
        for (int gang = 0; linje.contains(tag); ++gang) {
            if (gang == max_gentagelser) {
                return false;
            }
            const int pos = int(linje.indexOf(tag));
            const int laengde = int(tag.size());
            if (pos >= 2 && QStringView(linje).mid(pos - 2, 2) == u"<v") {
                linje.replace(pos - 2, laengde + 3, vaerdi);
            } else if (QStringView(linje).mid(pos + laengde, 3) == u">h>") {
                const int sidste = pos + laengde + 2;
                linje.replace(pos, laengde + 3, QString(laengde + 3, u' '));
                const int start = sidste - int(vaerdi.size()) + 1;
                for (int i = 0; i < vaerdi.size(); ++i) {
                    if (start + i >= 0) {
                        linje[start + i] = vaerdi[i];
                    }
                }
            } else if (celle && celle->tre_tal && celle->r != 0 && celle->s != 0 && celle->k != 0) {
                linje.replace(pos, laengde + 1, vaerdi.leftJustified(laengde + 1));
            }
            linje.truncate(max_rapportlinje);
        }
        const int udraab = int(linje.indexOf(QStringLiteral("<!>")));
        if (fandtes && udraab >= 0) {
            if (vaerdi.isEmpty()) {
                linje.clear();
                toemt = true;
            } else {
                linje.replace(udraab, 3, QStringLiteral("   "));
            }
        }
    }
    const bool blank = QString(linje).remove(u' ').isEmpty();
    bortfalder = toemt || (udvidet && !gav_vaerdi && blank);
    return true;
}

// Lines put together at random from tags in every form, tag pieces, "<!>"
// and text: the engine gives what every pass over the line gave, line for
// line, including the limit's failures. The values hold no character a tag
// could be continued with, so the two may differ only where a value would
// have been read as a tag.
TEST_F(Motorfixture, SammeUdskriftSomHvertPasOverLinjen) {
    tabeller.arbejdstabel(4, 1) = 0.0123456;
    tabeller.arbejdstabel(9, 1) = 55.5;
    tabeller.sektionstabel(86, 1, 2) = 12.345;
    tabeller.sektionstabel(12, 1, 2) = 1.5;
    valg.rogsuger = ValgtPost{QStringLiteral("RS 160 QK"), 2};
    const char* const stykker[] = {
        "<v<PR01>",   "<PR01>h>",      "<v<IN01>",   "<IN01>h>", "<v<DA01>",   "<DA01>h>",
        "<v<RM02>",   "<v<BE01>",      "<BE02>h>",   "<v<EN01>", "<v<maal_h>", "<areal >h>",
        "<v<DB04>",   "<DB03>h>",      "<v<DT01>",   "<v<BL01>", "<DIN9.1>h>", "<DIN86.1.2>",
        "<v<DIN1.2>", "<v<DIN11.1.2>", "<DIN4.1>h>", "<!>",      "<!>",        "  ",
        "Tryk ",      "[Pa]",          "<",          ">",        "h>",         "<v",
        "=",          "<PR01>",        "<DIN86.1>",  "#NYSIDE",  "<v<SJ01>",   "<v<EA01>"};
    const auto motor = [&] {
        Rapportmotor m(sag, tabeller, valg);
        m.vaerditabel[1] = QStringLiteral("Æøå ÆØ");
        m.vaerditabel[3] = QStringLiteral("ÅÅÅÅÅÅÅÅÅÅÅÅÅÅ");
        m.vaerditabel[6] = QStringLiteral("é");
        m.vaerditabel[101] = QStringLiteral("Øøøø øøøø øøøø øøøø øøøø øøøø øøøø");
        m.vaerditabel[102] = QStringLiteral("æ");
        m.vaerditabel[141] = QStringLiteral("ÆÆÆ");
        m.vaerditabel[19] = QStringLiteral("ø");
        m.indlaes_post(QStringLiteral("rogsuger.txt"), 2);
        return m;
    };
    std::uint32_t tal = 22;
    const auto naeste = [&tal](std::uint32_t n) {
        tal = tal * 1664525u + 1013904223u;
        return (tal >> 8) % n;
    };
    int fejl = 0;
    int udeladt = 0;
    for (int i = 0; i < 4000; ++i) {
        QString linje;
        const std::uint32_t antal = 1 + naeste(9);
        for (std::uint32_t k = 0; k < antal; ++k) {
            linje += QString::fromUtf8(stykker[naeste(std::size(stykker))]);
        }
        Rapportmotor ny = motor();
        Rapportmotor gammel = motor();
        QString a = linje;
        QString b = linje;
        const bool ok_ny = ny.udvid_linje(a);
        const QStringList side_ny = motor().udvid_linjer({linje});
        // The page break comes first, at its first occurrence.
        const qsizetype side = b.indexOf(QStringLiteral("#NYSIDE"));
        if (side >= 0) {
            b.replace(side, 7, QStringLiteral("\f      "));
        }
        bool bortfalder = false;
        const bool ok_gammel = udvid_med_alle_pas(gammel, sag, tabeller, b, bortfalder);
        EXPECT_EQ(ok_ny, ok_gammel) << linje.toStdString();
        if (ok_ny && ok_gammel) {
            EXPECT_EQ(a, b) << linje.toStdString();
            EXPECT_EQ(side_ny, bortfalder ? QStringList{} : QStringList{b}) << linje.toStdString();
        } else {
            // A line that stopped stays on its page as far as it came.
            EXPECT_EQ(side_ny, QStringList{a}) << linje.toStdString();
        }
        fejl += !ok_ny;
        udeladt += ok_ny && side_ny.isEmpty();
    }
    // Every kind of line was made: stopped, kept and left out.
    EXPECT_GT(fejl, 100);
    EXPECT_LT(fejl, 3000);
    EXPECT_GT(udeladt, 100);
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
    bool ok = true;
    const auto forbered = [](Rapportmotor& m) {
        m.vaerditabel[1] = QStringLiteral("Villa");
        m.vaerditabel[3] = QStringLiteral("1.1.2027");
    };
    EXPECT_EQ(udvid(QStringLiteral("<v<PR01> <IN01> <v<DA01>"), forbered, &ok),
              QStringLiteral("Villa <IN01> <v<DA01>"));
    EXPECT_FALSE(ok);
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst, QStringLiteral("Error at <IN01"));
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fejl"));
    EXPECT_EQ(beskeder.beskeder[0].stil, BeskedStil::OkStop);

    // A bare two-number cell tag.
    EXPECT_EQ(udvid(QStringLiteral("<DIN86.1>"), {}, &ok), QStringLiteral("<DIN86.1>"));
    EXPECT_FALSE(ok);
    EXPECT_EQ(beskeder.beskeder.back().tekst, QStringLiteral("Error at <DIN86.1"));
    // A value that holds its own tag is text: it stands as typed, no error.
    EXPECT_EQ(udvid(
                  QStringLiteral("[<v<PR01>]"),
                  [](Rapportmotor& m) { m.vaerditabel[1] = QStringLiteral("<v<PR01>"); }, &ok),
              QStringLiteral("[<v<PR01>]"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(beskeder.beskeder.size(), 2u);

    // The same engine goes on with the next line.
    Rapportmotor m(sag, tabeller, valg);
    m.vaerditabel[1] = QStringLiteral("Villa");
    QString a = QStringLiteral("<IN01>");
    QString b = QStringLiteral("<v<PR01>");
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

// Fault mended: a line whose tags all gave nothing stayed on the page as a
// blank line (under "Valgte produkter" one for every product not chosen). Such
// a line, and one "<!>" empties, is left out; a line with text of its own, a
// template's blank line, a marker's blanks and a page break stay.
TEST_F(Motorfixture, LinjerUdenVaerdierUdeladesFraSiden) {
    struct Linje {
        const char* ind;
        const char* ud; // nullptr: left out
    };
    const Linje linjer[] = {
        {"Overskrift", "Overskrift"},
        {"<!>Tilbehoer: <v<IN01>", nullptr},
        {"", ""},
        {"<v<IN01>", nullptr},
        {"   ", "   "},
        {"  <v<IN01>  <IN01>h>  [x]", "              [x]"},
        {"  <v<IN01>  <IN01>h>", nullptr},
        {"<v<DIN12.1>", nullptr},
        {"[<IN01>h>]", "[        ]"},
        {"<!><v<PR01> <v<IN01>", "   Villa "},
        {"<!>Projekt <v<PR01>", "   Projekt Villa"},
        {"DB#FLA", "      "},
        {"DB#FLA<v<DB02>", nullptr},
        {"#NYSIDE<v<IN01>", "\f      "},
        // A value of blanks is a value.
        {"<!><v<DA01>", "    "},
        // A line that stops on an unknown form stays as far as it came.
        {"<v<IN01> <IN01>", " <IN01>"},
    };
    QStringList skabelon;
    QStringList ventet;
    for (const Linje& l : linjer) {
        skabelon << QString::fromUtf8(l.ind);
        if (l.ud) {
            ventet << QString::fromUtf8(l.ud);
        }
    }
    Rapportmotor m(sag, tabeller, valg);
    m.vaerditabel[1] = QStringLiteral("Villa");
    m.vaerditabel[3] = QStringLiteral(" ");
    std::vector<int> fremskridt;
    EXPECT_EQ(m.udvid_linjer(skabelon, [&](int p) { fremskridt.push_back(p); }), ventet);
    ASSERT_EQ(fremskridt.size(), std::size(linjer));
    EXPECT_EQ(fremskridt.back(), 100);
    // Only the stopped line's message.
    EXPECT_EQ(beskeder.beskeder.size(), 1u);
}

// A heading marked "<^>" stands only over a section that kept a line; when it
// goes, the blank lines before it go too where blank lines or the page's end
// follow, so one separation is left.
TEST_F(Motorfixture, TomtAfsnitsOverskriftUdelades) {
    const struct {
        const char* navn;
        QStringList skabelon;
        QStringList ud;
    } tilfaelde[] = {
        {"with a line",
         {"a", "", "<^>Head", "-----", "<!>x <v<PR01>", ""},
         {"a", "", "Head", "-----", "   x Villa", ""}},
        {"lines left out, blank after",
         {"a", "", "DB#FLA", "<^>Head", "-----", "<!>x <v<IN01>", "<v<IN01>", "", "<^>B", "-----",
          "b"},
         {"a", "", "B", "-----", "b"}},
        {"at the page's end", {"a", "", "<^>Head", "-----", "<!>x <v<IN01>"}, {"a"}},
        {"a rule follows",
         {"a", "", "<^>Head", "-----", "-----", "end"},
         {"a", "", "-----", "end"}},
        {"another heading follows",
         {"<^>Head", "-----", "<^>B", "-----", "b"},
         {"B", "-----", "b"}},
        {"a page break follows",
         {"a", "", "<^>Head", "-----", "#NYSIDE", "b"},
         {"a", "", "\f      ", "b"}},
        {"without its underline", {"a", "", "<^>Head", ""}, {"a", ""}},
        {"not marked", {"a", "", "Head", "-----", ""}, {"a", "", "Head", "-----", ""}},
    };
    for (const auto& t : tilfaelde) {
        Rapportmotor m(sag, tabeller, valg);
        m.vaerditabel[1] = QStringLiteral("Villa");
        EXPECT_EQ(m.udvid_linjer(t.skabelon).join(u'|').toStdString(),
                  t.ud.join(u'|').toStdString())
            << t.navn;
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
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
