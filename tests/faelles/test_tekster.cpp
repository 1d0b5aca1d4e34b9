#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/filstatus.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace korvadis;
using korvadis::test::MidlertidigMappe;

namespace {

// GoogleTest builds a new fixture for each test, so mappe, and with it the table and the log, is
// not carried over from one test to the next.
class TekstTabel : public ::testing::Test {
protected:
    void SetUp() override {
        saet_sprog(QStringLiteral("DK"));
        saet_argumenter({});
    }
    // The arguments are shared by the whole program; an NR left behind would put numbers in front
    // of texts in later tests.
    void TearDown() override { saet_argumenter({}); }
    MidlertidigMappe mappe;
};

} // namespace

TEST_F(TekstTabel, UdenTabelGivesStandardOgIntetLog) {
    EXPECT_EQ(hent_tekst(QStringLiteral("Fejl"), 99130), QStringLiteral("Fejl"));
    EXPECT_FALSE(QFile::exists(mappe.sti(QStringLiteral("rogtxt.mgl"))));
}

TEST_F(TekstTabel, SeparatorBlankEllerTabulator) {
    // Exactly one separator is removed, so a second blank belongs to the text. A line with only
    // the number gives an empty text and not the default, because the number does exist.
    struct {
        QString linje;
        QString forventet;
    } tilfaelde[] = {
        {QStringLiteral("99130 Fejl"), QStringLiteral("Fejl")},
        {QStringLiteral("99130\tFejl"), QStringLiteral("Fejl")},
        {QStringLiteral("99130  Fejl"), QStringLiteral(" Fejl")},
        {QStringLiteral("  99130 Fejl"), QStringLiteral("Fejl")},
        {QStringLiteral("99130"), QString()},
        {QStringLiteral("99130 Røggas 200 °C"), QStringLiteral("Røggas 200 °C")},
    };
    for (const auto& t : tilfaelde) {
        mappe.skriv_linjer(QStringLiteral("rogtxt.DK"), {t.linje});
        EXPECT_EQ(hent_tekst(QStringLiteral("x"), 99130), t.forventet) << t.linje.toStdString();
    }
}

// A table changed from outside (an editor) takes effect at the next lookup;
// within one operation only once the operation ends, and at once when the
// operation saves the table itself.
TEST_F(TekstTabel, AendretTabelTagesIBrug) {
    auto tekst = [] { return hent_tekst(QStringLiteral("x"), 99130); };
    mappe.skriv_linjer(QStringLiteral("rogtxt.DK"), {QStringLiteral("99130 Fejl")});
    EXPECT_EQ(tekst(), QStringLiteral("Fejl"));
    mappe.skriv_linjer(QStringLiteral("rogtxt.DK"), {QStringLiteral("99130 Fejl nu")});
    EXPECT_EQ(tekst(), QStringLiteral("Fejl nu"));
    {
        const Operationsramme ramme;
        EXPECT_EQ(tekst(), QStringLiteral("Fejl nu"));
        mappe.skriv_linjer(QStringLiteral("rogtxt.DK"), {QStringLiteral("99130 Udefra")});
        EXPECT_EQ(tekst(), QStringLiteral("Fejl nu"));
        skriv_alle_linjer(mappe.sti(QStringLiteral("rogtxt.DK")),
                          {QStringLiteral("99130 Gemt her")});
        EXPECT_EQ(tekst(), QStringLiteral("Gemt her"));
        mappe.skriv_linjer(QStringLiteral("rogtxt.DK"), {QStringLiteral("99130 Udefra igen")});
        EXPECT_EQ(tekst(), QStringLiteral("Gemt her"));
        // Saving, appending to or removing another file leaves the table as
        // asked (a batch writes a file a case and looks at its tables once).
        skriv_alle_linjer(mappe.sti(QStringLiteral("andet.txt")), {QStringLiteral("x")});
        tilfoej_linjer(mappe.sti(QStringLiteral("andet.txt")), {QStringLiteral("y")});
        slet_fil(mappe.sti(QStringLiteral("andet.txt")));
        EXPECT_EQ(tekst(), QStringLiteral("Gemt her"));
    }
    EXPECT_EQ(tekst(), QStringLiteral("Udefra igen"));
}

TEST_F(TekstTabel, ManglendeTekstLogges_EngangOgKunMellemNumre) {
    // The empty line in the middle is skipped. If it ended the table, 500 below would lie beyond
    // the last number and not be logged.
    mappe.skriv_linjer(QStringLiteral("rogtxt.DK"),
                       {QStringLiteral("100 a"), QString(), QStringLiteral("99020 OK")});
    // Beyond the last number: default, no log.
    EXPECT_EQ(hent_tekst(QStringLiteral("Fejl"), 99130), QStringLiteral("Fejl"));
    EXPECT_FALSE(QFile::exists(mappe.sti(QStringLiteral("rogtxt.mgl"))));
    // Between two numbers: default, logged once however often it is asked for.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hent_tekst(QStringLiteral("Mangler"), 500), QStringLiteral("Mangler"));
    }
    // A number before the first one, 100, is logged as well; what matters is that a higher number
    // follows in the table.
    EXPECT_EQ(hent_tekst(QStringLiteral("Bl"), 7), QStringLiteral("Bl"));
    // The number is right-aligned in 5 places, so 500 gets two blanks in front and 7 gets four.
    // Entries stand in the order they were asked for.
    EXPECT_EQ(mappe.laes(QStringLiteral("rogtxt.mgl")),
              QByteArray("  500 Mangler\r\n    7 Bl\r\n"));
    // An empty default is never logged.
    EXPECT_EQ(hent_tekst(QString(), 600), QString());
    EXPECT_EQ(mappe.laes(QStringLiteral("rogtxt.mgl")),
              QByteArray("  500 Mangler\r\n    7 Bl\r\n"));
}

// The log of missing texts is a note for the translators: a folder where it
// cannot be written still gives the text (here the log's name is taken by a
// folder, which stops root as well as anyone).
TEST_F(TekstTabel, LogDerIkkeKanSkrivesStopperIntet) {
    mappe.skriv_linjer(QStringLiteral("rogtxt.DK"),
                       {QStringLiteral("100 a"), QStringLiteral("900 b")});
    ASSERT_TRUE(QDir().mkdir(mappe.sti(QStringLiteral("rogtxt.mgl"))));
    // 500 lies between 100 and 900, so this lookup does try to write the log and meets the folder.
    EXPECT_EQ(hent_tekst(QStringLiteral("Mangler"), 500), QStringLiteral("Mangler"));
}

TEST_F(TekstTabel, NummervisningMedNR) {
    mappe.skriv_linjer(
        QStringLiteral("rogtxt.D"),
        {QStringLiteral("99020 OK"), QStringLiteral("99130 Fehler"), QStringLiteral("99300 x")});
    saet_sprog(QStringLiteral("D"));
    // NR counts as the second argument. A "+" after the number marks a text from the table and a
    // "-" marks the default; as third argument, further down, it has no effect.
    saet_argumenter({QStringLiteral("D"), QStringLiteral("NR")});
    EXPECT_EQ(hent_tekst(QStringLiteral("Fejl"), 99130), QStringLiteral("99130+Fehler"));
    EXPECT_EQ(hent_tekst(QStringLiteral("Bekræft"), 99150), QStringLiteral("99150-Bekræft"));
    saet_argumenter({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("NR")});
    EXPECT_EQ(hent_tekst(QStringLiteral("Fejl"), 99130), QStringLiteral("Fehler"));
}

TEST_F(TekstTabel, UgyldigLinjeErIoFejl) {
    // A letter within the number, no number at all, and a separator other than blank or tabulator.
    // Such a line raises an error and does not fall back to the default.
    for (const char* linje : {"99x30 Fejl", "abc", "99130,Fejl"}) {
        mappe.skriv_linjer(QStringLiteral("rogtxt.DK"), {QString::fromLatin1(linje)});
        EXPECT_THROW(hent_tekst(QStringLiteral("Fejl"), 99130), IoFejl) << linje;
    }
}

TEST_F(TekstTabel, UsorteretTabelGiverStandardForSenereNumre) {
    // The lookup relies on ascending numbers: on meeting 200 it takes 100 as missing and does not
    // see the line after it. The number is then logged like any other gap.
    mappe.skriv_linjer(QStringLiteral("rogtxt.DK"),
                       {QStringLiteral("200 b"), QStringLiteral("100 a")});
    EXPECT_EQ(hent_tekst(QStringLiteral("std"), 100), QStringLiteral("std"));
    EXPECT_TRUE(mappe.laes(QStringLiteral("rogtxt.mgl")).contains("  100 std"));
}
