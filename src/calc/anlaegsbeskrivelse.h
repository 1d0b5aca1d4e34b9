#pragma once

// What the plant description window decides, without the window: its texts
// (the heat-producer button named after the producer), which input dialog the
// heat-producer button opens, what an input dialog leaves behind, the
// calculate command, when the fan selection and printing may start, and the
// EN 13384-1 block beside the picture's DIN 4705 lines. The window shows the
// states, opens the dialogs and redraws the picture.

#include "calc/beregning.h"
#include "calc/en13384_visning.h"

#include <QString>

#include <functional>

namespace korvadis {

class Anlaegsbeskrivelse {
public:
    Anlaegsbeskrivelse(Sag& sag, Regnetabeller& tabeller);

    struct Felter {
        QString titel;
        QString braendsel1;
        QString varmegiver;
        QString rogror1;
        QString skorsten;
        QString beregnknap;
        QString produktvalg;
        QString kopier;
        QString udskrift;
        QString hjaelp;
        QString afslut;
    };
    const Felter& felter() const { return felter_; }

    // Help topic of the window.
    static constexpr int hjaelp_emne = 10;

    // Activation: every text; a case that may be printed (a calculation ran
    // since the last input that takes it back) also opens the fan selection.
    void FormActivate();

    // The input buttons: vis_dialog shows the dialog modally. When it changed
    // the case, the result is no longer valid, and except after the flue
    // pipe's dialog printing and fan selection wait for the next calculation.
    void Braendsel1Click(const std::function<void()>& vis_dialog);
    // vis_dialog gets whether the boiler's dialog is meant (else the
    // fireplace and stove dialog).
    void VarmegiverClick(const std::function<void(bool er_kedel)>& vis_dialog);
    void rogror1Click(const std::function<void()>& vis_dialog);
    void SkorstenClick(const std::function<void()>& vis_dialog);

    // The calculate command (beregn_kommando); when it succeeds printing may
    // start, and the fan selection too when the chimney's draught falls short.
    // Returns what the calculation returned.
    bool beregnknapClick(Afsender afsender);

    // The EN 13384-1 block: the check of the case while its calculation is
    // valid, made without a message box (what keeps it from being made is
    // the block's one line); empty while there is no valid calculation.
    // Renewed by the calculate command, activation and the input buttons;
    // opdater_en13384 renews it after anything else that may calculate.
    const En13384beskrivelse& en13384() const { return en13384_; }
    void opdater_en13384();

    // The buttons' enabled states; each needs its window to be connected.
    bool produktvalg_aktiv(bool vindue_findes) const { return produktvalg_ && vindue_findes; }
    bool udskrift_aktiv(bool visning_findes) const { return udskrift_ && visning_findes; }

private:
    void efter_indtastning(bool udskrift);

    Sag& sag_;
    Regnetabeller& tabeller_;
    Felter felter_;
    En13384beskrivelse en13384_;
    bool produktvalg_ = false;
    bool udskrift_ = false;
};

} // namespace korvadis
