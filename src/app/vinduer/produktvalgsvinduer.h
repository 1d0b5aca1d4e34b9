#pragma once

#include "fans/vinduer/produktvalg_vindue.h"

namespace korvadis {

// Connects the product selection window (not modal from the main menu, modal
// from the plant description) and the capacity-curve window, over the
// program's selection state.
void saet_produktvalgsvinduer();

// The curve window's print commands: "udskriv" prints the diagram as a graphic
// page on the printer the platform print dialog chooses, "Printeropsaetning"
// is the report layer's own printer set-up.
Kurvehandlinger kurvehandlinger();

} // namespace korvadis
