#pragma once

// The case record with the logic of every input dialog, created at start-up
// and again by "Ny sag". The input windows work on it; the program state of
// the application layer extends it by the calculation tables and the rest.

#include "case/sag.h"
#include "dialogs/rogbrand.h"
#include "dialogs/rogdef.h"
#include "dialogs/rogforud.h"
#include "dialogs/rogkedel.h"
#include "dialogs/rogpejs.h"
#include "dialogs/rorzeta.h"
#include "dialogs/sektionsbeskrivelse.h"

#include <QString>

#include <memory>

namespace korvadis {

class Indtastning {
public:
    Indtastning();
    Indtastning(const Indtastning&) = delete;
    Indtastning& operator=(const Indtastning&) = delete;

    // Creates every dialog's logic afresh, in the start-up order; the dialogs'
    // members of the case record go back to their defaults. Section records,
    // the remembered product selection and the case-wide values are kept.
    void opret_dialoger();

    Sag sag;
    std::unique_ptr<Rogforud> forudsat;
    std::unique_ptr<Rogbrand> braendsel;
    std::unique_ptr<Rogkedel> kedel;
    std::unique_ptr<Rogpejs> pejs;
    std::unique_ptr<Rorzeta> rorzeta;  // the flue pipe's single resistances
    std::unique_ptr<Rorzeta> skorzeta; // the chimney's single resistances
    std::unique_ptr<Sektionsbeskrivelse> rogror;
    std::unique_ptr<Sektionsbeskrivelse> skorstenen;
    std::unique_ptr<Rogdef> materialer;

    // The folder the program started in (where the tables lie) and the folder
    // the case and resistance-list dialogs were last confirmed in.
    QString startmappe;
    QString sagsmappe;
};

} // namespace korvadis
