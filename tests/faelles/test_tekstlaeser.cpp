// Text files are read line by line whatever their line ends (LF, CR LF, a CR
// alone) and whether they were saved in Windows-1252, UTF-8 with its mark or
// UTF-16: a table from another editor gives the same lines.

#include "faelles/tekstfil.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

using namespace korvadis;
using korvadis::test::MidlertidigMappe;

namespace {

QByteArray utf16(const QString& t, bool lille, bool maerke) {
    QByteArray b;
    if (maerke) {
        b += lille ? "\xFF\xFE" : "\xFE\xFF";
    }
    for (const QChar c : t) {
        const char lav = char(c.unicode() & 0xFF);
        const char hoej = char(c.unicode() >> 8);
        b += lille ? lav : hoej;
        b += lille ? hoej : lav;
    }
    return b;
}

} // namespace

TEST(TekstLaeser, AlleLinjeskiftOgTegnsaetGiverDeSammeLinjer) {
    const QStringList forventet = {QStringLiteral("85400\tRøgsuger 1"), QString(),
                                   QStringLiteral("85430\tØvrige °C")};
    const QString tekst = forventet.join(u'\n');
    QString cr = tekst;
    cr.replace(u'\n', u'\r');
    QString crlf = tekst;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const struct {
        const char* navn;
        QByteArray bytes;
    } tilfaelde[] = {
        {"LF", til_1252(tekst)},
        {"CR LF", til_1252(crlf)},
        {"kun CR", til_1252(cr)},
        {"kun CR, afsluttet", til_1252(cr + u'\r')},
        {"CR LF, afsluttet", til_1252(crlf + QStringLiteral("\r\n"))},
        {"UTF-8 med maerke", QByteArray("\xEF\xBB\xBF") + crlf.toUtf8()},
        {"UTF-16LE med maerke", utf16(crlf, true, true)},
        {"UTF-16BE med maerke", utf16(cr, false, true)},
        {"UTF-16LE uden maerke", utf16(crlf, true, false)},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        MidlertidigMappe m;
        m.skriv(QStringLiteral("t.txt"), t.bytes);
        EXPECT_EQ(laes_alle_linjer(QStringLiteral("t.txt")), forventet);
    }
}

// A zero byte in a text that is not UTF-16 stays a character of its line:
// the file is not taken for something it is not.
TEST(TekstLaeser, EnEnkeltNulbyteGoerIkkeFilenTilUtf16) {
    MidlertidigMappe m;
    m.skriv(QStringLiteral("t.txt"), QByteArray("ab\0cd\r\nef", 9));
    EXPECT_EQ(laes_alle_linjer(QStringLiteral("t.txt")),
              (QStringList{QString::fromLatin1("ab\0cd", 5), QStringLiteral("ef")}));
}
