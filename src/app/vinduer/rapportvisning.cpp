#include "app/vinduer/rapportvisning.h"

#include "app/program.h"
#include "calc/beregning.h"
#include "faelles/ventemarkoer.h"
#include "faelles/vinduer/vinduer.h"
#include "reports/rapportvalg.h"
#include "reports/vinduer/rapportvinduer.h"

namespace korvadis {

void saet_rapportvisning() {
    saet_resultatvisning([](Program& program, QWidget* ejer) {
        // Print and the results show the case as it is: a calculation of an
        // earlier state is renewed first (its messages say why it cannot be).
        {
            const Ventemarkoer vent;
            sikr_beregning(program.sag, program.tabeller);
        }
        vis_resultater(program.sag, program.tabeller, ejer,
                       [&program] { return rapportvalg(*program.produktvalg); });
    });
}

} // namespace korvadis
