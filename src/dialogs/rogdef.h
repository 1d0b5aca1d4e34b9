#pragma once

// Classes and materials editor: user wall build-ups in "matr1.txt".

#include "case/sag.h"

namespace korvadis {

class Rogdef {
public:
    Rogdef() = default;

    // Insulation materials and their conductivities, parallel; filled by the
    // reference-table load.
    Valgliste materialeliste;
    Valgliste lambdaliste;
    Valgliste isolansliste;
};

} // namespace korvadis
