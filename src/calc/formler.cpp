/*
 * Computes gas properties, flow values and pressure differences from plain numbers, without shared
 * state. Results pass through endelig, and logarithm arguments through tjek_log_argument where
 * they are not tested on the spot, so a bad input stops the calculation near its cause. Friction
 * is the one iterative part: both public friction functions run the same loop and differ in what
 * they do with each iterate. The loss at the outlet combines a table read from file, interpolation
 * in it and the area ratio.
 */
#include "calc/formler.h"

#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/tal.h"
#include "faelles/tekstfil.h"

#include <cmath>

namespace korvadis {

namespace {

// Logarithms of numbers <= 0 (or of infinity, which a finite chain never
// produces) would otherwise slip through as -inf and come out as a finite,
// meaningless value after a division.
double tjek_log_argument(double x, const char* hvad) {
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(x > 0.0) || !std::isfinite(x)) {
        throw RegneFejl(fejltekst(QStringLiteral("%1: logaritmen af %2 findes ikke"), 46063)
                            .arg(QLatin1String(hvad))
                            .arg(x));
    }
    return x;
}

double ln_(double x, const char* hvad) {
    return std::log(tjek_log_argument(x, hvad));
}

double lg_(double x, const char* hvad) {
    return std::log10(tjek_log_argument(x, hvad));
}

double absolut(double t) {
    return t + nulpunkt_kelvin;
}

// The fixed-point form of Colebrook; calls trin(psi) for every new value.
template <typename Trin>
double colebrook_fikspunkt(double Dh, double w, double t, double r, double rho, Trin&& trin) {
    // A velocity of 0 gives Re = 0 and an infinite arg below, which lg_ refuses.
    const double Re = reynoldstal(rho, w, Dh, viskositet(t));
    const double ruhedsled = endelig(r / (3.71 * Dh), "friktionstal");
    // With Re = 100000 and ruhedsled = 0.001 the first step gives arg = 0.0010251 and psi =
    // 0.02798, the second 0.02894; the start value matters little after that.
    double psi = 1.0;
    double psi_ny = psi;
    for (int n = 0; n < friktionstal_maks_trin; ++n) {
        const double arg = 2.51 / (Re * std::sqrt(psi)) + ruhedsled;
        const double naevner = -2.0 * lg_(arg, "friktionstal");
        psi_ny = endelig(1.0 / (naevner * naevner), "friktionstal");
        // Reported before the convergence test, so the value that ends the loop is also the last
        // one in friktionstal_forloeb.
        trin(psi_ny);
        const double d = std::fabs(psi_ny - psi) / psi;
        psi = psi_ny;
        if (d < 1e-9) {
            break;
        }
    }
    return psi_ny;
}

} // namespace

double potens(double x, double y) {
    if (!(x > 0.0)) {
        return 1.0;
    }
    return endelig(std::exp(y * std::log(x)), "potens");
}

double lufttryk(double z, double RL, double tL) {
    // The height factor acts on 101320 Pa and the 4300 Pa come off afterwards: z = 0 gives 97020
    // Pa; z = 200, RL = 288 and tL = 15 give about 94653 Pa.
    const double eksponent = endelig(-tyngdeacceleration * z / (RL * absolut(tL)), "lufttryk");
    return endelig(101320.0 * std::exp(eksponent) - 4300.0, "lufttryk");
}

double densitet(double p, double Rx, double t) {
    return endelig(p / (absolut(t) * Rx), "densitet");
}

double gaskonstant_roggas(double RL, double fR, double sCO2) {
    return endelig((fR * sCO2 + 1.0) * RL, "gaskonstant_roggas");
}

double vanddampindhold(double fw, double sCO2) {
    // Checked on its own: with sCO2 = 0 the ratio is infinite, yet the next line would turn it
    // into a finite 1.1 %.
    const double forhold = endelig(fw / sCO2, "vanddampindhold");
    return endelig(100.0 / (forhold + 1.0) + 1.1, "vanddampindhold");
}

double vanddamp_partialtryk(double sH2O, double pL) {
    return endelig(sH2O / 100.0 * pL, "vanddamp_partialtryk");
}

double dugpunkt(double pD) {
    // For pD = 10000 Pa the logarithm is 9.2103, and 4077.9 / 14.4345 - 236.67 gives about 45.8
    // °C.
    return endelig(4077.9 / (23.6448 - ln_(pD, "dugpunkt")) - 236.67, "dugpunkt");
}

double varmekapacitet(double t, double fc1, double fc2, double fc3, double fc0, double sCO2) {
    const double taeller =
        1011.0 + 0.05 * t + 0.0003 * t * t + (fc1 + fc2 * t + fc3 * t * t) * sCO2;
    return endelig(taeller / (1.0 + fc0 * sCO2), "varmekapacitet");
}

double viskositet(double t) {
    return endelig(0.000015 + 0.000000047 * t - 0.00000000002 * t * t, "viskositet");
}

double middelhastighed(double m, double A, double rho) {
    return endelig(m / (A * rho), "middelhastighed");
}

double reynoldstal(double rho, double w, double Dh, double eta) {
    return endelig(rho * w * Dh / eta, "reynoldstal");
}

double friktionstal(double Dh, double w, double t, double r, double rho) {
    return colebrook_fikspunkt(Dh, w, t, r, rho, [](double) {});
}

std::vector<double> friktionstal_forloeb(double Dh, double w, double t, double r, double rho) {
    std::vector<double> forloeb;
    colebrook_fikspunkt(Dh, w, t, r, rho, [&forloeb](double psi) { forloeb.push_back(psi); });
    return forloeb;
}

double interpoler(double x, std::span<const Punkt> punkter) {
    if (punkter.empty()) {
        return 0.0;
    }
    if (x < punkter.front().x) {
        return punkter.front().y;
    }
    if (x > punkter.back().x) {
        return punkter.back().y;
    }
    for (std::size_t i = 0; i + 1 < punkter.size(); ++i) {
        const Punkt& a = punkter[i];
        const Punkt& b = punkter[i + 1];
        // The first matching interval wins, so the points must rise in x. Between (0.4, 0.3) and
        // (0.6, 0.2), x = 0.5 gives 0.25. Where two points share an x, the earlier one supplies y.
        if (a.x <= x && x <= b.x) {
            if (b.x == a.x) {
                // Two points at the same ratio: x is that point's own abscissa.
                return a.y;
            }
            return endelig(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x), "interpoler");
        }
    }
    // Only a single point is left here (x equals its abscissa).
    return punkter.back().y;
}

std::vector<Punkt> kontraktionspunkter(const QString& filnavn) {
    std::vector<Punkt> punkter;
    TekstLaeser laeser(filnavn);
    // Nothing is sorted here, so the matching lines must already stand in rising order of field 8
    // for interpoler to work.
    while (const auto linje = laeser.naeste()) {
        if (hent_felt(*linje, 7, max_linjelaengde).contains(QLatin1Char('6'))) {
            punkter.push_back({tekst_til_tal(hent_felt(*linje, 8, max_linjelaengde)),
                               tekst_til_tal(hent_felt(*linje, 4, max_linjelaengde))});
        }
    }
    return punkter;
}

double zeta_overgang(double A0, double A, const QString& filnavn) {
    // Checked before the comparison, since A0 = 0 would otherwise give infinity and pass as "no
    // contraction".
    const double x = endelig(A / A0, "zeta_overgang");
    if (x >= 1.0) {
        return 0.0;
    }
    const std::vector<Punkt> punkter = kontraktionspunkter(filnavn);
    return endelig(interpoler(x, punkter), "zeta_overgang");
}

double statisk_traek(double H, double g, double rhoL, double rho) {
    // Positive when the flue gas is lighter than the air: H = 10, g = 9.81 and densities 1.2 and
    // 0.8 give 39.24 Pa.
    return endelig(H * g * (rhoL - rho), "statisk_traek");
}

double dynamisk_trykaendring(double rho, double w, double rho_f, double w_f) {
    return endelig(rho / 2.0 * w * w - rho_f / 2.0 * w_f * w_f, "dynamisk_trykaendring");
}

double sikkerhedstal(double dPdyn, double SE) {
    return dPdyn >= 0.0 ? SE : 1.0;
}

double tryktab_sektion(double SE, double psi, double L, double Dh, double sum_zeta, double rho,
                       double w, double S, double dPdyn) {
    const double friktion = endelig(psi * L / Dh, "tryktab_sektion");
    // SE enlarges friction and single resistances, while the dynamic term carries its own factor
    // S, so a pressure gain is not enlarged as well. With SE = 1.5, friktion + sum_zeta = 1, rho =
    // 0.8 and w = 5 the first part is 15 Pa; dPdyn = 3.6 with S = 1.5 makes 20.4 Pa, dPdyn = -3.6
    // with S = 1 makes 11.4 Pa.
    return endelig(SE * (friktion + sum_zeta) * (rho / 2.0) * w * w + S * dPdyn, "tryktab_sektion");
}

double tryktab_overgang(double SE, double zeta_o, double rho0, double w0) {
    return endelig(SE * zeta_o * (rho0 / 2.0) * w0 * w0, "tryktab_overgang");
}

} // namespace korvadis
