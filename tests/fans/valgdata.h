/*
 * Writes a linked set of product tables and pictures into a temporary folder. skriv_valgdata is
 * the entry point: it builds tab-separated rows with tabellinje, directly or through rogsugerlinje
 * and a local lambda, and saves each list as one file. The tables are tied together by field 1 of
 * the fan, flange and control rows, whose number also starts a line in rogtxt.DK, except for one
 * control row numbered x. Picture names in the rows must match the files written at the end, so a
 * renamed code or picture has to be changed in both places.
 */
#pragma once

// A small product range for the selection rules: one fan per family that
// qualifies at Q = 400 m3/h, P = 80 Pa, t = 20 °C (each meets the plant at
// 447 m3/h / 100 Pa), a weaker 85440 fan that only comes near, fan accessories
// of both flange families, a plain accessory and a damper, and controls for
// every code. Pictures are tiny bitmaps named as the tables name them.

#include "testhjaelp.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>

namespace korvadis::test {

// A tab-separated line with the given fields (from 1); the others empty.
inline QString tabellinje(const std::map<int, QString>& felter) {
    // The map is sorted, so its last key is the highest field and sets the length of the line. An
    // empty map gives an empty line.
    const int antal = felter.empty() ? 0 : felter.rbegin()->first;
    QStringList l;
    // Every field number up to the highest is visited, so gaps keep their place: fields 1 and 4
    // alone give three tabs with two empty fields between them.
    for (int n = 1; n <= antal; ++n) {
        const auto it = felter.find(n);
        l << (it == felter.end() ? QString() : it->second);
    }
    return l.join(u'\t');
}

// Builds a fan row of 72 fields in which only family, model, a0 and picture vary. The figures fit
// a fan curve P = a0 - 0.0005 Q² against a plant curve through 400 m3/h and 80 Pa, which is P =
// 0.0005 Q². With a0 = 200 they meet where Q² = 200000, about 447 m3/h at 100 Pa; with a0 = 120
// they meet at about 346 m3/h and 60 Pa, below the wanted point.
inline QString rogsugerlinje(const char* familie, const char* model, const char* a0,
                             const char* billede) {
    return tabellinje({{1, QString::fromLatin1(familie)},
                       {3, QStringLiteral("besk")},
                       {4, QString::fromLatin1(model)},
                       {51, QStringLiteral("100")},
                       {52, QStringLiteral("1000")},
                       {53, QString::fromLatin1(a0)},
                       {54, QStringLiteral("-0.0005")},
                       {55, QStringLiteral("0")},
                       {72, QString::fromLatin1(billede)}});
}

// The format is given explicitly, so the file is a BMP whatever the extension or letter case of
// the name.
inline void skriv_billede(const MidlertidigMappe& m, const QString& navn, QColor farve) {
    QImage b(8, 8, QImage::Format_RGB32);
    b.fill(farve);
    b.save(m.sti(navn), "BMP");
}

inline void skriv_valgdata(const MidlertidigMappe& m) {
    m.skriv_linjer(
        QStringLiteral("rogtxt.DK"),
        {QStringLiteral("85400 Pejssuger"), QStringLiteral("85430 Fastsuger"),
         QStringLiteral("85440 Kedelsuger"), QStringLiteral("85450 Gassuger"),
         QStringLiteral("85480 Gaspejssuger"), QStringLiteral("900001 Flange LQK"),
         QStringLiteral("900002 Flange LQKT"), QStringLiteral("900003 Konsol"),
         QStringLiteral("900101 Styring DBN PZ"), QStringLiteral("900102 Styring DN417C"),
         QStringLiteral("900103 Styring DN417V"), QStringLiteral("900104 Styring HVW35")});
    // Family 85440 has two rows, QK 3 and QK 6, which differ in a0, so the family number alone
    // does not identify a fan.
    m.skriv_linjer(QStringLiteral("rogsuger.txt"),
                   {rogsugerlinje("85430", "QK 1", "200", "F1.BMP"),
                    rogsugerlinje("85400", "QKT 2", "200", "F2.BMP"),
                    rogsugerlinje("85440", "QK 3", "200", "F3.BMP"),
                    rogsugerlinje("85450", "QKT 4", "200", "F4.BMP"),
                    rogsugerlinje("85480", "RS 5", "200", "F5.BMP"),
                    rogsugerlinje("85440", "QK 6", "120", "F6.BMP")});
    // The flange rows differ in which fields are filled: the first names two models in fields 4
    // and 5, the second only the prefix QKT in field 4, the third only QK in field 5 and nothing
    // in 12 and 13.
    m.skriv_linjer(QStringLiteral("flanger.txt"), {tabellinje({{1, QStringLiteral("900001")},
                                                               {3, QStringLiteral("LQK")},
                                                               {4, QStringLiteral("QK 1")},
                                                               {5, QStringLiteral("QK 3")},
                                                               {8, QStringLiteral("150")},
                                                               {9, QStringLiteral("160")},
                                                               {12, QStringLiteral("100")},
                                                               {13, QStringLiteral("200")},
                                                               {18, QStringLiteral("FL1.BMP")}}),
                                                   tabellinje({{1, QStringLiteral("900002")},
                                                               {3, QStringLiteral("LQKT")},
                                                               {4, QStringLiteral("QKT")},
                                                               {8, QStringLiteral("180")},
                                                               {9, QStringLiteral("200")},
                                                               {10, QStringLiteral("250")},
                                                               {12, QStringLiteral("150")},
                                                               {13, QStringLiteral("300")},
                                                               {18, QStringLiteral("FL2.BMP")}}),
                                                   tabellinje({{1, QStringLiteral("900003")},
                                                               {3, QStringLiteral("LQK")},
                                                               {5, QStringLiteral("QK")},
                                                               {8, QStringLiteral("130")},
                                                               {9, QStringLiteral("140")},
                                                               {18, QStringLiteral("KO.BMP")}})});
    // These rows have no number in field 1; they carry their text in field 3 and their picture in
    // field 19.
    m.skriv_linjer(
        QStringLiteral("spjeld.txt"),
        {tabellinje({{3, QStringLiteral("Trækstabilisator")}, {19, QStringLiteral("LOGO.BMP")}}),
         tabellinje({{3, QStringLiteral("TVR-spjæld")}, {19, QStringLiteral("SP.BMP")}})});
    // An empty el still yields field 34, so all control rows have the same length.
    auto automatik = [](const char* nr, const char* koder, const char* billede, const char* el) {
        return tabellinje({{1, QString::fromLatin1(nr)},
                           {2, QString::fromLatin1(koder)},
                           {32, QString::fromLatin1(billede)},
                           {34, QString::fromLatin1(el)}});
    };
    // The last row has no matching line in rogtxt.DK, and its A5.BMP is not among the pictures
    // written below. Rows with an empty last argument have no WMF file either.
    m.skriv_linjer(QStringLiteral("automati.txt"),
                   {automatik("900101", "DBN PZ", "A1.BMP", "E1.WMF"),
                    automatik("900102", "DN417C", "A2.BMP", ""),
                    automatik("900103", "DN417V", "A3.BMP", "E3.WMF"),
                    automatik("900104", "HVW35", "A4.BMP", "E4.WMF"),
                    automatik("x", "DBN", "A5.BMP", "")});
    // Steps the hue by 23 for each picture. Sixteen pictures use hues 0 to 345, so no two share a
    // colour; a seventeenth would wrap to 8.
    int i = 0;
    for (const char* navn :
         {"F1.BMP", "F2.BMP", "F3.BMP", "F4.BMP", "F5.BMP", "F6.BMP", "FL1.BMP", "FL2.BMP",
          "KO.BMP", "SP.BMP", "A1.BMP", "A2.BMP", "A3.BMP", "A4.BMP", "LOGO.BMP", "logo.bmp"}) {
        skriv_billede(m, QString::fromLatin1(navn), QColor::fromHsv((i++ * 23) % 360, 200, 200));
    }
    // These files hold plain text with their own name in it, not a real metafile, so they can be
    // told apart by content but not drawn.
    for (const char* navn : {"E1.WMF", "E3.WMF", "E4.WMF"}) {
        m.skriv(QString::fromLatin1(navn), QByteArray("wiring ") + navn);
    }
}

} // namespace korvadis::test
