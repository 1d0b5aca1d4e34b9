/*
 * Works out how flue gas cools along a section: gas properties and friction factors give the inner
 * coefficient, that and the wall's insulance give k, k gives the cooling number K, and K the mean
 * and exit temperatures. Results pass between these steps as arguments; only solved friction
 * factors are kept between calls. Insulance and k both refer to the inner surface, which is why K
 * takes the inner perimeter.
 */
#include "calc/varme.h"

#include "calc/formler.h"
#include "calc/svarhukommelse.h"
#include "faelles/fejl.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace korvadis {

namespace {

// Colebrook written as f(psi) = 0; f falls as psi rises.
double colebrook_rest(double psi, double Re, double ruhedsled) {
    const double arg = endelig(2.51 / (std::sqrt(psi) * Re), "friktionstal_bisektion") + ruhedsled;
    // A negative roughness term can pull the argument to zero or below, where the logarithm has no
    // finite value.
    if (!(arg > 0.0)) {
        throw RegneFejl(fejltekst(QStringLiteral("%1: logaritmen af %2 findes ikke"), 46063)
                            .arg(QStringLiteral("friktionstal_bisektion"))
                            .arg(arg));
    }
    return endelig(1.0 / std::sqrt(psi) + 2.0 * std::log10(arg), "friktionstal_bisektion");
}

// A root outside the bounds raises no error: with a roughness term above about 0.076, f stays
// positive up to psi 0.2, so psi_b climbs until the step limit and about 0.2 is returned.
double halvering_beregnet(double Re, double ruhedsled) {
    double psi_a = 0.2; // upper bound
    double psi_b = 0.006;
    double psi = 0.0;
    double f = 0.0;
    int n = 0;
    do {
        ++n;
        psi = (psi_a + psi_b) / 2.0;
        f = colebrook_rest(psi, Re, ruhedsled);
        // A negative f puts psi above the root: after the first midpoint 0.103 the next is 0.0545,
        // otherwise 0.1515.
        if (f < 0.0) {
            psi_a = psi;
        } else {
            psi_b = psi;
        }
    } while (!(std::fabs(f) < 0.00001) && n != bisektion_maks_trin);
    return psi;
}

// Both inputs of the solution form the key; a further input to halvering_beregnet must join it, or
// answers would be mixed up. Each thread has its own store.
double halvering(double Re, double ruhedsled) {
    thread_local Svarhukommelse<1024, 2> husket;
    return husket.svar({Re, ruhedsled}, [&] { return halvering_beregnet(Re, ruhedsled); });
}

} // namespace

double varmeledningsevne(double t) {
    return endelig(0.0223 + 0.000065 * t, "varmeledningsevne");
}

double friktionstal_bisektion(double Re, double r, double Dh) {
    return halvering(Re, endelig(r / (3.71 * Dh), "friktionstal_bisektion"));
}

double friktionstal_bisektion(double Re) {
    return halvering(Re, 0.0);
}

AlfaInde alfa_inde_forloeb(double r, double t, double m, double Dh, double cp, double pL, double R,
                           double A, double L) {
    AlfaInde a;
    a.lambda = varmeledningsevne(t);
    a.eta = viskositet(t);
    a.rho = densitet(pL, R, t);
    a.w = middelhastighed(m, A, a.rho);
    a.Re = endelig(a.w * Dh * a.rho / a.eta, "alfa_inde");
    a.Pr = endelig(a.eta * cp / a.lambda, "alfa_inde");
    // A Re of 0 makes 64/Re infinite and ends in an error.
    if (a.Re < kritisk_reynoldstal) {
        a.psi = endelig(64.0 / a.Re, "alfa_inde");
        a.psi0 = a.psi;
    } else {
        a.psi = friktionstal_bisektion(a.Re, r, Dh);
        a.psi0 = friktionstal_bisektion(a.Re);
    }
    // The correlation is one for turbulent flow: below Re 2300 its (Re^0.8 - 100)
    // drops under the laminar value and turns negative near Re 316, so slow gas
    // would warm up in a cold chimney. Below 2300 the heat transfer is taken at
    // Re 2300, as EN 13384-1 does, its roughness ratio psi/psi0 included: with the
    // laminar 64/Re the ratio fell to 1 at the switch and alpha_i jumped. Re itself,
    // psi and the friction stay as they are.
    const double Re_nu = std::max(a.Re, kritisk_reynoldstal);
    // In laminar flow a.psi holds 64/Re, so psi_nu is solved separately: at Re 1000 a.psi stays
    // 0.064.
    const double psi_nu = a.Re < kritisk_reynoldstal ? friktionstal_bisektion(Re_nu, r, Dh) : a.psi;
    const double psi0_nu = a.Re < kritisk_reynoldstal ? friktionstal_bisektion(Re_nu) : a.psi0;
    const double ruhedsfaktor = potens(endelig(psi_nu / psi0_nu, "alfa_inde"), 0.67);
    // The shorter the section, the larger the factor: 2 at L = Dh, about 1.21 at L = 10 Dh.
    const double indloebsfaktor = 1.0 + potens(endelig(Dh / L, "alfa_inde"), 0.67);
    a.Nu = endelig(ruhedsfaktor * 0.0214 * (potens(Re_nu, 0.8) - 100.0) * potens(a.Pr, 0.4) *
                       indloebsfaktor,
                   "alfa_inde");
    a.alfa = endelig(a.lambda * a.Nu / Dh, "alfa_inde");
    return a;
}

double alfa_inde(double r, double t, double m, double Dh, double cp, double pL, double R, double A,
                 double L) {
    return alfa_inde_forloeb(r, t, m, Dh, cp, pL, R, A, L).alfa;
}

// SH scales the wall and outer resistances but not the inner one, and Dh/Da refers the outer one
// to the inner surface.
double k_vaerdi(double alfa_i, double SH, double isolans, double Dh, double Da, double alfa_a) {
    const double indre = endelig(1.0 / alfa_i, "k_vaerdi");
    const double ydre = endelig(Dh / (Da * alfa_a), "k_vaerdi");
    return endelig(1.0 / (indre + SH * (isolans + ydre)), "k_vaerdi");
}

double afkoelingstal(double U, double k, double L, double m, double cp) {
    return endelig(U * k * L / (m * cp), "afkoelingstal");
}

double middeltemperatur(double tu, double te, double K) {
    const double spring = endelig((te - tu) / K, "middeltemperatur");
    return endelig(tu + spring * (1.0 - std::exp(-K)), "middeltemperatur");
}

double udgangstemperatur(double tu, double te, double K) {
    return endelig(tu + (te - tu) * std::exp(-K), "udgangstemperatur");
}

// The heat reaching the wall equals the heat passing through it, alfa_i * (to - wall) = k * (to -
// tuo).
double indervaegtemperatur(double to, double k, double alfa_i, double tuo) {
    const double forhold = endelig(k / alfa_i, "indervaegtemperatur");
    return endelig(to - forhold * (to - tuo), "indervaegtemperatur");
}

double isolans_lag(double D0, double D1, double lambda1, double D2, double lambda2, double D3,
                   double lambda3) {
    const double diametre[] = {D0, D1, D2, D3};
    const double lambdaer[] = {lambda1, lambda2, lambda3};
    double isolans = 0.0;
    for (int n = 1; n <= 3; ++n) {
        const double inde = diametre[n - 1];
        const double ude = diametre[n];
        const double lambda = lambdaer[n - 1];
        // inde is tested first so that the ratio never divides by zero.
        if (inde > 0.0 && ude / inde > 1.0 && lambda > 0.0) {
            isolans += (D0 / 2.0) / lambda * std::log(ude / inde);
        }
    }
    return endelig(isolans, "isolans_lag");
}

double vaegtykkelse_lag(double D0, double D1, double lambda1, double D2, double lambda2, double D3,
                        double lambda3) {
    const double diametre[] = {D0, D1, D2, D3};
    const double lambdaer[] = {lambda1, lambda2, lambda3};
    double yderst = D0;
    for (int n = 1; n <= 3; ++n) {
        const double inde = diametre[n - 1];
        const double ude = diametre[n];
        // Must stay the same test as in isolans_lag, so that thickness and insulance count the
        // same layers; with none counted the thickness is 0.
        if (inde > 0.0 && ude / inde > 1.0 && lambdaer[n - 1] > 0.0) {
            yderst = std::max(yderst, ude);
        }
    }
    return endelig((yderst - D0) / 2.0, "vaegtykkelse_lag");
}

} // namespace korvadis
