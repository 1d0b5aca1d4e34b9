/*
 * Tests the handler that receives an error, writes it to the log, shows it in a message box and
 * saves an emergency copy of the open case. Errors go in as exception pointers or as plain text,
 * and the tests then read back the log, the captured messages and the numbered copies in the
 * temporary folder. The handler reaches the case and the file writer through global hooks, which
 * have to be set before an error is handed over and are cleared after each test. Several tests
 * make one of the steps fail, to show that the remaining steps still run and that a failure does
 * not set the handler off again.
 */
#include "app/fejlhaandtering.h"
#include "app/program.h"
#include "app/tilslutninger.h"
#include "faelles/besked.h"
#include "faelles/fejl.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// Fixture that stands in for the running application: it owns the program whose case is copied,
// the folder that receives the log and the copies, and the recorder of message boxes.
class Fejlhaandtering : public ::testing::Test {
protected:
    void SetUp() override {
        saet_sprog(QStringLiteral("DK"));
        // The handler keeps the address of this member, so TearDown must withdraw it before the
        // fixture is destroyed. Otherwise a later error would reach a program that no longer
        // exists.
        saet_fejlprogram(&program);
        // The emergency copy through a writer that only names the case.
        sagskommandoer().skriv_sagsfil = [](const Program& p, const QString& navn) {
            // Writing just the project name lets a test tell from the file's bytes which state of
            // the case was saved.
            skriv_alle_linjer(navn, {p.sag.projektdata.projekt});
        };
    }
    void TearDown() override {
        saet_fejlprogram(nullptr);
        // Assigning an empty value clears the whole set of commands, not only the writer, so
        // nothing set by one test carries over to the next.
        sagskommandoer() = {};
    }
    // Entries are split at CR LF only. A bare line feed inside an entry would stay in it and make
    // the comparison fail, so the tests also see whether a message was kept on one line.
    QStringList log() const {
        return fra_1252(mappe.laes(fejllog)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    MidlertidigMappe mappe;
    BeskedOptager beskeder;
    Program program;
};

} // namespace

TEST_F(Fejlhaandtering, BeskedAfFejlobjektet) {
    // The parameter is generic so that the exception pointer holds the exact type handed in.
    // Through a base class parameter the object would be sliced and the derived message lost.
    auto som_ptr = [](auto fejl) { return std::make_exception_ptr(fejl); };
    EXPECT_EQ(
        fejlbesked(som_ptr(IoFejl(QStringLiteral("plac.txt"), QStringLiteral("findes ikke")))),
        QStringLiteral("plac.txt: findes ikke"));
    EXPECT_EQ(fejlbesked(som_ptr(RegneFejl(QStringLiteral("log af 0")))),
              QStringLiteral("log af 0"));
    EXPECT_EQ(fejlbesked(som_ptr(std::out_of_range("række 111"))), QStringLiteral("række 111"));
    // An int carries no message and is not a std::exception, so the fixed text is all that can be
    // shown.
    EXPECT_EQ(fejlbesked(som_ptr(42)), QStringLiteral("Ukendt fejl"));
}

TEST_F(Fejlhaandtering, NoedkopiTagerFoersteLedigeNummer) {
    struct {
        QStringList findes;
        QString forventet;
    } tilfaelde[] = {
        {{}, QStringLiteral("error001.sag")},
        {{QStringLiteral("error001.sag")}, QStringLiteral("error002.sag")},
        {{QStringLiteral("error001.sag"), QStringLiteral("error002.sag")},
         QStringLiteral("error003.sag")},
        {{QStringLiteral("error002.sag")}, QStringLiteral("error001.sag")},
        {{QStringLiteral("error1.sag"), QStringLiteral("error01.sag")},
         QStringLiteral("error001.sag")},
    };
    // The table covers a gap, which is filled first (only 002 present gives 001), and names with
    // fewer than three digits, which do not occupy a number. Each row has a folder of its own so
    // that files from earlier rows cannot count.
    for (const auto& t : tilfaelde) {
        MidlertidigMappe egen;
        for (const QString& f : t.findes) {
            egen.skriv(f, "");
        }
        EXPECT_EQ(naeste_noedkopi(), t.forventet) << t.findes.join(u' ').toStdString();
    }
}

TEST_F(Fejlhaandtering, EfterNiHundredeNiOgHalvfemsFireCifre) {
    // Fills every number from 001 to 999 without a gap. Three digits is a least width, not a
    // limit, so the next name has four instead of starting over on an existing copy.
    for (int n = 1; n <= 999; ++n) {
        mappe.skriv(QStringLiteral("error%1.sag").arg(n, 3, 10, QChar(u'0')), "");
    }
    EXPECT_EQ(naeste_noedkopi(), QStringLiteral("error1000.sag"));
}

TEST_F(Fejlhaandtering, LogVisOgNoedkopi_ToFejlToLinjerToKopier) {
    program.sag.projektdata.projekt = QStringLiteral("Villa Æblehave");
    haandter_fejl(
        std::make_exception_ptr(IoFejl(QStringLiteral("plac.txt"), QStringLiteral("findes ikke"))));
    // The line feed in this message must come out as a space, because the log keeps one entry to a
    // line. The case is unchanged since the first error, yet a second copy is expected, since the
    // error is a different one.
    haandter_fejl(std::make_exception_ptr(RegneFejl(QStringLiteral("ugyldig værdi i\nrho"))));

    EXPECT_EQ(log(), (QStringList{QStringLiteral("FEJL  plac.txt: findes ikke"),
                                  QStringLiteral("FEJL  ugyldig værdi i rho")}));
    ASSERT_EQ(beskeder.beskeder.size(), 2u);
    EXPECT_EQ(beskeder.beskeder[0].tekst, QStringLiteral("FEJL  plac.txt: findes ikke"));
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fejl"));
    EXPECT_EQ(beskeder.beskeder[0].stil, BeskedStil::OkStop);
    EXPECT_EQ(mappe.laes(QStringLiteral("error001.sag")),
              til_1252(QStringLiteral("Villa Æblehave\r\n")));
    EXPECT_TRUE(QFile::exists(mappe.sti(QStringLiteral("error002.sag"))));
}

TEST_F(Fejlhaandtering, SammeFejlPaaUaendretSag_EnKopi) {
    // A field left again and again with the same faulty value: every time the
    // line and the message, but one emergency copy while the case is the same.
    const QString fejl = QStringLiteral("Ugyldig flydende-komma-værdi i indfyret effekt");
    haandter_fejl(fejl);
    haandter_fejl(fejl);
    EXPECT_EQ(log().size(), 2);
    EXPECT_EQ(beskeder.beskeder.size(), 2u);
    EXPECT_TRUE(QFile::exists(mappe.sti(QStringLiteral("error001.sag"))));
    EXPECT_FALSE(QFile::exists(mappe.sti(QStringLiteral("error002.sag"))));
    // The case changed: a new copy keeps the change.
    program.sag.projektdata.projekt = QStringLiteral("Ny");
    // The error text is the same as before, so it is the changed case alone that brings about the
    // second copy.
    haandter_fejl(fejl);
    EXPECT_TRUE(QFile::exists(mappe.sti(QStringLiteral("error002.sag"))));
}

TEST_F(Fejlhaandtering, TabellensTekster_OgStandardNaarDeMangler) {
    mappe.skriv_linjer(QStringLiteral("rogtxt.DK"),
                       {QStringLiteral("99130 Fehler"), QStringLiteral("99240 FEHLER ")});
    haandter_fejl(QStringLiteral("a"));
    // The table is replaced while the same language stays in use. The second error must then get
    // the built-in texts, so nothing found for the first error may be kept and reused.
    mappe.skriv_linjer(QStringLiteral("rogtxt.DK"), {QStringLiteral("99020 OK")});
    haandter_fejl(QStringLiteral("b"));
    EXPECT_EQ(log(), (QStringList{QStringLiteral("FEHLER  a"), QStringLiteral("FEJL  b")}));
    ASSERT_EQ(beskeder.beskeder.size(), 2u);
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fehler"));
    EXPECT_EQ(beskeder.beskeder[1].titel, QStringLiteral("Fejl"));
}

TEST_F(Fejlhaandtering, OedelagtTeksttabel_StandardteksterOgIngenGentagelse) {
    // Every lookup throws; the handler must still log, show and copy.
    mappe.skriv_linjer(QStringLiteral("rogtxt.DK"), {QStringLiteral("abc")});
    haandter_fejl(QStringLiteral("x"));
    // Exactly one line: the failing lookups must not be logged as errors of their own, as each
    // such report would need the same broken table again.
    EXPECT_EQ(log(), QStringList{QStringLiteral("FEJL  x")});
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fejl"));
    EXPECT_TRUE(QFile::exists(mappe.sti(QStringLiteral("error001.sag"))));
}

TEST_F(Fejlhaandtering, UdenSagsskriver_LoggesAtIngenKopiBlevGemt) {
    sagskommandoer().skriv_sagsfil = {};
    haandter_fejl(QStringLiteral("x"));
    const QStringList l = log();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], QStringLiteral("FEJL  x"));
    // The line names the number that the copy would have had, though no such file is created. The
    // reason that follows is left open here.
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("FEJL  Ingen nødkopi gemt (error001.sag)")));
    EXPECT_FALSE(QFile::exists(mappe.sti(QStringLiteral("error001.sag"))));
}

TEST_F(Fejlhaandtering, FejlIHaandteringenGaarIkkeIgen) {
    int kald = 0;
    sagskommandoer().skriv_sagsfil = [&](const Program&, const QString& navn) {
        ++kald;
        throw IoFejl(navn, QStringLiteral("disken er fuld"));
    };
    // A message box whose event loop delivers another error.
    saet_beskedtjeneste([](const QString&, const QString&, BeskedStil) {
        // This call arrives while the outer error is still being handled. It is dropped, not
        // queued: "indre" is missing from the log expected below, and the writer is called just
        // once.
        haandter_fejl(QStringLiteral("indre"));
        return Knap::Ok;
    });
    haandter_fejl(QStringLiteral("ydre"));
    EXPECT_EQ(kald, 1);
    EXPECT_EQ(log(), (QStringList{QStringLiteral("FEJL  ydre"),
                                  QStringLiteral("FEJL  Nødkopien error001.sag kunne ikke "
                                                 "gemmes: error001.sag: disken er fuld")}));
    // The handler is ready for the next error.
    saet_beskedtjeneste([](const QString&, const QString&, BeskedStil) { return Knap::Ok; });
    sagskommandoer().skriv_sagsfil = {};
    haandter_fejl(QStringLiteral("naeste"));
    // Two lines from before, then the new error and the line saying that no copy was saved. The
    // count of 4 shows that the mark for an error in progress was taken back even though the
    // writer threw.
    EXPECT_EQ(log().size(), 4);
}

// The handler's own lines about the emergency copy come from the shipped
// text table in the user's language.
TEST_F(Fejlhaandtering, NoedkopiensLinjerPaaBrugerensSprog) {
    // The handler looks for the text table in the working folder, so the shipped tables must be
    // copied there before the language is switched.
    for (const char* t : {"rogtxt.UK", "rogtxt.D"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVADIS_DATA_DIR "/") + QLatin1String(t),
                                mappe.sti(QLatin1String(t))));
    }
    struct {
        const char* sprog;
        QStringList log;
    } const cases[] = {
        {"UK",
         {QStringLiteral("ERROR  x"),
          QStringLiteral("ERROR  The emergency copy error001.sag could not be saved: "
                         "error001.sag: disk full"),
          QStringLiteral("ERROR  y"),
          QStringLiteral("ERROR  No emergency copy saved (error001.sag): the case file "
                         "cannot be written")}},
        {"D",
         {QStringLiteral("FEHLER  x"),
          QStringLiteral("FEHLER  Die Notkopie error001.sag konnte nicht gespeichert werden: "
                         "error001.sag: disk full"),
          QStringLiteral("FEHLER  y"),
          QStringLiteral("FEHLER  Keine Notkopie gespeichert (error001.sag): die Projektdatei "
                         "kann nicht geschrieben werden")}},
    };
    for (const auto& c : cases) {
        // The log is appended to, so it is removed to leave only the lines of this language.
        QFile::remove(mappe.sti(fejllog));
        saet_sprog(QString::fromLatin1(c.sprog));
        sagskommandoer().skriv_sagsfil = [](const Program&, const QString& navn) {
            throw IoFejl(navn, QStringLiteral("disk full"));
        };
        haandter_fejl(QStringLiteral("x"));
        // The second error takes the other path, with no writer at all. Both lines name
        // error001.sag because the failed attempt left no file, so that number is still free.
        sagskommandoer().skriv_sagsfil = {};
        haandter_fejl(QStringLiteral("y"));
        EXPECT_EQ(log(), c.log) << c.sprog;
    }
}

// The return value tells the caller whether the work ran to its end. Whatever is thrown, even a
// bare int, stops here and goes to the handler, which is why the log has a line.
TEST_F(Fejlhaandtering, KoerBeskyttetFangerAlt) {
    EXPECT_TRUE(koer_beskyttet([] {}));
    EXPECT_FALSE(koer_beskyttet([] { throw 7; }));
    EXPECT_EQ(log().first(), QStringLiteral("FEJL  Ukendt fejl"));
}
