#pragma once

// The message, file-dialog and input-box services as Qt dialogs.

namespace korvadis {

// Installs all three services (vis_besked, vaelg_fil, vis_inputboks).
void installer_dialogtjenester();

} // namespace korvadis
