#pragma once

// Boiler data with the DIN 4705 default formulas.

#include "case/sag.h"

namespace korvadis {

class Rogkedel {
public:
    explicit Rogkedel(Sag& sag) : sag_(sag) {}

private:
    Sag& sag_;
};

} // namespace korvadis
