#pragma once

// Single resistances of one section dialog (flue pipe or chimney).

#include "case/sag.h"

#include <QString>
#include <QStringList>

namespace korvadis {

class Rorzeta {
public:
    Rorzeta() = default;

    // The possible resistances of the shown group and their zeta texts,
    // parallel. Emptied by the reference-table load so that the list is built
    // again, in the current language, at the next activation.
    Valgliste mulige;
    Valgliste zeta;
    void toem_mulige() {
        mulige.toem();
        zeta.toem();
    }
};

} // namespace korvadis
