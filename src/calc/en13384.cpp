/*
 * Checks a chimney to EN 13384-1. For each load beregn_last runs koer twice, with set P for the
 * pressures and set T for the temperatures and the highest draught, and then forms the four
 * requirements from the two runs. Within a run the flue gas is followed through the connector and
 * then the chimney: the outlet temperature of one section is the inlet temperature of the next,
 * and density and velocity are handed on as well. The small functions at the top each hold one
 * formula, many of them passing on to shared formulas, and take their values as arguments. The
 * wall functions give the thermal resistance that the section calculation needs.
 */
#include "calc/en13384.h"

#include "calc/formler.h"
#include "calc/svarhukommelse.h"
#include "calc/varme.h"
#include "faelles/fejl.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvadis::en13384 {

namespace {

double kelvin(double t) {
    return t + nulpunkt_kelvin;
}

} // namespace

double p_L(double z, double t_L) {
    // The pressure falls exponentially with the height z from 97000 Pa at z = 0, and the fall is
    // steeper in cold air because the temperature stands in the denominator.
    return endelig(97000.0 * std::exp(-tyngdeacceleration * z / (R_L * kelvin(t_L))), "p_L");
}

double rho_L(double p_L, double t_L) {
    return densitet(p_L, R_L, t_L);
}

double rho_m(double p_L, double R, double t) {
    return densitet(p_L, R, t);
}

double w_m(double m, double A, double rho) {
    return middelhastighed(m, A, rho);
}

double sigma_H2O(double f_w, double sigma_CO2) {
    return vanddampindhold(f_w, sigma_CO2);
}

double R(double f_R, double sigma_CO2) {
    return gaskonstant_roggas(R_L, f_R, sigma_CO2);
}

double R_2015(double f_R1, double f_R2, double sigma_H2O, double sigma_CO2) {
    // sigma_H2O is a percentage, so the bracket is the dry share of the gas: at 10 % water the CO2
    // term counts by 0.9.
    return endelig(R_L * (0.996 + f_R1 * sigma_H2O + f_R2 * (1.0 - sigma_H2O / 100.0) * sigma_CO2),
                   "R");
}

double p_D(double sigma_H2O, double p_L) {
    return vanddamp_partialtryk(sigma_H2O, p_L);
}

double t_p(double p_D) {
    return dugpunkt(p_D);
}

double t_sp(double t_p, double delta_t_sp) {
    return endelig(t_p + delta_t_sp, "t_sp");
}

double c_p(double t, double f_c0, double f_c1, double f_c2, double f_c3, double sigma_CO2) {
    // Our fuel table names the terms one place further on (F10..F13 = fc1, fc2, fc3, fc0).
    return varmekapacitet(t, f_c0, f_c1, f_c2, f_c3, sigma_CO2);
}

double lambda_A(double t) {
    return varmeledningsevne(t);
}

double eta_A(double t) {
    return viskositet(t);
}

double Q_F(double Q, double eta_W) {
    // The efficiency is in percent: an output of 18 at 90 % needs a heat input of 20, in the same
    // unit.
    return endelig(100.0 * Q / eta_W, "Q_F");
}

double m_dot(double f_m1, double f_m2, double sigma_CO2, double Q_F) {
    // A higher CO2 content means less excess air and so a smaller mass flow. The division by 1000
    // turns grams into kilograms.
    return endelig((f_m1 / sigma_CO2 + f_m2) * Q_F / 1000.0, "m_dot");
}

double Re(double w, double D_h, double rho, double eta) {
    return reynoldstal(rho, w, D_h, eta);
}

double Pr(double eta, double c_p, double lambda) {
    return endelig(eta * c_p / lambda, "Pr");
}

namespace {

double psi_iteration(double Re, double r, double D_h) {
    // Fixed point in x = 1/sqrt(psi); it converges from any positive start
    // because the right side changes slowly with x.
    const double ruhed = endelig(r / (3.71 * D_h), "psi");
    // The start value corresponds to psi = 1/49, about 0.02. If 200 rounds do not meet the
    // tolerance, the last value is used without an error.
    double x = 7.0;
    for (int n = 0; n < 200; ++n) {
        const double arg = endelig(2.51 * x / Re, "psi") + ruhed;
        // An argument above 1 gives a negative x, which can bring the next argument to 0 or below,
        // where the logarithm does not exist. NaN is caught here too.
        if (!(arg > 0.0)) {
            throw RegneFejl(QStringLiteral("psi: logaritmen af %1 findes ikke").arg(arg));
        }
        const double ny = -2.0 * std::log10(arg);
        if (std::fabs(ny - x) < 1e-12 * std::fabs(ny)) {
            x = ny;
            break;
        }
        x = ny;
    }
    return endelig(1.0 / (x * x), "psi");
}

} // namespace

double psi(double Re, double r, double D_h) {
    // The result depends on these three inputs alone, which is why they can serve as the key.
    // Anything new that affects psi_iteration must be added to the key. Each thread has its own
    // memory, so no lock is needed.
    thread_local Svarhukommelse<1024, 3> husket;
    return husket.svar({Re, r, D_h}, [&] { return psi_iteration(Re, r, D_h); });
}

double Nu(double psi, double psi_smooth, double Re, double Pr, double D_h, double L) {
    // Without this floor the bracket with Re to the power 0.8 minus 100 would turn negative below
    // a Reynolds number of about 316.
    const double Re_nu = std::max(Re, Re_min);
    return endelig(potens(psi / psi_smooth, 0.67) * 0.0214 * (std::pow(Re_nu, 0.8) - 100.0) *
                       std::pow(Pr, 0.4) * (1.0 + std::pow(D_h / L, 0.67)),
                   "Nu");
}

double alpha_i(double lambda, double Nu, double D_h) {
    return endelig(lambda * Nu / D_h, "alpha_i");
}

double alpha_a(bool i_det_fri) {
    // Outer heat transfer coefficients in W/(m²K): the higher one is for a surface exposed to the
    // open air.
    return i_det_fri ? 23.0 : 8.0;
}

double y_form(bool rund) {
    return rund ? 1.0 : 1.10;
}

// The resistance is referred to the inner diameter D_h, so the layers of a wall can simply be
// added. With y = 1, D_h = 0.15, lambda = 0.05 and diameters from 0.15 to 0.25 it is 1.5 *
// ln(1.667), about 0.77 m²K/W.
double isolans_cylinderlag(double y, double D_h, double lambda, double D_n, double D_n1) {
    // A layer without thickness or conductivity adds no resistance, and the logarithm and the
    // division stay defined.
    if (!(D_n > 0.0) || !(D_n1 > D_n) || !(lambda > 0.0)) {
        return 0.0;
    }
    return endelig(y * D_h / (2.0 * lambda) * std::log(D_n1 / D_n), "1/Lambda");
}

namespace {

// Table B.6 [m²K/W]: rows by emitting temperature, columns by width.
constexpr std::array<double, 4> B6_t{40, 100, 150, 200};
// Widths in metres. The first column of the table is 0, so the resistance of a gap narrower than 1
// cm goes evenly down to nothing.
constexpr std::array<double, 6> B6_d{0, 0.01, 0.02, 0.03, 0.04, 0.05};
constexpr std::array<std::array<double, 6>, 4> B6{{{0, 0.123, 0.147, 0.153, 0.152, 0.150},
                                                   {0, 0.087, 0.101, 0.101, 0.100, 0.099},
                                                   {0, 0.065, 0.075, 0.075, 0.074, 0.074},
                                                   {0, 0.050, 0.055, 0.055, 0.055, 0.054}}};

// Index of the interval of x in the points p, and the fraction within it, x held at the ends.
template <std::size_t N>
std::pair<std::size_t, double> interval(const std::array<double, N>& p, double x) {
    x = std::clamp(x, p.front(), p.back());
    std::size_t i = 0;
    // Stops at the last interval at the latest, so that p[i + 1] exists. A value exactly on an
    // inner point belongs to the interval below it, with fraction 1.
    while (i + 2 < N && x > p[i + 1]) {
        ++i;
    }
    return {i, (x - p[i]) / (p[i + 1] - p[i])};
}

} // namespace

double r_th_B6(double t, double d_n) {
    const auto [i, ft] = interval(B6_t, endelig(t, "r_th"));
    // Named copies: clang 14 cannot capture a structured binding in a lambda.
    const auto [j_b, fd_b] = interval(B6_d, endelig(d_n, "r_th"));
    const std::size_t j = j_b;
    const double fd = fd_b;
    // Interpolates along the width in two rows, then between the rows. At 125 °C and 0.015 m the
    // rows for 100 and 150 °C give 0.094 and 0.070, and halfway between them lies 0.082.
    auto raekke = [&](std::size_t r) { return B6[r][j] + fd * (B6[r][j + 1] - B6[r][j]); };
    return raekke(i) + ft * (raekke(i + 1) - raekke(i));
}

double isolans_luftspalte(double y, double D_h, double t, double D_n, double D_n1) {
    // The width is half the difference of the diameters: from 0.20 to 0.24 m the gap is 0.02 m.
    const double d_n = (D_n1 - D_n) / 2.0;
    const double r_th = r_th_B6(t, d_n);
    // A gap of width 0 has resistance 0 in the table, which would otherwise be divided by below.
    if (!(r_th > 0.0)) {
        return 0.0;
    }
    // The gap is treated as a solid layer with the conductivity that gives the same resistance:
    // 0.02 m at 0.101 m²K/W acts as about 0.2 W/(mK).
    return isolans_cylinderlag(y, D_h, d_n / r_th, D_n, D_n1);
}

// The pointer leads into lag, so it holds only as long as the wall's layers are not changed.
// Without a ventilated gap it is null.
const Vaeglag* Vaeg::ventileret() const {
    for (const Vaeglag& l : lag) {
        if (l.luftspalte && l.ventileret) {
            return &l;
        }
    }
    return nullptr;
}

double Vaeg::isolans(double t) const {
    if (lag.empty()) {
        return 0.0;
    }
    const double D_h = lag.front().D_inde;
    double sum = 0;
    for (const Vaeglag& l : lag) {
        // The layers run from the inside out. A ventilated gap carries the heat away, so neither
        // it nor the layers outside it count as insulation.
        if (l.luftspalte && l.ventileret) {
            break;
        }
        sum += l.luftspalte ? isolans_luftspalte(y, D_h, t, l.D_inde, l.D_ude)
                            : isolans_cylinderlag(y, D_h, l.lambda, l.D_inde, l.D_ude);
    }
    return sum;
}

// The diameter at which the heat leaves the section. With a ventilated gap this is the gap's inner
// side, otherwise the outside of the section.
double Sektion::D_ha() const {
    const Vaeglag* v = vaeg ? vaeg->ventileret() : nullptr;
    if (v == nullptr || !(vaeg->lag.front().D_inde > 0.0)) {
        return D_a;
    }
    // The gap's diameter is scaled to the section's own D_h: with D_h 0.18, a first layer starting
    // at 0.20 and a gap starting at 0.30 the result is 0.27.
    return D_h * v->D_inde / vaeg->lag.front().D_inde;
}

double Sektion::alpha_a() const {
    // Behind a ventilated gap the surface is sheltered, so an outside section gets the lower
    // coefficient there.
    return en13384::alpha_a(zone == Zone::ude && !ventileret());
}

double k(double alpha_i, double S_H, double isolans, double D_h, double D_ha, double alpha_a) {
    return k_vaerdi(alpha_i, S_H, isolans, D_h, D_ha, alpha_a);
}

double k_b(double alpha_i, double isolans, double D_h, double D_ha, double alpha_a) {
    // The same formula as k with the correction factor S_H held at 1.
    return k_vaerdi(alpha_i, 1.0, isolans, D_h, D_ha, alpha_a);
}

double K(double U, double k, double L, double m, double c_p) {
    return afkoelingstal(U, k, L, m, c_p);
}

double t_m(double t_u, double t_e, double K) {
    return middeltemperatur(t_u, t_e, K);
}

double t_o(double t_u, double t_e, double K) {
    return udgangstemperatur(t_u, t_e, K);
}

double k_ob(double alpha_i, double isolans, double D_h, double D_hao, double alpha_ao) {
    return k_b(alpha_i, isolans, D_h, D_hao, alpha_ao);
}

double t_iob(double t_ob, double k_ob, double alpha_i, double t_uo) {
    return indervaegtemperatur(t_ob, k_ob, alpha_i, t_uo);
}

double P_H(double H, double rho_L, double rho_m) {
    return statisk_traek(H, tyngdeacceleration, rho_L, rho_m);
}

double P_R_sektion(double S_E, double psi, double L, double D_h, double sum_zeta, double rho_m,
                   double w_m) {
    return tryktab_sektion(S_E, psi, L, D_h, sum_zeta, rho_m, w_m, 0.0, 0.0);
}

double P_G(double rho_2, double w_2, double rho_1, double w_1) {
    return dynamisk_trykaendring(rho_2, w_2, rho_1, w_1);
}

double S_EG(double P_G, double S_E) {
    return sikkerhedstal(P_G, S_E);
}

double P_FV(double P_RV, double P_HV) {
    // What the connector costs in draught: its resistance less the draught it makes itself. It can
    // be negative when the connector rises enough.
    return endelig(P_RV - P_HV, "P_FV");
}

double P_Z(double P_H, double P_R, double P_L) {
    return endelig(P_H - P_R - P_L, "P_Z");
}

double P_Ze(double P_W, double P_FV, double P_B) {
    // A negative P_W counts as 0, so overpressure at the appliance does not lower the required
    // draught.
    return endelig(std::max(P_W, 0.0) + P_FV + P_B, "P_Ze");
}

double P_Zmax(double P_H, double P_R) {
    return endelig(P_H - P_R, "P_Zmax");
}

double P_Zemax(double P_Wmax, double P_FV, double P_B) {
    return endelig(P_Wmax + P_FV + P_B, "P_Zemax");
}

double P_L_vind(Vind vind) {
    switch (vind) {
    case Vind::ikke_ugunstig:
        return 0.0;
    case Vind::ugunstig_inde_i_landet:
        return 25.0;
    case Vind::ugunstig_ved_kysten:
        return 40.0;
    }
    // Reached only by a value outside the enumeration, which then counts as no wind pressure.
    return 0.0;
}

// Being high above the ridge, far from the roof or on a slope under 25 degrees settles the matter
// at once. From 25 to 40 degrees either of two further conditions clears the outlet, and above 40
// degrees it is adverse.
bool tagplacering_ugunstig(const Tagforhold& t) {
    if (t.over_40_cm_over_kip || t.over_2_3_m_fra_tag || t.taghaeldning < 25.0) {
        return false;
    }
    if (t.taghaeldning <= 40.0) {
        return !(t.samme_side_som_luftindtag || t.under_1_m_fra_kip);
    }
    return true;
}

Vind vindforhold(const Tagforhold& t) {
    // Either cause is enough, the roof or a neighbouring building. The coast only decides how
    // strong the wind pressure is, not whether there is one.
    if (!tagplacering_ugunstig(t) && !t.nabobygning_ugunstig) {
        return Vind::ikke_ugunstig;
    }
    return t.kystnaert ? Vind::ugunstig_ved_kysten : Vind::ugunstig_inde_i_landet;
}

double t_u_saet_T(Zone zone, double t_uo, bool ventileret, bool kold_over_5_m) {
    // A ventilated gap keeps the surroundings at 15 °C only while the cold part of the chimney is
    // no more than 5 m high. Boiler room and heated zones do not depend on it.
    const bool beskyttet = ventileret && !kold_over_5_m;
    switch (zone) {
    case Zone::kedelrum:
        return 15.0;
    case Zone::opvarmet:
        return 20.0;
    case Zone::uopvarmet:
        return beskyttet ? 15.0 : 0.0;
    case Zone::ude:
        return beskyttet ? 15.0 : t_uo;
    }
    return t_uo;
}

double t_uo_saet_T(Drift drift, bool ventileret, bool kold_over_5_m) {
    // -15 °C applies only to wet operation without that protection. Dry operation, and wet
    // operation with it, use 0 °C.
    return drift == Drift::vaad && !(ventileret && !kold_over_5_m) ? -15.0 : 0.0;
}

double m_dot_B(double f_m1, double f_m3, double sigma_CO2, double Q_F) {
    return endelig((f_m1 / sigma_CO2 + f_m3) * Q_F / 1000.0, "m_dot_B");
}

double P_B_kanal(const Luftkanal& k, double m_B, double p_L, double t_B) {
    // A fixed safety factor for the air duct, used in place of the S_E that changes with the set.
    constexpr double S_EB = 1.2;
    const double rho_B = rho_L(p_L, t_B);
    const double w_B = w_m(m_B, k.A, rho_B);
    // Raised to the minimum Reynolds number like the flue gas, so psi is not asked for values in
    // laminar flow.
    const double Re_B = std::max(Re(w_B, k.D_h, rho_B, eta_A(t_B)), Re_min);
    const double psi_B = psi(Re_B, k.r, k.D_h);
    return endelig(S_EB * (psi_B * k.L / k.D_h + k.sum_zeta) * rho_B * w_B * w_B / 2.0, "P_B");
}

double t_ig(Drift drift, double t_sp) {
    // In wet operation condensate is allowed and the inner wall only has to stay free of ice. In
    // dry operation it must not fall below the condensation temperature.
    return drift == Drift::vaad ? 0.0 : t_sp;
}

namespace {

// State of the gas in the section before. One object lives through a whole run, so the first
// chimney section sees the last connector section.
struct Forrige {
    bool kendt = false;
    double rho = 0, w = 0;
};

// Temperatures of one section, its mean temperature iterated until it moves
// less than the tolerance, then its draught and losses at that temperature.
Sektionsresultat regn_sektion(const Sektion& s, double t_e, double t_u, const Koersel& kr,
                              const Anlaeg& a, const Last& last, Forrige& forrige) {
    const Braendsel& b = a.braendsel;
    Sektionsresultat r;
    r.t_u = t_u;
    r.t_e = t_e;
    // The first guess is the inlet temperature. The gas properties depend on the mean temperature,
    // which in turn depends on the cooling they give, hence the iteration.
    double t_gaet = t_e;
    double K_sektion = 0;
    for (r.trin = 1;; ++r.trin) {
        // Giving up with an exception keeps a section that does not settle from passing on a
        // temperature that is not a solution.
        if (r.trin > maks_trin) {
            throw KonvergererIkke();
        }
        const double cp = c_p(t_gaet, b.f_c0, b.f_c1, b.f_c2, b.f_c3, last.sigma_CO2);
        const double lambda = lambda_A(t_gaet);
        const double eta = eta_A(t_gaet);
        const double rho = rho_m(kr.p_L, kr.R, t_gaet);
        // Heat transfer at 0.5 m/s at least, and Re 2300 at least (in Nu and psi).
        const double w_varme = std::max(w_m(last.m, s.A, rho), w_varme_min);
        const double Re_varme = std::max(Re(w_varme, s.D_h, rho, eta), Re_min);
        const double psi_r = psi(Re_varme, s.r, s.D_h);
        // Roughness 0 gives the smooth pipe that the Nusselt formula compares with.
        const double psi_s = psi(Re_varme, 0.0, s.D_h);
        r.Pr = Pr(eta, cp, lambda);
        r.psi_forhold = psi_r / psi_s;
        const double nu = Nu(psi_r, psi_s, Re_varme, r.Pr, s.D_h, s.L);
        r.alpha_i = alpha_i(lambda, nu, s.D_h);
        // A closed air space radiates from the gas side: the table is read at
        // the gas temperature (held within its range).
        r.isolans = s.isolans_ved(t_gaet);
        r.alpha_a = s.alpha_a();
        r.k = k(r.alpha_i, kr.S_H, r.isolans, s.D_h, s.D_ha(), r.alpha_a);
        K_sektion = K(s.U, r.k, s.L, last.m, cp);
        r.t_m = t_m(t_u, t_e, K_sektion);
        if (std::fabs(r.t_m - t_gaet) < temperaturtolerance) {
            break;
        }
        t_gaet = r.t_m;
    }
    // Uses the cooling number of the last round, which is why K_sektion is declared outside the
    // loop.
    r.t_o = t_o(t_u, t_e, K_sektion);

    // Density and velocity are taken again at the final mean temperature, and velocity and Re
    // without the floors used for the heat transfer, since the pressures need the real flow.
    r.rho_m = rho_m(kr.p_L, kr.R, r.t_m);
    r.w_m = w_m(last.m, s.A, r.rho_m);
    // The friction factor too is taken at Re 2300 at least; no laminar branch.
    r.Re = Re(r.w_m, s.D_h, r.rho_m, eta_A(r.t_m));
    const double psi_friktion = psi(std::max(r.Re, Re_min), s.r, s.D_h);
    r.P_H = P_H(s.H, kr.rho_L, r.rho_m);
    r.P_R = P_R_sektion(kr.S_E, psi_friktion, s.L, s.D_h, s.sum_zeta, r.rho_m, r.w_m);
    // No density and velocity are known before the connector's first section.
    if (forrige.kendt) {
        const double pg = P_G(r.rho_m, r.w_m, forrige.rho, forrige.w);
        // A change of velocity between two sections adds to or takes from the resistance, with its
        // own safety factor depending on its sign and size.
        r.P_R += S_EG(pg, kr.S_E) * pg;
    }
    forrige = {true, r.rho_m, r.w_m};
    return r;
}

} // namespace

namespace {

// Height of the chimney in unheated zones and outside: above 5 m a
// ventilated air space no longer keeps its air at 15 °C.
bool kold_hoejde_over_5_m(const Anlaeg& a) {
    double H = 0;
    for (const Sektion& s : a.skorsten) {
        if (s.zone == Zone::uopvarmet || s.zone == Zone::ude) {
            H += s.H;
        }
    }
    // The limit itself does not count as over: sections of 2 m and 3 m outside give exactly 5 and
    // leave the protection in place.
    return H > 5.0;
}

// Only records that a value lies outside the range of the Nusselt formula; the calculation goes
// on. The negated tests report NaN as well. nr counts from 0 within the connector or the chimney.
void tjek_nu(Koersel& kr, const Sektionsresultat& r, bool skorsten, int nr) {
    if (!(r.Pr > 0.6 && r.Pr < 1.5)) {
        kr.advarsler.push_back({skorsten, nr, Nu_advarsel::Hvad::Pr, r.Pr});
    }
    if (!(r.Re < 1e7)) {
        kr.advarsler.push_back({skorsten, nr, Nu_advarsel::Hvad::Re, r.Re});
    }
    if (!(r.psi_forhold < 3.0)) {
        kr.advarsler.push_back({skorsten, nr, Nu_advarsel::Hvad::psi, r.psi_forhold});
    }
}

} // namespace

Koersel koer(const Anlaeg& a, const Last& last, Saet saet) {
    Koersel kr;
    kr.saet = saet;
    const bool P = saet == Saet::P;
    const bool kold = kold_hoejde_over_5_m(a);
    const bool top_ventileret = !a.skorsten.empty() && a.skorsten.back().ventileret();
    // The pressures, densities and factors from here on must be set before the sections are
    // calculated, because regn_sektion reads them from kr.
    kr.t_L = P ? a.t_L_P : a.t_L_T;
    kr.p_L = p_L(a.z, kr.t_L);
    kr.rho_L = rho_L(kr.p_L, kr.t_L);
    // Set P assumes half the heat loss correction and 1.5 times the flow resistance; set T uses
    // both at their plain value.
    kr.S_H = P ? 0.5 : 1.0;
    kr.S_E = P ? 1.5 : 1.0;
    // An outside temperature given for the case goes before the default. The default looks at the
    // top section, since it is used at the outlet.
    kr.t_uo = P ? kr.t_L : a.t_uo_T.value_or(t_uo_saet_T(a.drift, top_ventileret, kold));
    kr.P_L = P ? P_L_vind(a.vind) : 0.0;
    if (last.kanal) {
        // The air enters at the outside temperature of the set.
        kr.P_B = P_B_kanal(*last.kanal, last.m_B, kr.p_L, kr.t_L);
    } else if (P || last.P_B_fast) {
        kr.P_B = last.P_B;
    } else {
        // The same mass of air through the same openings: the loss goes with 1/rho.
        kr.P_B = endelig(last.P_B * rho_L(p_L(a.z, a.t_L_P), a.t_L_P) / kr.rho_L, "P_B");
    }
    kr.R = R(a.braendsel.f_R, last.sigma_CO2);
    kr.sigma_H2O = sigma_H2O(a.braendsel.f_w, last.sigma_CO2);
    kr.t_sp = t_sp(t_p(p_D(kr.sigma_H2O, kr.p_L)), a.braendsel.delta_t_sp);

    auto omgivelse = [&](const Sektion& s) {
        // Set P has the same outside air around all sections, while set T goes by the zone of
        // each.
        return P ? kr.t_L : t_u_saet_T(s.zone, kr.t_uo, s.ventileret(), kold);
    };
    Forrige forrige;
    double t = last.t_W;
    for (const Sektion& s : a.rogror) {
        kr.rogror.push_back(regn_sektion(s, t, omgivelse(s), kr, a, last, forrige));
        tjek_nu(kr, kr.rogror.back(), false, int(kr.rogror.size()) - 1);
        t = kr.rogror.back().t_o;
        // The connector is summed apart from the chimney because it goes into the required draught
        // P_Ze, while the chimney makes up the available draught P_Z.
        kr.P_HV += kr.rogror.back().P_H;
        kr.P_RV += kr.rogror.back().P_R;
    }
    for (const Sektion& s : a.skorsten) {
        kr.skorsten.push_back(regn_sektion(s, t, omgivelse(s), kr, a, last, forrige));
        tjek_nu(kr, kr.skorsten.back(), true, int(kr.skorsten.size()) - 1);
        t = kr.skorsten.back().t_o;
        kr.P_H += kr.skorsten.back().P_H;
        kr.P_R += kr.skorsten.back().P_R;
    }
    kr.P_FV = P_FV(kr.P_RV, kr.P_HV);
    kr.P_Z = P_Z(kr.P_H, kr.P_R, kr.P_L);
    kr.P_Ze = P_Ze(last.P_W, kr.P_FV, kr.P_B);
    // Without chimney sections there is no outlet, and the outlet temperatures keep their initial
    // values.
    if (!kr.skorsten.empty()) {
        const Sektion& top = a.skorsten.back();
        const Sektionsresultat& r = kr.skorsten.back();
        kr.t_ob = r.t_o;
        double isolans = r.isolans;
        if (top.vaeg) {
            // An air space at the mouth is read at the inner wall's temperature
            // of the section's mean, as the wall itself radiates there.
            const double kb = k_b(r.alpha_i, r.isolans, top.D_h, top.D_ha(), r.alpha_a);
            // With a gas mean of 100 °C, surroundings at 0 °C, kb = 2 and alpha_i = 10 the inner
            // wall is at 100 - 0.2 * 100 = 80 °C.
            isolans = top.isolans_ved(r.t_m - kb / r.alpha_i * (r.t_m - r.t_u));
        }
        const double kob = k_ob(r.alpha_i, isolans, top.D_h, top.D_ha(), r.alpha_a);
        kr.t_iob = t_iob(kr.t_ob, kob, r.alpha_i, kr.t_uo);
    }
    return kr;
}

namespace {

// A margin of exactly 0 is met, but NaN is not. A requirement that does not apply has opfyldt
// false too, so gaelder must be read first.
Krav krav(double vaerdi, bool gaelder = true) {
    return {vaerdi, gaelder && vaerdi >= 0.0, gaelder};
}

} // namespace

Lastresultat beregn_last(const Anlaeg& a, const Last& last) {
    Lastresultat l;
    l.P = koer(a, last, Saet::P);
    l.T = koer(a, last, Saet::T);
    l.P_Z = l.P.P_Z;
    l.P_Ze = l.P.P_Ze;
    l.P_B = l.P.P_B;
    // The highest draught is judged in the cold set T and without wind pressure, as wind against
    // the outlet would only lower it.
    l.P_Zmax = P_Zmax(l.T.P_H, l.T.P_R);
    l.P_Zemax = P_Zemax(a.P_Wmax, l.T.P_FV, l.T.P_B);
    l.t_ob = l.T.t_ob;
    l.t_iob = l.T.t_iob;
    l.t_ig = t_ig(a.drift, l.T.t_sp);
    l.PZ_PZe = krav(l.P_Z - l.P_Ze);
    l.PZ_PB = krav(l.P_Z - l.P_B);
    // Judged only when the appliance has an upper draught limit above 0.
    l.PZemax_PZmax = krav(l.P_Zemax - l.P_Zmax, a.P_Wmax > 0.0);
    l.Tiob_Tig = krav(l.t_iob - l.t_ig);
    return l;
}

Resultat beregn(const Anlaeg& a) {
    Resultat r;
    r.nominel = beregn_last(a, a.nominel);
    if (a.laveste) {
        r.laveste = beregn_last(a, *a.laveste);
    }
    return r;
}

Ventilatorpunkt ventilatorpunkt(const Anlaeg& a, const Resultat& r) {
    auto punkt = [](const Lastresultat& l, const Last& last, bool laveste) {
        Ventilatorpunkt p;
        p.laveste = laveste;
        // With P_Z = 8, P_Ze = 12 and P_B = 3 the shortfalls are 4 and -5, so requirement 1
        // decides with 4 Pa. On a tie it is also requirement 1.
        const double R1 = l.P_Ze - l.P_Z;
        const double R2 = l.P_B - l.P_Z;
        p.krav = R2 > R1 ? 2 : 1;
        p.mangel = std::max(R1, R2);
        p.t = l.P.t_ob;
        // Mass flow over density at the outlet temperature, per hour: 0.01 kg/s at 0.8 kg/m³ is 45
        // m³/h.
        p.V = endelig(last.m / rho_m(l.P.p_L, l.P.R, l.P.t_ob) * 3600.0, "V");
        return p;
    };
    Ventilatorpunkt p = punkt(r.nominel, a.nominel, false);
    if (r.laveste && a.laveste) {
        const Ventilatorpunkt l = punkt(*r.laveste, *a.laveste, true);
        // The load with the larger shortfall is the one the fan must cover; when they are equal
        // the nominal load stays.
        if (l.mangel > p.mangel) {
            p = l;
        }
    }
    // Cut off at 0 only after the loads are compared, so that the choice between two negative
    // values still goes by the tighter one.
    p.mangel = std::max(p.mangel, 0.0);
    return p;
}

} // namespace korvadis::en13384
