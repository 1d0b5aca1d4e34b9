#pragma once

// The program's windows, made by the parts of the program that own them. The
// main window creates each connected window once at start-up, in this order,
// and again at "Ny sag", over the new dialog logic; a menu entry whose window
// is not connected stays disabled.

#include <QDialog>

#include <functional>

namespace korvadis {

class Program;

enum class Vindue {
    // Created while the progress bar fills.
    om,
    rorzeta,  // the flue pipe's single resistances
    skorzeta, // the chimney's single resistances
    beskrivelse,
    rogror,
    braendsel,
    kedel,
    skorsten,
    forudsaetninger,
    produktvalg,
    kurve,
    resultater,
    // Created afterwards, without progress.
    materialer,
    pejs,
    udskrift,
    pejsbillede,
    projektdata,
    antal
};

// Makes the window; ejer is the main window (its parent).
using Vinduesfabrik = std::function<QDialog*(Program& program, QWidget* ejer)>;
void saet_vinduesfabrik(Vindue vindue, Vinduesfabrik fabrik);
const Vinduesfabrik& vinduesfabrik(Vindue vindue);

// The window created for this run (until the next "Ny sag"); nullptr when it is
// not connected or not created yet. Windows find each other through it.
QDialog* vindue(Vindue vindue);

// "Udskriv": the project data dialog, then the results window.
using Resultatvisning = std::function<void(Program& program, QWidget* ejer)>;
void saet_resultatvisning(Resultatvisning visning);
const Resultatvisning& resultatvisning();

namespace detalje {
// Kept by the main window as it creates and destroys the windows.
void saet_vindue(Vindue vindue, QDialog* dialog);
} // namespace detalje

} // namespace korvadis
