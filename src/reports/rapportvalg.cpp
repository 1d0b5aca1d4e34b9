/*
 * Collects the selected products for the reports, leaving a product empty when nothing is selected
 * in its list.
 */
#include "reports/rapportvalg.h"

namespace korvadis {

namespace {

std::optional<ValgtPost> valgt(const Valgliste& liste, int post) {
    if (!liste.har_valg()) {
        // The caller has already looked up post; without a selection it is dropped here, so the
        // reports see no product line.
        return std::nullopt;
    }
    return ValgtPost{liste.valgt_tekst(), post};
}

} // namespace

Rapportvalg rapportvalg(const Produktvalg& valg) {
    const Produktfelter& f = valg.produktfelter();
    Rapportvalg r;
    r.rogsuger = valgt(f.rogsugertype, valg.valgt_rogsuger());
    r.rogsugertilbehor = valgt(f.rogsugertilbehor, valg.valgt_rogsugertilbehor());
    r.flowkontroltilbehor = valgt(f.flowkontroltilbehor, valg.valgt_flowkontroltilbehor());
    r.automatik = valgt(f.automatiktype, valg.valgt_automatik());
    r.flangediameter = f.flangediameter_tekst;
    r.braendertype = f.braendertype.valgt_tekst();
    return r;
}

} // namespace korvadis
