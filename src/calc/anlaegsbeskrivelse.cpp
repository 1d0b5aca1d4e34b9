#include "calc/anlaegsbeskrivelse.h"

#include "calc/celler.h"
#include "faelles/tekster.h"
#include "faelles/ventemarkoer.h"

namespace korvadis {

Anlaegsbeskrivelse::Anlaegsbeskrivelse(Sag& sag, Regnetabeller& tabeller)
    : sag_(sag), tabeller_(tabeller) {}

void Anlaegsbeskrivelse::FormActivate() {
    Felter& f = felter_;
    f.titel = hent_tekst(QStringLiteral("Beskrivelse"), 300);
    f.braendsel1 = hent_tekst(QStringLiteral("&Brændsel"), 310);
    switch (sag_.varmegiverart) {
    case pejs:
        f.varmegiver = hent_tekst(QStringLiteral("&Pejs"), 322);
        break;
    case braendeovn:
        f.varmegiver = hent_tekst(QStringLiteral("&Brændeovn"), 323);
        break;
    default:
        f.varmegiver = hent_tekst(QStringLiteral("&Varmegiver"), 320);
        break;
    }
    f.rogror1 = hent_tekst(QStringLiteral("&Røgrør"), 330);
    f.skorsten = hent_tekst(QStringLiteral("&Skorsten"), 340);
    f.beregnknap = hent_tekst(QStringLiteral("B&eregning"), 342);
    f.produktvalg = hent_tekst(QStringLiteral("Produktvalg"), 200);
    f.kopier = hent_tekst(QStringLiteral("&Kopier"), 7070);
    f.udskrift = hent_tekst(QStringLiteral("&Udskriv"), 130);
    f.hjaelp = hent_tekst(QStringLiteral("H&jælp"), 99060);
    f.afslut = hent_tekst(QStringLiteral("&OK"), 99020);
    if (sag_.udskrift_mulig) {
        udskrift_ = true;
        produktvalg_ = true;
    }
    opdater_en13384();
}

void Anlaegsbeskrivelse::opdater_en13384() {
    en13384_ = beregning_gyldig(sag_, tabeller_) ? en13384_beskrivelse(sag_, tabeller_)
                                                 : En13384beskrivelse{};
}

void Anlaegsbeskrivelse::efter_indtastning(bool udskrift) {
    // A dialog may have changed what only the EN check reads (its lowest
    // load) and still leave the DIN calculation valid.
    opdater_en13384();
    // A dialog closed without a change (or with its values put back) leaves
    // the calculation valid, and what it allows.
    if (beregning_gyldig(sag_, tabeller_)) {
        return;
    }
    if (udskrift) {
        sag_.udskrift_mulig = false;
        produktvalg_ = false;
        udskrift_ = false;
    }
}

// The callback must return only when the dialog has closed. It reports no outcome, so a cancelled
// dialog also invalidates the result.
void Anlaegsbeskrivelse::Braendsel1Click(const std::function<void()>& vis_dialog) {
    vis_dialog();
    efter_indtastning(true);
}

void Anlaegsbeskrivelse::VarmegiverClick(const std::function<void(bool er_kedel)>& vis_dialog) {
    vis_dialog(sag_.varmegiverart == kedel);
    efter_indtastning(true);
}

void Anlaegsbeskrivelse::rogror1Click(const std::function<void()>& vis_dialog) {
    vis_dialog();
    efter_indtastning(false);
}

void Anlaegsbeskrivelse::SkorstenClick(const std::function<void()>& vis_dialog) {
    vis_dialog();
    efter_indtastning(true);
}

bool Anlaegsbeskrivelse::beregnknapClick(Afsender afsender) {
    const Ventemarkoer vent;
    if (!beregn_kommando(sag_, tabeller_, afsender)) {
        return false;
    }
    udskrift_ = true;
    // The chimney's draught falls short: a fan has to make up the rest.
    if (tabeller_.arbejdstabel(celle::Pz_Pze) < 0) {
        produktvalg_ = true;
    }
    opdater_en13384();
    return true;
}

} // namespace korvadis
