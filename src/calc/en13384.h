#pragma once

// The EN 13384-1 check of one plant beside the DIN 4705 calculation: a single
// appliance on a negative-pressure chimney with natural draught. Four runs,
// (nominal, lowest heat output) x (set P for the draught, set T for the maximum
// draught and the wall temperature), and the four requirements per load.
//
// One function per equation, named after its symbol; the tag in the comment
// is the equation's number in the standard where it is known. Temperatures in
// °C at the interfaces (K inside where the equation needs it), pressures in Pa,
// mass flow in kg/s. Where EN and DIN 4705 share a formula, the function calls
// the DIN one. Like those, every function throws RegneFejl rather than return a
// value that is not finite.

#include "calc/tabeller.h"

#include <optional>
#include <vector>

namespace korvadis {

class Program;

namespace en13384 {

constexpr double R_L = 288;                 // gas constant of air [J/(kg K)]
constexpr double t_L_P = 15;                // outside air of set P [°C]
constexpr double t_L_T = -15;               // outside air of set T [°C]
constexpr double w_varme_min = 0.5;         // least velocity of the heat transfer [m/s]
constexpr double Re_min = 2300;             // Nu and psi are taken at least here
constexpr double temperaturtolerance = 0.1; // section mean temperature converged [K]
constexpr int maks_trin = 1000;             // steps of one section's iteration

// ---- air (5.7) -------------------------------------------------------------

// E1 (12): outside air pressure at altitude z and outside temperature t_L.
double p_L(double z, double t_L);
// E2: outside air density.
double rho_L(double p_L, double t_L);

// ---- flue gas --------------------------------------------------------------

// E3 (27): flue-gas density at pressure p_L, gas constant R and temperature t.
double rho_m(double p_L, double R, double t);
// E4 (28): velocity of mass flow m through area A.
double w_m(double m, double A, double rho);
// E7 (B.5): water-vapour content [%]; the 1.1 % is the humidity of the air.
double sigma_H2O(double f_w, double sigma_CO2);
// E8' : gas constant of the flue gas with the single factor f_R of our fuel table.
double R(double f_R, double sigma_CO2);
// E8 (2015 form), for fuels with the two factors f_R1, f_R2.
double R_2015(double f_R1, double f_R2, double sigma_H2O, double sigma_CO2);
// E9 (B.6): partial pressure of the water vapour.
double p_D(double sigma_H2O, double p_L);
// E10 (B.7): water dew point.
double t_p(double p_D);
// E11: condensing temperature, the dew point plus the fuel's allowance.
double t_sp(double t_p, double delta_t_sp);
// E12: specific heat; f_c0 constant, f_c1 linear, f_c2 quadratic, f_c3 denominator term.
double c_p(double t, double f_c0, double f_c1, double f_c2, double f_c3, double sigma_CO2);
// E16: thermal conductivity; E17: dynamic viscosity.
double lambda_A(double t);
double eta_A(double t);
// E13: heat input [kW] of heat output Q [kW] at efficiency eta_W [%].
double Q_F(double Q, double eta_W);
// E14: flue-gas mass flow [kg/s] from heat input Q_F [kW].
double m_dot(double f_m1, double f_m2, double sigma_CO2, double Q_F);

// ---- flow and heat transfer (5.8, 5.10) -------------------------------------

// E18 (26): Reynolds number.
double Re(double w, double D_h, double rho, double eta);
// E19 (25): Prandtl number.
double Pr(double eta, double c_p, double lambda);
// E20 (35): friction factor from Colebrook for roughness r (0: smooth wall).
double psi(double Re, double r, double D_h);
// E21 (24): Nusselt number of a section of length L; Re below 2300 is taken as 2300.
double Nu(double psi, double psi_smooth, double Re, double Pr, double D_h, double L);
// E22 (23): inner heat-transfer coefficient.
double alpha_i(double lambda, double Nu, double D_h);
// E23: outer heat-transfer coefficient, inside the building or in the open.
double alpha_a(bool i_det_fri);
// Form factor of the wall layers: 1.10 for every outer shape that is not round.
double y_form(bool rund);
// E24: resistance of one cylindrical layer of conductivity lambda between the
// diameters D_n and D_n1, referred to the inner diameter D_h of the wall.
double isolans_cylinderlag(double y, double D_h, double lambda, double D_n, double D_n1);
// Table B.6: resistance of a closed air space of width d_n [m] whose emitting
// surface has temperature t [°C]; linear between the table's points and held
// at its edges (40..200 °C, 0..0.05 m).
double r_th_B6(double t, double d_n);
// E26: the air space between D_n and D_n1 as a layer of E24 whose conductivity
// is d_n / r_th: the planar table value taken onto the cylinder.
double isolans_luftspalte(double y, double D_h, double t, double D_n, double D_n1);
// E27 (22): wall coefficient with the temperature-instability factor S_H.
double k(double alpha_i, double S_H, double isolans, double D_h, double D_ha, double alpha_a);
// E28 (21): the same at equilibrium (S_H = 1).
double k_b(double alpha_i, double isolans, double D_h, double D_ha, double alpha_a);
// E29 (20): cooling number.
double K(double U, double k, double L, double m, double c_p);
// E31 (16), E32 (17): mean and exit temperature of a section.
double t_m(double t_u, double t_e, double K);
double t_o(double t_u, double t_e, double K);
// E35: wall coefficient at the mouth (no extra insulation above the roof).
double k_ob(double alpha_i, double isolans, double D_h, double D_hao, double alpha_ao);
// E34: inner wall temperature at the mouth.
double t_iob(double t_ob, double k_ob, double alpha_i, double t_uo);

// ---- pressures (5.10, 5.11) -------------------------------------------------

// E36 (31): theoretical draught of height H.
double P_H(double H, double rho_L, double rho_m);
// E37 + E38: friction and single resistances of a section.
double P_R_sektion(double S_E, double psi, double L, double D_h, double sum_zeta, double rho_m,
                   double w_m);
// E39 (32): change of velocity from the element before (1) into this one (2).
double P_G(double rho_2, double w_2, double rho_1, double w_1);
// Weight of P_G: S_E for a rise, 1 for a fall.
double S_EG(double P_G, double S_E);
// E41: resultant of the connector.
double P_FV(double P_RV, double P_HV);
// E43, E44, E45, E46.
double P_Z(double P_H, double P_R, double P_L);
double P_Ze(double P_W, double P_FV, double P_B);
double P_Zmax(double P_H, double P_R);
double P_Zemax(double P_Wmax, double P_FV, double P_B);

// ---- boundary conditions ------------------------------------------------------

// Where a section lies, for its ambient temperature in set T.
enum class Zone { kedelrum = 0, opvarmet = 1, uopvarmet = 2, ude = 3 };
enum class Drift { toer = 0, vaad = 1 };
// Wind situation at the mouth: not adverse, adverse inland, adverse by the coast.
enum class Vind { ikke_ugunstig = 0, ugunstig_inde_i_landet = 1, ugunstig_ved_kysten = 2 };
enum class Saet { P, T };

// Wind velocity pressure P_L of the situation: 0, 25 or 40 Pa.
double P_L_vind(Vind vind);

// The roof and neighbour questions that decide whether the mouth's position is adverse.
struct Tagforhold {
    bool over_40_cm_over_kip = false;      // the mouth is more than 40 cm above the ridge
    bool over_2_3_m_fra_tag = false;       // more than 2.30 m horizontally from the roof
    double taghaeldning = 0;               // roof slope [°]
    bool samme_side_som_luftindtag = true; // mouth and combustion-air intake on one side
    bool under_1_m_fra_kip = false;        // less than 1 m horizontally from the ridge
    bool nabobygning_ugunstig = false;     // a building within 15 m, > 30° wide, > 10° high
    bool kystnaert = false;                // within 20 km of the sea
};
bool tagplacering_ugunstig(const Tagforhold& t);
Vind vindforhold(const Tagforhold& t);

// Ambient temperature of a zone in set T, with t_uo the ambient at the mouth.
// A section with a ventilated air space, in an unheated zone or outside, has
// 15 °C when the unheated and outside height of the chimney is at most 5 m.
double t_u_saet_T(Zone zone, double t_uo, bool ventileret = false, bool kold_over_5_m = false);
// Ambient at the mouth in set T: 0 °C dry, -15 °C wet; wet with a ventilated
// air space at the top and at most 5 m unheated and outside height, 0 °C.
double t_uo_saet_T(Drift drift, bool ventileret = false, bool kold_over_5_m = false);
// Limit temperature of the wall at the mouth: t_sp dry, 0 °C wet.
double t_ig(Drift drift, double t_sp);

// ---- the plant --------------------------------------------------------------

struct Braendsel {
    double f_R = 0;
    double f_w = 0;
    double f_c0 = 0, f_c1 = 0, f_c2 = 0, f_c3 = 0;
    double delta_t_sp = 0; // acid allowance of the condensing temperature [K]
};

// One layer of a wall built up from its diameters (a class of the classes
// editor): solid with its conductivity, or an air space.
struct Vaeglag {
    double D_inde = 0, D_ude = 0; // [m]
    double lambda = 0;            // [W/(m K)], solid layers
    bool luftspalte = false;
    bool ventileret = false; // an air space open to the outside air at both ends
};

// A wall of layers. Its resistance is referred to the first layer's inner
// diameter. A ventilated air space ends the wall: its air is the ambient of
// what lies inside it, so the layers outside it do not count.
struct Vaeg {
    std::vector<Vaeglag> lag;
    double y = 1.0; // form factor
    // The first ventilated air space, nullptr when there is none.
    const Vaeglag* ventileret() const;
    // 1/Lambda of the layers inside the ventilated air space (all of them when
    // there is none), with a closed air space at the emitting temperature t.
    double isolans(double t) const;
};

struct Sektion {
    double L = 0, H = 0; // length and rise [m]
    double A = 0, U = 0, D_h = 0;
    double D_a = 0;     // outer diameter [m]
    double isolans = 0; // 1/Lambda [m²K/W], when the wall is not built up from layers
    double r = 0;       // roughness [m]
    double sum_zeta = 0;
    // What the DIN 4705 input "share in the open" says; the EN run goes by the
    // zone and only reports where the two disagree.
    bool i_det_fri = false;
    Zone zone = Zone::opvarmet;
    std::optional<Vaeg> vaeg; // the wall's layers, when the class has them

    bool ventileret() const { return vaeg && vaeg->ventileret(); }
    // 1/Lambda at the emitting temperature t (only an air space depends on it).
    double isolans_ved(double t) const { return vaeg ? vaeg->isolans(t) : isolans; }
    // Outer diameter of what the heat passes: the ventilated air space's inner
    // side when there is one, scaled from the class onto the section.
    double D_ha() const;
    // E23 by the zone: outside in the open, unless a ventilated air space
    // shelters the wall.
    double alpha_a() const;
};

// One load point of the appliance.
// A combustion-air duct or opening (E42).
struct Luftkanal {
    double L = 0, A = 0, D_h = 0; // length [m], area [m²], hydraulic diameter [m]
    double r = 0;                 // roughness [m]
    double sum_zeta = 0;
};
// E15: combustion-air mass flow [kg/s] from heat input Q_F [kW].
double m_dot_B(double f_m1, double f_m3, double sigma_CO2, double Q_F);
// E42: loss of a combustion-air duct at the air temperature t_B and pressure p_L.
double P_B_kanal(const Luftkanal& k, double m_B, double p_L, double t_B);

struct Last {
    double m = 0;         // flue-gas mass flow [kg/s]
    double t_W = 0;       // flue-gas temperature at the outlet [°C]
    double sigma_CO2 = 0; // [%]
    double P_W = 0;       // draught the appliance needs [Pa]; below 0 taken as 0
    // Loss of the combustion-air supply in set P [Pa]. With the mass flow
    // fixed it is in set T this times rho_L,P / rho_L,T, unless it is the
    // standard's 4 Pa of room air through the building (fast) or comes from
    // a duct (then both sets compute it).
    double P_B = 0;
    bool P_B_fast = false;
    std::optional<Luftkanal> kanal;
    double m_B = 0; // combustion-air mass flow [kg/s], for the duct
};

struct Anlaeg {
    double z = 0;
    // National values; the standard's when not given.
    double t_L_P = en13384::t_L_P, t_L_T = en13384::t_L_T;
    std::optional<double> t_uo_T; // ambient at the mouth in set T
    Drift drift = Drift::toer;
    Vind vind = Vind::ikke_ugunstig;
    Braendsel braendsel;
    std::vector<Sektion> rogror;
    std::vector<Sektion> skorsten;
    Last nominel;
    std::optional<Last> laveste;
    double P_Wmax = 0; // greatest draught the appliance allows; 0 = not known
};

struct Sektionsresultat {
    double t_u = 0, t_e = 0, t_m = 0, t_o = 0;
    double rho_m = 0, w_m = 0, Re = 0, alpha_i = 0, k = 0;
    double isolans = 0, alpha_a = 0; // the wall as the run took it
    double Pr = 0, psi_forhold = 0;  // of the heat transfer, for the validity of Nu
    double P_H = 0, P_R = 0;
    int trin = 0; // steps of the temperature iteration
};

// One run of the chain for a load in a set.
// Where a section's heat transfer lies outside the range of E21: Pr outside
// 0.6..1.5, Re of 10^7 or more, psi/psi_smooth of 3 or more.
struct Nu_advarsel {
    bool skorsten = false;
    int sektion = 0; // from 0
    enum class Hvad { Pr, Re, psi } hvad = Hvad::Pr;
    double vaerdi = 0;
};

struct Koersel {
    Saet saet = Saet::P;
    double t_L = 0, p_L = 0, rho_L = 0, S_H = 0, S_E = 0, t_uo = 0, P_L = 0;
    double R = 0, sigma_H2O = 0;
    std::vector<Sektionsresultat> rogror, skorsten;
    double P_HV = 0, P_RV = 0, P_FV = 0; // connector
    double P_H = 0, P_R = 0;             // chimney
    double P_Z = 0;                      // P_H - P_R - P_L
    double P_Ze = 0;                     // P_W + P_FV + P_B
    double P_B = 0;
    double t_ob = 0, t_iob = 0, t_sp = 0;
    std::vector<Nu_advarsel> advarsler;
};

// One requirement: its value (>= 0 when met) and whether it is judged at all.
struct Krav {
    double vaerdi = 0;
    bool opfyldt = false;
    bool gaelder = true;
};

struct Lastresultat {
    Koersel P, T;
    double P_Z = 0, P_Ze = 0, P_B = 0;          // set P
    double P_Zmax = 0, P_Zemax = 0;             // set T
    double t_ob = 0, t_iob = 0, t_ig = 0;       // set T
    Krav PZ_PZe, PZ_PB, PZemax_PZmax, Tiob_Tig; // R1 .. R4
};

struct Resultat {
    Lastresultat nominel;
    std::optional<Lastresultat> laveste;
};

// A section's temperature iteration that does not settle within maks_trin steps.
class KonvergererIkke : public std::exception {
public:
    const char* what() const noexcept override { return "en13384: konvergerer ikke"; }
};

// The operating point a fan must give, by EN 13384-1: of the load that needs
// most, the draught missing at set P for the requirement that falls shortest,
// max(PZe - PZ, PB - PZ) (not below 0), with the flow and temperature at the
// top of the chimney in that run.
struct Ventilatorpunkt {
    bool laveste = false; // from the lowest load (otherwise the nominal)
    int krav = 1;         // 1: PZ >= PZe, 2: PZ >= PB
    double mangel = 0;    // [Pa], 0 when the chimney draws enough
    double t = 0;         // [°C]
    double V = 0;         // [m³/h]
};
Ventilatorpunkt ventilatorpunkt(const Anlaeg& anlaeg, const Resultat& resultat);

// One run: the connector, then the chimney, then the sums.
Koersel koer(const Anlaeg& anlaeg, const Last& last, Saet saet);
// Both sets for a load, and its requirements.
Lastresultat beregn_last(const Anlaeg& anlaeg, const Last& last);
// Every run of the plant: nominal and, when given, lowest load.
Resultat beregn(const Anlaeg& anlaeg);

} // namespace en13384
} // namespace korvadis
