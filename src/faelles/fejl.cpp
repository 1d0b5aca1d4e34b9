/*
 * Words error messages in the user's language and passes handled errors on to an installed service
 * or, without one, to a message box. Text lookups go through one wrapper that falls back to the
 * Danish wording, so reporting an error does not raise another from the text table.
 */
#include "faelles/fejl.h"

#include "faelles/besked.h"
#include "faelles/tekster.h"

#include <cmath>
#include <utility>

namespace korvadis {

namespace {
Fejltjeneste g_fejltjeneste;
} // namespace

void saet_fejltjeneste(Fejltjeneste tjeneste) {
    g_fejltjeneste = std::move(tjeneste);
}

void meld_fejl(const Fejl& fejl) {
    if (g_fejltjeneste) {
        g_fejltjeneste(fejl);
    } else {
        vis_besked(fejl.besked(), fejltekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
    }
}

QString filfejltekst(const char* dansk, const QString& grund) {
    struct Detalje {
        const char* dansk;
        int nummer;
    };
    // The wording is the key and must match an entry exactly; other wordings come out unchanged.
    // Placeholders such as %1 are left for the caller to fill.
    static constexpr Detalje detaljer[] = {
        {"kan ikke åbnes", 48300},
        {"kan ikke læses", 48301},
        {"kan ikke skrives", 48302},
        {"kan ikke oprettes", 48303},
        {"kan ikke slettes", 48304},
        {"mappen kan ikke oprettes", 48305},
        {"er større end %1 byte og læses ikke", 48306},
        {"kan ikke åbnes til skrivning", 48307},
        {"billedet kan ikke gemmes", 48308},
        {"diagrammet kan ikke gemmes", 48309},
        {"billedet på %1 x %2 punkter passer ikke i en metafil", 48310},
    };
    const QString standard = QString::fromUtf8(dansk);
    QString tekst = standard;
    // The text table's own failures (too large, unreadable) come out in
    // Danish: looking their words up would read the table again.
    static bool slaar_op = false;
    for (const Detalje& d : detaljer) {
        if (!slaar_op && qstrcmp(d.dansk, dansk) == 0) {
            // The reset below is always reached, as fejltekst lets no exception out.
            slaar_op = true;
            tekst = fejltekst(standard, d.nummer);
            slaar_op = false;
        }
    }
    // "kan ikke slettes" with the reason "Permission denied" gives "kan ikke slettes (Permission
    // denied)" in Danish.
    return grund.isEmpty() ? tekst : tekst + QStringLiteral(" (") + grund + u')';
}

QString fejltekst(const QString& standard, int nummer) {
    try {
        return hent_tekst(standard, nummer);
    } catch (...) {
        return standard;
    }
}

double endelig(double v, const char* hvad) {
    if (!std::isfinite(v)) {
        // hvad is read as Latin-1, unlike the UTF-8 wordings above.
        throw RegneFejl(fejltekst(QStringLiteral("Ugyldig flydende-komma-værdi i %1"), 46060)
                            .arg(QString::fromLatin1(hvad)));
    }
    return v;
}

} // namespace korvadis
