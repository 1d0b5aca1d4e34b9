#pragma once

// The state of a running program: the case record with every subsystem's
// logic and the tables of the last calculation, created at start-up. Windows
// and the command line work on one Program; each subsystem is handed the part
// it works on.

#include "calc/tabeller.h"
#include "dialogs/indtastning.h"
#include "fans/rogsugervalg.h"

#include <QString>

#include <functional>
#include <memory>

namespace korvadis {

class Aendringsvagt;

// The tables of the last calculation: all cells 0 until the first one. A base
// of its own, so they exist before the fan selection that reads them.
struct Beregningstabeller {
    Regnetabeller tabeller;
};

struct Husket_ny_sag;

// The fan selection (Rogsugervalg) is made afresh with the dialogs at "Ny sag".
class Program : public Indtastning, public Beregningstabeller, public Rogsugervalg {
public:
    Program() : Rogsugervalg(sag, tabeller) {}

    // File names proposed by the case open and save dialogs.
    QString aaben_filnavn;
    QString gem_filnavn;

    // The windows over the dialogs' logic, when there are windows: they go
    // before the logic is made anew ("Ny sag", and loading, which starts from a
    // new case) and are made again over the new logic.
    std::function<void()> fjern_vinduer;
    std::function<void()> genskab_vinduer;

    // A new case as "Ny sag" made it without windows, with what it was made
    // from: the next one is the same while none of that has changed (a batch
    // loads one case after the other).
    std::shared_ptr<const Husket_ny_sag> husket_ny_sag;

    // Whether the case changed since it was loaded or saved: the main menu's
    // guard while there is one.
    Aendringsvagt* aendringsvagt = nullptr;
};

} // namespace korvadis
