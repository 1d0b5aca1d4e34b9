#include "reports/resultatkilde.h"

#include "calc/anlaegsbillede.h"
#include "dialogs/program.h"

namespace korvadis {

std::unique_ptr<Produktvalgresultater> lav_resultater(Program& program) {
    Sag& sag = program.sag;
    return std::make_unique<Produktvalgresultater>(
        sag, [] { return false; }, Sidebygger{}, [&sag] { return tegn_anlaeg(sag); });
}

} // namespace korvadis
