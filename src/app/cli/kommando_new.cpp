// "new": the case file of a new case, as "Ny sag" leaves it.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "case/sagsfil.h"

namespace korvadis::cli {

int koer_new(const Valg& v, Program& program) {
    skriv_sagsfil(v.fil, program.sag);
    return koert;
}

} // namespace korvadis::cli
