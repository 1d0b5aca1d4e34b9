#pragma once

// The worked examples the screenshots show, entered as a user enters them: the
// case record's controls are set and the dialog logic's handlers run, in the
// order the dialogs would run them. The program's choice lists must hold the
// Danish names (saet_sprog("DK") and indlaes_referencetabeller before).

#include <QString>

#include <vector>

namespace korvadis {

class Program;
class Rorzeta;

namespace skaermbilleder {

// One single resistance: its group (picture selector position) and its
// position in the group's list, the same in every language.
struct Modstand {
    int gruppe;
    int pos;
};

struct Eksempel {
    // The single resistances of the flue pipe's first section, shown again in
    // the picture of its single-resistance dialog.
    std::vector<Modstand> rogrorsmodstande;
};

// 20 kW natural-gas boiler at 140 °C with a 130 mm outlet; 1.5 m of stainless
// flue pipe, rising 0.5 m, into 8 m of insulated steel chimney of 150 mm, the
// top 2 m above the roof.
Eksempel gaskedel(Program& program);

// Open fireplace, one open face 0.8 m by 0.55 m, 220 mm collar; a short square
// flue pipe into a 7 m brick chimney, its top metre outdoors.
Eksempel aaben_pejs(Program& program);

// 8 kW wood stove with its own flue-gas values (no open-fire defaults): 150 mm
// collar, 1 m of black steel pipe into 6.5 m of insulated steel chimney.
Eksempel braendeovn(Program& program);

// Chooses the resistances in the dialog's logic, as the ">" button does.
void vaelg_modstande(Rorzeta& zeta, const std::vector<Modstand>& modstande);

} // namespace skaermbilleder
} // namespace korvadis
