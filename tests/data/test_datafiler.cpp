// The shipped working folder: every table loads with the program's readers, has
// the fields its readers take, and every name and every text the code shows is
// in all three language tables, in ascending order.

#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace korvadis;

namespace {

const QString data_mappe = QStringLiteral(KORVADIS_DATA_DIR);
const QStringList sprogkoder{QStringLiteral("DK"), QStringLiteral("D"), QStringLiteral("UK")};

QString datafil(const QString& navn) {
    return data_mappe + u'/' + navn;
}

// number -> text of one language table, checking the order on the way.
std::map<qint64, QString> laes_teksttabel(const QString& kode, QStringList* fejl) {
    std::map<qint64, QString> tabel;
    // Starting at -1 lets a table begin with number 0 and still count as ascending.
    qint64 forrige = -1;
    // The raw bytes are read apart from the lines because the line-ending check needs them
    // untouched. A file that cannot be opened gives an empty array, which the next expectation
    // reports.
    const QByteArray bytes = [&] {
        QFile f(datafil(QStringLiteral("rogtxt.") + kode));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(bytes.isEmpty()) << kode.toStdString();
    // Equal counts mean that every LF has a CR before it. An empty file would pass with 0 on both
    // sides, so the emptiness check above is needed too.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "CR LF in rogtxt." << kode.toStdString();
    for (const QString& linje : laes_alle_linjer(datafil(QStringLiteral("rogtxt.") + kode))) {
        if (linje.trimmed().isEmpty()) {
            continue;
        }
        // Optional spaces, the number, then one space or tab and the text. Only that one separator
        // is dropped, so further blanks belong to the text. "12" alone is accepted with an empty
        // text, while "12abc" is a bad line.
        static const QRegularExpression re(QStringLiteral("^ *(\\d+)(?:[ \\t](.*))?$"));
        const auto m = re.match(linje);
        if (!m.hasMatch()) {
            *fejl << kode + QStringLiteral(": bad line ") + linje;
            continue;
        }
        const qint64 nr = m.captured(1).toLongLong();
        // A repeated number is reported as well, since equal is not ascending.
        if (nr <= forrige) {
            *fejl << kode + QStringLiteral(": not ascending at ") + QString::number(nr);
        }
        // This moves on even after an error, so one misplaced number is not reported again for
        // each line after it: 10, 50, 20, 30 complains at 20 only.
        forrige = nr;
        tabel[nr] = m.captured(2);
    }
    return tabel;
}

// One row per table file; the field test and the translation test both run over these rows, so a
// table added here is covered by both.
struct Tabel {
    const char* navn;
    int felter;  // the highest field number its readers take
    bool navne;  // field 1 a text number, field 2 the Danish name
    bool soeges; // looked up by name with find_linje: no name inside an earlier one
};

const Tabel tabeller[] = {
    {"fuel.txt", 23, true, true},   {"plac.txt", 10, true, false},   {"form.txt", 4, true, true},
    {"rogror.txt", 5, true, false}, {"rogskor.txt", 5, true, false}, {"matr.txt", 5, true, true},
    {"isol.txt", 7, true, false},   {"zeta.txt", 10, true, false},
};

} // namespace

TEST(Datafiler, TabellerHarDeresFelterOgTalfelterLaeses) {
    for (const Tabel& t : tabeller) {
        const QString fil = datafil(QString::fromLatin1(t.navn));
        // A missing file ends the whole test here, while the checks below only record a failure
        // and go on.
        ASSERT_TRUE(QFile::exists(fil)) << t.navn;
        const QStringList linjer = laes_alle_linjer(fil);
        EXPECT_GT(linjer.size(), 0) << t.navn;
        // The two readers must agree on the number of lines, or loops counting with one would miss
        // lines seen by the other.
        EXPECT_EQ(antal_linjer(fil), linjer.size()) << t.navn;
        for (int i = 0; i < linjer.size(); ++i) {
            const QString& l = linjer[i];
            // Fields are separated by tabs, so n tabs make n + 1 fields: 23 fields need at least
            // 22 tabs. Extra fields are allowed.
            EXPECT_GE(l.count(u'\t') + 1, t.felter) << t.navn << " line " << i + 1;
            if (t.navne) {
                EXPECT_TRUE(laes_tal(hent_felt(l, 1)).gyldig) << t.navn << " line " << i + 1;
                EXPECT_FALSE(hent_felt(l, 2).isEmpty()) << t.navn << " line " << i + 1;
            }
        }
    }
}

TEST(Datafiler, FormTabelCirkulaerKvadratiskRektangulaer) {
    const QString fil = datafil(QStringLiteral("form.txt"));
    ASSERT_EQ(antal_linjer(fil), 3);
    // Lines are counted from 1 here, and field 4 must equal the line's own position, so the three
    // lines cannot change places.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(tekst_til_heltal(hent_felt_i_fil(fil, i, 4)), i);
    }
}

TEST(Datafiler, BraendselsfelterOgGrupper) {
    const QString fil = datafil(QStringLiteral("fuel.txt"));
    const QStringList linjer = laes_alle_linjer(fil);
    EXPECT_GE(linjer.size(), 8);
    std::set<QString> grupper;
    for (const QString& l : linjer) {
        const QString gruppe = hent_felt(l, 23);
        grupper.insert(gruppe);
        EXPECT_TRUE(gruppe == u'1' || gruppe == u'2' || gruppe == u'3') << l.toStdString();
        const int kode = tekst_til_heltal(hent_felt(l, 21));
        EXPECT_TRUE(kode >= 1 && kode <= 3) << l.toStdString();
        EXPECT_TRUE(hent_felt(l, 22).endsWith(QStringLiteral(".bmp"))) << l.toStdString();
        for (int f = 4; f <= 20; ++f) {
            EXPECT_TRUE(laes_tal(hent_felt(l, f)).gyldig) << l.toStdString() << " field " << f;
        }
        // The water-vapour factor drives the dew point: never left empty.
        EXPECT_GT(tekst_til_tal(hent_felt(l, 17)), 0) << l.toStdString();
    }
    // The values are limited to 1, 2 and 3 above, so three distinct ones mean that no group is
    // without a fuel.
    EXPECT_EQ(grupper.size(), 3u);
}

TEST(Datafiler, ZetaGrupperUdenHullerOgSammentraekningstabel) {
    const QStringList linjer = laes_alle_linjer(datafil(QStringLiteral("zeta.txt")));
    int gruppe = 0;
    double forrige_forhold = -1;
    int punkter = 0;
    for (const QString& l : linjer) {
        // The field is kept as text besides its number, because a group such as 16 also contains a
        // 6 and only the text shows that.
        const QString felt7 = hent_felt(l, 7);
        const int g = tekst_til_heltal(felt7);
        // Groups stay the same or rise by one from line to line: 1, 1, 2 passes, but 1, 1, 3 fails
        // at the 3.
        EXPECT_TRUE(g == gruppe || g == gruppe + 1) << l.toStdString();
        // Only the line that opens a new group has to name a picture.
        if (g == gruppe + 1) {
            EXPECT_TRUE(hent_felt(l, 10).endsWith(QStringLiteral(".bmp"))) << l.toStdString();
        }
        gruppe = g;
        // Every line whose group contains a 6 is read as a contraction point.
        EXPECT_EQ(felt7.contains(u'6'), g == 6) << l.toStdString();
        if (g == 6) {
            const double forhold = tekst_til_tal(hent_felt(l, 8));
            // The ratios must rise strictly. The start value -1 would let a first ratio of 0
            // through, so the next line rules that out before the division by its square. With
            // ratio 0.5 and 0.40 in field 5, field 4 should be near 0.40 / 0.25 = 1.60.
            EXPECT_GT(forhold, forrige_forhold) << l.toStdString();
            EXPECT_GT(forhold, 0);
            // Field 4 is the published value referred to the outlet.
            EXPECT_NEAR(tekst_til_tal(hent_felt(l, 4)),
                        tekst_til_tal(hent_felt(l, 5)) / (forhold * forhold), 0.006)
                << l.toStdString();
            forrige_forhold = forhold;
            ++punkter;
        } else {
            EXPECT_TRUE(laes_tal(hent_felt(l, 5)).gyldig) << l.toStdString();
        }
    }
    EXPECT_GE(gruppe, 6);
    EXPECT_GE(punkter, 3);
}

TEST(Datafiler, NavneOversaettesISamtligeSprogOgSoegesEntydigt) {
    QStringList fejl;
    for (const QString& kode : sprogkoder) {
        // Format errors found while reading go into the same list as the errors below, so the
        // single expectation at the end covers both.
        const auto tekster = laes_teksttabel(kode, &fejl);
        for (const Tabel& t : tabeller) {
            // Started afresh for each table and language, since names only compete within one
            // table.
            QStringList tidligere;
            for (const QString& l : laes_alle_linjer(datafil(QString::fromLatin1(t.navn)))) {
                const qint64 nr = tekst_til_heltal(hent_felt(l, 1));
                const auto it = tekster.find(nr);
                if (it == tekster.end() || it->second.isEmpty()) {
                    fejl << QStringLiteral("%1: %2 of %3 has no text")
                                .arg(kode)
                                .arg(nr)
                                .arg(QString::fromLatin1(t.navn));
                    continue;
                }
                if (kode == QStringLiteral("DK") && it->second != hent_felt(l, 2)) {
                    fejl << QStringLiteral("%1: Danish name differs from field 2").arg(nr);
                }
                if (t.soeges) {
                    for (const QString& foer : tidligere) {
                        // The order matters: "olie" after "fuelolie" is an error, the reverse is
                        // not. Two equal names are caught too, as a text contains itself.
                        if (foer.contains(it->second)) {
                            fejl << QStringLiteral("%1 %2: \"%3\" is inside earlier \"%4\"")
                                        .arg(kode, QString::fromLatin1(t.navn), it->second, foer);
                        }
                    }
                    tidligere << it->second;
                }
            }
        }
    }
    EXPECT_TRUE(fejl.isEmpty()) << fejl.join(u'\n').toStdString();
}

TEST(Datafiler, TeksterFraKodenFindesISamtligeSprog) {
    // Every text number the code looks up with a literal number.
    std::set<qint64> brugte;
    QDirIterator it(QStringLiteral(KORVADIS_SOURCE_DIR) + QStringLiteral("/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString kilde = QString::fromUtf8(f.readAll());
        // The last top-level argument of each call, when it is a literal number.
        for (qsizetype pos = kilde.indexOf(QStringLiteral("hent_tekst(")); pos >= 0;
             pos = kilde.indexOf(QStringLiteral("hent_tekst("), pos + 1)) {
            int dybde = 0;
            qsizetype sidste_komma = -1;
            // The name is 10 characters long, so the scan starts on the opening bracket and the
            // depth becomes 1 at once.
            qsizetype i = pos + 10;
            for (; i < kilde.size(); ++i) {
                const QChar c = kilde[i];
                if (c == u'(') {
                    ++dybde;
                } else if (c == u')' && --dybde == 0) {
                    break;
                } else if (c == u',' && dybde == 1) {
                    // Each comma at depth 1 replaces the one before, and commas in nested calls
                    // lie deeper: in hent_tekst(a, f(b, c), 42) the one before 42 is kept.
                    sidste_komma = i;
                } else if (c == u'"') { // skip string literals
                    // Brackets and commas inside a string must not count. A backslash skips the
                    // next character, so an escaped quote does not end the string.
                    for (++i; i < kilde.size() && kilde[i] != u'"'; ++i) {
                        if (kilde[i] == u'\\') {
                            ++i;
                        }
                    }
                }
            }
            // A call with a single argument has no comma at depth 1 and is passed over.
            if (sidste_komma < 0) {
                continue;
            }
            bool ok = false;
            const qint64 nr =
                kilde.mid(sidste_komma + 1, i - sidste_komma - 1).trimmed().toLongLong(&ok);
            // Variables, expressions and parameter declarations do not convert, so they are left
            // out.
            if (ok) {
                brugte.insert(nr);
            }
        }
    }
    // Shown with its number on purpose: the composed "text not found" message.
    brugte.erase(99210);
    // Without this, a wrong source folder would give an empty set and the loop below would pass
    // with nothing checked.
    EXPECT_GT(brugte.size(), 10u);
    QStringList fejl;
    for (const QString& kode : sprogkoder) {
        const auto tekster = laes_teksttabel(kode, &fejl);
        // This number must be absent from the tables, which is why it was taken out of the set
        // that the loop requires.
        EXPECT_EQ(tekster.count(99210), 0u) << kode.toStdString();
        for (qint64 nr : brugte) {
            if (!tekster.count(nr)) {
                fejl << QStringLiteral("%1 lacks %2").arg(kode).arg(nr);
            }
        }
    }
    EXPECT_TRUE(fejl.isEmpty()) << fejl.join(u'\n').toStdString();
}
