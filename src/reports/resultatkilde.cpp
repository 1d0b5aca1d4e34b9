/*
 * Wires the report, result and print code to the running program through callbacks, so that most
 * values are read when a page or print asks for them and not when the object is built. The
 * callbacks hold references to the case and the calculation tables, so both must outlive the
 * objects returned here. Printing also draws on one fan selection for the whole program, which has
 * to be registered before the print basis is built.
 */
#include "reports/resultatkilde.h"

#include "calc/anlaegsbillede.h"
#include "calc/beregning.h"
#include "calc/dimensionering.h"
#include "calc/tabeller.h"
#include "faelles/tekster.h"
#include "fans/kurvevisning.h"
#include "fans/rogsugervalg.h"
#include "reports/rapportsider.h"

namespace korvadis {

std::unique_ptr<Produktvalgresultater> lav_resultater(Sag& sag, const Regnetabeller& tabeller,
                                                      std::function<Rapportvalg()> valgt) {
    const auto valg = [valgt] { return valgt ? valgt() : Rapportvalg{}; };
    // Text pages, graphics and refresh share this one object, and the callbacks keep it alive. It
    // starts with the choice made now; a later choice reaches it only through ny_visning.
    auto sider = std::make_shared<Rapportsider>(sag, tabeller, valg());
    auto r = std::make_unique<Produktvalgresultater>(
        sag, [valg] { return valg().rogsuger.has_value(); },
        [sider](int side, const std::function<void(int)>& fremskridt) {
            return sider->byg_tekstside(side, fremskridt);
        },
        [sider] { return sider->byg_grafik(); });
    r->ny_visning = [sider, valg] { sider->ny_visning(valg()); };
    r->beregnet = [&sag, &tabeller] { return beregning_gyldig(sag, tabeller); };
    r->udmunding_valgt = [&sag] { return sag.udmunding.regelsaet != regler_ingen; };
    return r;
}

namespace {

Rogsugervalg* udskriftsvalg = nullptr;

// The fireplace picture the fireplace dialog shows beside its data.
const QString pejsbillede = QStringLiteral("pejs5.bmp");

template <class Poster> QString valgt_billede(const Valgliste& liste, const Poster& poster) {
    // With two entries, a chosen index of 2 gives an empty name instead of reading past the end.
    return liste.har_valg() && std::size_t(liste.valgt) < poster.size()
               ? poster[std::size_t(liste.valgt)].billede
               : QString();
}

} // namespace

void saet_udskriftsvalg(Rogsugervalg* valg) {
    udskriftsvalg = valg;
}

Produktbilleder produktbilleder(const Rogsugervalg& valg) {
    if (!valg.produktvalg) {
        return {};
    }
    const Produktvalg& p = *valg.produktvalg;
    const Produktfelter& f = p.produktfelter();
    Produktbilleder b;
    b.rogsuger = valgt_billede(f.rogsugertype, p.fundne_rogsugere());
    b.automatik = valgt_billede(f.automatiktype, p.automatikposter());
    b.spjaeld = valgt_billede(f.flowkontroltilbehor, p.flowkontroltilbehorposter());
    // An accessory shown by the logo is no damper and has no picture of its own.
    if (b.spjaeld.compare(QStringLiteral("LOGO.BMP"), Qt::CaseInsensitive) == 0) {
        b.spjaeld.clear();
    }
    b.tilbehor = valgt_billede(f.rogsugertilbehor, p.rogsugertilbehorposter());
    const auto& automatik = p.automatikposter();
    // The wiring diagram comes from the same entry as the control's picture, under the same bounds
    // check; without a valid choice it stays empty.
    if (f.automatiktype.har_valg() && std::size_t(f.automatiktype.valgt) < automatik.size()) {
        b.eldiagram = automatik[std::size_t(f.automatiktype.valgt)].elbillede;
    }
    return b;
}

Sidebillede kapacitetsside(const Kurvevisning& kurve) {
    if (!kurve.grundlag() || kurve.stoerrelse().isEmpty()) {
        return {};
    }
    const QSize s = kurve.stoerrelse();
    // The drawing function holds its own copy of the basis and size, so it does not reach back to
    // the curve window when the page is painted.
    return skaleret_tegning(
        s, [g = *kurve.grundlag(), s](QPainter& maler) { tegn_kapacitetsdiagram(maler, g, s); },
        true);
}

Udskriftsgrundlag udskriftsgrundlag(Sag& sag, const Regnetabeller& tabeller) {
    Udskriftsgrundlag g;
    g.anlaegsbillede = [&sag, &tabeller] { return tegn_anlaeg(sag, tabeller); };
    g.pejsbillede = [&sag] { return sag.varmegiverart == pejs ? pejsbillede : QString(); };
    g.sidefod = [&sag] { return sidefod(sag.projektdata); };
    g.dimensionering = [&sag] { return dimensioner(sag); };
    // The pointer is read once, here: a selection registered later does not reach a basis already
    // built. With none, both product callbacks stay unset.
    if (Rogsugervalg* valg = udskriftsvalg) {
        g.produktbilleder = [valg] { return produktbilleder(*valg); };
        // The curve window draws the diagram when it is shown; its print
        // prints that drawing as a graphic page.
        g.kapacitetskurve = [valg](Rapportlag& lag) {
            if (!valg->kurvevisning) {
                return;
            }
            // This must come before the page is built, since kapacitetsside returns an empty
            // picture while the window has no basis or size.
            valg->kurvevisning->FormActivate();
            udskriv_billedside(
                lag, kapacitetsside(*valg->kurvevisning),
                [kurve = valg->kurvevisning->kurve()] { return kurve; },
                hent_tekst(QStringLiteral("Udskriv til printer"), 7050));
        };
    }
    return g;
}

} // namespace korvadis
