#pragma once

// Boiler data: heat output and the flue outlet, with the DIN 4705 default
// formulas of the chosen fuel (field 21 of "fuel.txt", the default code K).

#include "case/feltgraenser.h"
#include "case/sag.h"
#include "faelles/feltstatus.h"

#include <QString>

#include <optional>

namespace korvadis {

// The DIN 4705 defaults by default code K and heat output Q [kW]. Nothing for a
// code other than 1, 2, 3. Beyond the range a formula is written for, the
// formula at the nearest end of it is taken (K 1: Q up to 2000 kW; K 2: up to
// 1000 kW, underpressure above 50 kW up to 350 kW). lg of Q <= 0 throws RegneFejl.
std::optional<double> din_virkningsgrad(int K, double Q);                           // [%]
std::optional<double> din_co2(int K, double Q, double F15, double F16, double F17); // [%]
std::optional<double> din_undertryk(int K, double Q);                               // [Pa]
// Flue-gas mass flow [kg/s] from the fired output Qf [kW] and the CO2 content;
// 0 when the CO2 content is not above 0.
double din_massestrom(double Qf, double co2, double F6, double F7);
// Provisional hydraulic diameter [m] of the outlet for a mass flow > 0.
double forelobig_hydraulisk_diameter(double massestrom);

class Rogkedel {
public:
    explicit Rogkedel(Sag& sag);

    // Recomputes the fired output and every ticked value from the heat output
    // and the selected fuel's default code, and the provisional diameter.
    // Values are written with their decimals and read back from that text.
    // Without a line for the selected fuel only the fired output and the
    // diameter (from the mass flow's text) are computed.
    // An efficiency of 0 throws RegneFejl; a missing "fuel.txt" IoFejl.
    void beregn_kedeldata();

    // Applies the outlet shape's code (field 4 of "form.txt"): circular and
    // square copy a_maal into b_maal and lock it; rectangular frees it.
    void anvend_kedelform();

    // Tick boxes, from the tick's current state in sag.rogvarmegiver (a window
    // or the case-file reader sets the tick first, then calls its handler):
    // unticked frees the field, which keeps its text; ticked locks it and runs
    // beregn_kedeldata.
    void din01Click(); // vgrad
    void din02Click(); // co2_indhold
    void din03Click(); // massestrom
    void din04Click(); // undertryk
    void din06Click(); // dp_forbraendingsluft

    void formenChange() { anvend_kedelform(); }

    // Leaving a number field: the window has written the typed text into
    // sag.rogvarmegiver. Range check (text corrected to a bound when out of
    // range), then beregn_kedeldata. True: the range message was shown and the
    // field takes the focus again.
    bool varmeeffektExit();
    bool vgradExit();
    bool co2_indholdExit();
    bool massestromExit();
    bool roggastempExit();
    bool undertrykExit();
    bool a_maalExit();
    bool b_maalExit();
    bool dp_forbraendingsluftExit();

    // Activation: texts, the five tick boxes in order, beregn_kedeldata,
    // anvend_kedelform.
    void aktiver();

    // OK: the outlet dimensions go on to the flue pipe and chimney dialogs,
    // into a shown a_maal or b_maal that reads 0. The window closes itself.
    void AfslutClick();
    // Closes keeping every change.
    void AfbrydClick() {}

    struct Felter {
        Feltstatus varmeeffekt;
        Feltstatus vgrad;
        Feltstatus indfyret_effekt; // never editable
        Feltstatus co2_indhold;
        Feltstatus massestrom;
        Feltstatus undertryk;
        Feltstatus roggastemp;
        Feltstatus formen;
        Feltstatus a_maal;
        Feltstatus b_maal;
        Feltstatus dp_forbraendingsluft;
        Feltstatus forelobig_diameter; // never shown
    };
    const Felter& felt() const { return felt_; }

    struct Tekster {
        QString titel; // caption and group box
        QString din;   // the five tick boxes
        QString afslut;
        QString afbryd;
        QString hjaelp;
    };
    const Tekster& tekster() const { return tekster_; }

    static constexpr int hjaelp_emne = 90;

private:
    void anvend_kryds(bool kryds, Feltstatus& felt);
    bool udgang(QString& tekst, const Feltstatus& felt, Feltgraense g);

    Sag& sag_;
    Felter felt_;
    Tekster tekster_;
};

} // namespace korvadis
