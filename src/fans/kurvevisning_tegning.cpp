// The drawing half of the curve window's logic (fans/kurvevisning.h).

#include "fans/kurvevisning.h"

namespace korvadis {

const QImage& Kurvevisning::kurve() const {
    if (!kurve_) {
        kurve_ = std::make_shared<const QImage>(
            grundlag_ ? tegn_kapacitetsdiagram(*grundlag_, stoerrelse_) : QImage());
    }
    return *kurve_;
}

} // namespace korvadis
