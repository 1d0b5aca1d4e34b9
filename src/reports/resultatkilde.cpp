/*
 * Connects the results logic and the printing to the running program through callbacks.
 * lav_resultater ties a Produktvalgresultater to one Rapportsider, and udskriftsgrundlag hands
 * printing functions that draw or look up their pictures only when called. The case and the tables
 * are held by reference, so they must outlive what is returned here.
 */
#include "reports/resultatkilde.h"

#include "calc/anlaegsbillede.h"
#include "calc/tabeller.h"
#include "faelles/tekster.h"
#include "fans/rogsugervalg.h"
#include "reports/rapportsider.h"

namespace korvadis {

std::unique_ptr<Produktvalgresultater> lav_resultater(Sag& sag, const Regnetabeller& tabeller,
                                                      std::function<Rapportvalg()> valgt) {
    // Without a callback this gives an empty Rapportvalg, so the fan counts as not chosen and its
    // tabs are removed.
    const auto valg = [valgt] { return valgt ? valgt() : Rapportvalg{}; };
    // Shared by the callbacks below, which keep the page builder alive as long as one of them
    // exists.
    auto sider = std::make_shared<Rapportsider>(sag, tabeller, valg());
    auto r = std::make_unique<Produktvalgresultater>(
        sag, [valg] { return valg().rogsuger.has_value(); },
        [sider](int side, const std::function<void(int)>& fremskridt) {
            return sider->byg_tekstside(side, fremskridt);
        },
        [sider] { return sider->byg_grafik(); });
    // Asks for the selection again at each showing, so products chosen since the last one are
    // used.
    r->ny_visning = [sider, valg] { sider->ny_visning(valg()); };
    return r;
}

namespace {

// Not owned; it has to stay valid while printing can use it.
Rogsugervalg* udskriftsvalg = nullptr;

template <class Poster> QString valgt_billede(const Valgliste& liste, const Poster& poster) {
    // The list position is also the index into the records; a position beyond them gives an empty
    // file name.
    return liste.har_valg() && std::size_t(liste.valgt) < poster.size()
               ? poster[std::size_t(liste.valgt)].billede
               : QString();
}

} // namespace

void saet_udskriftsvalg(Rogsugervalg* valg) {
    udskriftsvalg = valg;
}

QStringList produktbilleder(const Rogsugervalg& valg) {
    if (!valg.produktvalg) {
        return {};
    }
    const Produktvalg& p = *valg.produktvalg;
    const Produktfelter& f = p.produktfelter();
    return {valgt_billede(f.rogsugertype, p.fundne_rogsugere()),
            valgt_billede(f.automatiktype, p.automatikposter()),
            valgt_billede(f.flowkontroltilbehor, p.flowkontroltilbehorposter()),
            valgt_billede(f.rogsugertilbehor, p.rogsugertilbehorposter())};
}

Udskriftsgrundlag udskriftsgrundlag(Sag& sag, const Regnetabeller& tabeller) {
    Udskriftsgrundlag g;
    g.anlaegsbillede = [&sag, &tabeller] { return tegn_anlaeg(sag, tabeller); };
    // The pointer is read now, so a later saet_udskriftsvalg does not affect a basis already made.
    if (Rogsugervalg* valg = udskriftsvalg) {
        g.produktbilleder = [valg] { return produktbilleder(*valg); };
        // The curve window draws the diagram when it is shown; its print
        // prints that drawing as a graphic page.
        g.kapacitetskurve = [valg](Rapportlag& lag) {
            if (!valg->kurvevisning) {
                return;
            }
            valg->kurvevisning->FormActivate();
            udskriv_billedside(lag, valg->kurvevisning->kurve(),
                               hent_tekst(QStringLiteral("Udskriv til printer"), 7050));
        };
    }
    return g;
}

} // namespace korvadis
