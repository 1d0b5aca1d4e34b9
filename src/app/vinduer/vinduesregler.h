#pragma once

// Rules every window of the program follows, kept in one place so that a
// window added later follows them without code of its own:
// - a window opens inside the screen's available area (taskbar and panels
//   left free), centred on the window it belongs to, and never larger than
//   that area;
// - F1 opens the help of the window in front: its help button (object name
//   beginning with "Hjaelp" in any letter case), or the help system's menu
//   entry in the main window;
// - a dialog, each time it is shown, starts with the focus on its first field,
//   and Enter presses its default button wherever the focus is.
// installer_vinduesregler() and the application object (applikation.h) put
// them in force for the whole program.

#include <QMargins>
#include <QRect>

class QEvent;
class QObject;
class QWidget;

namespace korvadis {

// Where a window of the size in ramme (its frame included) goes: centred on
// ejer (an empty rectangle: on the area), then moved and shrunk to lie inside
// omraade.
QRect placering(const QRect& ramme, const QRect& ejer, const QRect& omraade);

// Places one top-level window by that rule, as it is about to be shown; the
// frame the window manager draws is counted where it is known.
void placer_vindue(QWidget* vindue);

// A window that grew past the area's edge (new texts, a widened list) is
// moved back inside, no further than it must.
void hold_inden_for_skaermen(QWidget* vindue);

// The placement rules, run by the application object once a Show or Resize
// event has been delivered: a window sets its texts, and so its size, while it
// is shown.
void vinduesregel_efter(QObject* modtager, QEvent* haendelse);

// Opens the help topic of the window, as F1 does; false when it has none.
bool vis_vinduets_hjaelp(QWidget* vindue);

// Installs the F1 rule as an event filter of the application. Safe to call
// more than once.
void installer_vinduesregler();

} // namespace korvadis
