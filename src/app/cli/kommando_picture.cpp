// "picture": the case calculated as "calc" does, then the plant picture with
// its input and result lines written as PNG.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/anlaegsbillede.h"
#include "faelles/metafil.h"

namespace korvadis::cli {

int koer_picture(const Valg& v, Program& program) {
    const bool ok = indlaes_sag(program, v.fil);
    gem_png(*v.vaerdi("--out"), tegn_anlaeg(program.sag, program.tabeller));
    return ok ? koert : afvist;
}

} // namespace korvadis::cli
