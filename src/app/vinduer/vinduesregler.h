#pragma once

// Rules every window of the program follows, kept in one place so that a
// window added later follows them without code of its own:
// - a window opens inside the screen's available area (taskbar and panels
//   left free), centred on the window it belongs to, and never larger than
//   that area;
// - F1 opens the help of the window in front: its help button (object name
//   beginning with "Hjaelp"), or the help system's menu entry in the main
//   window.
// installer_vinduesregler() puts them in force for the whole application.

#include <QMargins>
#include <QRect>

class QWidget;

namespace korvadis {

// Where a window of the size in ramme (its frame included) goes: centred on
// ejer (an empty rectangle: on the area), then moved and shrunk to lie inside
// omraade.
QRect placering(const QRect& ramme, const QRect& ejer, const QRect& omraade);

// Places one top-level window by that rule, as it is about to be shown; the
// frame the window manager draws is counted where it is known.
void placer_vindue(QWidget* vindue);

// Opens the help topic of the window, as F1 does; false when it has none.
bool vis_vinduets_hjaelp(QWidget* vindue);

// Installs both rules as an event filter of the application. Safe to call more
// than once.
void installer_vinduesregler();

} // namespace korvadis
