#include "fans/kurvevisning.h"

#include "app/tekster.h"
#include "fans/produktvalg.h"

namespace korvadis {

Kurvevisning::Kurvevisning(Produktvalg& valg, const Regnetabeller& tabeller)
    : valg_(valg), tabeller_(tabeller) {}

void Kurvevisning::FormActivate() {
    auto t = [](int nr, const char* standard) {
        return hent_tekst(QString::fromUtf8(standard), nr);
    };
    tekster_.titel = t(6000, "Kapacitetskurve");
    tekster_.afslut = t(99020, "OK");
    tekster_.hjaelp = t(99060, "Hjælp");
    tekster_.udskriv = t(130, "Udskriv");
    tekster_.printeropsaetning = t(7060, "Printeropsætning");
    tekster_.kopier = t(7070, "Kopier");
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
