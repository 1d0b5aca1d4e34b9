/*
 * Converts layout elements from and to TAB-separated lines. fortolk_layout checks the first line,
 * then reads each element's fields by position, where the element kind decides which fields follow
 * the four measures. The first fault throws through fejl, so a caller gets a whole layout or none.
 * layout_linjer writes the same field order, but comments and empty lines are not kept and
 * measures are rounded, so reading and saving a file can change its text.
 */
#include "reports/layout.h"

#include "faelles/fejl.h"
#include "faelles/tal.h"
#include "faelles/tekstfil.h"

#include <array>
#include <cmath>
#include <utility>

namespace korvadis {

namespace {

// Used for both reading and writing; a kind without a row here would be refused on reading and
// written with an empty name.
constexpr std::array<std::pair<Elementart, const char*>, 5> navne{{
    {Elementart::Tekst, "TEKST"},
    {Elementart::Felt, "FELT"},
    {Elementart::Billede, "BILLEDE"},
    {Elementart::Ramme, "RAMME"},
    {Elementart::Linje, "LINJE"},
}};

// Millimetres as written: up to one decimal, "." as the decimal mark.
QString mm(double v) {
    // Rounded before the test for a whole number: 12.04 becomes 12.0 and is written without a
    // decimal, while 12.34 is written with one, as 12.3.
    const double afrundet = std::round(v * 10.0) / 10.0;
    return afrundet == std::round(afrundet) ? tal_til_tekst(afrundet, 0)
                                            : tal_til_tekst(afrundet, 1);
}

[[noreturn]] void fejl(const QString& filnavn, int linje, const QString& hvad) {
    throw IoFejl(filnavn, QStringLiteral("linje %1: %2").arg(linje).arg(hvad));
}

// A number field: digits, one "." and a sign only; anything else is a fault
// (a layout is not a dialog field, where a bad text would read as 0).
double tal(const QStringList& felter, int i, const QString& filnavn, int linje) {
    // i counts from 0 but the message from 1: a line without its height fails at i = 4 as "felt 5
    // mangler".
    if (i >= felter.size()) {
        fejl(filnavn, linje, QStringLiteral("felt %1 mangler").arg(i + 1));
    }
    bool ok = false;
    const double v = felter[i].trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || felter[i].contains(u',')) {
        fejl(filnavn, linje,
             QStringLiteral("felt %1 er ikke et tal: %2").arg(i + 1).arg(felter[i]));
    }
    return v;
}

} // namespace

QString elementnavn(Elementart art) {
    for (const auto& [a, navn] : navne) {
        if (a == art) {
            return QString::fromLatin1(navn);
        }
    }
    return {};
}

Layout fortolk_layout(const QStringList& linjer, const QString& filnavn) {
    // Only the text before the first TAB is compared; the version number after it is not read.
    if (linjer.isEmpty() || linjer[0].section(u'\t', 0, 0) != layout_kendetegn) {
        fejl(filnavn, 1, QStringLiteral("ikke en KORVADIS-layout"));
    }
    Layout layout;
    // The list counts from 0 and the messages from 1, hence n + 1 below. Skipped lines count too,
    // so the number matches the line in the file.
    for (int n = 1; n < linjer.size(); ++n) {
        const QString& linje = linjer[n];
        // A semicolon counts only as the very first character; after a space the line goes on to
        // the element lookup and is refused.
        if (linje.trimmed().isEmpty() || linje.startsWith(u';')) {
            continue;
        }
        // Empty fields are kept by the split, so the later ones hold their positions.
        const QStringList f = linje.split(u'\t');
        Layoutelement e;
        bool kendt = false;
        for (const auto& [a, navn] : navne) {
            if (f[0] == QLatin1String(navn)) {
                e.art = a;
                kendt = true;
            }
        }
        if (!kendt) {
            fejl(filnavn, n + 1, QStringLiteral("ukendt element %1").arg(f[0]));
        }
        // The sign is not checked: a line element with negative b or h runs left or up.
        e.x = tal(f, 1, filnavn, n + 1);
        e.y = tal(f, 2, filnavn, n + 1);
        e.b = tal(f, 3, filnavn, n + 1);
        e.h = tal(f, 4, filnavn, n + 1);
        switch (e.art) {
        case Elementart::Tekst:
        case Elementart::Felt: {
            e.punkt = tal(f, 5, filnavn, n + 1);
            if (e.punkt <= 0 || e.punkt > 200) {
                fejl(filnavn, n + 1, QStringLiteral("skriftstørrelse %1").arg(f[5]));
            }
            // A missing style gives normal weight and left alignment. The letters may stand in any
            // order, and C goes before H: "FC" is bold and centred.
            const QString stil = f.value(6);
            e.fed = stil.contains(u'F');
            e.justering = stil.contains(u'C') ? 'C' : stil.contains(u'H') ? 'H' : 'V';
            // A text has its number in field 7 and so its content in field 8; a variable's name
            // already stands in field 7.
            if (e.art == Elementart::Tekst) {
                // A text number is a whole number; a cast of any other would
                // be undefined.
                const std::optional<int> nummer = som_int(tal(f, 7, filnavn, n + 1));
                if (!nummer) {
                    fejl(filnavn, n + 1, QStringLiteral("tekstnummer %1").arg(f[7]));
                }
                e.nummer = *nummer;
                e.indhold = f.value(8);
            } else {
                e.indhold = f.value(7);
            }
            break;
        }
        case Elementart::Billede:
            e.indhold = f.value(5);
            break;
        case Elementart::Ramme:
        case Elementart::Linje:
            break;
        }
        // A text may be empty, but a field or picture without a variable has nothing to look up.
        if ((e.art == Elementart::Felt || e.art == Elementart::Billede) && e.indhold.isEmpty()) {
            fejl(filnavn, n + 1, QStringLiteral("variabel mangler"));
        }
        layout.elementer.push_back(e);
    }
    return layout;
}

QStringList layout_linjer(const Layout& layout) {
    QStringList ud{layout_kendetegn + u'\t' + QString::number(layout_version)};
    for (const Layoutelement& e : layout.elementer) {
        QStringList f{elementnavn(e.art), mm(e.x), mm(e.y), mm(e.b), mm(e.h)};
        if (e.art == Elementart::Tekst || e.art == Elementart::Felt) {
            // Left alignment is not written, since the reader assumes it: plain left is "N", bold
            // right is "FH".
            QString stil = e.fed ? QStringLiteral("F") : QStringLiteral("N");
            if (e.justering != 'V') {
                stil += QChar::fromLatin1(e.justering);
            }
            f << mm(e.punkt) << stil;
            if (e.art == Elementart::Tekst) {
                f << QString::number(e.nummer);
            }
            f << e.indhold;
        } else if (e.art == Elementart::Billede) {
            f << e.indhold;
        }
        ud << f.join(u'\t');
    }
    return ud;
}

Layout laes_layout(const QString& filnavn) {
    return fortolk_layout(laes_alle_linjer(filnavn), filnavn);
}

void gem_layout(const QString& filnavn, const Layout& layout) {
    skriv_alle_linjer(filnavn, layout_linjer(layout));
}

} // namespace korvadis
