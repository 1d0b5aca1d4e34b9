#pragma once

// The busy cursor on the screen: Qt Gui's override cursor, where a
// QGuiApplication runs. The application object and the tests put it in charge
// of every Ventemarkoer (faelles/ventemarkoer.h).

namespace korvadis {

void brug_skaermmarkoer();

} // namespace korvadis
