#pragma once

// Fuel selection: the fuel list from "fuel.txt" and applying the chosen fuel
// (plant picture and fuel group of the case).

#include "case/sag.h"

#include <QString>

namespace korvadis {

class Rogbrand {
public:
    explicit Rogbrand(Sag& sag) : sag_(sag) {}

    // Fills the fuel list (sag.braendsel.liste1) from "fuel.txt" in the current
    // language, keeping the selected position; with nothing selected before,
    // the first fuel is selected. Throws IoFejl when the table cannot be read.
    void indlaes_braendselsliste();

    // Applies the selected fuel: sag.plantbillede from field 22 of its line and
    // sag.braendselsgruppe from field 23 ("1" solid, "2" oil, "3" gas; other
    // texts keep the group). Nothing happens without a selection, nor when no
    // line of the table carries the selected name. The window that shows the
    // plant picture loads the new sag.plantbillede.
    void anvend_braendsel();

    // Activation: reloads the list, then looks up the texts.
    void aktiver();

    // The window writes the user's choice into sag.braendsel.liste1 before
    // calling these, and closes itself afterwards.
    void OKClick() { anvend_braendsel(); }
    void liste1DblClick() { anvend_braendsel(); }
    // Closes without applying: the list keeps the user's choice, picture and
    // fuel group stay those of the fuel applied last.
    void AfbrydClick() {}

    struct Tekster {
        QString titel; // caption
        QString box1;
        QString ok;
        QString afbryd;
        QString hjaelp;
    };
    const Tekster& tekster() const { return tekster_; }

    static constexpr int hjaelp_emne = 20;

private:
    Sag& sag_;
    Tekster tekster_;
};

} // namespace korvadis
