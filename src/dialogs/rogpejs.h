#pragma once

// Fireplace and stove data with the DIN 18895 values.

#include "case/sag.h"

namespace korvadis {

class Rogpejs {
public:
    explicit Rogpejs(Sag& sag) : sag_(sag) {}

private:
    Sag& sag_;
};

} // namespace korvadis
