/*
 * Turns the list raekkefelter into its three uses: filling the work and section tables from a
 * result, finding the cell of a value by its address, and printing the list as a Markdown table.
 * The first two reach the values through each entry's accessor, so a new entry in the list needs
 * no change here unless it brings a new rule.
 */
#include "calc/raekker.h"

namespace korvadis {

using namespace raekkekort;

namespace {

const std::array<Rorsektion, antal_rorsektioner>& sektioner(const Regneresultat& r, Ror ror) {
    // Ror::ingen also lands on the flue pipe; that is harmless because its entries use rules that
    // read no section.
    return ror == Ror::skorsten ? r.skorsten : r.rogror;
}

// The last present section of the pipe, -1 when none is.
int sidste_sektion(const Regneresultat& r, Ror ror) {
    // Gaps are allowed: with sections 0 and 2 present the result is 2.
    int sidste = -1;
    for (int s = 0; s < antal_rorsektioner; ++s) {
        if (sektioner(r, ror)[std::size_t(s)].til_stede) {
            sidste = s;
        }
    }
    return sidste;
}

QString tekst(std::string_view t) {
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

} // namespace

void skriv_ark(Regnetabeller& t, Arkstart start) {
    if (start == Arkstart::ryd) {
        t.arbejdstabel.nulstil();
        t.sektionstabel.nulstil();
    }
    Regneresultat& r = t.resultat;
    // List order matters for shared cells: 47,1 first gets the first-pass te, then the second-pass
    // to1 replaces it in the work table, while the section table keeps te.
    for (const Raekkefelt& f : raekkefelter) {
        if (f.felt == nullptr) {
            continue;
        }
        const int rk = f.celle.raekke;
        const int k = f.celle.kolonne;
        const auto& ror = sektioner(r, f.ror);
        const int sidste = sidste_sektion(r, f.ror);
        switch (f.regel) {
        case Regel::fast:
            t.arbejdstabel(rk, k) = f.felt(r, 0);
            break;
        case Regel::fast_i_sektioner:
            t.arbejdstabel(rk, k) = f.felt(r, 0);
            for (int s = 0; s < antal_rorsektioner; ++s) {
                if (ror[std::size_t(s)].til_stede) {
                    // Sections count from 0 in the result but from 1 in the section table.
                    t.sektionstabel(rk, k, s + 1) = f.felt(r, 0);
                }
            }
            break;
        case Regel::sektion:
            for (int s = 0; s < antal_rorsektioner; ++s) {
                if (ror[std::size_t(s)].til_stede) {
                    t.sektionstabel(rk, k, s + 1) = f.felt(r, s);
                }
            }
            [[fallthrough]];
        case Regel::sidste:
            // With no section present the cell keeps what it held, so an earlier entry's value
            // survives.
            if (sidste >= 0) {
                t.arbejdstabel(rk, k) = f.felt(r, sidste);
            }
            break;
        case Regel::tekst:
        case Regel::pladsholder:
            break;
        }
    }
}

Regnecelle celle_for(const Regneresultat& resultat, const double* felt) {
    // Only the address is compared; nothing is written.
    Regneresultat& r = const_cast<Regneresultat&>(resultat);
    for (const Raekkefelt& f : raekkefelter) {
        // Without skipping Regel::sidste, a flue-pipe to1 would be found at 47,1 instead of 58,1.
        // The first match wins, so Dh gives 14,2, not 14,6.
        if (f.felt == nullptr || f.regel == Regel::sidste) {
            continue;
        }
        const int n = f.regel == Regel::sektion ? antal_rorsektioner : 1;
        for (int s = 0; s < n; ++s) {
            // The pointer must point into this very result; one into a copy matches nothing.
            if (&f.felt(r, s) == felt) {
                return f.celle;
            }
        }
    }
    return {0, 0};
}

QString raekketabel_markdown() {
    QString ud = QStringLiteral("| Row, column | Symbol | Quantity | Unit | Sections | Value |\n"
                                "|---|---|---|---|---|---|\n");
    for (const Raekkefelt& f : raekkefelter) {
        QString sektioner;
        switch (f.regel) {
        case Regel::fast:
            sektioner = QStringLiteral("–");
            break;
        case Regel::sektion:
            sektioner = QStringLiteral("each; A: the last");
            break;
        case Regel::sidste:
            sektioner = QStringLiteral("A only: the last");
            break;
        case Regel::fast_i_sektioner:
            sektioner = QStringLiteral("each flue-pipe section too");
            break;
        case Regel::tekst:
            sektioner = QStringLiteral("report text");
            break;
        case Regel::pladsholder:
            sektioner = QStringLiteral("report shows XXX");
            break;
        }
        const QString navn =
            f.navn.empty() ? QStringLiteral("–") : QStringLiteral("`%1`").arg(tekst(f.navn));
        // The five texts go in with one call, so a marker such as %1 inside one of them is not
        // replaced again.
        ud += QStringLiteral("| %1,%2 | %3 | %4 | %5 | %6 | %7 |\n")
                  .arg(f.celle.raekke)
                  .arg(f.celle.kolonne)
                  .arg(tekst(f.symbol), tekst(f.betydning), tekst(f.enhed), sektioner, navn);
    }
    return ud;
}

} // namespace korvadis
