#pragma once

namespace korvadis {

// Connects the product selection window (not modal from the main menu, modal
// from the plant description) and the capacity-curve window, over the
// program's selection state.
void saet_produktvalgsvinduer();

} // namespace korvadis
