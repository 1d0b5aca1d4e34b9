#include "calc/en13384.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace korvadis;
using namespace korvadis::en13384;

namespace {

constexpr double pi = std::numbers::pi;

struct Vaerdi {
    const char* navn;
    double faktisk;
    double forventet;
    double tolerance;
};

void tjek(const std::vector<Vaerdi>& v) {
    for (const Vaerdi& x : v) {
        EXPECT_NEAR(x.faktisk, x.forventet, x.tolerance) << x.navn;
    }
}

// Round section of diameter d and length L, rising H.
Sektion rund(double d, double L, double H, double isolans, double r, bool fri, Zone zone,
             double zeta = 0, double vaeg = 0.03) {
    Sektion s;
    s.L = L;
    s.H = H;
    s.A = pi / 4 * d * d;
    s.U = pi * d;
    s.D_h = d;
    s.D_a = d + 2 * vaeg;
    s.isolans = isolans;
    s.r = r;
    s.sum_zeta = zeta;
    s.i_det_fri = fri;
    s.zone = zone;
    return s;
}

// Natural gas H of our fuel table (F8, F14, F10..F13).
Braendsel naturgas() {
    Braendsel b;
    b.f_R = 0.0036;
    b.f_w = 56;
    b.f_c0 = 24.0;
    b.f_c1 = 0.0142;
    b.f_c2 = -0.0000084;
    b.f_c3 = 0.0143;
    return b;
}

// Split logs, a slow stove.
Braendsel braende() {
    Braendsel b;
    b.f_R = 0.0032;
    b.f_w = 90;
    b.f_c0 = 15.4;
    b.f_c1 = 0.016;
    b.f_c2 = -0.000011;
    b.f_c3 = 0.0111;
    return b;
}

// 20 kW gas boiler: 1.5 m flue pipe, 6 m insulated chimney inside, 2 m outside.
Anlaeg gaskedel() {
    Anlaeg a;
    a.z = 250;
    a.braendsel = naturgas();
    a.rogror = {rund(0.13, 1.5, 0.5, 0.0, 0.001, false, Zone::kedelrum, 1.2, 0.001)};
    a.skorsten = {rund(0.13, 6, 6, 0.6, 0.001, false, Zone::opvarmet),
                  rund(0.13, 2, 2, 0.6, 0.001, true, Zone::ude, 1.0)};
    // The 4 Pa are the standard's room air through the building: fixed in both sets.
    a.nominel = {0.01021, 140, 9.6, 19.5, 4, true, std::nullopt, 0};
    return a;
}

// 8 kW wood stove on a brick chimney, with a lowest load of a third.
Anlaeg braendeovn() {
    Anlaeg a;
    a.z = 250;
    a.braendsel = braende();
    a.rogror = {rund(0.15, 1, 0.5, 0.0, 0.001, false, Zone::opvarmet, 1.5, 0.002)};
    Sektion inde = rund(0.2, 6, 6, 0.12, 0.005, false, Zone::opvarmet, 0, 0.115);
    Sektion ude = rund(0.2, 1, 1, 0.12, 0.005, true, Zone::ude, 1.0, 0.115);
    a.skorsten = {inde, ude};
    a.nominel = {0.0075, 250, 9, 12, 4, true, std::nullopt, 0};
    a.laveste = Last{0.0025, 167, 6, 8, 4, true, std::nullopt, 0};
    a.P_Wmax = 25;
    return a;
}

} // namespace

// The 140 kW gas boiler of a published calculation report (Dh 0.2 m, 7.7 m,
// 1 mm roughness, 0.0683 kg/s, R 298, cp 1150): the chain at its mean
// temperatures of 539 K (minimum draught) and 525 K (maximum draught).
TEST(En13384, KaedenForGaskedel140kW) {
    struct Tilfaelde {
        const char* navn;
        double T_m, p_L;
        double lambda, eta, rho, w, Re, Pr, psi, psi_s, Nu, alpha_i;
    };
    const Tilfaelde tilfaelde[] = {
        {"mindste traek", 539, 96500, 0.0396, 2.61e-5, 0.602, 3.61, 1.67e4, 0.757, 0.0351, 0.0271,
         56.7, 11.2},
        {"stoerste traek", 525, 96500, 0.0387, 2.56e-5, 0.617, 3.52, 1.70e4, 0.757, 0.0351, 0.0269,
         57.7, 11.2},
    };
    const double Dh = 0.2;
    const double A = pi / 4 * Dh * Dh;
    for (const Tilfaelde& t : tilfaelde) {
        const double tm = t.T_m - 273.15;
        const double lambda = lambda_A(tm);
        const double eta = eta_A(tm);
        const double rho = rho_m(t.p_L, 298, tm);
        const double w = w_m(0.0683, A, rho);
        const double re = Re(w, Dh, rho, eta);
        const double pr = Pr(eta, 1150, lambda);
        const double ps = psi(re, 0.001, Dh);
        const double ps0 = psi(re, 0, Dh);
        const double nu = Nu(ps, ps0, re, pr, Dh, 7.7);
        // The report prints three digits: half a unit of the last one.
        tjek({
            {"lambda", lambda, t.lambda, 0.00005},
            {"eta", eta, t.eta, 0.005e-5},
            {"rho", rho, t.rho, 0.003},
            {"w", w, t.w, 0.02},
            {"Re", re, t.Re, 0.005e4},
            // cp is printed as 1150 for both; its rounding moves Pr by up to 0.0033.
            {"Pr", pr, t.Pr, 0.0035},
            {"psi", ps, t.psi, 0.00005},
            {"psi glat", ps0, t.psi_s, 0.00005},
            {"Nu", nu, t.Nu, 0.1},
            {"alpha_i", alpha_i(lambda, nu, Dh), t.alpha_i, 0.05},
        });
    }
}

TEST(En13384, LuftOgRoeggas) {
    tjek({
        // Altitude 40 m in both sets.
        {"p_L saet P", p_L(40, 15), 96542.4, 0.05},
        {"p_L saet T", p_L(40, -15), 96489.4, 0.05},
        {"rho_L", rho_L(97000, 15), 97000 / (288 * 288.15), 1e-12},
        // Pellets at 12.2 % CO2.
        {"sigma_H2O", sigma_H2O(127, 12.2), 9.864, 0.0005},
        {"R 2015", R_2015(0.0037, -0.0041, sigma_H2O(127, 12.2), 12.2), 284.375, 0.0005},
        {"R", R(0.0036, 9.6), 288 * (1 + 0.0036 * 9.6), 1e-9},
        {"t_p", t_p(p_D(10, 96000)), 4077.9 / (23.6448 - std::log(9600)) - 236.67, 1e-9},
        {"t_sp", t_sp(45, 0), 45, 0},
        {"Q_F", Q_F(20, 86.3), 23.17497, 1e-5},
        {"m_dot", m_dot(3.72, 0.053, 9.6, 23.17497), (3.72 / 9.6 + 0.053) * 23.17497 / 1000, 1e-12},
    });
}

TEST(En13384, ColebrookOgNusseltUnder2300) {
    for (const double Re_ : {2300.0, 1e4, 1e6}) {
        for (const double r : {0.0, 0.001, 0.005}) {
            const double ps = psi(Re_, r, 0.15);
            const double rest = 1 / std::sqrt(ps) +
                                2 * std::log10(2.51 / (Re_ * std::sqrt(ps)) + r / (3.71 * 0.15));
            EXPECT_NEAR(rest, 0, 1e-9) << Re_ << " " << r;
        }
    }
    EXPECT_GT(psi(1e4, 0.005, 0.15), psi(1e4, 0, 0.15));
    // Below Re 2300 the Nusselt number is that of 2300.
    EXPECT_EQ(Nu(0.05, 0.04, 1000, 0.75, 0.15, 5), Nu(0.05, 0.04, 2300, 0.75, 0.15, 5));
    EXPECT_LT(Nu(0.05, 0.04, 2300, 0.75, 0.15, 5), Nu(0.05, 0.04, 2400, 0.75, 0.15, 5));
}

// The roof positions of the decision list, and the wind pressure they give.
TEST(En13384, VindforholdVedMundingen) {
    struct Tilfaelde {
        const char* navn;
        Tagforhold t;
        Vind vind;
    };
    auto tag = [](bool over40, bool over230, double haeldning, bool samme, bool under1) {
        Tagforhold t;
        t.over_40_cm_over_kip = over40;
        t.over_2_3_m_fra_tag = over230;
        t.taghaeldning = haeldning;
        t.samme_side_som_luftindtag = samme;
        t.under_1_m_fra_kip = under1;
        return t;
    };
    Tagforhold nabo = tag(true, false, 45, true, false);
    nabo.nabobygning_ugunstig = true;
    Tagforhold kyst = tag(false, false, 45, true, false);
    kyst.kystnaert = true;
    const Tilfaelde tilfaelde[] = {
        {"over 40 cm over kippen", tag(true, false, 45, false, false), Vind::ikke_ugunstig},
        {"over 2,30 m fra taget", tag(false, true, 45, false, false), Vind::ikke_ugunstig},
        {"fladt tag under 25 grader", tag(false, false, 20, false, false), Vind::ikke_ugunstig},
        {"25-40 grader, samme side", tag(false, false, 30, true, false), Vind::ikke_ugunstig},
        {"25-40 grader, modsat side, under 1 m", tag(false, false, 30, false, true),
         Vind::ikke_ugunstig},
        {"25-40 grader, modsat side, over 1 m", tag(false, false, 30, false, false),
         Vind::ugunstig_inde_i_landet},
        {"stejlt tag over 40 grader", tag(false, false, 45, true, true),
         Vind::ugunstig_inde_i_landet},
        {"nabobygning", nabo, Vind::ugunstig_inde_i_landet},
        {"ved kysten", kyst, Vind::ugunstig_ved_kysten},
    };
    for (const Tilfaelde& t : tilfaelde) {
        EXPECT_EQ(vindforhold(t.t), t.vind) << t.navn;
    }
    EXPECT_EQ(P_L_vind(Vind::ikke_ugunstig), 0);
    EXPECT_EQ(P_L_vind(Vind::ugunstig_inde_i_landet), 25);
    EXPECT_EQ(P_L_vind(Vind::ugunstig_ved_kysten), 40);
}

TEST(En13384, OmgivelsesOgGraensetemperaturer) {
    EXPECT_EQ(t_u_saet_T(Zone::kedelrum, 0), 15);
    EXPECT_EQ(t_u_saet_T(Zone::opvarmet, 0), 20);
    EXPECT_EQ(t_u_saet_T(Zone::uopvarmet, 0), 0);
    EXPECT_EQ(t_u_saet_T(Zone::ude, -15), -15);
    EXPECT_EQ(t_uo_saet_T(Drift::toer), 0);
    EXPECT_EQ(t_uo_saet_T(Drift::vaad), -15);
    EXPECT_EQ(t_ig(Drift::toer, 47.5), 47.5);
    EXPECT_EQ(t_ig(Drift::vaad, 47.5), 0);
    EXPECT_EQ(P_Ze(-3, 2, 4), 6); // a negative P_W counts as 0
}

// The four runs of the gas boiler: the boundary conditions of each set reach
// every section, and the sums are those of the sections.
TEST(En13384, FireKoerslerForGaskedlen) {
    Anlaeg a = gaskedel();
    const Resultat r = beregn(a);
    ASSERT_FALSE(r.laveste);
    const Lastresultat& n = r.nominel;
    EXPECT_EQ(n.P.S_E, 1.5);
    EXPECT_EQ(n.T.S_E, 1.0);
    EXPECT_EQ(n.P.S_H, 0.5);
    EXPECT_EQ(n.T.S_H, 1.0);
    // Set P: 15 °C everywhere; set T: by zone, the outside part at the mouth's 0 °C.
    for (const auto& s : n.P.skorsten) {
        EXPECT_EQ(s.t_u, 15);
    }
    EXPECT_EQ(n.T.rogror[0].t_u, 15);
    EXPECT_EQ(n.T.skorsten[0].t_u, 20);
    EXPECT_EQ(n.T.skorsten[1].t_u, 0);
    double PH = 0;
    double PR = 0;
    for (const Koersel* k : {&n.P, &n.T}) {
        PH = PR = 0;
        double t = 140;
        for (const auto& s : k->rogror) {
            EXPECT_EQ(s.t_e, t);
            t = s.t_o;
        }
        for (std::size_t i = 0; i < k->skorsten.size(); ++i) {
            const Sektionsresultat& s = k->skorsten[i];
            EXPECT_EQ(s.t_e, t);
            EXPECT_LT(s.t_o, s.t_e);
            EXPECT_LT(s.t_o, s.t_m);
            EXPECT_NEAR(s.P_H, a.skorsten[i].H * 9.81 * (k->rho_L - s.rho_m), 1e-9);
            PH += s.P_H;
            PR += s.P_R;
            t = s.t_o;
        }
        EXPECT_NEAR(k->P_H, PH, 1e-9);
        EXPECT_NEAR(k->P_R, PR, 1e-9);
        EXPECT_NEAR(k->P_FV, k->rogror[0].P_R - k->rogror[0].P_H, 1e-12);
    }
    // Cold air draws harder, and without the flow safety the losses are smaller.
    EXPECT_GT(n.P_Zmax, n.P_Z);
    // Set P doubles the wall's resistance in k (S_H 0.5): the gas cools more there.
    EXPECT_GT(n.t_ob, n.P.t_ob);
    EXPECT_NEAR(n.P_Ze, 19.5 + n.P.P_FV + 4, 1e-12);
    EXPECT_NEAR(n.PZ_PZe.vaerdi, n.P_Z - n.P_Ze, 1e-12);
    EXPECT_NEAR(n.PZ_PB.vaerdi, n.P_Z - 4, 1e-12);
    EXPECT_TRUE(n.PZ_PB.gaelder);
    EXPECT_FALSE(n.PZemax_PZmax.gaelder);
    EXPECT_FALSE(n.PZemax_PZmax.opfyldt);
    EXPECT_NEAR(n.t_ig, n.T.t_sp, 0);
    // This program's values, pinned.
    tjek({{"PZ", n.P_Z, 19.859, 0.001},
          {"PZe", n.P_Ze, 22.767, 0.001},
          {"PZmax", n.P_Zmax, 32.669, 0.001},
          {"tob", n.t_ob, 91.92, 0.005},
          {"tiob", n.t_iob, 68.40, 0.005},
          {"tig", n.t_ig, 53.68, 0.005}});

    // Wind lowers the draught by exactly its pressure, in set P only.
    a.vind = Vind::ugunstig_ved_kysten;
    const Lastresultat med_vind = beregn(a).nominel;
    EXPECT_NEAR(med_vind.P_Z, n.P_Z - 40, 1e-9);
    EXPECT_EQ(med_vind.P_Zmax, n.P_Zmax);
    // Wet operation: the mouth at -15 °C and the limit temperature 0 °C.
    a.drift = Drift::vaad;
    const Lastresultat vaad = beregn(a).nominel;
    EXPECT_EQ(vaad.t_ig, 0);
    EXPECT_EQ(vaad.T.t_uo, -15);
    EXPECT_EQ(vaad.T.skorsten[1].t_u, -15);
    EXPECT_LT(vaad.t_ob, n.t_ob);
}

// The wood stove at nominal and lowest load, with its greatest draught known.
TEST(En13384, BraendeovnVedNominelOgLavesteLast) {
    const Anlaeg a = braendeovn();
    const Resultat r = beregn(a);
    ASSERT_TRUE(r.laveste);
    const Lastresultat& n = r.nominel;
    const Lastresultat& l = *r.laveste;
    EXPECT_TRUE(n.PZemax_PZmax.gaelder);
    EXPECT_NEAR(n.P_Zemax, 25 + n.T.P_FV + 4, 1e-12);
    EXPECT_EQ(n.PZemax_PZmax.opfyldt, n.P_Zemax >= n.P_Zmax);
    // Less and cooler gas: a colder top and less draught.
    EXPECT_LT(l.t_ob, n.t_ob);
    EXPECT_LT(l.t_iob, n.t_iob);
    EXPECT_LT(l.P_Zmax, n.P_Zmax);
    // At a third of the flow the brick chimney is laminar: the heat transfer
    // is that of 0.5 m/s and Re 2300, never less.
    const Sektionsresultat& s = l.T.skorsten[0];
    EXPECT_LT(s.Re, Re_min);
    EXPECT_LT(s.w_m, w_varme_min);
    EXPECT_GT(s.alpha_i, 0);
    for (const Koersel* k : {&n.P, &n.T, &l.P, &l.T}) {
        for (const auto& sek : k->skorsten) {
            EXPECT_LT(sek.t_o, sek.t_e);
            EXPECT_GE(sek.trin, 1);
        }
    }
    tjek({{"PZ", n.P_Z, 24.553, 0.001},
          {"PZe", n.P_Ze, 13.902, 0.001},
          {"PZmax", n.P_Zmax, 35.459, 0.001},
          {"PZemax", n.P_Zemax, 26.122, 0.001},
          {"tob", n.t_ob, 93.70, 0.005},
          {"tiob", n.t_iob, 30.45, 0.005},
          {"laveste PZ", l.P_Z, 7.053, 0.001},
          {"laveste PZe", l.P_Ze, 10.269, 0.001},
          {"laveste PZmax", l.P_Zmax, 18.264, 0.001},
          {"laveste tob", l.t_ob, 12.96, 0.005},
          {"laveste tiob", l.t_iob, 5.00, 0.005}});
    // At the lowest load the draught falls short and the wall at the mouth is too cold.
    EXPECT_FALSE(l.PZ_PZe.opfyldt);
    EXPECT_FALSE(l.Tiob_Tig.opfyldt);
    EXPECT_TRUE(n.PZ_PZe.opfyldt);
}

// A section whose ambient equals its entry temperature keeps the gas at that
// temperature; the iteration settles to 0.1 K.
TEST(En13384, IterationTil0Komma1K) {
    Anlaeg a = gaskedel();
    a.nominel.t_W = 15;
    const Koersel k = koer(a, a.nominel, Saet::P);
    EXPECT_NEAR(k.rogror[0].t_m, 15, 1e-9);
    EXPECT_NEAR(k.skorsten[1].t_o, 15, 1e-9);
    const Koersel varm = koer(gaskedel(), gaskedel().nominel, Saet::P);
    for (const auto& s : varm.skorsten) {
        // One more step from the converged mean moves it less than the tolerance.
        EXPECT_LE(s.trin, 10);
        EXPECT_GE(s.trin, 2);
    }
}

// Table B.6 at three temperatures and two widths, between its points, and
// held at its edges; the air space as a layer of E24 of conductivity d / r_th.
TEST(En13384, LuftspalteEfterTabelB6) {
    struct Tilfaelde {
        double t, d, r_th;
    };
    const Tilfaelde tabel[] = {
        {40, 0.01, 0.123},  {40, 0.03, 0.153},   {100, 0.01, 0.087},  {100, 0.03, 0.101},
        {200, 0.01, 0.050}, {200, 0.03, 0.055},  {70, 0.015, 0.1145}, // between four points
        {20, 0.01, 0.123},  {300, 0.03, 0.055},  {150, 0.08, 0.074},  // held at the edges
        {150, 0, 0},        {125, 0.005, 0.038},
    };
    for (const Tilfaelde& c : tabel) {
        EXPECT_NEAR(r_th_B6(c.t, c.d), c.r_th, 1e-9) << c.t << " °C, " << c.d << " m";
    }
    // A 20 mm gap around a 150 mm liner, referred to the liner's inside.
    const double ved_100 = isolans_luftspalte(1.0, 0.15, 100, 0.16, 0.20);
    EXPECT_NEAR(ved_100, 0.15 / (2 * 0.02 / 0.101) * std::log(0.20 / 0.16), 1e-12);
    // A thin gap is the planar value referred to the inner surface.
    EXPECT_NEAR(isolans_luftspalte(1.0, 0.2, 40, 0.2, 0.202), 0.123 * 0.1, 1e-4);
    EXPECT_NEAR(isolans_luftspalte(1.10, 0.15, 100, 0.16, 0.20), 1.10 * ved_100, 1e-12);
    EXPECT_EQ(isolans_luftspalte(1.0, 0.15, 100, 0.16, 0.16), 0);
    // E24 checked against the three-layer steel chimney of E25: 0.5755 m²K/W.
    Vaeg staal;
    staal.lag = {{0.1, 0.1008, 15, false, false},
                 {0.1008, 0.1508, 0.035, false, false},
                 {0.1508, 0.1516, 15, false, false}};
    EXPECT_NEAR(staal.isolans(100), 0.5755, 0.0005);
}

// A wall with a closed air space has its resistance by the run's temperature;
// a ventilated one ends the wall and shelters it: alpha_a 8 outside, and in
// set T the ambient of 15 °C while the cold height is at most 5 m.
TEST(En13384, VaegMedLuftspalte) {
    Vaeg v;
    v.lag = {{0.15, 0.16, 1.0, false, false}, // ceramic liner
             {0.16, 0.20, 0, true, false},    // air space
             {0.20, 0.30, 0.35, false, false}};
    EXPECT_GT(v.isolans(40), v.isolans(150));
    EXPECT_NEAR(v.isolans(40) - v.isolans(200),
                isolans_luftspalte(1, 0.15, 40, 0.16, 0.2) -
                    isolans_luftspalte(1, 0.15, 200, 0.16, 0.2),
                1e-12);
    Anlaeg a = gaskedel();
    Sektion& top = a.skorsten.back();
    top.vaeg = v;
    const Resultat lukket = beregn(a);
    const Sektionsresultat& s = lukket.nominel.T.skorsten.back();
    EXPECT_NEAR(s.isolans, v.isolans(s.t_m), 0.01);
    EXPECT_EQ(s.alpha_a, 23);
    EXPECT_EQ(s.t_u, 0);

    top.vaeg->lag[1].ventileret = true;
    const Resultat ventileret = beregn(a);
    const Sektionsresultat& sv = ventileret.nominel.T.skorsten.back();
    EXPECT_NEAR(sv.isolans, isolans_cylinderlag(1, 0.15, 1.0, 0.15, 0.16), 1e-12);
    EXPECT_EQ(sv.alpha_a, 8);
    EXPECT_EQ(sv.t_u, 15); // 2 m outside
    EXPECT_EQ(ventileret.nominel.T.t_uo, 0);
    a.drift = Drift::vaad;
    EXPECT_EQ(beregn(a).nominel.T.t_uo, 0);
    a.skorsten.front().zone = Zone::uopvarmet; // 6 m more: 8 m cold
    const Resultat hoej = beregn(a);
    EXPECT_EQ(hoej.nominel.T.t_uo, -15);
    EXPECT_EQ(hoej.nominel.T.skorsten.back().t_u, -15);
    EXPECT_EQ(hoej.nominel.T.skorsten.front().t_u, 0);
}

// The air-supply loss of set P taken into set T with the mass flow fixed:
// P_B,T = P_B,P rho_L,P / rho_L,T; the standard's 4 Pa of room air stays; a
// duct is computed in each set at its air temperature.
TEST(En13384, LufttilfoerselISaetT) {
    Anlaeg a = braendeovn();
    a.z = 0;
    a.nominel.P_B = 6.86; // a pellet stove drawing its air through a duct of 6.86 Pa
    a.nominel.P_B_fast = false;
    const Lastresultat l = beregn_last(a, a.nominel);
    const double forhold = rho_L(p_L(0, 15), 15) / rho_L(p_L(0, -15), -15);
    EXPECT_NEAR(l.T.P_B, 6.86 * forhold, 1e-12);
    EXPECT_NEAR(l.T.P_B, 6.15, 0.005); // the published 6.15 Pa
    EXPECT_EQ(l.P.P_B, 6.86);
    EXPECT_NEAR(l.P_Zemax, a.P_Wmax + l.T.P_FV + l.T.P_B, 1e-12);
    EXPECT_NEAR(l.P_Ze, std::max(a.nominel.P_W, 0.0) + l.P.P_FV + 6.86, 1e-12);
    // The height changes the pressure of both sets, the ratio hardly.
    a.z = 500;
    EXPECT_NEAR(beregn_last(a, a.nominel).T.P_B / 6.86,
                rho_L(p_L(500, 15), 15) / rho_L(p_L(500, -15), -15), 1e-12);

    a.nominel.P_B_fast = true;
    a.nominel.P_B = 4;
    EXPECT_EQ(beregn_last(a, a.nominel).T.P_B, 4);

    // A 3 m duct of 80 mm with two bends and a grille, 0.008 kg/s of air.
    a.nominel.kanal = Luftkanal{3, pi / 4 * 0.08 * 0.08, 0.08, 0.001, 0.3 + 0.3 + 1.7};
    a.nominel.m_B = 0.008;
    const Lastresultat k = beregn_last(a, a.nominel);
    EXPECT_NEAR(k.P.P_B, P_B_kanal(*a.nominel.kanal, 0.008, p_L(500, 15), 15), 1e-12);
    EXPECT_GT(k.P.P_B, 1);
    // Only the friction factor moves beyond the density's ratio.
    EXPECT_NEAR(k.T.P_B / k.P.P_B, rho_L(p_L(500, 15), 15) / rho_L(p_L(500, -15), -15), 0.005);
}

// The validity of E21 is reported per run and section, the result still given.
TEST(En13384, GyldighedAfNusselt) {
    Anlaeg a = gaskedel();
    EXPECT_TRUE(beregn(a).nominel.P.advarsler.empty());
    a.skorsten[0].r = 0.02; // 20 mm roughness in a 130 mm flue
    const Koersel k = koer(a, a.nominel, Saet::P);
    ASSERT_FALSE(k.advarsler.empty());
    EXPECT_TRUE(k.advarsler[0].skorsten);
    EXPECT_EQ(k.advarsler[0].sektion, 0);
    EXPECT_EQ(k.advarsler[0].hvad, Nu_advarsel::Hvad::psi);
    EXPECT_GE(k.advarsler[0].vaerdi, 3);
}

// The fan's operating point by EN: the load that needs most and its worst
// requirement. The stove draws enough at nominal load and falls short at its
// lowest only, so the point is the lowest load's.
TEST(En13384, VentilatorpunktFraVaersteKrav) {
    Anlaeg a = braendeovn();
    const Resultat r = beregn(a);
    ASSERT_TRUE(r.nominel.PZ_PZe.opfyldt && r.nominel.PZ_PB.opfyldt);
    ASSERT_FALSE(r.laveste->PZ_PZe.opfyldt);
    const Ventilatorpunkt p = ventilatorpunkt(a, r);
    EXPECT_TRUE(p.laveste);
    EXPECT_EQ(p.krav, 1);
    EXPECT_NEAR(p.mangel, r.laveste->P_Ze - r.laveste->P_Z, 1e-12);
    EXPECT_NEAR(p.mangel, 3.216, 0.001);
    EXPECT_EQ(p.t, r.laveste->P.t_ob);
    EXPECT_NEAR(p.V, 0.0025 / rho_m(r.laveste->P.p_L, r.laveste->P.R, p.t) * 3600, 1e-9);
    EXPECT_NEAR(p.V, 7.5, 1.0); // 2.5 g/s of gas at about 13 °C

    // Without the lowest load nothing is missing: no pressure, the nominal point.
    a.laveste.reset();
    const Ventilatorpunkt n = ventilatorpunkt(a, beregn(a));
    EXPECT_FALSE(n.laveste);
    EXPECT_EQ(n.mangel, 0);
    EXPECT_EQ(n.t, beregn(a).nominel.P.t_ob);

    // A connector that rises draws more than it loses (PFV < 0): the air supply
    // then asks more than the appliance, PB - PZ > PZe - PZ.
    Anlaeg op = braendeovn();
    op.laveste.reset();
    op.vind = Vind::ugunstig_ved_kysten;
    op.nominel.P_W = 0;
    op.nominel.P_B = 30;
    op.rogror[0].H = 1.0;
    const Resultat rop = beregn(op);
    ASSERT_LT(rop.nominel.P.P_FV, 0);
    const Ventilatorpunkt b = ventilatorpunkt(op, rop);
    EXPECT_EQ(b.krav, 2);
    EXPECT_NEAR(b.mangel, rop.nominel.P_B - rop.nominel.P_Z, 1e-12);
}
