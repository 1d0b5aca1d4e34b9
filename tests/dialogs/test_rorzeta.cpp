/*
 * Drives the zeta list dialog without a user: the tests set its public fields, call its event
 * handlers by hand and compare the resulting lists, sum and file names. A table written to
 * zeta.txt feeds the groups of available parts; picking one moves its name to valgte and its value
 * to sumbox, two lists that run in parallel and give zetasum. The same two lists go to and from
 * ZET files. Messages and file dialogs are answered by BeskedOptager and by a replaceable file
 * service, so prompts and cancellations can be played through. The language and the file service
 * outlast a test and must be put back after it.
 */
#include "dialogs/rorzeta.h"
#include "faelles/besked.h"
#include "faelles/tekster.h"
#include "testhjaelp.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// A small table: three groups, the first with the resistances of the sums.
const QStringList tabel = {
    QStringLiteral("101100\tKnæk 15°\t\t\t0.5\t\t1\t\t\tzeta1.bmp"),
    QStringLiteral("101101\tKnæk 30°\t\t\t1.0\t\t1\t\t\tzeta1.bmp"),
    QStringLiteral("101102\tBøjning\t\t\t0.25\t\t1\t\t\tzeta1.bmp"),
    QStringLiteral("101200\tT-stykke\t\t\t1.20\t\t2\t\t\tzeta2.bmp"),
    QStringLiteral("101300\tUdvidelse\t\t\t0.70\t\t3\t\t\tzeta3.bmp"),
    QStringLiteral("101301\tIndsnævring\t\t\t0.04\t\t3\t\t\tzeta3.bmp"),
};

// GoogleTest builds a new fixture for each test and constructs its members before SetUp runs. z_
// therefore exists before the language and zeta.txt are in place, and tests that need the table
// call aktiver or opret_lister themselves.
class RorzetaTest : public ::testing::Test {
protected:
    void SetUp() override {
        sprog_ = sprog();
        // No language table here: every name is the Danish one of the table.
        saet_sprog(QStringLiteral("DK"));
        mappe_.skriv_linjer(QStringLiteral("zeta.txt"), tabel);
    }
    // Some tests install a file service whose lambda refers to their local variables. Those are
    // gone once the test body ends, so the service is replaced here before anything can call it
    // again.
    void TearDown() override {
        saet_filtjeneste({});
        saet_sprog(sprog_);
    }

    // Picks row i of the available parts and adds it. Setting the selection and reporting the
    // click are separate steps here, and the click comes before the button, as it would for a
    // user.
    void vaelg(int i) {
        z_.mulige.vaelg(i);
        z_.muligeClick();
        z_.vaelgknapClick();
    }

    QString sprog_;
    MidlertidigMappe mappe_;
    BeskedOptager beskeder_;
    Rorzeta z_;
};

// An added row becomes the selected one, and a deletion selects the row above: deleting index 2
// leaves 1, deleting index 0 leaves -1. The sums start with a space and keep the decimals of their
// most precise term, so 0.5 + 1.0 + 0.25 gives 1.75 while 1.0 alone stays 1.0.
TEST_F(RorzetaTest, SumEfterValgOgSletning) {
    z_.aktiver();
    vaelg(0);
    vaelg(1);
    vaelg(2);
    EXPECT_EQ(z_.valgte.poster, (QStringList{QStringLiteral("Knæk 15°"), QStringLiteral("Knæk 30°"),
                                             QStringLiteral("Bøjning")}));
    EXPECT_EQ(z_.sumbox.poster, (QStringList{"0.5", "1.0", "0.25"}));
    EXPECT_EQ(z_.zetasum, QStringLiteral(" 1.75"));
    EXPECT_EQ(z_.valgte.valgt, 2);

    z_.sletknapClick();
    EXPECT_EQ(z_.zetasum, QStringLiteral(" 1.5"));
    EXPECT_EQ(z_.valgte.antal(), 2);
    EXPECT_EQ(z_.sumbox.antal(), 2);
    EXPECT_EQ(z_.valgte.valgt, 1);

    // Removing the first leaves nothing selected; with nothing selected only
    // the sum is written again.
    z_.valgte.vaelg(0);
    z_.sletknapClick();
    EXPECT_EQ(z_.valgte.poster, (QStringList{QStringLiteral("Knæk 30°")}));
    EXPECT_EQ(z_.valgte.valgt, -1);
    z_.sletknapClick();
    EXPECT_EQ(z_.valgte.antal(), 1);
    EXPECT_EQ(z_.zetasum, QStringLiteral(" 1.0"));
}

// A stored name stands for a file with exactly this list, so both adding and deleting clear it.
// The name is set again in between because the addition has already cleared it.
TEST_F(RorzetaTest, AendringGlemmerFilnavnet) {
    z_.aktiver();
    z_.gem_filnavn = QStringLiteral("a.ZET");
    vaelg(0);
    EXPECT_TRUE(z_.gem_filnavn.isEmpty());
    z_.gem_filnavn = QStringLiteral("a.ZET");
    z_.sletknapClick();
    EXPECT_TRUE(z_.gem_filnavn.isEmpty());
}

// The drag handlers receive the name of the list the drag started in. Dropping on valgte adds the
// clicked part, as the button does, and dropping on mulige deletes the selected one.
TEST_F(RorzetaTest, TraekOgSlipKunFraDenAndenListe) {
    EXPECT_TRUE(Rorzeta::valgteDragOver(QStringLiteral("mulige")));
    EXPECT_FALSE(Rorzeta::valgteDragOver(QStringLiteral("valgte")));
    EXPECT_TRUE(Rorzeta::muligeDragOver(QStringLiteral("valgte")));
    EXPECT_FALSE(Rorzeta::muligeDragOver(QStringLiteral("mulige")));
    z_.aktiver();
    z_.mulige.vaelg(1);
    z_.muligeClick();
    z_.valgteDragDrop();
    EXPECT_EQ(z_.sumbox.poster, (QStringList{"1.0"}));
    z_.muligeDragDrop();
    EXPECT_TRUE(z_.valgte.poster.isEmpty());
}

// billedskifter counts groups from 1, so 3 shows the last two rows of the table. mulige and zeta
// are refilled together and keep matching positions; the values stay text, which is why 0.70 keeps
// its zero.
TEST_F(RorzetaTest, GrupperBladres) {
    z_.aktiver();
    EXPECT_EQ(z_.antal_grupper, 3);
    EXPECT_EQ(z_.billedskifter_maks, 3);
    EXPECT_EQ(z_.billedbox, (QStringList{"zeta1.bmp", "zeta2.bmp", "zeta3.bmp"}));
    EXPECT_EQ(z_.billede, QStringLiteral("zeta1.bmp"));
    EXPECT_EQ(z_.mulige.antal(), 3);
    EXPECT_EQ(z_.mulige.valgt, 0);

    z_.billedskifter = 3;
    z_.billedskifterChange();
    EXPECT_EQ(z_.mulige.poster,
              (QStringList{QStringLiteral("Udvidelse"), QStringLiteral("Indsnævring")}));
    EXPECT_EQ(z_.zeta.poster, (QStringList{"0.70", "0.04"}));
    EXPECT_EQ(z_.billede, QStringLiteral("zeta3.bmp"));
}

// The groups now come in the order 1, 2, 1, 3. Filling group 1 stops at the first row of group 2,
// so the later Knæk 30° is not shown, and zeta1.bmp is not listed a second time.
TEST_F(RorzetaTest, UsorteretTabelViserKunLinjerFoerFoersteHoejereGruppe) {
    mappe_.skriv_linjer(QStringLiteral("zeta.txt"), {tabel[0], tabel[3], tabel[1], tabel[4]});
    z_.opret_lister();
    EXPECT_EQ(z_.mulige.poster, (QStringList{QStringLiteral("Knæk 15°")}));
    EXPECT_EQ(z_.billedbox, (QStringList{"zeta1.bmp", "zeta2.bmp", "zeta3.bmp"}));
}

// The text Bend is a marker put in by hand: it survives as long as the list is not rebuilt and
// gives way to the table's name once it is.
TEST_F(RorzetaTest, AktiveringByggerListerneKunNaarDeErTomme) {
    z_.aktiver();
    // Names of an earlier language stay until the selector moves.
    z_.mulige.poster[0] = QStringLiteral("Bend");
    z_.forbered(QString());
    z_.aktiver();
    EXPECT_EQ(z_.mulige.poster[0], QStringLiteral("Bend"));
    EXPECT_EQ(z_.billede, QStringLiteral("zeta1.bmp"));
    z_.billedskifterChange();
    EXPECT_EQ(z_.mulige.poster[0], QStringLiteral("Knæk 15°"));

    // The reference-table load empties the list: it is built again.
    z_.mulige.poster[0] = QStringLiteral("Bend");
    z_.toem_mulige();
    z_.aktiver();
    EXPECT_EQ(z_.mulige.poster[0], QStringLiteral("Knæk 15°"));
}

// The file holds a count, the names, a second count and the values, one per line with CRLF and one
// byte per character. A fresh dialog must reach the same lists and 0.5 + 0.25 = 0.75 from the file
// alone.
TEST_F(RorzetaTest, ZetFilFremOgTilbage) {
    z_.aktiver();
    vaelg(0);
    vaelg(2);
    z_.gem_filnavn = mappe_.sti(QStringLiteral("liste.ZET"));
    ASSERT_TRUE(z_.gem_fil());
    EXPECT_EQ(mappe_.laes(QStringLiteral("liste.ZET")),
              QByteArray("2\r\nKn\xe6k 15\xb0\r\nB\xf8jning\r\n2\r\n0.5\r\n0.25\r\n"));

    Rorzeta ny;
    ny.forbered(mappe_.sti(QStringLiteral("liste.ZET")));
    ny.aktiver();
    EXPECT_EQ(ny.valgte.poster, z_.valgte.poster);
    EXPECT_EQ(ny.sumbox.poster, z_.sumbox.poster);
    EXPECT_EQ(ny.zetasum, QStringLiteral(" 0.75"));
    EXPECT_TRUE(beskeder_.beskeder.empty());
}

// Loading keeps what was read before the fault. Three names promised and two present leave two
// names and no values; a second count of 2.5 leaves the names only; two values promised and one
// present leave one.
TEST_F(RorzetaTest, UlaeseligFilStopperUdenBesked) {
    struct Tilfaelde {
        QStringList linjer;
        int valgte;
        int sumbox;
    };
    const Tilfaelde tilfaelde[] = {
        {{"x", "A"}, 0, 0},
        {{"3", "A", "B"}, 2, 0},
        {{"2", "A", "B", "2.5", "1", "2"}, 2, 0},
        {{"2", "A", "B", "2", "1"}, 2, 1},
        // Counts beyond a whole number's range end the load like any other fault.
        {{"1e10", "A"}, 0, 0},
        {{"1", "A", "-3e9", "1"}, 1, 0},
    };
    // The same dialog serves every row, so the counts also show that a load empties both lists
    // first: the row with 1e10 expects no names although the row before it left two.
    for (const Tilfaelde& t : tilfaelde) {
        mappe_.skriv_linjer(QStringLiteral("f.ZET"), t.linjer);
        z_.hent_filnavn = QStringLiteral("f.ZET");
        z_.hent_fil();
        EXPECT_EQ(z_.valgte.antal(), t.valgte) << t.linjer.join(u'|').toStdString();
        EXPECT_EQ(z_.sumbox.antal(), t.sumbox) << t.linjer.join(u'|').toStdString();
    }
    // A file that does not exist also empties the list, which still held one name from the last
    // row, and no message is shown.
    z_.hent_filnavn = QStringLiteral("findes.ikke.ZET");
    z_.hent_fil();
    EXPECT_TRUE(z_.valgte.poster.isEmpty());
    EXPECT_TRUE(beskeder_.beskeder.empty());
}

// Cancelling the question leaves the old bytes in the file, while OK replaces them. The file
// dialog opens both times, hence the count of 2, and mappe ends as the folder of the saved file.
TEST_F(RorzetaTest, GemOverEksisterendeFilSpoergerFoerst) {
    const QString sti = mappe_.sti(QStringLiteral("gammel.ZET"));
    mappe_.skriv(QStringLiteral("gammel.ZET"), "gammel");
    int dialoger = 0;
    saet_filtjeneste([&](const FilDialog& d) -> std::optional<QString> {
        ++dialoger;
        EXPECT_TRUE(d.gem);
        EXPECT_EQ(d.filter, QStringLiteral("Zetafiler  (*.ZET)|*.ZET|Allefiler  (*.*)  |*.*"));
        return sti;
    });
    z_.aktiver();
    vaelg(1);
    QString mappe;

    beskeder_.svar = Knap::Annuller;
    z_.GemClick(mappe);
    ASSERT_EQ(beskeder_.beskeder.size(), 1u);
    EXPECT_EQ(beskeder_.beskeder[0].tekst,
              QStringLiteral("Filen eksisterer i forvejen. Overskriv ?"));
    EXPECT_EQ(beskeder_.beskeder[0].titel, QStringLiteral("Bekræft"));
    EXPECT_EQ(beskeder_.beskeder[0].stil, BeskedStil::OkAnnullerStop);
    EXPECT_EQ(mappe_.laes(QStringLiteral("gammel.ZET")), QByteArray("gammel"));
    // The save dialog was confirmed: it keeps the chosen name, which OK hands
    // to the section.
    EXPECT_EQ(z_.gem_filnavn, sti);

    beskeder_.svar = Knap::Ok;
    z_.GemClick(mappe);
    EXPECT_EQ(mappe_.laes(QStringLiteral("gammel.ZET")),
              QByteArray("1\r\nKn\xe6k 30\xb0\r\n1\r\n1.0\r\n"));
    EXPECT_EQ(z_.gem_filnavn, sti);
    EXPECT_EQ(QDir(mappe), QDir(mappe_.sti(QString())));
    EXPECT_EQ(dialoger, 2);
}

// The folder mangler does not exist and opening a file for writing does not create it, so the
// write fails. gem_fil reports this both by its message and by returning false.
TEST_F(RorzetaTest, SkrivefejlVisesSomBesked) {
    z_.aktiver();
    vaelg(0);
    z_.gem_filnavn = mappe_.sti(QStringLiteral("mangler/liste.ZET"));
    EXPECT_FALSE(z_.gem_fil());
    ASSERT_EQ(beskeder_.beskeder.size(), 1u);
    EXPECT_EQ(beskeder_.beskeder[0].titel, QStringLiteral("Fejl"));

    // Through "Gem": the confirmed name stays in the save dialog after the failure.
    const QString sti = mappe_.sti(QStringLiteral("mangler/andet.ZET"));
    saet_filtjeneste([&](const FilDialog&) -> std::optional<QString> { return sti; });
    QString mappe;
    z_.GemClick(mappe);
    // Two in total means that GemClick added just the failure message; with no file at that path
    // there was no overwrite question.
    EXPECT_EQ(beskeder_.beskeder.size(), 2u);
    EXPECT_EQ(z_.gem_filnavn, sti);
}

TEST_F(RorzetaTest, HentFraFilDialogOgAfbrudt) {
    mappe_.skriv_linjer(QStringLiteral("a.ZET"), {"1", "Knæk", "1", "1.60"});
    const QString start = QDir::currentPath();
    std::optional<QString> svar;
    FilDialog sidst;
    // svar is captured by reference, so the same service cancels while it is empty and confirms
    // once a path is put into it. sidst keeps the last request for the checks.
    saet_filtjeneste([&](const FilDialog& d) {
        sidst = d;
        return svar;
    });
    z_.aktiver();
    z_.hent_filnavn = QStringLiteral("forrige.ZET");
    vaelg(0);
    QString mappe = QStringLiteral("/et/sted");

    // Cancelled: the list stays, the tables are still found, and the save name
    // becomes the open dialog's again although the list was changed.
    z_.HentClick(mappe);
    EXPECT_FALSE(sidst.gem);
    EXPECT_EQ(sidst.mappe, QStringLiteral("/et/sted"));
    EXPECT_EQ(sidst.filnavn, QStringLiteral("forrige.ZET"));
    EXPECT_EQ(mappe, QStringLiteral("/et/sted"));
    EXPECT_EQ(z_.valgte.antal(), 1);
    EXPECT_EQ(z_.hent_filnavn, QStringLiteral("forrige.ZET"));
    EXPECT_EQ(z_.gem_filnavn, QStringLiteral("forrige.ZET"));
    EXPECT_EQ(QDir::currentPath(), start);
    EXPECT_TRUE(QFile::exists(QStringLiteral("zeta.txt")));

    // A confirmed load replaces the list rather than adding to it: the part picked earlier is gone
    // and the sum is the file's single value. Both file names now point to the loaded file.
    svar = mappe_.sti(QStringLiteral("a.ZET"));
    z_.HentClick(mappe);
    EXPECT_EQ(z_.valgte.poster, (QStringList{QStringLiteral("Knæk")}));
    EXPECT_EQ(z_.zetasum, QStringLiteral(" 1.60"));
    EXPECT_EQ(z_.hent_filnavn, *svar);
    EXPECT_EQ(z_.gem_filnavn, *svar);
    EXPECT_EQ(QDir(mappe), QDir(mappe_.sti(QString())));
    EXPECT_EQ(QDir::currentPath(), start);
}

// An emptied list shows 0.00 without the leading space that calculated sums have, so code that
// takes over the sum must accept both forms.
TEST_F(RorzetaTest, ToemValgte) {
    z_.aktiver();
    vaelg(0);
    z_.toem_valgte();
    EXPECT_TRUE(z_.valgte.poster.isEmpty());
    EXPECT_TRUE(z_.sumbox.poster.isEmpty());
    EXPECT_EQ(z_.zetasum, QStringLiteral("0.00"));
}

} // namespace
