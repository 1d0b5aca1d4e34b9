#pragma once

// Design conditions: placement, height, temperatures and the DIN 4705 safety
// values. A ticked "DIN 4705" box locks its field at the standard value: the
// placement's temperatures for the first three, fixed texts for the others.

#include "case/sag.h"
#include "faelles/feltstatus.h"

#include <QString>

namespace korvadis {

class Rogforud {
public:
    explicit Rogforud(Sag& sag);

    // Applies the seven tick boxes din01 to din07, in that order.
    void anvend_din_forudsat();

    // One tick box, from its current state in sag.forudsat (a window or the
    // case-file reader sets the tick first, then calls its handler): ticked
    // writes the standard value and locks the field; unticked unlocks the field,
    // which keeps its text. Without a selected placement the temperature fields
    // keep their texts.
    void din01Click(); // udetemp: field 5 of the placement
    void din02Click(); // omgtemp: field 6
    void din03Click(); // omgtemp_munding: field 7
    void din04Click(); // gaskonst "288"
    void din05Click(); // sh "0.5"
    void din06Click(); // se "1.2"
    void din07Click(); // forhold_luft_roggas "0.9"

    // The window has written the new position into sag.forudsat.placering.
    void placeringChange() { anvend_din_forudsat(); }

    // Range checks when a field is left: the window has written the typed text
    // into sag.forudsat; the text is corrected to a bound when out of range.
    // True: the range message was shown and the field takes the focus again.
    bool geohojdeExit();
    bool udetempExit();
    bool omgtempExit();
    bool omgtemp_mundingExit();
    bool gaskonstExit();
    bool shExit();
    bool seExit();
    bool forhold_luft_roggasExit();

    // Activation: looks up every text, then anvend_din_forudsat.
    void aktiver();

    // Closing keeps every change; neither button does more.
    void AfslutClick() {}
    void AfbrydClick() {}

    struct Felter {
        Feltstatus placering;
        Feltstatus geohojde;
        Feltstatus udetemp;
        Feltstatus omgtemp;
        Feltstatus omgtemp_munding;
        Feltstatus gaskonst;
        Feltstatus sh;
        Feltstatus se;
        Feltstatus forhold_luft_roggas;
    };
    const Felter& felt() const { return felt_; }

    struct Tekster {
        QString titel; // caption and group box
        QString din;   // the seven tick boxes
        QString afslut;
        QString afbryd;
        QString hjaelp;
    };
    const Tekster& tekster() const { return tekster_; }

    static constexpr int hjaelp_emne = 30;

private:
    void anvend_placering(bool kryds, Feltstatus& felt, QString& tekst,
                          const QStringList& vaerdier);

    Sag& sag_;
    Felter felt_;
    Tekster tekster_;
};

} // namespace korvadis
