#pragma once

// The fan selection's state over a case record: the selection dialog's logic
// and the curve window's, made at start-up and again by "Ny sag" with the
// other dialogs. The program state holds one; the windows, the command line
// and the reports work on it.

#include "calc/tabeller.h"
#include "case/sag.h"
#include "fans/kurvevisning.h"
#include "fans/produktvalg.h"

#include <memory>

namespace korvadis {

class Rogsugervalg {
public:
    // The tables of the last calculation give the diagram its density.
    Rogsugervalg(Sag& sag, const Regnetabeller& tabeller);
    Rogsugervalg(const Rogsugervalg&) = delete;
    Rogsugervalg& operator=(const Rogsugervalg&) = delete;

    // Both logics afresh: lists, found fans and exported choice start over.
    void opret_produktvalg();

    std::unique_ptr<Produktvalg> produktvalg;
    std::unique_ptr<Kurvevisning> kurvevisning;

private:
    Sag& sag_;
    const Regnetabeller& tabeller_;
};

} // namespace korvadis
