#pragma once

// Connects the windows of the flue pipe and chimney dialogs, their two
// single-resistance dialogs and the classes and materials editor to the main
// window's window list.

namespace korvadis {

void saet_sektionsvinduer();

} // namespace korvadis
