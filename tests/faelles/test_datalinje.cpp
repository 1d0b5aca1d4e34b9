/*
 * Checks the shared helpers for text files, tab-separated fields, name lookup, settings, small
 * string jobs and typed numbers. Tests that need files make a MidlertidigMappe first, write raw
 * bytes or lines into it, and then call the helpers with bare file names, so those names must
 * resolve inside that folder. A BeskedOptager collects the messages shown while it lives, which
 * lets a test count them and read their text. The language set by saet_sprog outlives a test, so
 * tests that depend on it set it before they look anything up.
 */
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/felttjek.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <QDir>
#include <QFile>

#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

TEST(Tekstfil, Laeser1252MedCrLfOgLfOgSkaererLangeLinjer) {
    MidlertidigMappe m;
    QByteArray lang(1500, 'x');
    // The bytes are Windows-1252: 0xE6 0xF8 0xE5 are æøå, 0xB0 is the degree sign and 0x80 the
    // euro. The literal is split after \xb0 because a hex escape takes every hex digit that
    // follows and would swallow the C.
    m.skriv(QStringLiteral("t.txt"), "\xe6\xf8\xe5 \xb0"
                                     "C \x80\r\nb\n" +
                                         lang + "\nsidst");
    const QStringList l = laes_alle_linjer(QStringLiteral("t.txt"));
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QStringLiteral("æøå °C €"));
    EXPECT_EQ(l[1], QStringLiteral("b"));
    // The 500 characters past the limit are dropped, not carried into a line of their own: the
    // next entry is already "sidst", and the count stays at 4.
    EXPECT_EQ(l[2].size(), 1000);
    EXPECT_EQ(l[3], QStringLiteral("sidst"));
    EXPECT_THROW(laes_alle_linjer(QStringLiteral("findes.ikke")), IoFejl);
}

// A file beyond the limit is refused before it is read whole; a device that
// never ends (/dev/zero) is read only to just past the limit.
TEST(Tekstfil, ForStorFilAfvisesFoerDenLaesesHel) {
    MidlertidigMappe m;
    m.skriv(QStringLiteral("stor.txt"), QByteArray(2001, 'x'));
    // The limit is inclusive: 2001 bytes pass a limit of 2001, while the same file fails below at
    // 2000.
    EXPECT_EQ(laes_alle_linjer(QStringLiteral("stor.txt"), 2001).size(), 1);
    // The first name has a size that can be asked for beforehand; /dev/zero reports none, so only
    // counting the bytes as they arrive can stop it.
    for (const QString& fil : {QStringLiteral("stor.txt"), QStringLiteral("/dev/zero")}) {
        try {
            laes_alle_linjer(fil, 2000);
            ADD_FAILURE() << fil.toStdString() << " was read";
        } catch (const IoFejl& e) {
            EXPECT_EQ(e.hvad(), QStringLiteral("er større end 2000 byte og læses ikke"));
        }
    }
    // Too large is not the same as absent: proev() throws here, under its default limit, but
    // returns null for a name that cannot be opened.
    EXPECT_THROW(TekstLaeser::proev(QStringLiteral("/dev/zero")), IoFejl);
}

// What cannot be read as a file is said with the system's reason after our
// words; proev() takes it as no file.
TEST(Tekstfil, UlaeseligtNavnMeldesMedSystemetsGrund) {
    MidlertidigMappe m;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("mappe.txt")));
    const struct {
        const char* navn;
        const char* grund;
    } tilfaelde[] = {
        {"findes.ikke", "kan ikke åbnes (No such file or directory)"},
        {"mappe.txt", "kan ikke åbnes (Is a directory)"},
        {"mappe.txt/t.txt", "kan ikke åbnes (No such file or directory)"},
    };
    for (const auto& t : tilfaelde) {
        const QString navn = QString::fromUtf8(t.navn);
        EXPECT_EQ(TekstLaeser::proev(navn), nullptr) << t.navn;
        try {
            TekstLaeser l(navn);
            ADD_FAILURE() << t.navn << " was opened";
        } catch (const IoFejl& e) {
            EXPECT_EQ(e.hvad(), QString::fromUtf8(t.grund)) << t.navn;
        }
    }
}

// A pipe has no size: it is read in pieces to its end, here more than one.
TEST(Tekstfil, RoerLaesesHeltIStykker) {
    int fd[2];
    ASSERT_EQ(::pipe(fd), 0);
    const QByteArray linje = QByteArray(99, 'x') + '\n';
    // The writer needs its own thread. It sends 1000 × 100 = 100000 bytes, more than a Linux pipe
    // holds by default (65536), so writing it all before reading would block forever. Closing the
    // write end is what gives the reader its end of file.
    std::thread skriver([&] {
        for (int i = 0; i < 1000; ++i) {
            EXPECT_EQ(::write(fd[1], linje.constData(), std::size_t(linje.size())), linje.size());
        }
        ::close(fd[1]);
    });
    // The pipe is opened by name through /proc. The original read end stays open until the writer
    // has joined, so a write never meets a pipe without a reader.
    const QStringList l = laes_alle_linjer(QStringLiteral("/proc/self/fd/%1").arg(fd[0]));
    skriver.join();
    ::close(fd[0]);
    ASSERT_EQ(l.size(), 1000);
    // A line cut by the border between two pieces must be joined again, or the count or the length
    // would be off.
    EXPECT_EQ(l.back(), QString(99, u'x'));
}

TEST(Tekstfil, SkriverCrLfOgUkendtTegnSomSpoergsmaalstegn) {
    MidlertidigMappe m;
    skriv_alle_linjer(QStringLiteral("u.txt"), {QStringLiteral("Røg €"), QStringLiteral("Ω")});
    // Ω has no code in Windows-1252 and becomes a question mark instead of failing the save. The
    // last line gets its CR LF too.
    EXPECT_EQ(m.laes(QStringLiteral("u.txt")), QByteArray("R\xf8g \x80\r\n?\r\n"));
}

TEST(HentFelt, FelterAdskiltAfTabulator) {
    const QString linje = QStringLiteral("abc\t\tdef");
    EXPECT_EQ(hent_felt(linje, 1), QStringLiteral("abc"));
    // An empty field between two tabs and a field past the end both come back empty, so a caller
    // cannot tell them apart by the result.
    EXPECT_EQ(hent_felt(linje, 2), QString());
    EXPECT_EQ(hent_felt(linje, 3), QStringLiteral("def"));
    EXPECT_EQ(hent_felt(linje, 4), QString());
    // The third argument caps the number of characters: "abc" gives "ab".
    EXPECT_EQ(hent_felt(linje, 1, 2), QStringLiteral("ab"));
    EXPECT_EQ(hent_felt(QStringLiteral(" a \tb"), 1), QStringLiteral(" a "));
}

TEST(HentFeltIFil, LinjeUdenforGiverSidsteLinje) {
    MidlertidigMappe m;
    m.skriv_linjer(QStringLiteral("f.txt"),
                   {QStringLiteral("1\ta"), QStringLiteral("2\tb"), QStringLiteral("3\tc")});
    EXPECT_EQ(hent_felt_i_fil(QStringLiteral("f.txt"), 2, 2), QStringLiteral("b"));
    EXPECT_EQ(hent_felt_i_fil(QStringLiteral("f.txt"), 10, 2), QStringLiteral("c"));
    // Line numbers count from 1, and 0 is treated like one past the end: both give the last line,
    // not an empty text.
    EXPECT_EQ(hent_felt_i_fil(QStringLiteral("f.txt"), 0, 2), QStringLiteral("c"));
    EXPECT_EQ(antal_linjer(QStringLiteral("f.txt")), 3);
    m.skriv(QStringLiteral("tom.txt"), "");
    EXPECT_EQ(antal_linjer(QStringLiteral("tom.txt")), 0);
    m.skriv(QStringLiteral("uden.txt"), "a\r\nb");
    // A last line without a line break still counts, while an empty file has no lines.
    EXPECT_EQ(antal_linjer(QStringLiteral("uden.txt")), 2);
}

TEST(FindLinje, FoersteOversatteNavnDerIndeholderNavnet) {
    MidlertidigMappe m;
    saet_sprog(QStringLiteral("UK"));
    // The names compared come from this table, not from fuel.txt: the number in a row's first
    // field picks the text, so row 1 is searched as "Wood" and never as "Træ".
    m.skriv_linjer(
        QStringLiteral("rogtxt.UK"),
        {QStringLiteral("1 Wood"), QStringLiteral("2 Wood pellets"), QStringLiteral("3 Oil")});
    m.skriv_linjer(
        QStringLiteral("fuel.txt"),
        {QStringLiteral("1\tTræ"), QStringLiteral("2\tTræpiller"), QStringLiteral("3\tOlie")});
    BeskedOptager beskeder;
    // "Wood" is also part of "Wood pellets"; the first row that contains it wins. The match
    // respects letter case, so "oil" below finds nothing.
    EXPECT_EQ(find_linje(QStringLiteral("fuel.txt"), QStringLiteral("Wood")), 1);
    EXPECT_EQ(find_linje(QStringLiteral("fuel.txt"), QStringLiteral("pellets")), 2);
    EXPECT_EQ(find_linje(QStringLiteral("fuel.txt"), QStringLiteral("Oil")), 3);
    EXPECT_EQ(find_linje(QStringLiteral("fuel.txt"), QStringLiteral("oil")), 0);
    EXPECT_EQ(find_linje(QStringLiteral("fuel.txt"), QStringLiteral("Gas")), 0);
    // Every text contains the empty string, so an empty name has to be turned away on its own to
    // give 0 and not row 1.
    EXPECT_EQ(find_linje(QStringLiteral("fuel.txt"), QString()), 0);
    EXPECT_TRUE(beskeder.beskeder.empty());

    // A text number the table lacks: a message naming it, once however often
    // it is searched, and 0.
    m.skriv_linjer(QStringLiteral("fuel.txt"),
                   {QStringLiteral("42\tUkendt"), QStringLiteral("3\tOlie")});
    // Row 2 would match "Oil", yet the result is 0: the unknown number 42 in row 1 ends the
    // search.
    EXPECT_EQ(find_linje(QStringLiteral("fuel.txt"), QStringLiteral("Oil")), 0);
    EXPECT_EQ(find_linje(QStringLiteral("fuel.txt"), QStringLiteral("Oil")), 0);
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst, QStringLiteral("Tekst 42 mangler"));
    EXPECT_EQ(beskeder.beskeder[0].titel, QStringLiteral("Fejl"));
    // Another missing number gets its own message; having reported 42 does not silence 43.
    m.skriv_linjer(QStringLiteral("fuel.txt"), {QStringLiteral("43\tUkendt")});
    EXPECT_EQ(find_linje(QStringLiteral("fuel.txt"), QStringLiteral("Oil")), 0);
    ASSERT_EQ(beskeder.beskeder.size(), 2u);
    EXPECT_EQ(beskeder.beskeder[1].tekst, QStringLiteral("Tekst 43 mangler"));
    // Puts the language back for the tests that run after this one.
    saet_sprog(QStringLiteral("DK"));
}

TEST(Indstillinger, LaesSkrivBevarerAndreNoeglerOgIgnorererStorSmaa) {
    MidlertidigMappe m;
    // A missing settings file reads as an empty value and does not throw.
    EXPECT_EQ(laes_indstilling(QStringLiteral("KORVADIS.INI"), QStringLiteral("SETUP"),
                               QStringLiteral("LANG")),
              QString());
    m.skriv(QStringLiteral("korvadis.ini"),
            "[SETUP]\r\nLANG=D\r\nPROJEKT=C:\\sager\\a.sag\r\n\r\n[REPORT]\r\nPRINT=1\r\n");
    const QString ini = QStringLiteral("KORVADIS.INI");
    EXPECT_EQ(laes_indstilling(ini, QStringLiteral("SETUP"), QStringLiteral("LANG")),
              QStringLiteral("D"));
    EXPECT_EQ(laes_indstilling(ini, QStringLiteral("SETUP"), QStringLiteral("PROJEKT")),
              QStringLiteral("C:\\sager\\a.sag"));
    skriv_indstilling(ini, QStringLiteral("SETUP"), QStringLiteral("LANG"), QStringLiteral("UK"));
    // The key UK is new even though UK is now also the value of LANG. It goes after the section's
    // last key, ahead of the blank line that parts it from [REPORT].
    skriv_indstilling(ini, QStringLiteral("SETUP"), QStringLiteral("UK"), QStringLiteral("1"));
    skriv_indstilling(ini, QStringLiteral("REPORT"), QStringLiteral("CHANGE"), QStringLiteral("0"));
    // An unknown section is added at the end of the file, after a blank line.
    skriv_indstilling(ini, QStringLiteral("NY"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_EQ(m.laes(QStringLiteral("korvadis.ini")),
              QByteArray("[SETUP]\r\nLANG=UK\r\nPROJEKT=C:\\sager\\a.sag\r\nUK=1\r\n\r\n"
                         "[REPORT]\r\nPRINT=1\r\nCHANGE=0\r\n\r\n[NY]\r\nK=v\r\n"));
    // Writing under the upper-case name must reuse the existing lower-case file. The check fails
    // only when the upper-case name stands alone.
    EXPECT_FALSE(QFile::exists(m.sti(QStringLiteral("KORVADIS.INI"))) &&
                 !QFile::exists(m.sti(QStringLiteral("korvadis.ini"))));
}

TEST(Smaahjaelpere, TekstOgFil) {
    // Only the plain letters are raised; æ stays as it is.
    EXPECT_EQ(store_bogstaver(QStringLiteral("abc æ1")), QStringLiteral("ABC æ1"));
    EXPECT_EQ(fjern_foranstillede_blanke(QStringLiteral("  1.50")), QStringLiteral("1.50"));
    // A text of nothing but blanks keeps one of them.
    EXPECT_EQ(fjern_foranstillede_blanke(QStringLiteral("   ")), QStringLiteral(" "));
    // With 0 as second argument the blanks go in front, with 9 they go behind; the third is the
    // full width.
    EXPECT_EQ(udfyld(QStringLiteral("12"), 0, 5), QStringLiteral("   12"));
    EXPECT_EQ(udfyld(QStringLiteral("12"), 9, 4), QStringLiteral("12  "));
    EXPECT_EQ(fjern_tegn(QStringLiteral("a&b&c"), u'&'), QStringLiteral("abc"));
    // The last argument picks the side of the separator: 1 the part before it, 0 the part after.
    // The number ahead of it says which separator, and both sides are empty when there is no
    // second one.
    EXPECT_EQ(del_tekst(QStringLiteral("a/b"), u'/', 1, 1), QStringLiteral("a"));
    EXPECT_EQ(del_tekst(QStringLiteral("a/b"), u'/', 1, 0), QStringLiteral("b"));
    EXPECT_EQ(del_tekst(QStringLiteral("a/b"), u'/', 2, 0), QString());
    EXPECT_EQ(del_tekst(QStringLiteral("a/b"), u'/', 2, 1), QString());
    EXPECT_DOUBLE_EQ(log10_(1000), 3);
    // Zero and negative numbers raise an error, where the standard function would hand back minus
    // infinity or NaN.
    EXPECT_THROW(log10_(0), RegneFejl);
    EXPECT_THROW(log10_(-1), RegneFejl);

    MidlertidigMappe m;
    m.skriv(QStringLiteral("x.bmp"), "x");
    slet_fil(QStringLiteral("x.bmp"));
    EXPECT_FALSE(QFile::exists(m.sti(QStringLiteral("x.bmp"))));
    EXPECT_NO_THROW(slet_fil(QStringLiteral("x.bmp")));
}

TEST(KontrollerInterval, BeskedOgRettetTekst) {
    struct {
        const char* tekst;
        bool besked;
        // The text expected back. Out-of-range numbers move to the nearer limit, 150 to 100 and -5
        // to 0. "abc" and "" also become "0" but with a message, although 0 itself is within
        // range. "100.0" and "1e2" come back as "100" without one.
        const char* ny;
    } tilfaelde[] = {
        {"150", true, "100"},      {"-5", true, "0"},  {"100", false, "100"},
        {"100.0", false, "100"},   {"abc", true, "0"}, {"50", false, "50"},
        {"0", false, "0"},         {"", true, "0"},    {"1e2", false, "100"},
        {"99.99", false, "99.99"},
    };
    saet_sprog(QStringLiteral("DK"));
    // The empty folder holds no text table, so the messages use their built-in Danish wording.
    MidlertidigMappe m;
    for (const auto& t : tilfaelde) {
        // A new recorder for each case, so the count below covers that case alone.
        BeskedOptager b;
        const IntervalTjek r = kontroller_interval(QString::fromLatin1(t.tekst),
                                                   QStringLiteral("0"), QStringLiteral("100"));
        EXPECT_EQ(r.besked, t.besked) << t.tekst;
        EXPECT_EQ(r.tekst, QString::fromLatin1(t.ny)) << t.tekst;
        ASSERT_EQ(b.beskeder.size(), t.besked ? 1u : 0u) << t.tekst;
        if (t.besked) {
            EXPECT_EQ(b.beskeder[0].tekst,
                      QStringLiteral("Tallet skal ligge i intervallet: 0 - 100"));
            EXPECT_EQ(b.beskeder[0].titel, QStringLiteral("Fejl"));
        }
    }
}

TEST(Talfelt, KommaOgUgyldigeTegn) {
    EXPECT_EQ(komma_til_punkt(u','), QChar(u'.'));
    EXPECT_EQ(komma_til_punkt(u'5'), QChar(u'5'));
    QString felt;
    // Imitates typing: each character is converted, appended, and the whole field cleaned again,
    // giving "1", "1." and "1.5".
    for (QChar c : QStringLiteral("1,5")) {
        felt = fjern_ugyldigt_tegn(felt + komma_til_punkt(c));
    }
    EXPECT_EQ(felt, QStringLiteral("1.5"));
    // Unfinished numbers such as "-", "1E" and "1E+" must survive, or nobody could type past them.
    // Bad characters go wherever they stand: "a1b2" leaves "12".
    struct {
        const char* ind;
        const char* ud;
    } tilfaelde[] = {
        {"12a", "12"},  {"1.5.", "1.5"}, {"1.5 ", "1.5"}, {"-", "-"},     {"1E", "1E"},
        {"1E+", "1E+"}, {"1E+x", "1E+"}, {"abc", ""},     {"2.5", "2.5"}, {"a1b2", "12"},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(fjern_ugyldigt_tegn(QString::fromLatin1(t.ind)), QString::fromLatin1(t.ud))
            << t.ind;
    }
}

TEST(UdvidListe, BreddeEfterLaengsteIndgang) {
    const QStringList poster{QStringLiteral("kort"), QString(20, u'x')};
    // The longest entry needs 20 × 8 = 160, more than 150, and the list widens to 200, 40 beyond
    // the text. At 170 the 160 already fits, so the width is left alone.
    EXPECT_EQ(udvidet_bredde(150, poster, 8), 200);
    EXPECT_EQ(udvidet_bredde(170, poster, 8), 170);
}
