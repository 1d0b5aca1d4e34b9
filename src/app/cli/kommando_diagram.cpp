// "diagram": the choices of "select", then the capacity diagram of the chosen
// fan written as PNG.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "faelles/metafil.h"
#include "fans/kurvevisning.h"
#include "fans/produktvalg.h"

namespace korvadis::cli {

int koer_diagram(const Valg& v, Program& program) {
    bool beregnet = false;
    if (const auto status = vaelg_produkter(v, program, beregnet)) {
        return *status;
    }
    // As the "Kapacitetskurve" button: the first fan when none is chosen.
    program.produktvalg->kapkurverClick();
    program.kurvevisning->FormActivate();
    gem_png(*v.vaerdi("--out"), program.kurvevisning->kurve());
    return beregnet ? koert : afvist;
}

} // namespace korvadis::cli
