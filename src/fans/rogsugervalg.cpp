/*
 * Builds the selection logic and the curve logic over one case record and ties the selection to
 * the calculation through two callbacks.
 */
#include "fans/rogsugervalg.h"

#include "calc/beregning.h"

namespace korvadis {

Rogsugervalg::Rogsugervalg(Sag& sag, const Regnetabeller& tabeller)
    : sag_(sag), tabeller_(tabeller) {
    opret_produktvalg();
}

void Rogsugervalg::opret_produktvalg() {
    // Built on the old selection, so it goes before that is replaced.
    kurvevisning.reset();
    produktvalg = std::make_unique<Produktvalg>(sag_);
    produktvalg->beregnet = [this] { return beregning_gyldig(sag_, tabeller_); };
    produktvalg->overfoer = [this] {
        if (beregning_gyldig(sag_, tabeller_)) {
            overfoer_til_produktvalg(sag_, tabeller_);
        }
    };
    kurvevisning = std::make_unique<Kurvevisning>(*produktvalg, tabeller_);
}

} // namespace korvadis
