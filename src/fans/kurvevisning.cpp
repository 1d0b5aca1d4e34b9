#include "fans/kurvevisning.h"

#include "faelles/tekster.h"
#include "fans/produktvalg.h"

namespace korvadis {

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

void Kurvevisning::tegn() {
    kurve_ =
        tegn_kapacitetsdiagram(diagramgrundlag(valg_, kurvenavne.valgt, tabeller_), stoerrelse_);
}

void Kurvevisning::kurvenavneChange() {
    tegn();
    if (kurvenavne.har_valg() && kurvenavne.valgt != valg_.produktfelter().rogsugertype.valgt) {
        valg_.vaelg_rogsuger(kurvenavne.valgt);
        valg_.rogsugertypeChange();
    }
}

void Kurvevisning::AfslutClick() {
    valg_.vaelg_rogsuger(kurvenavne.valgt);
}

} // namespace korvadis
