#pragma once

// The maker's logo "logo.bmp" of the working folder, shown by the main window
// and the about box.

#include <QPixmap>

namespace korvadis {

// Throws IoFejl when the picture cannot be read.
QPixmap indlaes_logo();

} // namespace korvadis
