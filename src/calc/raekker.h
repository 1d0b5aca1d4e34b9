#pragma once

// The one list that says where each value of a calculation stands on the
// calculation sheet (the work table A[row, column] and the section table
// B[row, column, section], calc/tabeller.h). The calculation fills the named
// values of calc/resultat.h; the sheet is made from them by this list, and
// from the sheet come "result.dat", the report texts' cell tags and the plant
// picture. docs/raekker.md is this list as a table (a test keeps it so).

#include "calc/resultat.h"
#include "calc/tabeller.h"

#include <QString>

#include <cstddef>
#include <string_view>

namespace korvadis {

namespace raekkekort {

// Which pipe's sections a value belongs to.
enum class Ror { ingen, rogror, skorsten };

// How a value goes onto the sheet.
enum class Regel {
    // A value of the whole plant: its cell of the work table.
    fast,
    // A value of each section: its cell of the section table for every present
    // section, and the last present section's value in the work table.
    sektion,
    // The work table only, from the last present section: a cell the passes
    // leave holding a value of another quantity than its sections hold.
    sidste,
    // A value of the whole plant that every present flue-pipe section holds too.
    fast_i_sektioner,
    // No number: the report texts show a text of the case for this cell.
    tekst,
    // No number: the report texts show "XXX" for this cell.
    pladsholder,
};

// A value of a result; s is the section (0 to 3) for a value of each section.
using Feltadgang = double& (*)(Regneresultat&, int s);

template <auto Del, auto Felt> double& rogrorfelt(Regneresultat& r, int s) {
    return r.rogror[std::size_t(s)].*Del.*Felt;
}
template <auto Del, auto Felt> double& skorstensfelt(Regneresultat& r, int s) {
    return r.skorsten[std::size_t(s)].*Del.*Felt;
}
template <auto Del, auto Felt> double& fastfelt(Regneresultat& r, int) {
    return r.*Del.*Felt;
}

struct Raekkefelt {
    Regnecelle celle;
    Ror ror;
    Regel regel;
    std::string_view symbol;
    std::string_view enhed;
    std::string_view betydning;
    // The value in calc/resultat.h by its path; for a text or placeholder the
    // name the report texts know it by (empty for a placeholder).
    std::string_view navn;
    Feltadgang felt; // nullptr for a text or placeholder
};

// A value's path in the result (the name it is looked up by) and its
// accessor, from one spelling so that the two cannot differ.
#define KORVADIS_ROGROR(del, felt)                                                                 \
    "rogror." #del "." #felt, &rogrorfelt<&Rorsektion::del, &decltype(Rorsektion::del)::felt>
#define KORVADIS_SKORSTEN(del, felt)                                                               \
    "skorsten." #del "." #felt, &skorstensfelt<&Rorsektion::del, &decltype(Rorsektion::del)::felt>
#define KORVADIS_FAST(del, felt)                                                                   \
#del "." #felt, &fastfelt < &Regneresultat::del, &decltype(Regneresultat::del)::felt>

// In the order of the sheet. Where two entries share a cell, the later one
// writes over the earlier where both have a value.
// clang-format off
inline constexpr Raekkefelt raekkefelter[] = {
    {{1, 1}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{1, 2}, Ror::ingen, Regel::tekst, "-", "-", "the chosen fuel's name, up to \"Hu\" (report text)", "tekst.braendselsnavn", nullptr},
    {{1, 3}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{2, 1}, Ror::ingen, Regel::fast, "QN", "kW", "heat output of the boiler; 0 for a stove or fireplace", KORVADIS_FAST(varmegiver, QN)},
    {{2, 2}, Ror::ingen, Regel::fast, "-", "%", "efficiency of the boiler; 0 for a stove or fireplace", KORVADIS_FAST(varmegiver, vgrad)},
    {{2, 3}, Ror::ingen, Regel::fast, "-", "kW", "fired heat input of the boiler; 0 for a stove or fireplace", KORVADIS_FAST(varmegiver, indfyret)},
    {{3, 1}, Ror::ingen, Regel::fast, "σCO2", "%", "CO2 content of the flue gas", KORVADIS_FAST(varmegiver, sigma_CO2)},
    {{4, 1}, Ror::ingen, Regel::fast, "ṁ", "kg/s", "flue-gas mass flow", KORVADIS_FAST(varmegiver, m)},
    {{5, 1}, Ror::ingen, Regel::fast, "tW", "°C", "flue-gas temperature at the heat producer's outlet", KORVADIS_FAST(varmegiver, tW)},
    {{6, 1}, Ror::ingen, Regel::fast, "PW", "Pa", "draught needed behind the heat producer", KORVADIS_FAST(varmegiver, PW)},
    {{7, 1}, Ror::ingen, Regel::tekst, "-", "-", "shape of the heat producer's outlet (report text)", "tekst.afgangsform", nullptr},
    {{7, 2}, Ror::ingen, Regel::fast, "Dh0", "m", "hydraulic diameter of the outlet (as 7,6)", KORVADIS_FAST(varmegiver, Dh0)},
    {{7, 3}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{7, 4}, Ror::ingen, Regel::fast, "A0", "m²", "cross-section area of the outlet", KORVADIS_FAST(varmegiver, A0)},
    {{7, 5}, Ror::ingen, Regel::fast, "U0", "m", "perimeter of the outlet", KORVADIS_FAST(varmegiver, U0)},
    {{7, 6}, Ror::ingen, Regel::fast, "Dh0", "m", "hydraulic diameter of the outlet", KORVADIS_FAST(varmegiver, Dh0)},
    {{9, 1}, Ror::ingen, Regel::fast, "PL", "Pa", "pressure loss of the combustion-air supply", KORVADIS_FAST(varmegiver, PL)},
    {{11, 1}, Ror::ingen, Regel::tekst, "-", "-", "flue-pipe section: its class (report text)", "tekst.rogror_klasse", nullptr},
    {{12, 1}, Ror::rogror, Regel::sektion, "L", "m", "flue-pipe section: length", KORVADIS_ROGROR(geometri, L)},
    {{13, 1}, Ror::rogror, Regel::sektion, "H", "m", "flue-pipe section: effective height", KORVADIS_ROGROR(geometri, H)},
    {{14, 1}, Ror::ingen, Regel::tekst, "-", "-", "flue-pipe section: cross-section shape (report text)", "tekst.rogror_form", nullptr},
    {{14, 2}, Ror::rogror, Regel::sektion, "Dh", "m", "flue-pipe section: hydraulic diameter (as 14,6)", KORVADIS_ROGROR(geometri, Dh)},
    {{14, 3}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{14, 4}, Ror::rogror, Regel::sektion, "A", "m²", "flue-pipe section: cross-section area", KORVADIS_ROGROR(geometri, A)},
    {{14, 5}, Ror::rogror, Regel::sektion, "U", "m", "flue-pipe section: inner perimeter", KORVADIS_ROGROR(geometri, U)},
    {{14, 6}, Ror::rogror, Regel::sektion, "Dh", "m", "flue-pipe section: hydraulic diameter", KORVADIS_ROGROR(geometri, Dh)},
    {{15, 11}, Ror::rogror, Regel::sektion, "s", "m", "flue-pipe section: wall thickness", KORVADIS_ROGROR(geometri, s)},
    {{15, 13}, Ror::rogror, Regel::sektion, "Da", "m", "flue-pipe section: outer diameter, Dh + 2·s", KORVADIS_ROGROR(geometri, Da)},
    {{16, 1}, Ror::rogror, Regel::sektion, "1/Λ", "m²K/W", "flue-pipe section: insulance of the wall", KORVADIS_ROGROR(geometri, isolans)},
    {{17, 1}, Ror::rogror, Regel::sektion, "-", "-", "flue-pipe section: 0 indoors, 1 outdoors (a report shows its text)", KORVADIS_ROGROR(geometri, ude)},
    {{18, 1}, Ror::rogror, Regel::sektion, "αa", "W/(m²K)", "flue-pipe section: outer heat-transfer coefficient, 8 + 15·(17,1)", KORVADIS_ROGROR(geometri, alfa_a)},
    {{19, 1}, Ror::rogror, Regel::sektion, "r", "m", "flue-pipe section: roughness of the wall", KORVADIS_ROGROR(geometri, r)},
    {{21, 1}, Ror::ingen, Regel::tekst, "-", "-", "chimney section: its class (report text)", "tekst.skorsten_klasse", nullptr},
    {{22, 1}, Ror::skorsten, Regel::sektion, "L", "m", "chimney section: length", KORVADIS_SKORSTEN(geometri, L)},
    {{23, 1}, Ror::skorsten, Regel::sektion, "H", "m", "chimney section: effective height", KORVADIS_SKORSTEN(geometri, H)},
    {{24, 1}, Ror::ingen, Regel::tekst, "-", "-", "chimney section: cross-section shape (report text)", "tekst.skorsten_form", nullptr},
    {{24, 2}, Ror::skorsten, Regel::sektion, "Dh", "m", "chimney section: hydraulic diameter (as 24,6)", KORVADIS_SKORSTEN(geometri, Dh)},
    {{24, 3}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{24, 4}, Ror::skorsten, Regel::sektion, "A", "m²", "chimney section: cross-section area", KORVADIS_SKORSTEN(geometri, A)},
    {{24, 5}, Ror::skorsten, Regel::sektion, "U", "m", "chimney section: inner perimeter", KORVADIS_SKORSTEN(geometri, U)},
    {{24, 6}, Ror::skorsten, Regel::sektion, "Dh", "m", "chimney section: hydraulic diameter", KORVADIS_SKORSTEN(geometri, Dh)},
    {{25, 1}, Ror::skorsten, Regel::sektion, "s", "m", "chimney section: wall thickness", KORVADIS_SKORSTEN(geometri, s)},
    {{25, 2}, Ror::skorsten, Regel::sektion, "Da", "m", "chimney section: outer diameter, Dh + 2·s", KORVADIS_SKORSTEN(geometri, Da)},
    {{26, 1}, Ror::skorsten, Regel::sektion, "1/Λ", "m²K/W", "chimney section: insulance of the wall", KORVADIS_SKORSTEN(geometri, isolans)},
    {{27, 1}, Ror::skorsten, Regel::sektion, "-", "-", "chimney section: 0 indoors, 1 outdoors (a report shows its text)", KORVADIS_SKORSTEN(geometri, ude)},
    {{28, 1}, Ror::skorsten, Regel::sektion, "αa", "W/(m²K)", "chimney section: outer heat-transfer coefficient, 8 + 15·(27,1)", KORVADIS_SKORSTEN(geometri, alfa_a)},
    {{29, 1}, Ror::skorsten, Regel::sektion, "r", "m", "chimney section: roughness of the wall", KORVADIS_SKORSTEN(geometri, r)},
    {{35, 1}, Ror::ingen, Regel::fast, "z", "m", "geodetic height of the site", KORVADIS_FAST(forudsat, z)},
    {{36, 1}, Ror::ingen, Regel::fast, "pL", "Pa", "outside air pressure", KORVADIS_FAST(forudsat, pL)},
    {{37, 1}, Ror::ingen, Regel::fast, "tL", "°C", "outside air temperature", KORVADIS_FAST(forudsat, tL)},
    {{38, 1}, Ror::rogror, Regel::sektion, "tu", "°C", "ambient temperature of the flue-pipe section", KORVADIS_ROGROR(geometri, tu)},
    {{38, 1}, Ror::skorsten, Regel::sektion, "tu", "°C", "ambient temperature of the chimney section (over the flue pipe's where the chimney has the section)", KORVADIS_SKORSTEN(geometri, tu)},
    {{39, 1}, Ror::ingen, Regel::fast, "tuo", "°C", "ambient temperature at the chimney's mouth", KORVADIS_FAST(forudsat, tuo)},
    {{40, 1}, Ror::ingen, Regel::fast, "RL", "J/(kg K)", "gas constant of air", KORVADIS_FAST(forudsat, RL)},
    {{41, 1}, Ror::ingen, Regel::fast, "ρL", "kg/m³", "density of the outside air", KORVADIS_FAST(forudsat, rhoL)},
    {{42, 1}, Ror::ingen, Regel::fast, "R", "J/(kg K)", "gas constant of the flue gas", KORVADIS_FAST(forudsat, R)},
    {{43, 1}, Ror::ingen, Regel::fast, "σH2O", "%", "water-vapour content of the flue gas", KORVADIS_FAST(forudsat, sigma_H2O)},
    {{44, 1}, Ror::ingen, Regel::fast, "tp", "°C", "dew point of the flue gas", KORVADIS_FAST(forudsat, tp)},
    {{45, 1}, Ror::ingen, Regel::fast, "SH", "-", "correction for fluctuating operation", KORVADIS_FAST(forudsat, SH)},
    {{46, 1}, Ror::ingen, Regel::fast, "SE", "-", "flow safety number", KORVADIS_FAST(forudsat, SE)},
    {{47, 1}, Ror::rogror, Regel::sektion, "te", "°C", "flue pipe, first pass: entry temperature of the section", KORVADIS_ROGROR(pass1, te)},
    {{47, 1}, Ror::rogror, Regel::sidste, "to1", "°C", "flue pipe: the last section's exit temperature of the second pass", KORVADIS_ROGROR(pass2, to1)},
    {{47, 2}, Ror::rogror, Regel::sidste, "tm*", "°C", "flue pipe, first pass: the last estimate of the mean temperature", KORVADIS_ROGROR(pass1, tm_skoen)},
    {{48, 1}, Ror::rogror, Regel::sektion, "cp", "J/(kg K)", "flue pipe, first pass: specific heat capacity at tm*", KORVADIS_ROGROR(pass1, cp)},
    {{49, 1}, Ror::rogror, Regel::sektion, "αi", "W/(m²K)", "flue pipe, first pass: inner heat-transfer coefficient", KORVADIS_ROGROR(pass1, alfa_i)},
    {{50, 1}, Ror::rogror, Regel::sektion, "k", "W/(m²K)", "flue pipe, first pass: heat-transfer coefficient of the wall, with SH", KORVADIS_ROGROR(pass1, k)},
    {{51, 1}, Ror::rogror, Regel::sektion, "K", "-", "flue pipe, first pass: cooling number", KORVADIS_ROGROR(pass1, K)},
    {{52, 1}, Ror::rogror, Regel::sektion, "tm", "°C", "flue pipe, first pass: mean temperature", KORVADIS_ROGROR(pass1, tm)},
    {{53, 1}, Ror::rogror, Regel::sektion, "-", "K", "flue pipe, first pass: tm* − tm of the last iteration step", KORVADIS_ROGROR(pass1, forskel)},
    {{54, 1}, Ror::rogror, Regel::sektion, "to", "°C", "flue pipe, first pass: exit temperature", KORVADIS_ROGROR(pass1, to)},
    {{54, 1}, Ror::skorsten, Regel::sidste, "to", "°C", "chimney, first pass: the top section's exit temperature", KORVADIS_SKORSTEN(pass1, to)},
    {{55, 1}, Ror::rogror, Regel::sektion, "k1", "W/(m²K)", "flue pipe, second pass: heat-transfer coefficient of the wall, SH = 1", KORVADIS_ROGROR(pass2, k1)},
    {{56, 1}, Ror::rogror, Regel::sektion, "K1", "-", "flue pipe, second pass: cooling number", KORVADIS_ROGROR(pass2, K1)},
    {{57, 1}, Ror::rogror, Regel::sektion, "tm1", "°C", "flue pipe, second pass: mean temperature", KORVADIS_ROGROR(pass2, tm1)},
    {{58, 1}, Ror::rogror, Regel::sektion, "to1", "°C", "flue pipe, second pass: exit temperature", KORVADIS_ROGROR(pass2, to1)},
    {{58, 1}, Ror::skorsten, Regel::sidste, "to1", "°C", "chimney, second pass: the top section's exit temperature", KORVADIS_SKORSTEN(pass2, to1)},
    {{59, 1}, Ror::skorsten, Regel::sektion, "te", "°C", "chimney, first pass: entry temperature of the section", KORVADIS_SKORSTEN(pass1, te)},
    {{59, 2}, Ror::skorsten, Regel::sidste, "tm*", "°C", "chimney, first pass: the last estimate of the mean temperature", KORVADIS_SKORSTEN(pass1, tm_skoen)},
    {{60, 1}, Ror::skorsten, Regel::sektion, "cp", "J/(kg K)", "chimney, first pass: specific heat capacity at tm*", KORVADIS_SKORSTEN(pass1, cp)},
    {{61, 1}, Ror::skorsten, Regel::sektion, "αi", "W/(m²K)", "chimney, first pass: inner heat-transfer coefficient", KORVADIS_SKORSTEN(pass1, alfa_i)},
    {{62, 1}, Ror::skorsten, Regel::sektion, "k", "W/(m²K)", "chimney, first pass: heat-transfer coefficient of the wall, with SH", KORVADIS_SKORSTEN(pass1, k)},
    {{63, 1}, Ror::skorsten, Regel::sektion, "K", "-", "chimney, first pass: cooling number", KORVADIS_SKORSTEN(pass1, K)},
    {{64, 1}, Ror::skorsten, Regel::sektion, "tm", "°C", "chimney, first pass: mean temperature", KORVADIS_SKORSTEN(pass1, tm)},
    {{65, 1}, Ror::skorsten, Regel::sektion, "-", "K", "chimney, first pass: tm* − tm of the last iteration step", KORVADIS_SKORSTEN(pass1, forskel)},
    {{66, 1}, Ror::skorsten, Regel::sektion, "to", "°C", "chimney, first pass: exit temperature", KORVADIS_SKORSTEN(pass1, to)},
    {{67, 1}, Ror::skorsten, Regel::sektion, "k1", "W/(m²K)", "chimney, second pass: heat-transfer coefficient of the wall, SH = 1", KORVADIS_SKORSTEN(pass2, k1)},
    {{68, 1}, Ror::skorsten, Regel::sektion, "K1", "-", "chimney, second pass: cooling number", KORVADIS_SKORSTEN(pass2, K1)},
    {{69, 1}, Ror::skorsten, Regel::sektion, "tm1", "°C", "chimney, second pass: mean temperature", KORVADIS_SKORSTEN(pass2, tm1)},
    {{70, 1}, Ror::skorsten, Regel::sektion, "to1", "°C", "chimney, second pass: exit temperature; of the top section: tob", KORVADIS_SKORSTEN(pass2, to1)},
    {{71, 1}, Ror::skorsten, Regel::sektion, "k1", "W/(m²K)", "chimney, second pass: k1 again", KORVADIS_SKORSTEN(pass2, k1)},
    {{72, 1}, Ror::skorsten, Regel::sektion, "Tiob", "°C", "chimney: inner wall temperature at the section's top", KORVADIS_SKORSTEN(pass2, Tiob)},
    {{73, 1}, Ror::ingen, Regel::fast, "ρ0", "kg/m³", "flue-gas density at the outlet", KORVADIS_FAST(afgang, rho0)},
    {{74, 1}, Ror::ingen, Regel::fast, "w0", "m/s", "flue-gas velocity in the outlet", KORVADIS_FAST(afgang, w0)},
    {{75, 1}, Ror::rogror, Regel::sektion, "ρ", "kg/m³", "flue-pipe section: flue-gas density at tm", KORVADIS_ROGROR(stroemning, rho)},
    {{76, 1}, Ror::rogror, Regel::sektion, "w", "m/s", "flue-pipe section: flue-gas velocity", KORVADIS_ROGROR(stroemning, w)},
    {{77, 1}, Ror::skorsten, Regel::sektion, "ρ", "kg/m³", "chimney section: flue-gas density at tm", KORVADIS_SKORSTEN(stroemning, rho)},
    {{78, 1}, Ror::skorsten, Regel::sektion, "w", "m/s", "chimney section: flue-gas velocity", KORVADIS_SKORSTEN(stroemning, w)},
    {{79, 1}, Ror::rogror, Regel::fast_i_sektioner, "ζo", "-", "resistance of the change of cross-section from the outlet to the flue pipe", KORVADIS_FAST(afgang, zeta_o)},
    {{80, 1}, Ror::rogror, Regel::fast_i_sektioner, "Po", "Pa", "pressure loss of that change of cross-section", KORVADIS_FAST(afgang, Po)},
    {{81, 1}, Ror::rogror, Regel::sektion, "PH", "Pa", "flue-pipe section: static draught", KORVADIS_ROGROR(tryk, PH)},
    {{82, 1}, Ror::rogror, Regel::sektion, "ΔPdyn", "Pa", "flue-pipe section: change of dynamic pressure into it", KORVADIS_ROGROR(tryk, dPdyn)},
    {{83, 1}, Ror::rogror, Regel::sektion, "S", "-", "flue-pipe section: safety number applied to ΔPdyn (SE or 1)", KORVADIS_ROGROR(tryk, S)},
    {{84, 1}, Ror::rogror, Regel::sektion, "ψ", "-", "flue-pipe section: friction factor", KORVADIS_ROGROR(tryk, psi)},
    {{85, 6}, Ror::rogror, Regel::sektion, "Σζ", "-", "flue-pipe section: sum of single resistances", KORVADIS_ROGROR(geometri, sum_zeta)},
    {{86, 1}, Ror::rogror, Regel::sektion, "PR", "Pa", "flue-pipe section: pressure loss", KORVADIS_ROGROR(tryk, PR)},
    {{86, 2}, Ror::rogror, Regel::sektion, "-", "Pa", "flue-pipe section: PR plus Po (section 1)", KORVADIS_ROGROR(tryk, PR_Po)},
    {{87, 1}, Ror::rogror, Regel::sektion, "-", "Pa", "flue-pipe section: net draught need, 86,2 − 81,1", KORVADIS_ROGROR(tryk, netto)},
    {{88, 1}, Ror::rogror, Regel::sektion, "Pze", "Pa", "flue pipe: draught need up to and including the section", KORVADIS_ROGROR(tryk, P)},
    {{89, 1}, Ror::skorsten, Regel::sektion, "PH", "Pa", "chimney section: static draught", KORVADIS_SKORSTEN(tryk, PH)},
    {{90, 1}, Ror::skorsten, Regel::sektion, "ΔPdyn", "Pa", "chimney section: change of dynamic pressure into it", KORVADIS_SKORSTEN(tryk, dPdyn)},
    {{91, 1}, Ror::skorsten, Regel::sektion, "S", "-", "chimney section: safety number applied to ΔPdyn", KORVADIS_SKORSTEN(tryk, S)},
    {{92, 1}, Ror::skorsten, Regel::sektion, "ψ", "-", "chimney section: friction factor", KORVADIS_SKORSTEN(tryk, psi)},
    {{93, 7}, Ror::skorsten, Regel::sektion, "Σζ", "-", "chimney section: sum of single resistances", KORVADIS_SKORSTEN(geometri, sum_zeta)},
    {{94, 1}, Ror::skorsten, Regel::sektion, "PR", "Pa", "chimney section: pressure loss", KORVADIS_SKORSTEN(tryk, PR)},
    {{95, 1}, Ror::skorsten, Regel::sektion, "Pz", "Pa", "chimney: draught up to and including the section", KORVADIS_SKORSTEN(tryk, P)},
    {{96, 1}, Ror::ingen, Regel::fast, "Pzmin", "Pa", "minimum draught of the whole chimney, ΣH·(te − tL)/175: the effective heights of the present chimney sections, te the first section's first-pass entry temperature", KORVADIS_FAST(slut, Pzmin)},
    {{97, 1}, Ror::ingen, Regel::fast, "wmin", "m/s", "minimum velocity, 0.5·(A/0.01)^0.25 with the top section's area", KORVADIS_FAST(slut, wmin)},
    {{98, 1}, Ror::ingen, Regel::fast, "(H/Dh)max", "-", "greatest slenderness, 212.5 − 12500·r with the top section's roughness", KORVADIS_FAST(slut, slankhed_max)},
    {{99, 1}, Ror::ingen, Regel::fast, "Pz−Pze", "Pa", "check: draught against the draught needed", KORVADIS_FAST(slut, Pz_Pze)},
    {{100, 1}, Ror::ingen, Regel::fast, "Tiob−Tg", "K", "check: inner wall temperature at the top against its limit", KORVADIS_FAST(slut, Tiob_Tg)},
    {{101, 1}, Ror::ingen, Regel::fast, "Pz−Pzmin", "Pa", "check: draught against the minimum draught", KORVADIS_FAST(slut, Pz_Pzmin)},
    {{102, 1}, Ror::ingen, Regel::fast, "wm−wmin", "m/s", "check: velocity at the top against the minimum velocity", KORVADIS_FAST(slut, wm_wmin)},
    {{103, 1}, Ror::ingen, Regel::fast, "(H/Dh)max−H/Dh", "-", "check: slenderness of the whole chimney, (H/Dh)max − Σ H/Dh over the present chimney sections", KORVADIS_FAST(slut, slankhed)},
};
// clang-format on
#undef KORVADIS_ROGROR
#undef KORVADIS_SKORSTEN
#undef KORVADIS_FAST

// The cell of a value (or a report text) by its name in the list: the path
// of the value in the result, "skorsten.pass2.to1". A name the list lacks does
// not compile where a constant is needed.
constexpr Regnecelle celle_af(std::string_view navn) {
    for (const Raekkefelt& f : raekkefelter) {
        if (f.navn == navn && f.regel != Regel::sidste) {
            return f.celle;
        }
    }
    throw "no cell of this name";
}

// The value a cell of the work table holds for the whole result: the cell's
// only entry, of Regel::fast, whose value skriv_ark puts there as it is. Does
// not compile where a constant is needed and the cell is not such a cell.
constexpr Feltadgang fast_vaerdi(Regnecelle c) {
    // Counted, not compared with nullptr: a sanitizing compiler does not take
    // a function's address against null as a constant.
    Feltadgang fundet{};
    int antal = 0;
    for (const Raekkefelt& f : raekkefelter) {
        if (f.celle.raekke == c.raekke && f.celle.kolonne == c.kolonne) {
            if (f.regel != Regel::fast) {
                throw "not a cell of one fixed value";
            }
            fundet = f.felt;
            ++antal;
        }
    }
    if (antal != 1) {
        throw "not a cell of one fixed value";
    }
    return fundet;
}

// Whether the report texts show "XXX" for a cell.
constexpr bool er_pladsholder(Regnecelle c) {
    for (const Raekkefelt& f : raekkefelter) {
        if (f.regel == Regel::pladsholder && f.celle.raekke == c.raekke &&
            f.celle.kolonne == c.kolonne) {
            return true;
        }
    }
    return false;
}

} // namespace raekkekort

// Puts the result onto the sheet: clears both tables, then writes every value
// of the list by its rule. The fuel values are left as they are. Tables made
// for this result and not written since (Arkstart::tomt) are not cleared
// again: they are large and a sizing grid fills hundreds.
enum class Arkstart { ryd, tomt };
void skriv_ark(Regnetabeller& tabeller, Arkstart start = Arkstart::ryd);

// The cell that a value of the result stands in (for a message about it);
// {0, 0} when the list has none.
Regnecelle celle_for(const Regneresultat& resultat, const double* felt);

// The row table of docs/raekker.md, made from the list.
QString raekketabel_markdown();

} // namespace korvadis
