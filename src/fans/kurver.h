#pragma once

// Curve formulas of the fan selection: the density correction of the stored
// 20 °C curves, the intersection with the plant characteristic, and the small
// curves behind the report values.

#include <QString>

#include <optional>

namespace korvadis {

// Density of air [kg/m3] at t [°C].
double luftens_massefylde(double t);
// How much of its stored 20 °C pressure a fan delivers when it moves gas of t [°C].
double massefyldeforhold(double t);

// c2·x² + c1·x + c0 for a triple stored constant, quadratic, linear.
double polynomievaerdi(double c0, double c2, double c1, double x);
// Power law y1·(x/x1)^n through two points written "x/y"; nothing when a step
// cannot be computed (a logarithm of a value that is not positive, x1 = x2).
std::optional<double> potenskurve(double x, const QString& punkt1, const QString& punkt2);
// Straight line through two points written "x/y"; nothing when x1 = x2.
std::optional<double> lineaer_kurve(double x, const QString& punkt1, const QString& punkt2);

// Where a fan's density-corrected curve meets the plant characteristic p = k·Q²
// through the operating point (Q, P).
struct Skaering {
    int qs = 0;          // flow at the intersection, to the nearest m3/h
    int ps = 0;          // pressure there, to the nearest Pa
    bool ok = false;     // ps >= P: the fan reaches the required pressure
    bool fundet = false; // an intersection was computed at all (else no near miss)
};
// No intersection for Q <= 0 or P <= 0, nor when Newton's method meets a zero
// derivative or an iterate of 0.
Skaering skaeringspunkt(double q, double p, double t, double a0, double a1, double a2);

} // namespace korvadis
