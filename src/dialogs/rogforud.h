#pragma once

// Design conditions.

#include "case/sag.h"

namespace korvadis {

class Rogforud {
public:
    explicit Rogforud(Sag& sag) : sag_(sag) {}

private:
    Sag& sag_;
};

} // namespace korvadis
