/*
 * Registers a viewer that hands case and tables to vis_resultater, plus a callback that works out
 * the product selection when called.
 */
#include "app/vinduer/rapportvisning.h"

#include "app/program.h"
#include "faelles/vinduer/vinduer.h"
#include "reports/rapportvalg.h"
#include "reports/vinduer/rapportvinduer.h"

namespace korvadis {

void saet_rapportvisning() {
    saet_resultatvisning([](Program& program, QWidget* ejer) {
        vis_resultater(program.sag, program.tabeller, ejer,
                       [&program] { return rapportvalg(*program.produktvalg); });
    });
}

} // namespace korvadis
