/*
 * Gives never-stored sections their starting values and copies the heat producer's outlet
 * dimensions into them without overwriting dimensions already entered.
 */
#include "case/sag.h"

#include "faelles/tal.h"

namespace korvadis {

Sektion ny_sektion() {
    Sektion s;
    for (QString* felt : {&s.laengde, &s.hojde, &s.a_maal, &s.b_maal, &s.zeta}) {
        *felt = QStringLiteral("0");
    }
    s.omg_temp = QStringLiteral("15");
    s.zetafilnavn = QStringLiteral("zetafilnavn");
    return s;
}

std::array<bool, 4> Sektionsdialog::fyld_tomme_sektioner() {
    std::array<bool, 4> fyldt{};
    for (std::size_t k = 0; k < sektion.size(); ++k) {
        Sektion& s = sektion[k];
        if (!s.tom()) {
            continue;
        }
        // The whole record is replaced below, so the zone is saved first.
        const int zone = s.zone;
        s = ny_sektion();
        s.zone = zone;
        fyldt[k] = true;
    }
    return fyldt;
}

void giv_afgangsmaal_videre(Sag& sag, const QString& a, const QString& b) {
    auto giv = [](QString& maal, const QString& vaerdi) {
        if (tekst_til_tal(maal) == 0) {
            maal = vaerdi;
        }
    };
    for (Sektionsdialog* d : {&sag.rogror, &sag.skorstenen}) {
        // Filling comes first: it turns empty dimensions into "0", which giv then replaces, and
        // afterwards tom() no longer tells which sections were new. A stored section 2 to 4 keeps
        // even a 0.
        const std::array<bool, 4> fyldt = d->fyld_tomme_sektioner();
        for (std::size_t k = 0; k < d->sektion.size(); ++k) {
            if (k == 0 || fyldt[k]) {
                giv(d->sektion[k].a_maal, a);
                giv(d->sektion[k].b_maal, b);
            }
        }
    }
}

} // namespace korvadis
