#include "reports/resultatkilde.h"

#include "calc/anlaegsbillede.h"
#include "calc/tabeller.h"
#include "reports/rapportsider.h"

namespace korvadis {

std::unique_ptr<Produktvalgresultater> lav_resultater(Sag& sag, const Regnetabeller& tabeller,
                                                      std::function<Rapportvalg()> valgt) {
    const auto valg = [valgt] { return valgt ? valgt() : Rapportvalg{}; };
    auto sider = std::make_shared<Rapportsider>(sag, tabeller, valg());
    auto r = std::make_unique<Produktvalgresultater>(
        sag, [valg] { return valg().rogsuger.has_value(); },
        [sider](int side, const std::function<void(int)>& fremskridt) {
            return sider->byg_tekstside(side, fremskridt);
        },
        [sider] { return sider->byg_grafik(); });
    r->ny_visning = [sider, valg] { sider->ny_visning(valg()); };
    return r;
}

Udskriftsgrundlag udskriftsgrundlag(Sag& sag, const Regnetabeller& tabeller) {
    Udskriftsgrundlag g;
    g.anlaegsbillede = [&sag, &tabeller] { return tegn_anlaeg(sag, tabeller); };
    return g;
}

} // namespace korvadis
