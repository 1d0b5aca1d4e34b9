// "diagram": the choices of "select", then the capacity diagram of the chosen
// fan written as PNG.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "faelles/fejl.h"
#include "fans/kurvevisning.h"
#include "fans/produktvalg.h"

#include <QImage>

namespace korvadis::cli {

int koer_diagram(const Valg& v, Program& program) {
    bool beregnet = false;
    if (const auto status = vaelg_produkter(v, program, beregnet)) {
        return *status;
    }
    // As the "Kapacitetskurve" button: the first fan when none is chosen.
    program.produktvalg->kapkurverClick();
    program.kurvevisning->FormActivate();
    const QString ud = *v.vaerdi("--out");
    if (!program.kurvevisning->kurve().save(ud, "PNG")) {
        throw IoFejl(ud, filfejltekst("diagrammet kan ikke gemmes"));
    }
    return beregnet ? koert : afvist;
}

} // namespace korvadis::cli
