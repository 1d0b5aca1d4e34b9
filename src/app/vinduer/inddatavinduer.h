#pragma once

// Connects the windows of the fuel, design-conditions, boiler, fireplace and
// stove dialogs and of the fireplace picture to the main window's window list.

namespace korvadis {

void saet_inddatavinduer();

} // namespace korvadis
