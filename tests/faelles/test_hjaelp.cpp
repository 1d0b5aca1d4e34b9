/*
 * Checks how help text is parsed into numbered topics, how a topic is turned into HTML, and how
 * the help file is chosen and read. The parser collects lines into blocks, each a paragraph or a
 * bullet list, under the latest topic heading; the HTML step then works on one such topic. Most
 * cases feed text straight to the parser, while the last ones go through files, including those
 * delivered with the program.
 */
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace korvadis;
using korvadis::test::MidlertidigMappe;

namespace {

// Shared by two tests that index into the result, so a topic or block added here shifts their
// expectations. It covers text before the first topic, blank lines, lists, a topic without title
// or content, and extra blanks in a heading.
const QStringList eksempel = {
    QStringLiteral("Tekst før det første emne hører ikke til noget emne"),
    QStringLiteral("#EMNE 10 Beskrivelse af anlægget"),
    QStringLiteral("Første linje af et afsnit"),
    QStringLiteral("fortsætter her."),
    QString(),
    QStringLiteral("Knapperne:"),
    QStringLiteral("- Brændsel: vælg brændslet."),
    QStringLiteral("-  Røgrør: op til fire sektioner. "),
    QStringLiteral("Efter listen."),
    QStringLiteral("   "),
    QStringLiteral("#EMNE 50"),
    QStringLiteral("#EMNE  105   Pejs og brændeovn  "),
    QStringLiteral("- a < b & c"),
};

} // namespace

TEST(Hjaelp, EmnerAfsnitOgPunkter) {
    // Joined with CRLF here and with a bare LF in the HTML test, so both line ends are parsed.
    const Hjaelpefil fil = tolk_hjaelpetekst(eksempel.join(QStringLiteral("\r\n")));
    ASSERT_TRUE(fil.fundet);
    ASSERT_EQ(fil.emner.size(), 3u);

    const Hjaelpeemne& e = fil.emner[0];
    EXPECT_EQ(e.nummer, 10);
    EXPECT_EQ(e.titel, QStringLiteral("Beskrivelse af anlægget"));
    // The empty line ends the first paragraph and the first "- " line ends the second, which gives
    // paragraph, paragraph, list, paragraph. The blank-only line at the end adds no block.
    ASSERT_EQ(e.blokke.size(), 4u);
    EXPECT_FALSE(e.blokke[0].punktliste);
    EXPECT_EQ(e.blokke[0].linjer, (QStringList{QStringLiteral("Første linje af et afsnit"),
                                               QStringLiteral("fortsætter her.")}));
    EXPECT_EQ(e.blokke[1].linjer, QStringList{QStringLiteral("Knapperne:")});
    EXPECT_TRUE(e.blokke[2].punktliste);
    EXPECT_EQ(e.blokke[2].linjer, (QStringList{QStringLiteral("Brændsel: vælg brændslet."),
                                               QStringLiteral("Røgrør: op til fire sektioner.")}));
    // A line after a list begins a new paragraph.
    EXPECT_FALSE(e.blokke[3].punktliste);
    EXPECT_EQ(e.blokke[3].linjer, QStringList{QStringLiteral("Efter listen.")});

    EXPECT_EQ(fil.emner[1].nummer, 50);
    EXPECT_TRUE(fil.emner[1].titel.isEmpty());
    EXPECT_TRUE(fil.emner[1].blokke.empty());
    EXPECT_EQ(fil.emner[2].nummer, 105);
    EXPECT_EQ(fil.emner[2].titel, QStringLiteral("Pejs og brændeovn"));

    // The lookup returns a pointer to the element inside emner, not to a copy, so it is valid only
    // as long as fil and its list are unchanged.
    EXPECT_EQ(fil.emne(50), &fil.emner[1]);
    EXPECT_EQ(fil.emne(11), nullptr);
}

TEST(Hjaelp, LinjerDerLignerEmnerErTekst) {
    // A bullet needs a blank after "-", and a heading needs exactly #EMNE followed by a number.
    // Lines that miss this are not dropped but join the running paragraph.
    const Hjaelpefil fil = tolk_hjaelpetekst(
        QStringLiteral("#EMNE 1 A\n-uden blank\n#EMNEX 11 b\n#EMNE tal mangler\n"));
    ASSERT_EQ(fil.emner.size(), 1u);
    ASSERT_EQ(fil.emner[0].blokke.size(), 1u);
    EXPECT_EQ(fil.emner[0].blokke[0].linjer,
              (QStringList{QStringLiteral("-uden blank"), QStringLiteral("#EMNEX 11 b"),
                           QStringLiteral("#EMNE tal mangler")}));
}

TEST(Hjaelp, HtmlMedOverskriftAfsnitOgListe) {
    const Hjaelpefil fil = tolk_hjaelpetekst(eksempel.join(u'\n'));
    // The characters <, > and & have meaning in HTML, so the text must be escaped before it is put
    // between tags.
    EXPECT_EQ(
        emne_som_html(fil.emner[2]),
        QStringLiteral("<h2>Pejs og brændeovn</h2>\n<ul>\n<li>a &lt; b &amp; c</li>\n</ul>\n"));
    EXPECT_TRUE(emne_som_html(fil.emner[0])
                    .contains(QStringLiteral("<p>Første linje af et afsnit fortsætter her.</p>")));
}

TEST(Hjaelp, FilIWindows1252_ManglendeFilErIkkeEnFejl) {
    MidlertidigMappe mappe;
    EXPECT_FALSE(laes_hjaelpefil(QStringLiteral("help.DK")).fundet);
    mappe.skriv_linjer(QStringLiteral("help.DK"),
                       {QStringLiteral("#EMNE 50 Hjælp – oversigt"), QStringLiteral("Røg°")});
    const Hjaelpefil fil = laes_hjaelpefil(QStringLiteral("help.DK"));
    ASSERT_TRUE(fil.fundet);
    // Stops the test here, since the next lines follow the pointer.
    ASSERT_NE(fil.emne(50), nullptr);
    EXPECT_EQ(fil.emne(50)->titel, QStringLiteral("Hjælp – oversigt"));
    EXPECT_EQ(fil.emne(50)->blokke[0].linjer.first(), QStringLiteral("Røg°"));
}

TEST(Hjaelp, FilnavnFoelgerSproget) {
    saet_sprog(QStringLiteral("UK"));
    EXPECT_EQ(hjaelpefilnavn(), QStringLiteral("help.UK"));
    // Besides checking the second name, this leaves the shared language at DK.
    saet_sprog(QStringLiteral("DK"));
    EXPECT_EQ(hjaelpefilnavn(), QStringLiteral("help.DK"));
}

// The main menu opens topic 50; every shipped language must have it.
TEST(Hjaelp, LeveredeFilerHarHovedvinduetsEmne) {
    for (const char* kode : {"DK", "D", "UK"}) {
        const QString navn = QDir(QStringLiteral(KORVADIS_DATA_DIR))
                                 .filePath(QStringLiteral("help.") + QLatin1String(kode));
        // The path leads to the delivered data and not to a temporary folder, so a change to those
        // files can make this test fail.
        const Hjaelpefil fil = laes_hjaelpefil(navn);
        ASSERT_TRUE(fil.fundet) << kode;
        ASSERT_NE(fil.emne(50), nullptr) << kode;
        EXPECT_FALSE(fil.emne(50)->blokke.empty()) << kode;
    }
}
