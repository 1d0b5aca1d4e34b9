// korvadis-cli against damaged and hostile input, as one table: what goes in,
// the exit status, a message that must be shown, and that no file is left
// changed behind a failure. Run as a user would run it, so a crash shows as
// a signal instead of passing unseen.

#include "app/program.h"
#include "calc/testanlaeg.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <functional>
#include <vector>

#include <sys/stat.h>

using namespace korvadis;
using korvadis::test::MidlertidigMappe;

namespace {

struct Tilfaelde {
    const char* navn;
    // Prepares the working folder and returns the arguments after the case.
    std::function<QStringList(const MidlertidigMappe&, QStringList& sag)> forbered;
    int status;
    const char* besked; // must appear in standard error; empty: no message at all
    const char* kommando = "calc";
    // Files (in the working folder) that the run must leave as they were.
    QStringList uroerte = {};
};

// "report" of the boiler with a fan chosen, its pages into "rapport", and
// the files of an earlier run there.
QStringList rapport(const MidlertidigMappe& m, const QStringList& ekstra = {}) {
    QDir().mkpath(m.sti(QStringLiteral("rapport")));
    m.skriv(QStringLiteral("rapport/report00.txt"), "gammel side 0\r\n");
    m.skriv(QStringLiteral("rapport/report04.txt"), "gammel side 4\r\n");
    return QStringList{QStringLiteral("--choose"),
                       QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=0 rogsugertype=0"),
                       QStringLiteral("--out"), m.sti(QStringLiteral("rapport"))} +
           ekstra;
}

// Every fan's picture (field 72 of the fan table) named as given.
void fanbilleder(const MidlertidigMappe& m, const QString& navn) {
    QStringList linjer = laes_alle_linjer(m.sti(QStringLiteral("rogsuger.txt")));
    for (QString& l : linjer) {
        QStringList f = l.split(u'\t');
        if (f.size() >= 72) {
            f[71] = navn;
            l = f.join(u'\t');
        }
    }
    m.skriv_linjer(QStringLiteral("rogsuger.txt"), linjer);
}

QStringList sag_linjer(const std::function<void(Program&)>& saet_op) {
    Program program;
    indlaes_referencetabeller(program);
    saet_op(program);
    return sagsfil_linjer(program.sag);
}

// Rows of the case file (line numbers from 1) that a case changes.
void linje(QStringList& l, int nr, const QString& tekst) {
    l[nr - 1] = tekst;
}

bool har_styretegn(const QString& t) {
    for (const QChar c : t) {
        if (c.unicode() < 0x20 && c != u'\n') {
            return true;
        }
    }
    return false;
}

const Tilfaelde tilfaelde[] = {
    {"decimalkomma i tal",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 13, QStringLiteral("140,5")); // not 1405 °C
         linje(l, 72 + 12, QStringLiteral("2,0"));
         return QStringList{};
     },
     0, ""},
    {"indeks uden for listen",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 26, QStringLiteral("5"));
         return QStringList{};
     },
     2, "linje 26: 5 ligger uden for listen (-1 til 1)"},
    {"geodaetisk hoejde -1000000 m",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 120, QStringLiteral("-1000000"));
         return QStringList{};
     },
     2, "linje 120: -1000000 ligger uden for intervallet 0 til 10000"},
    {"laveste varmeydelse 1e308",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 187, QStringLiteral("1e308"));
         return QStringList{};
     },
     2, "linje 187: 1e308 ligger uden for intervallet 0 til 10000"},
    {"roeggastemperatur 1e308",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 13, QStringLiteral("1e308"));
         return QStringList{};
     },
     2, "linje 13: 1e308 ligger uden for intervallet 0 til 500"},
    // An unticked box keeps the file's underpressure: held to the most the
    // DIN formula gives, not calculated.
    {"undertryk 1e308 uden DIN-kryds",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 12, QStringLiteral("1e308"));
         linje(l, 22, QStringLiteral("FALSE"));
         return QStringList{};
     },
     2, "linje 12: 1e308 ligger uden for intervallet 0 til 107"},
    // A CO2 content in its range but near 0, the DIN mass flow ticked: what
    // loading recomputes is refused by the calculation, not calculated.
    {"CO2 naer 0 med DIN-massestroem",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 10, QStringLiteral("0.00001"));
         linje(l, 20, QStringLiteral("FALSE"));
         return QStringList{};
     },
     1, "Massestrøm røggas 8621.09045 kg/s er større end 1000 kg/s."},
    {"braendeovn med negativ studs",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 136, QStringLiteral("2"));
         linje(l, 148, QStringLiteral("-0.2"));
         return QStringList{};
     },
     2, "linje 148: -0.2 ligger uden for intervallet 0 til 1"},
    {"sektion hoejere end lang",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 25, QStringLiteral("1.6"));
         return QStringList{};
     },
     2, "linje 25: 1.6 ligger uden for intervallet 0 til 1.5"},
    {"negativ sektionslaengde",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 72, QStringLiteral("-6"));
         return QStringList{};
     },
     2, "linje 72: -6 ligger uden for intervallet 0 til 100"},
    {"skorsten uden isolans",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 83, QStringLiteral("-1"));
         return QStringList{};
     },
     1, "Skorstenens sektion 1: intet valgt i \"Isolans\"."},
    {"afkortet fil",
     [](const MidlertidigMappe&, QStringList& l) {
         l = l.mid(0, 50);
         return QStringList{};
     },
     2, "kan ikke indeholde en sag: den har 50 linjer, en sag mindst 55"},
    {"tom fil",
     [](const MidlertidigMappe&, QStringList& l) {
         l.clear();
         return QStringList{};
     },
     2, "er ikke en sagsfil (den er tom)"},
    {"binaer fil",
     [](const MidlertidigMappe&, QStringList& l) {
         l = QStringList{QString::fromLatin1("\x89PNG\x1a\x07\x01\x02")};
         return QStringList{};
     },
     2, "er ikke en sagsfil (den indeholder binære data)"},
    {"varmeeffekt 0",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 7, QStringLiteral("0"));
         return QStringList{};
     },
     1, "Varmeeffekt skal være større end 0."},
    {"gaskonstant uden lufttryk",
     [](const MidlertidigMappe&, QStringList& l) {
         linje(l, 120, QStringLiteral("100"));
         linje(l, 124, QStringLiteral("0.001"));
         linje(l, 128 + 3, QStringLiteral("FALSE")); // the gas constant's DIN tick
         return QStringList{};
     },
     1, "Gaskonstanten for luft 0.001 giver intet lufttryk"},
    {"sprog uden tabel",
     [](const MidlertidigMappe&, QStringList&) {
         return QStringList{QStringLiteral("--lang"), QStringLiteral("XX")};
     },
     2, "Sprogtabellen rogtxt.XX findes ikke"},
    {"sprog uden tabel i indstillingerne",
     [](const MidlertidigMappe& m, QStringList&) {
         m.skriv_linjer(QStringLiteral("KORVADIS.INI"),
                        {QStringLiteral("[SETUP]"), QStringLiteral("LANG=XX")});
         return QStringList{};
     },
     2, "Sprogtabellen rogtxt.XX findes ikke"},
    // Used to end in SIGABRT: the error path looked the caption up in the same
    // broken table.
    {"ugyldig linje i sprogtabellen",
     [](const MidlertidigMappe& m, QStringList&) {
         m.skriv_linjer(QStringLiteral("rogtxt.UK"),
                        {QStringLiteral("20 KORVADIS"), QStringLiteral("12x Fejl")});
         return QStringList{QStringLiteral("--lang"), QStringLiteral("UK")};
     },
     2, "ugyldig linje i teksttabellen: \"12x Fejl\""},
    // The log of missing texts cannot be written (a read-only folder; here a
    // folder in its place, which stops root too), and the table lacks 99130:
    // the calculation goes on.
    {"log over manglende tekster kan ikke skrives",
     [](const MidlertidigMappe& m, QStringList&) {
         QStringList uk = laes_alle_linjer(m.sti(QStringLiteral("rogtxt.UK")));
         uk.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("99130 ")); });
         uk.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("530 ")); });
         m.skriv_linjer(QStringLiteral("rogtxt.UK"), uk);
         QDir().mkdir(m.sti(QStringLiteral("rogtxt.mgl")));
         return QStringList{QStringLiteral("--lang"), QStringLiteral("UK")};
     },
     0, ""},
    // The fireplace's print picture cannot be written (a read-only folder;
    // a folder in its place): the case is still calculated.
    {"pejsens udskriftsbillede kan ikke skrives",
     [](const MidlertidigMappe& m, QStringList& l) {
         l = sag_linjer(test::aaben_pejs);
         QDir().mkpath(m.sti(QStringLiteral("test5.bmp/x")));
         return QStringList{};
     },
     0, ""},
    // The PDF cannot be written (a folder that is not there): no report is
    // reported as made, and the pages of the earlier run stay.
    {"pdf i en mappe der ikke findes",
     [](const MidlertidigMappe& m, QStringList&) {
         return rapport(m, {QStringLiteral("--pdf"), m.sti(QStringLiteral("ingen/r.pdf"))});
     },
     2,
     "r.pdf: No such file or directory",
     "report",
     {QStringLiteral("rapport/report00.txt"), QStringLiteral("rapport/report04.txt")}},
    // One page cannot be written (a folder in grafik.png's place): the set
    // of pages stays the old one, none half replaced.
    {"en side kan ikke skrives",
     [](const MidlertidigMappe& m, QStringList&) {
         QStringList a = rapport(m);
         QDir().mkpath(m.sti(QStringLiteral("rapport/grafik.png/x")));
         return a;
     },
     2,
     "grafik.png: kan ikke skrives (Is a directory)",
     "report",
     {QStringLiteral("rapport/report00.txt"), QStringLiteral("rapport/report04.txt")}},
    // Picture names in a product table are file names in the working folder
    // only: a path out of it, a pipe that no one writes, an endless device
    // are missing pictures, the report is made and nothing is copied.
    {"billednavn med sti",
     [](const MidlertidigMappe& m, QStringList&) {
         m.skriv(QStringLiteral("HEMMELIG.BMP"), "hemmelig");
         fanbilleder(m, QStringLiteral("../") +
                            QFileInfo(m.sti(QStringLiteral("."))).absoluteDir().dirName() +
                            QStringLiteral("/HEMMELIG.BMP"));
         return rapport(m, {QStringLiteral("--pdf"), m.sti(QStringLiteral("r.pdf"))});
     },
     0, "", "report"},
    {"billede der er en fifo",
     [](const MidlertidigMappe& m, QStringList&) {
         EXPECT_EQ(::mkfifo(QFile::encodeName(m.sti(QStringLiteral("FIFO.BMP"))).constData(), 0600),
                   0);
         fanbilleder(m, QStringLiteral("FIFO.BMP"));
         return rapport(m, {QStringLiteral("--pdf"), m.sti(QStringLiteral("r.pdf"))});
     },
     0, "", "report"},
    {"billede der er et link til /dev/zero",
     [](const MidlertidigMappe& m, QStringList&) {
         EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), m.sti(QStringLiteral("NUL.BMP"))));
         fanbilleder(m, QStringLiteral("NUL.BMP"));
         return rapport(m, {QStringLiteral("--pdf"), m.sti(QStringLiteral("r.pdf"))});
     },
     0, "", "report"},
    // A product table from another editor: line ends of an old Mac, UTF-16.
    // The fans are found as in the shipped table.
    {"produkttabel med kun CR",
     [](const MidlertidigMappe& m, QStringList&) {
         QByteArray b = m.laes(QStringLiteral("rogsuger.txt"));
         b.replace("\r\n", "\r");
         m.skriv(QStringLiteral("rogsuger.txt"), b);
         return rapport(m);
     },
     0, "", "report"},
    {"produkttabel i UTF-16",
     [](const MidlertidigMappe& m, QStringList&) {
         const QString t = fra_1252(m.laes(QStringLiteral("rogsuger.txt")));
         QByteArray b("\xFF\xFE");
         b.append(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
         m.skriv(QStringLiteral("rogsuger.txt"), b);
         return rapport(m);
     },
     0, "", "report"},
    // A table that yields no fan line at all says so instead of blaming the
    // plant's operating point.
    {"tom produkttabel",
     [](const MidlertidigMappe& m, QStringList&) {
         m.skriv(QStringLiteral("rogsuger.txt"), QByteArray(300, '\0'));
         return rapport(m);
     },
     2,
     "Produkttabellen rogsuger.txt har ingen brugbar linje",
     "report",
     {QStringLiteral("rapport/report00.txt"), QStringLiteral("rapport/report04.txt")}},
};

} // namespace

TEST(CliFjendtligtInddata, UdfaldBeskedOgUroerteFiler) {
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        MidlertidigMappe m;
        m.kopier_data();
        QStringList l = sag_linjer(test::gaskedel_20kw);
        const QStringList ekstra = t.forbered(m, l);
        m.skriv_linjer(QStringLiteral("t.sag"), l);
        if (l.isEmpty()) {
            m.skriv(QStringLiteral("t.sag"), QByteArray());
        }
        const QByteArray sagen = m.laes(QStringLiteral("t.sag"));
        m.skriv(QStringLiteral("result.dat"), "gammel");
        std::vector<QByteArray> foer;
        for (const QString& f : t.uroerte) {
            foer.push_back(m.laes(f));
        }

        QProcess p;
        p.setWorkingDirectory(m.sti(QStringLiteral(".")));
        p.start(QStringLiteral(KORVADIS_CLI),
                QStringList{QString::fromLatin1(t.kommando), m.sti(QStringLiteral("t.sag"))} +
                    ekstra);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString fejl = QString::fromUtf8(p.readAllStandardError());
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << fejl.toStdString();
        EXPECT_EQ(p.exitCode(), t.status) << fejl.toStdString();
        if (*t.besked == '\0') {
            EXPECT_TRUE(fejl.isEmpty()) << fejl.toStdString();
        } else {
            EXPECT_TRUE(fejl.contains(QString::fromUtf8(t.besked))) << fejl.toStdString();
        }
        EXPECT_FALSE(har_styretegn(fejl)) << fejl.toStdString();
        EXPECT_EQ(m.laes(QStringLiteral("t.sag")), sagen);
        if (t.status != 0 && QLatin1String(t.kommando) == QLatin1String("calc")) {
            EXPECT_EQ(m.laes(QStringLiteral("result.dat")), QByteArray("gammel"));
        }
        for (std::size_t i = 0; i < foer.size(); ++i) {
            EXPECT_EQ(m.laes(t.uroerte[qsizetype(i)]), foer[i])
                << t.uroerte[qsizetype(i)].toStdString();
        }
        // No exported picture holds a file from outside the working folder.
        EXPECT_NE(m.laes(QStringLiteral("test1.bmp")), QByteArray("hemmelig"));
    }
}

// A device that never ends is refused before it is read, not read without limit.
TEST(CliFjendtligtInddata, EndeloesFilAfvisesUlaest) {
    MidlertidigMappe m;
    m.kopier_data();
    QProcess p;
    p.setWorkingDirectory(m.sti(QStringLiteral(".")));
    p.start(QStringLiteral(KORVADIS_CLI), {QStringLiteral("calc"), QStringLiteral("/dev/zero")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString fejl = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 2) << fejl.toStdString();
    EXPECT_TRUE(
        fejl.contains(QStringLiteral("/dev/zero: er større end 1048576 byte og læses ikke")))
        << fejl.toStdString();
}
