#include "dialogs/rogdef.h"

#include "calc/varme.h"
#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/felttjek.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

namespace korvadis {

Rogdef::Rogdef() {
    if (auto fil = TekstLaeser::proev(klassefil)) {
        while (auto linje = fil->naeste()) {
            klasse.poster.append(hent_felt(*linje, 1));
            opbygninger.append({hent_felt(*linje, 2), hent_felt(*linje, 3), hent_felt(*linje, 5),
                                hent_felt(*linje, 7), hent_felt(*linje, 4), hent_felt(*linje, 6),
                                hent_felt(*linje, 8)});
        }
    }
    klasse.vaelg(0);
}

double Rogdef::isolans_af(const Klasseopbygning& k) {
    return isolans_lag(tekst_til_tal(k.d1), tekst_til_tal(k.d2), tekst_til_tal(k.l2),
                       tekst_til_tal(k.d3), tekst_til_tal(k.l3), tekst_til_tal(k.d4),
                       tekst_til_tal(k.l4));
}

void Rogdef::beregn_isolans() {
    const double r = isolans_af({d1n, d2n, d3n, d4n, l2n, l3n, l4n});
    isolans = tal_til_tekst(r, 2);
    risolans = r > 0 ? tal_til_tekst(1 / r, 2) : QStringLiteral("0");
}

void Rogdef::vis_klasse() {
    Klasseopbygning k;
    if (klasse.har_valg() && klasse.valgt < opbygninger.size()) {
        k = opbygninger[klasse.valgt];
    }
    // Setting a field is a change of it: the same filter as typing.
    d1n = fjern_ugyldigt_tegn(k.d1);
    d2n = fjern_ugyldigt_tegn(k.d2);
    d3n = fjern_ugyldigt_tegn(k.d3);
    d4n = fjern_ugyldigt_tegn(k.d4);
    l2n = fjern_ugyldigt_tegn(k.l2);
    l3n = fjern_ugyldigt_tegn(k.l3);
    l4n = fjern_ugyldigt_tegn(k.l4);
    beregn_isolans();
}

void Rogdef::gem_felter() {
    if (!klasse.har_valg() || klasse.valgt >= opbygninger.size()) {
        return;
    }
    opbygninger[klasse.valgt] = {d1n, d2n, d3n, d4n, l2n, l3n, l4n};
}

void Rogdef::felt_aendret(QString Rogdef::*felt) {
    this->*felt = fjern_ugyldigt_tegn(this->*felt);
    beregn_isolans();
}

void Rogdef::d1nChange() {
    felt_aendret(&Rogdef::d1n);
}
void Rogdef::d2nChange() {
    felt_aendret(&Rogdef::d2n);
}
void Rogdef::d3nChange() {
    felt_aendret(&Rogdef::d3n);
}
void Rogdef::d4nChange() {
    felt_aendret(&Rogdef::d4n);
}
void Rogdef::l2nChange() {
    felt_aendret(&Rogdef::l2n);
}
void Rogdef::l3nChange() {
    felt_aendret(&Rogdef::l3n);
}
void Rogdef::l4nChange() {
    felt_aendret(&Rogdef::l4n);
}

void Rogdef::materialelisteClick() {
    lambdaliste.vaelg(materialeliste.valgt);
}

void Rogdef::drop(QString Rogdef::*felt) {
    const int i = materialeliste.valgt;
    if (i < 0 || i >= lambdaliste.antal()) {
        return;
    }
    this->*felt = lambdaliste.poster[i];
    felt_aendret(felt);
    gem_felter();
}

void Rogdef::l2nDragDrop() {
    drop(&Rogdef::l2n);
}
void Rogdef::l3nDragDrop() {
    drop(&Rogdef::l3n);
}
void Rogdef::l4nDragDrop() {
    drop(&Rogdef::l4n);
}

void Rogdef::NyClick() {
    const QString forslag = QStringLiteral("NEW");
    const QString navn = vis_inputboks(QStringLiteral("Klasseinddatering"),
                                       QStringLiteral("Indtast klassenavn"), forslag)
                             .value_or(forslag);
    const QString nul = QStringLiteral("0");
    klasse.poster.append(navn);
    opbygninger.append({nul, nul, nul, nul, nul, nul, nul});
    klasse.vaelg(klasse.antal() - 1);
    vis_klasse();
}

void Rogdef::SletClick() {
    const int i = klasse.valgt;
    if (!klasse.har_valg()) {
        return;
    }
    klasse.poster.removeAt(i);
    if (i < opbygninger.size()) {
        opbygninger.removeAt(i);
    }
    // The class that moved up into its place, or the new last one.
    klasse.vaelg(i < klasse.antal() ? i : klasse.antal() - 1);
    vis_klasse();
}

bool Rogdef::GemClick() {
    QStringList linjer;
    for (int i = 0; i < klasse.antal(); ++i) {
        const Klasseopbygning k = i < opbygninger.size() ? opbygninger[i] : Klasseopbygning{};
        const double r = isolans_af(k);
        const double tykkelse = vaegtykkelse_lag(
            tekst_til_tal(k.d1), tekst_til_tal(k.d2), tekst_til_tal(k.l2), tekst_til_tal(k.d3),
            tekst_til_tal(k.l3), tekst_til_tal(k.d4), tekst_til_tal(k.l4));
        linjer.append(QStringList{klasse.poster[i], k.d1, k.d2, k.l2, k.d3, k.l3, k.d4, k.l4,
                                  tal_til_tekst(r, 2), tal_til_tekst(tykkelse, 2)}
                          .join(u'\t'));
    }
    try {
        skriv_alle_linjer(klassefil, linjer);
    } catch (const IoFejl& e) {
        status_.clear();
        vis_besked(e.besked(), hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
        return false;
    }
    status_ = hent_tekst(QStringLiteral("Klasser gemt i %2: %1."), 46040)
                  .arg(klasse.antal())
                  .arg(klassefil);
    return true;
}

void Rogdef::aktiver() {
    status_.clear();
    tekster_.titel = hent_tekst(QStringLiteral("Klasser og materialer"), 80700);
    tekster_.definition = hent_tekst(QStringLiteral("Definition af klasse"), 80710);
    tekster_.klasse = hent_tekst(QStringLiteral("Betegnelse/klasse"), 80720);
    tekster_.materialer = hent_tekst(QStringLiteral("Materialer"), 80730);
    tekster_.d1 = hent_tekst(QStringLiteral("D1"), 80740);
    tekster_.d2 = hent_tekst(QStringLiteral("D2 og varmeledning"), 80750);
    tekster_.d3 = hent_tekst(QStringLiteral("D3 og varmeledning"), 80760);
    tekster_.d4 = hent_tekst(QStringLiteral("D4 og varmeledning"), 80770);
    tekster_.l2 = hent_tekst(QStringLiteral("Varmeledning (D1-D2)"), 80771);
    tekster_.l3 = hent_tekst(QStringLiteral("Varmeledning (D2-D3)"), 80772);
    tekster_.l4 = hent_tekst(QStringLiteral("Varmeledning (D3-D4)"), 80773);
    tekster_.isolans = hent_tekst(QStringLiteral("Isolans"), 80780);
    tekster_.risolans = hent_tekst(QStringLiteral("Reciprok isolans"), 80781);
    tekster_.meter = hent_tekst(QStringLiteral("[m]"), 89000);
    tekster_.varmeledning = hent_tekst(QStringLiteral("[W/m/K]"), 89120);
    tekster_.isolansenhed = hent_tekst(QStringLiteral("[m2K/W]"), 89020);
    tekster_.risolansenhed = hent_tekst(QStringLiteral("[W/m2K]"), 89021);
    tekster_.ok = hent_tekst(QStringLiteral("OK"), 99020);
    tekster_.ny = hent_tekst(QStringLiteral("Ny"), 80790);
    tekster_.gem = hent_tekst(QStringLiteral("Gem"), 99220);
    tekster_.slet = hent_tekst(QStringLiteral("Slet"), 80791);
    tekster_.hjaelp = hent_tekst(QStringLiteral("Hjælp"), 99060);

    vis_klasse();
    lambdaliste.vaelg(materialeliste.valgt);
    beregn_isolans();
}

} // namespace korvadis
