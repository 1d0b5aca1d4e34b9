/*
 * Keeps the curve window's own copy of the fan list in step with the selection and decides when
 * the diagram has to be drawn anew. Activation copies the list and runs the change handler, which
 * takes a snapshot of the selection's values and drops the cached picture. The next call of
 * kurve() draws from that snapshot, so later changes in the selection do not show until the
 * handler runs again.
 */
#include "fans/kurvevisning.h"

#include "calc/celler.h"
#include "faelles/tekster.h"
#include "fans/produktvalg.h"

namespace korvadis {

Diagramgrundlag diagramgrundlag(const Produktvalg& valg, int aktuel,
                                const Regnetabeller& tabeller) {
    Diagramgrundlag g;
    const Driftspunkt d = valg.driftspunkt();
    g.mstrom = valg.produktfelter().mstrom;
    g.temperatur = valg.produktfelter().temperatur;
    g.flow = d.q;
    g.tryk = d.p;
    g.spjaeld = valg.spjaeld_aktiv();
    g.fundne = valg.fundne_rogsugere();
    g.navne = valg.produktfelter().rogsugertype.poster;
    g.aktuel = aktuel;
    g.massefylde = tabeller.arbejdstabel(celle::densitet);
    return g;
}

Kurvevisning::Kurvevisning(Produktvalg& valg, const Regnetabeller& tabeller)
    : valg_(valg), tabeller_(tabeller) {}

void Kurvevisning::FormActivate() {
    tekster_.titel = hent_tekst("Kapacitetskurve", 6000);
    tekster_.afslut = hent_tekst("OK", 99020);
    tekster_.hjaelp = hent_tekst("Hjælp", 99060);
    tekster_.udskriv = hent_tekst("Udskriv", 130);
    tekster_.printeropsaetning = hent_tekst("Printeropsætning", 7060);
    tekster_.kopier = hent_tekst("Kopier", 7070);
    const Valgliste& fans = valg_.produktfelter().rogsugertype;
    kurvenavne.poster = fans.poster;
    kurvenavne.vaelg(fans.valgt);
    kurvenavneChange();
}

void Kurvevisning::kurvenavneChange() {
    // What the diagram shows is taken now, before the fan rule below changes
    // the selection; it is drawn when asked for.
    grundlag_ = diagramgrundlag(valg_, kurvenavne.valgt, tabeller_);
    // The cached picture belongs to the previous snapshot; without the reset kurve() would go on
    // returning it.
    kurve_.reset();
    // An index equal to the selection's own is not passed on, so the fan rule does not run again
    // for it.
    if (kurvenavne.har_valg() && kurvenavne.valgt != valg_.produktfelter().rogsugertype.valgt) {
        valg_.vaelg(rogsugertype_k, kurvenavne.valgt);
    }
}

void Kurvevisning::AfslutClick() {
    valg_.vaelg_rogsuger(kurvenavne.valgt);
}

} // namespace korvadis
