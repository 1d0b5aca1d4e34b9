#pragma once

// The flue pipe and the chimney dialog: one section shown at a time, four
// section records.

#include "case/sag.h"

namespace korvadis {

class Rorzeta;

class Sektionsbeskrivelse {
public:
    // er_rogror: the flue pipe's dialog (else the chimney's).
    Sektionsbeskrivelse(Sag& sag, Sektionsdialog& dialog, Rorzeta& zeta, bool er_rogror)
        : sag_(sag), d_(dialog), zeta_(zeta), er_rogror_(er_rogror) {}

private:
    Sag& sag_;
    Sektionsdialog& d_;
    Rorzeta& zeta_;
    bool er_rogror_;
};

} // namespace korvadis
