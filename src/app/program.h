#pragma once

// The state of a running program: the case record with every subsystem's
// logic and the tables of the last calculation, created at start-up. Windows
// and the command line work on one Program; each subsystem is handed the part
// it works on.

#include "calc/tabeller.h"
#include "dialogs/indtastning.h"

#include <QString>

namespace korvadis {

class Program : public Indtastning {
public:
    // The tables of the last calculation: all cells 0 until the first one.
    Regnetabeller tabeller;

    // File names proposed by the case open and save dialogs.
    QString aaben_filnavn;
    QString gem_filnavn;
};

} // namespace korvadis
