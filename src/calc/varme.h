#pragma once

// Heat transfer through the wall of a flue-pipe or chimney section and the
// resulting flue-gas temperatures (DIN 4705). Temperatures in °C, heat-transfer
// coefficients in W/(m²K), insulance in m²K/W.
//
// Like the flow formulas, every function throws RegneFejl instead of returning
// a value that is not finite or of dividing by zero.

namespace korvadis {

// Thermal conductivity lambda [W/(m K)] of the flue gas.
double varmeledningsevne(double t);

// Friction factor from the Colebrook equation by halving between 0.2 and 0.006,
// until |f(psi)| < 1e-5 or after this many steps.
constexpr int bisektion_maks_trin = 1000;
// Rough wall of roughness r in a flue of hydraulic diameter Dh.
double friktionstal_bisektion(double Re, double r, double Dh);
// Smooth wall.
double friktionstal_bisektion(double Re);

// The steps of the inner heat-transfer coefficient, each from those before it.
struct AlfaInde {
    double lambda = 0; // thermal conductivity
    double eta = 0;    // viscosity
    double rho = 0;    // density at the outside air pressure
    double w = 0;      // mean velocity
    double Re = 0;     // Reynolds number
    double Pr = 0;     // Prandtl number
    double psi = 0;    // friction factor of the wall (64/Re below Re 2300)
    double psi0 = 0;   // friction factor of a smooth wall (64/Re below Re 2300)
    double Nu = 0;     // Nusselt number, at Re 2300 (its psi/psi0 too) where Re is below
    double alfa = 0;   // inner heat-transfer coefficient alpha_i
};

constexpr double kritisk_reynoldstal = 2300; // from here on the flow counts as turbulent

AlfaInde alfa_inde_forloeb(double r, double t, double m, double Dh, double cp, double pL, double R,
                           double A, double L);
// Inner heat-transfer coefficient alpha_i of a section of length L.
double alfa_inde(double r, double t, double m, double Dh, double cp, double pL, double R, double A,
                 double L);

// Heat-transfer coefficient k of the wall: SH is the correction for fluctuating
// operation (1 in the second pass), isolans the wall's insulance 1/Lambda, Da the
// outer diameter, alfa_a the outer heat-transfer coefficient.
double k_vaerdi(double alfa_i, double SH, double isolans, double Dh, double Da, double alfa_a);

// Cooling number K of a section of inner perimeter U and length L.
double afkoelingstal(double U, double k, double L, double m, double cp);

// Mean and exit temperature of a section entered at te, with ambient temperature tu.
double middeltemperatur(double tu, double te, double K);
double udgangstemperatur(double tu, double te, double K);

// Inner wall temperature at the top of a section with exit temperature to and
// ambient temperature tuo at the mouth.
double indervaegtemperatur(double to, double k, double alfa_i, double tuo);

// Insulance of a wall of up to three layers around a flue of diameter D0: layer n
// reaches from D(n-1) to Dn and conducts with lambda_n. A layer with D(n-1) <= 0,
// Dn/D(n-1) <= 1 or lambda_n <= 0 adds nothing.
double isolans_lag(double D0, double D1, double lambda1, double D2, double lambda2, double D3,
                   double lambda3);

// Thickness of that wall, field 10 of a class: from D0 to the outermost diameter
// of a layer the insulance counts, halved. (Only the middle layer, (D2 - D1) / 2,
// left the liner and the outer shell out, and was negative without D2.)
double vaegtykkelse_lag(double D0, double D1, double lambda1, double D2, double lambda2, double D3,
                        double lambda3);

} // namespace korvadis
