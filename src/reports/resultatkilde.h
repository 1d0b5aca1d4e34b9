#pragma once

// The results logic over a running program: its case, the report pages built
// from the templates, the plant picture and the fan selection. The results
// window and the command line use the same.

#include "reports/resultater.h"

#include <memory>

namespace korvadis {

class Program;

std::unique_ptr<Produktvalgresultater> lav_resultater(Program& program);

} // namespace korvadis
