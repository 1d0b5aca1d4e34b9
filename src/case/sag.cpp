/*
 * Moves section data between a dialog's controls and its stored records, and hands the heat
 * producer's outlet dimensions to both pipe dialogs. A record counts as empty while its laengde is
 * empty, and reading a valid section first turns all empty records into copies of the controls.
 * Outlet dimensions reach empty records through those controls, so giv_afgangsmaal_videre has to
 * run before that first reading.
 */
#include "case/sag.h"

#include "faelles/tal.h"

#include <utility>

namespace korvadis {

void Sektionsdialog::gem_sektion(int k) {
    if (k < 1 || k > int(sektion.size())) {
        return;
    }
    Sektion& s = sektion[std::size_t(k - 1)];
    s.laengde = laengde;
    s.hojde = hojde;
    s.a_maal = a_maal;
    s.b_maal = b_maal;
    s.omg_temp = omg_temp;
    s.zeta = zeta;
    s.andel_i_fri = andel_i_fri.valgt;
    s.formen = formen.valgt;
    s.ruhed = ruhed.valgt;
    s.tykkelse = tykkelse.valgt;
    s.isolans = isolans.valgt;
    s.ks = ks.valgt;
    s.klasse = klasse.valgt;
    // A list never shown leaves the section's own zone.
    if (zone.har_valg()) {
        s.zone = zone.valgt;
    }
    s.zetafilnavn = zetafilnavn;
}

void Sektionsdialog::fyld_tomme_sektioner() {
    const Sektionsdialog ny;
    for (int k = 1; k <= int(sektion.size()); ++k) {
        Sektion& s = sektion[std::size_t(k - 1)];
        if (!s.tom()) {
            continue;
        }
        // Storing a laengde ends the empty state; if the control itself is blank, the loop below
        // supplies the default, so no record is still empty afterwards.
        gem_sektion(k);
        for (auto [felt, standard] : {std::pair{&s.laengde, &ny.laengde},
                                      {&s.hojde, &ny.hojde},
                                      {&s.a_maal, &ny.a_maal},
                                      {&s.b_maal, &ny.b_maal},
                                      {&s.omg_temp, &ny.omg_temp},
                                      {&s.zeta, &ny.zeta}}) {
            if (felt->trimmed().isEmpty()) {
                *felt = *standard;
            }
        }
    }
}

void Sektionsdialog::hent_sektion(int k) {
    if (k < 1 || k > int(sektion.size())) {
        return;
    }
    // Must come before the controls are overwritten: empty records copy them and would otherwise
    // take section k's values.
    fyld_tomme_sektioner();
    const Sektion& s = sektion[std::size_t(k - 1)];
    laengde = s.laengde;
    hojde = s.hojde;
    a_maal = s.a_maal;
    b_maal = s.b_maal;
    omg_temp = s.omg_temp;
    zeta = s.zeta;
    andel_i_fri.vaelg(s.andel_i_fri);
    formen.vaelg(s.formen);
    ruhed.vaelg(s.ruhed);
    tykkelse.vaelg(s.tykkelse);
    isolans.vaelg(s.isolans);
    ks.vaelg(s.ks);
    klasse.vaelg(s.klasse);
    zone.vaelg(s.zone);
    zetafilnavn = s.zetafilnavn;
}

void giv_afgangsmaal_videre(Sag& sag, const QString& a, const QString& b) {
    auto giv = [](QString& maal, const QString& vaerdi) {
        if (tekst_til_tal(maal) == 0) {
            maal = vaerdi;
        }
    };
    for (Sektionsdialog* d : {&sag.rogror, &sag.skorstenen}) {
        giv(d->a_maal, a);
        giv(d->b_maal, b);
        Sektion& s1 = d->sektion[0];
        // An empty section 1 is left alone, since it later copies the controls updated just above.
        // With a of "150", a stored "0" becomes "150" while "200" stays.
        if (!s1.tom()) {
            giv(s1.a_maal, a);
            giv(s1.b_maal, b);
        }
    }
}

} // namespace korvadis
