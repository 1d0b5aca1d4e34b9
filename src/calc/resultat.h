#pragma once

// The values of one DIN 4705 calculation by name: one struct for the heat
// producer, the design conditions and the outlet, one per section of the flue
// pipe and of the chimney (with one struct per pass over it), one for the final
// values. Which row and column of the calculation sheet each value has is
// said in one place, calc/raekker.h; "result.dat", the report texts and the
// plant picture come from the sheet made from these by that list.

#include <array>

namespace korvadis {

// The heat producer as the calculation read it, with its outlet.
struct Varmegiverdata {
    double QN = 0;        // heat output [kW]; 0 for a stove or fireplace
    double vgrad = 0;     // efficiency [%]; 0 for a stove or fireplace
    double indfyret = 0;  // fired heat input [kW]; 0 for a stove or fireplace
    double sigma_CO2 = 0; // CO2 content of the flue gas [%]
    double m = 0;         // flue-gas mass flow [kg/s]
    double tW = 0;        // flue-gas temperature at the outlet [°C]
    double PW = 0;        // draught needed behind the heat producer [Pa]
    double PL = 0;        // pressure loss of the combustion-air supply [Pa]
    double A0 = 0;        // outlet: area [m2]
    double U0 = 0;        // outlet: perimeter [m]
    double Dh0 = 0;       // outlet: hydraulic diameter [m]
};

// The design conditions and what follows from them with the fuel.
struct Forudsaetningsdata {
    double z = 0;         // geodetic height [m]
    double pL = 0;        // outside air pressure [Pa]
    double tL = 0;        // outside air temperature [°C]
    double tuo = 0;       // ambient temperature at the chimney's mouth [°C]
    double RL = 0;        // gas constant of air [J/(kg K)]
    double rhoL = 0;      // density of the outside air [kg/m3]
    double R = 0;         // gas constant of the flue gas [J/(kg K)]
    double sigma_H2O = 0; // water-vapour content of the flue gas [%]
    double tp = 0;        // dew point of the flue gas [°C]
    double SH = 0;        // correction for fluctuating operation
    double SE = 0;        // flow safety number
};

// The flue gas at the outlet and its change of cross-section into the flue pipe.
struct Afgangsstroemning {
    double rho0 = 0;   // density at the outlet [kg/m3]
    double w0 = 0;     // velocity in the outlet [m/s]
    double zeta_o = 0; // resistance of the change of cross-section
    double Po = 0;     // its pressure loss [Pa]
};

// A section as read from its record.
struct Sektionsgeometri {
    double L = 0;        // length [m]
    double H = 0;        // effective height [m]
    double A = 0;        // cross-section area [m2]
    double U = 0;        // inner perimeter [m]
    double Dh = 0;       // hydraulic diameter [m]
    double s = 0;        // wall thickness [m]
    double Da = 0;       // outer diameter, Dh + 2 s [m]
    double isolans = 0;  // insulance of the wall [m2K/W]
    double ude = 0;      // 0 indoors, 1 outdoors
    double alfa_a = 0;   // outer heat-transfer coefficient [W/(m2K)]
    double r = 0;        // roughness of the wall [m]
    double tu = 0;       // ambient temperature [°C]
    double sum_zeta = 0; // sum of the single resistances
};

// First temperature pass (with SH), iterated on the mean temperature.
struct Temperaturpass1 {
    double te = 0;       // entry temperature [°C]
    double tm_skoen = 0; // last estimate tm* of the mean temperature [°C]
    double cp = 0;       // specific heat capacity at tm* [J/(kg K)]
    double alfa_i = 0;   // inner heat-transfer coefficient [W/(m2K)]
    double k = 0;        // heat-transfer coefficient of the wall [W/(m2K)]
    double K = 0;        // cooling number
    double tm = 0;       // mean temperature [°C]
    double forskel = 0;  // tm* - tm of the last step [K]
    double to = 0;       // exit temperature [°C]
};

// Second temperature pass (SH = 1) with the first pass's cp and alfa_i.
struct Temperaturpass2 {
    double k1 = 0;   // heat-transfer coefficient of the wall [W/(m2K)]
    double K1 = 0;   // cooling number
    double tm1 = 0;  // mean temperature [°C]
    double to1 = 0;  // exit temperature [°C]
    double Tiob = 0; // chimney: inner wall temperature at the section's top [°C]
};

// Density and velocity at the first pass's mean temperature.
struct Stroemning {
    double rho = 0; // [kg/m3]
    double w = 0;   // [m/s]
};

// The pressure pass.
struct Trykpass {
    double PH = 0;    // static draught [Pa]
    double dPdyn = 0; // change of dynamic pressure into the section [Pa]
    double S = 0;     // safety number applied to it (SE or 1)
    double psi = 0;   // friction factor
    double PR = 0;    // pressure loss [Pa]
    double PR_Po = 0; // flue pipe: PR plus the outlet's Po (section 1) [Pa]
    double netto = 0; // flue pipe: net draught need, PR_Po - PH [Pa]
    double P = 0;     // running sum up to this section: Pze (flue pipe), Pz (chimney) [Pa]
};

// One section of the flue pipe or the chimney; a section that is not present
// (A-dimension or length 0) holds 0 everywhere.
struct Rorsektion {
    bool til_stede = false;
    Sektionsgeometri geometri;
    Temperaturpass1 pass1;
    Temperaturpass2 pass2;
    Stroemning stroemning;
    Trykpass tryk;
};

// Minimum draught, velocity and slenderness and the five comparison values;
// each comparison value is greater than 0 when its condition is met.
struct Slutvaerdier {
    double Pzmin = 0;        // minimum draught [Pa]
    double wmin = 0;         // minimum velocity [m/s]
    double slankhed_max = 0; // greatest slenderness (H/Dh)max
    double Pz_Pze = 0;       // [Pa]
    double Tiob_Tg = 0;      // [K]
    double Pz_Pzmin = 0;     // [Pa]
    double wm_wmin = 0;      // [m/s]
    double slankhed = 0;     // (H/Dh)max - H/Dh
};

constexpr int antal_rorsektioner = 4;

struct Regneresultat {
    Varmegiverdata varmegiver;
    Forudsaetningsdata forudsat;
    Afgangsstroemning afgang;
    std::array<Rorsektion, antal_rorsektioner> rogror;
    std::array<Rorsektion, antal_rorsektioner> skorsten;
    Slutvaerdier slut;

    // The last present section of a pipe (the chimney's is the one at its top);
    // nullptr when none is present.
    static const Rorsektion* sidste(const std::array<Rorsektion, antal_rorsektioner>& ror) {
        const Rorsektion* s = nullptr;
        for (const Rorsektion& k : ror) {
            if (k.til_stede) {
                s = &k;
            }
        }
        return s;
    }
};

} // namespace korvadis
