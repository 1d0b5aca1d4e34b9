#pragma once

// Fuel selection (the fuel list and applying a fuel).

#include "case/sag.h"

namespace korvadis {

class Rogbrand {
public:
    explicit Rogbrand(Sag& sag) : sag_(sag) {}

private:
    Sag& sag_;
};

} // namespace korvadis
