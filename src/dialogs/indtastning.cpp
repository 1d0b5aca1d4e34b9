/*
 * Builds the dialogs' logic around one shared case record, first resetting the dialogs' parts of
 * that record and putting the section records back.
 */
#include "dialogs/indtastning.h"

#include <QDir>

namespace korvadis {

Indtastning::Indtastning() : startmappe(QDir::currentPath()) {
    opret_dialoger();
}

void Indtastning::opret_dialoger() {
    // Dialog members back to their defaults; what lives outside the dialogs stays.
    const Sektionsdialog gammel_ror = sag.rogror;
    const Sektionsdialog gammel_skor = sag.skorstenen;
    // The reset takes the choice lists inside these members with it, so the reference tables have
    // to be loaded again afterwards.
    sag.braendsel = {};
    sag.rogvarmegiver = {};
    sag.forudsat = {};
    sag.pejsen = {};
    sag.produktvalgsprogram = {};
    sag.rogror = {};
    sag.skorstenen = {};
    sag.rogror.sektion = gammel_ror.sektion;
    sag.skorstenen.sektion = gammel_skor.sektion;

    forudsat = std::make_unique<Rogforud>(sag);
    braendsel = std::make_unique<Rogbrand>(sag);
    kedel = std::make_unique<Rogkedel>(sag);
    pejs = std::make_unique<Rogpejs>(sag);
    // Both resistance lists must exist before the section dialogs below, which are handed them.
    rorzeta = std::make_unique<Rorzeta>();
    skorzeta = std::make_unique<Rorzeta>();
    rogror = std::make_unique<Sektionsbeskrivelse>(sag, sag.rogror, *rorzeta, true);
    skorstenen = std::make_unique<Sektionsbeskrivelse>(sag, sag.skorstenen, *skorzeta, false);
    materialer = std::make_unique<Rogdef>();
}

} // namespace korvadis
