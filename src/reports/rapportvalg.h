#pragma once

// What the reports read of the product selection: each chosen product's list
// entry and its line in the product table, and the flange diameter's text.

#include "fans/produktvalg.h"
#include "reports/skabelon.h"

namespace korvadis {

Rapportvalg rapportvalg(const Produktvalg& valg);

} // namespace korvadis
