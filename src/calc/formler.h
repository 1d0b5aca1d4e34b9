#pragma once

// Air and flue-gas properties, flow and pressure formulas of the chimney
// calculation (DIN 4705). SI units throughout: temperatures in °C, pressures in
// Pa, lengths in m, areas in m², mass flow in kg/s, contents in %.
//
// Every function is pure apart from zeta_overgang, which reads the contraction
// table. A function whose arguments leave it undefined (division by zero,
// logarithm of a number <= 0) or whose result is not finite throws RegneFejl;
// none returns NaN or infinity.

#include <QString>

#include <span>
#include <vector>

namespace korvadis {

constexpr double nulpunkt_kelvin = 273.15;  // absolute temperature = t + 273.15
constexpr double tyngdeacceleration = 9.81; // g [m/s²]

// x to the power y; 1 for x <= 0.
double potens(double x, double y);

// Outside air pressure pL at height z, lowered by 4300 Pa for unfavourable weather.
double lufttryk(double z, double RL, double tL);

// Density of a gas of gas constant Rx at pressure p and temperature t.
double densitet(double p, double Rx, double t);

// Gas constant R of the flue gas; fR = F8 of the fuel.
double gaskonstant_roggas(double RL, double fR, double sCO2);

// Water-vapour content sH2O [%]; fw = F14 of the fuel. The 1.1 % is the air's humidity.
double vanddampindhold(double fw, double sCO2);

// Partial pressure pD of the water vapour at outside air pressure pL.
double vanddamp_partialtryk(double sH2O, double pL);

// Water dew point tp of the flue gas.
double dugpunkt(double pD);

// Specific heat capacity cp [J/(kg K)]; fc1, fc2, fc3, fc0 = F10, F11, F12, F13.
double varmekapacitet(double t, double fc1, double fc2, double fc3, double fc0, double sCO2);

// Dynamic viscosity eta [Pa s] of the flue gas.
double viskositet(double t);

// Mean velocity w of a mass flow m through area A at density rho.
double middelhastighed(double m, double A, double rho);

double reynoldstal(double rho, double w, double Dh, double eta);

// Friction factor psi of a section: Colebrook solved by fixed-point iteration
// from psi = 1 until the relative change is below 1e-9, at most this many steps.
constexpr int friktionstal_maks_trin = 1000;
double friktionstal(double Dh, double w, double t, double r, double rho);
// The same, returning every iterate in order (the last one is the result).
std::vector<double> friktionstal_forloeb(double Dh, double w, double t, double r, double rho);

// A point of an interpolation table.
struct Punkt {
    double x = 0;
    double y = 0;
};

// Linear interpolation in points of rising x; held at the end values outside
// them. An empty table gives 0.
double interpoler(double x, std::span<const Punkt> punkter);

// The contraction table: lines of the single-resistance table whose field 7
// contains "6", x from field 8 (area ratio), y from field 4 (zeta referred to
// the outlet), in file order. Throws IoFejl when the file cannot be opened.
std::vector<Punkt> kontraktionspunkter(const QString& filnavn = QStringLiteral("zeta.txt"));

// Resistance number zeta_o of the change of cross-section from the outlet (A0)
// into the flue pipe (A). 0 without reading the table when A >= A0, and 0 when
// the table has no point.
double zeta_overgang(double A0, double A, const QString& filnavn = QStringLiteral("zeta.txt"));

// Static draught PH of height H.
double statisk_traek(double H, double g, double rhoL, double rho);

// Change of dynamic pressure from the element before (rho_f, w_f) into the section (rho, w).
double dynamisk_trykaendring(double rho, double w, double rho_f, double w_f);

// Safety number S applied to the change of dynamic pressure: SE for a rise, 1 for a fall.
double sikkerhedstal(double dPdyn, double SE);

// Pressure loss PR of a section.
double tryktab_sektion(double SE, double psi, double L, double Dh, double sum_zeta, double rho,
                       double w, double S, double dPdyn);

// Loss Po at the change of cross-section, at the outlet's density and velocity.
double tryktab_overgang(double SE, double zeta_o, double rho0, double w0);

} // namespace korvadis
