/*
 * Detects changes by comparing the lines the case would write now with the snapshot husk took in
 * gemt_. maa_fortsaette builds on that comparison and takes a new snapshot only after a save that
 * succeeded.
 */
#include "app/aendringsvagt.h"

#include "app/program.h"
#include "app/tilslutninger.h"
#include "case/sagsfil.h"
#include "faelles/besked.h"
#include "faelles/tekster.h"

namespace korvadis {

void Aendringsvagt::husk(const QString& filnavn) {
    gemt_ = sagsfil_linjer(program_.sag);
    filnavn_ = filnavn;
}

bool Aendringsvagt::aendret() const {
    return sagsfil_linjer(program_.sag) != gemt_;
}

void Aendringsvagt::uden_aendring(const std::function<void()>& trin) {
    // Read before trin alters the case: one already changed keeps its old snapshot, so the user's
    // earlier edits still count.
    const bool foer = aendret();
    trin();
    if (!foer) {
        gemt_ = sagsfil_linjer(program_.sag);
    }
}

bool Aendringsvagt::maa_fortsaette() {
    if (!aendret()) {
        return true;
    }
    const Knap svar = vis_besked(
        hent_tekst(QStringLiteral("Sagen er ændret, siden den blev hentet eller gemt. Vil du "
                                  "gemme ændringerne?"),
                   46050),
        hent_tekst(QStringLiteral("Bekræft"), 99150), BeskedStil::GemGemIkkeAnnuller);
    switch (svar) {
    case Knap::Ja: {
        const auto& gem = sagskommandoer().gem_sag;
        if (!gem) {
            return false;
        }
        // A case without a file leaves gem_filnavn as it was.
        if (!filnavn_.isEmpty()) {
            program_.gem_filnavn = filnavn_;
        }
        if (!gem(program_)) {
            return false; // the save was cancelled: the case stays
        }
        // The name is read after the save, so one changed during it is remembered.
        husk(program_.gem_filnavn);
        return true;
    }
    case Knap::Nej:
        return true;
    default:
        return false;
    }
}

} // namespace korvadis
