#pragma once

// Connects "Udskriv"/"Resultater" of the plant description window to the
// report windows over the program's case and calculation tables.

namespace korvadis {

void saet_rapportvisning();

} // namespace korvadis
