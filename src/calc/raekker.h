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

// In the order of the sheet. Where two entries share a cell, the later one
// writes over the earlier where both have a value.
// clang-format off
inline constexpr Raekkefelt raekkefelter[] = {
    {{1, 1}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{1, 2}, Ror::ingen, Regel::tekst, "-", "-", "the chosen fuel's name, up to \"Hu\" (report text)", "tekst.braendselsnavn", nullptr},
    {{1, 3}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{2, 1}, Ror::ingen, Regel::fast, "QN", "kW", "heat output of the boiler; 0 for a stove or fireplace", "varmegiver.QN", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::QN>},
    {{2, 2}, Ror::ingen, Regel::fast, "-", "%", "efficiency of the boiler; 0 for a stove or fireplace", "varmegiver.vgrad", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::vgrad>},
    {{2, 3}, Ror::ingen, Regel::fast, "-", "kW", "fired heat input of the boiler; 0 for a stove or fireplace", "varmegiver.indfyret", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::indfyret>},
    {{3, 1}, Ror::ingen, Regel::fast, "σCO2", "%", "CO2 content of the flue gas", "varmegiver.sigma_CO2", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::sigma_CO2>},
    {{4, 1}, Ror::ingen, Regel::fast, "ṁ", "kg/s", "flue-gas mass flow", "varmegiver.m", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::m>},
    {{5, 1}, Ror::ingen, Regel::fast, "tW", "°C", "flue-gas temperature at the heat producer's outlet", "varmegiver.tW", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::tW>},
    {{6, 1}, Ror::ingen, Regel::fast, "PW", "Pa", "draught needed behind the heat producer", "varmegiver.PW", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::PW>},
    {{7, 1}, Ror::ingen, Regel::tekst, "-", "-", "shape of the heat producer's outlet (report text)", "tekst.afgangsform", nullptr},
    {{7, 2}, Ror::ingen, Regel::fast, "Dh0", "m", "hydraulic diameter of the outlet (as 7,6)", "varmegiver.Dh0", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::Dh0>},
    {{7, 3}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{7, 4}, Ror::ingen, Regel::fast, "A0", "m²", "cross-section area of the outlet", "varmegiver.A0", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::A0>},
    {{7, 5}, Ror::ingen, Regel::fast, "U0", "m", "perimeter of the outlet", "varmegiver.U0", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::U0>},
    {{7, 6}, Ror::ingen, Regel::fast, "Dh0", "m", "hydraulic diameter of the outlet", "varmegiver.Dh0", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::Dh0>},
    {{9, 1}, Ror::ingen, Regel::fast, "PL", "Pa", "pressure loss of the combustion-air supply", "varmegiver.PL", &fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::PL>},
    {{11, 1}, Ror::ingen, Regel::tekst, "-", "-", "flue-pipe section: its class (report text)", "tekst.rogror_klasse", nullptr},
    {{12, 1}, Ror::rogror, Regel::sektion, "L", "m", "flue-pipe section: length", "rogror.geometri.L", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::L>},
    {{13, 1}, Ror::rogror, Regel::sektion, "H", "m", "flue-pipe section: effective height", "rogror.geometri.H", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::H>},
    {{14, 1}, Ror::ingen, Regel::tekst, "-", "-", "flue-pipe section: cross-section shape (report text)", "tekst.rogror_form", nullptr},
    {{14, 2}, Ror::rogror, Regel::sektion, "Dh", "m", "flue-pipe section: hydraulic diameter (as 14,6)", "rogror.geometri.Dh", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::Dh>},
    {{14, 3}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{14, 4}, Ror::rogror, Regel::sektion, "A", "m²", "flue-pipe section: cross-section area", "rogror.geometri.A", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::A>},
    {{14, 5}, Ror::rogror, Regel::sektion, "U", "m", "flue-pipe section: inner perimeter", "rogror.geometri.U", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::U>},
    {{14, 6}, Ror::rogror, Regel::sektion, "Dh", "m", "flue-pipe section: hydraulic diameter", "rogror.geometri.Dh", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::Dh>},
    {{15, 11}, Ror::rogror, Regel::sektion, "s", "m", "flue-pipe section: wall thickness", "rogror.geometri.s", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::s>},
    {{15, 13}, Ror::rogror, Regel::sektion, "Da", "m", "flue-pipe section: outer diameter, Dh + 2·s", "rogror.geometri.Da", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::Da>},
    {{16, 1}, Ror::rogror, Regel::sektion, "1/Λ", "m²K/W", "flue-pipe section: insulance of the wall", "rogror.geometri.isolans", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::isolans>},
    {{17, 1}, Ror::rogror, Regel::sektion, "-", "-", "flue-pipe section: 0 indoors, 1 outdoors (a report shows its text)", "rogror.geometri.ude", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::ude>},
    {{18, 1}, Ror::rogror, Regel::sektion, "αa", "W/(m²K)", "flue-pipe section: outer heat-transfer coefficient, 8 + 15·(17,1)", "rogror.geometri.alfa_a", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::alfa_a>},
    {{19, 1}, Ror::rogror, Regel::sektion, "r", "m", "flue-pipe section: roughness of the wall", "rogror.geometri.r", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::r>},
    {{21, 1}, Ror::ingen, Regel::tekst, "-", "-", "chimney section: its class (report text)", "tekst.skorsten_klasse", nullptr},
    {{22, 1}, Ror::skorsten, Regel::sektion, "L", "m", "chimney section: length", "skorsten.geometri.L", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::L>},
    {{23, 1}, Ror::skorsten, Regel::sektion, "H", "m", "chimney section: effective height", "skorsten.geometri.H", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::H>},
    {{24, 1}, Ror::ingen, Regel::tekst, "-", "-", "chimney section: cross-section shape (report text)", "tekst.skorsten_form", nullptr},
    {{24, 2}, Ror::skorsten, Regel::sektion, "Dh", "m", "chimney section: hydraulic diameter (as 24,6)", "skorsten.geometri.Dh", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::Dh>},
    {{24, 3}, Ror::ingen, Regel::pladsholder, "-", "-", "(a report shows XXX)", "", nullptr},
    {{24, 4}, Ror::skorsten, Regel::sektion, "A", "m²", "chimney section: cross-section area", "skorsten.geometri.A", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::A>},
    {{24, 5}, Ror::skorsten, Regel::sektion, "U", "m", "chimney section: inner perimeter", "skorsten.geometri.U", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::U>},
    {{24, 6}, Ror::skorsten, Regel::sektion, "Dh", "m", "chimney section: hydraulic diameter", "skorsten.geometri.Dh", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::Dh>},
    {{25, 1}, Ror::skorsten, Regel::sektion, "s", "m", "chimney section: wall thickness", "skorsten.geometri.s", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::s>},
    {{25, 2}, Ror::skorsten, Regel::sektion, "Da", "m", "chimney section: outer diameter, Dh + 2·s", "skorsten.geometri.Da", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::Da>},
    {{26, 1}, Ror::skorsten, Regel::sektion, "1/Λ", "m²K/W", "chimney section: insulance of the wall", "skorsten.geometri.isolans", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::isolans>},
    {{27, 1}, Ror::skorsten, Regel::sektion, "-", "-", "chimney section: 0 indoors, 1 outdoors (a report shows its text)", "skorsten.geometri.ude", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::ude>},
    {{28, 1}, Ror::skorsten, Regel::sektion, "αa", "W/(m²K)", "chimney section: outer heat-transfer coefficient, 8 + 15·(27,1)", "skorsten.geometri.alfa_a", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::alfa_a>},
    {{29, 1}, Ror::skorsten, Regel::sektion, "r", "m", "chimney section: roughness of the wall", "skorsten.geometri.r", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::r>},
    {{35, 1}, Ror::ingen, Regel::fast, "z", "m", "geodetic height of the site", "forudsat.z", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::z>},
    {{36, 1}, Ror::ingen, Regel::fast, "pL", "Pa", "outside air pressure", "forudsat.pL", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::pL>},
    {{37, 1}, Ror::ingen, Regel::fast, "tL", "°C", "outside air temperature", "forudsat.tL", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::tL>},
    {{38, 1}, Ror::rogror, Regel::sektion, "tu", "°C", "ambient temperature of the flue-pipe section", "rogror.geometri.tu", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::tu>},
    {{38, 1}, Ror::skorsten, Regel::sektion, "tu", "°C", "ambient temperature of the chimney section (over the flue pipe's where the chimney has the section)", "skorsten.geometri.tu", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::tu>},
    {{39, 1}, Ror::ingen, Regel::fast, "tuo", "°C", "ambient temperature at the chimney's mouth", "forudsat.tuo", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::tuo>},
    {{40, 1}, Ror::ingen, Regel::fast, "RL", "J/(kg K)", "gas constant of air", "forudsat.RL", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::RL>},
    {{41, 1}, Ror::ingen, Regel::fast, "ρL", "kg/m³", "density of the outside air", "forudsat.rhoL", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::rhoL>},
    {{42, 1}, Ror::ingen, Regel::fast, "R", "J/(kg K)", "gas constant of the flue gas", "forudsat.R", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::R>},
    {{43, 1}, Ror::ingen, Regel::fast, "σH2O", "%", "water-vapour content of the flue gas", "forudsat.sigma_H2O", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::sigma_H2O>},
    {{44, 1}, Ror::ingen, Regel::fast, "tp", "°C", "dew point of the flue gas", "forudsat.tp", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::tp>},
    {{45, 1}, Ror::ingen, Regel::fast, "SH", "-", "correction for fluctuating operation", "forudsat.SH", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::SH>},
    {{46, 1}, Ror::ingen, Regel::fast, "SE", "-", "flow safety number", "forudsat.SE", &fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::SE>},
    {{47, 1}, Ror::rogror, Regel::sektion, "te", "°C", "flue pipe, first pass: entry temperature of the section", "rogror.pass1.te", &rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::te>},
    {{47, 1}, Ror::rogror, Regel::sidste, "to1", "°C", "flue pipe: the last section's exit temperature of the second pass", "rogror.pass2.to1", &rogrorfelt<&Rorsektion::pass2, &Temperaturpass2::to1>},
    {{47, 2}, Ror::rogror, Regel::sidste, "tm*", "°C", "flue pipe, first pass: the last estimate of the mean temperature", "rogror.pass1.tm_skoen", &rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::tm_skoen>},
    {{48, 1}, Ror::rogror, Regel::sektion, "cp", "J/(kg K)", "flue pipe, first pass: specific heat capacity at tm*", "rogror.pass1.cp", &rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::cp>},
    {{49, 1}, Ror::rogror, Regel::sektion, "αi", "W/(m²K)", "flue pipe, first pass: inner heat-transfer coefficient", "rogror.pass1.alfa_i", &rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::alfa_i>},
    {{50, 1}, Ror::rogror, Regel::sektion, "k", "W/(m²K)", "flue pipe, first pass: heat-transfer coefficient of the wall, with SH", "rogror.pass1.k", &rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::k>},
    {{51, 1}, Ror::rogror, Regel::sektion, "K", "-", "flue pipe, first pass: cooling number", "rogror.pass1.K", &rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::K>},
    {{52, 1}, Ror::rogror, Regel::sektion, "tm", "°C", "flue pipe, first pass: mean temperature", "rogror.pass1.tm", &rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::tm>},
    {{53, 1}, Ror::rogror, Regel::sektion, "-", "K", "flue pipe, first pass: tm* − tm of the last iteration step", "rogror.pass1.forskel", &rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::forskel>},
    {{54, 1}, Ror::rogror, Regel::sektion, "to", "°C", "flue pipe, first pass: exit temperature", "rogror.pass1.to", &rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::to>},
    {{54, 1}, Ror::skorsten, Regel::sidste, "to", "°C", "chimney, first pass: the top section's exit temperature", "skorsten.pass1.to", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::to>},
    {{55, 1}, Ror::rogror, Regel::sektion, "k1", "W/(m²K)", "flue pipe, second pass: heat-transfer coefficient of the wall, SH = 1", "rogror.pass2.k1", &rogrorfelt<&Rorsektion::pass2, &Temperaturpass2::k1>},
    {{56, 1}, Ror::rogror, Regel::sektion, "K1", "-", "flue pipe, second pass: cooling number", "rogror.pass2.K1", &rogrorfelt<&Rorsektion::pass2, &Temperaturpass2::K1>},
    {{57, 1}, Ror::rogror, Regel::sektion, "tm1", "°C", "flue pipe, second pass: mean temperature", "rogror.pass2.tm1", &rogrorfelt<&Rorsektion::pass2, &Temperaturpass2::tm1>},
    {{58, 1}, Ror::rogror, Regel::sektion, "to1", "°C", "flue pipe, second pass: exit temperature", "rogror.pass2.to1", &rogrorfelt<&Rorsektion::pass2, &Temperaturpass2::to1>},
    {{58, 1}, Ror::skorsten, Regel::sidste, "to1", "°C", "chimney, second pass: the top section's exit temperature", "skorsten.pass2.to1", &skorstensfelt<&Rorsektion::pass2, &Temperaturpass2::to1>},
    {{59, 1}, Ror::skorsten, Regel::sektion, "te", "°C", "chimney, first pass: entry temperature of the section", "skorsten.pass1.te", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::te>},
    {{59, 2}, Ror::skorsten, Regel::sidste, "tm*", "°C", "chimney, first pass: the last estimate of the mean temperature", "skorsten.pass1.tm_skoen", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::tm_skoen>},
    {{60, 1}, Ror::skorsten, Regel::sektion, "cp", "J/(kg K)", "chimney, first pass: specific heat capacity at tm*", "skorsten.pass1.cp", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::cp>},
    {{61, 1}, Ror::skorsten, Regel::sektion, "αi", "W/(m²K)", "chimney, first pass: inner heat-transfer coefficient", "skorsten.pass1.alfa_i", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::alfa_i>},
    {{62, 1}, Ror::skorsten, Regel::sektion, "k", "W/(m²K)", "chimney, first pass: heat-transfer coefficient of the wall, with SH", "skorsten.pass1.k", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::k>},
    {{63, 1}, Ror::skorsten, Regel::sektion, "K", "-", "chimney, first pass: cooling number", "skorsten.pass1.K", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::K>},
    {{64, 1}, Ror::skorsten, Regel::sektion, "tm", "°C", "chimney, first pass: mean temperature", "skorsten.pass1.tm", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::tm>},
    {{65, 1}, Ror::skorsten, Regel::sektion, "-", "K", "chimney, first pass: tm* − tm of the last iteration step", "skorsten.pass1.forskel", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::forskel>},
    {{66, 1}, Ror::skorsten, Regel::sektion, "to", "°C", "chimney, first pass: exit temperature", "skorsten.pass1.to", &skorstensfelt<&Rorsektion::pass1, &Temperaturpass1::to>},
    {{67, 1}, Ror::skorsten, Regel::sektion, "k1", "W/(m²K)", "chimney, second pass: heat-transfer coefficient of the wall, SH = 1", "skorsten.pass2.k1", &skorstensfelt<&Rorsektion::pass2, &Temperaturpass2::k1>},
    {{68, 1}, Ror::skorsten, Regel::sektion, "K1", "-", "chimney, second pass: cooling number", "skorsten.pass2.K1", &skorstensfelt<&Rorsektion::pass2, &Temperaturpass2::K1>},
    {{69, 1}, Ror::skorsten, Regel::sektion, "tm1", "°C", "chimney, second pass: mean temperature", "skorsten.pass2.tm1", &skorstensfelt<&Rorsektion::pass2, &Temperaturpass2::tm1>},
    {{70, 1}, Ror::skorsten, Regel::sektion, "to1", "°C", "chimney, second pass: exit temperature; of the top section: tob", "skorsten.pass2.to1", &skorstensfelt<&Rorsektion::pass2, &Temperaturpass2::to1>},
    {{71, 1}, Ror::skorsten, Regel::sektion, "k1", "W/(m²K)", "chimney, second pass: k1 again", "skorsten.pass2.k1", &skorstensfelt<&Rorsektion::pass2, &Temperaturpass2::k1>},
    {{72, 1}, Ror::skorsten, Regel::sektion, "Tiob", "°C", "chimney: inner wall temperature at the section's top", "skorsten.pass2.Tiob", &skorstensfelt<&Rorsektion::pass2, &Temperaturpass2::Tiob>},
    {{73, 1}, Ror::ingen, Regel::fast, "ρ0", "kg/m³", "flue-gas density at the outlet", "afgang.rho0", &fastfelt<&Regneresultat::afgang, &Afgangsstroemning::rho0>},
    {{74, 1}, Ror::ingen, Regel::fast, "w0", "m/s", "flue-gas velocity in the outlet", "afgang.w0", &fastfelt<&Regneresultat::afgang, &Afgangsstroemning::w0>},
    {{75, 1}, Ror::rogror, Regel::sektion, "ρ", "kg/m³", "flue-pipe section: flue-gas density at tm", "rogror.stroemning.rho", &rogrorfelt<&Rorsektion::stroemning, &Stroemning::rho>},
    {{76, 1}, Ror::rogror, Regel::sektion, "w", "m/s", "flue-pipe section: flue-gas velocity", "rogror.stroemning.w", &rogrorfelt<&Rorsektion::stroemning, &Stroemning::w>},
    {{77, 1}, Ror::skorsten, Regel::sektion, "ρ", "kg/m³", "chimney section: flue-gas density at tm", "skorsten.stroemning.rho", &skorstensfelt<&Rorsektion::stroemning, &Stroemning::rho>},
    {{78, 1}, Ror::skorsten, Regel::sektion, "w", "m/s", "chimney section: flue-gas velocity", "skorsten.stroemning.w", &skorstensfelt<&Rorsektion::stroemning, &Stroemning::w>},
    {{79, 1}, Ror::rogror, Regel::fast_i_sektioner, "ζo", "-", "resistance of the change of cross-section from the outlet to the flue pipe", "afgang.zeta_o", &fastfelt<&Regneresultat::afgang, &Afgangsstroemning::zeta_o>},
    {{80, 1}, Ror::rogror, Regel::fast_i_sektioner, "Po", "Pa", "pressure loss of that change of cross-section", "afgang.Po", &fastfelt<&Regneresultat::afgang, &Afgangsstroemning::Po>},
    {{81, 1}, Ror::rogror, Regel::sektion, "PH", "Pa", "flue-pipe section: static draught", "rogror.tryk.PH", &rogrorfelt<&Rorsektion::tryk, &Trykpass::PH>},
    {{82, 1}, Ror::rogror, Regel::sektion, "ΔPdyn", "Pa", "flue-pipe section: change of dynamic pressure into it", "rogror.tryk.dPdyn", &rogrorfelt<&Rorsektion::tryk, &Trykpass::dPdyn>},
    {{83, 1}, Ror::rogror, Regel::sektion, "S", "-", "flue-pipe section: safety number applied to ΔPdyn (SE or 1)", "rogror.tryk.S", &rogrorfelt<&Rorsektion::tryk, &Trykpass::S>},
    {{84, 1}, Ror::rogror, Regel::sektion, "ψ", "-", "flue-pipe section: friction factor", "rogror.tryk.psi", &rogrorfelt<&Rorsektion::tryk, &Trykpass::psi>},
    {{85, 6}, Ror::rogror, Regel::sektion, "Σζ", "-", "flue-pipe section: sum of single resistances", "rogror.geometri.sum_zeta", &rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::sum_zeta>},
    {{86, 1}, Ror::rogror, Regel::sektion, "PR", "Pa", "flue-pipe section: pressure loss", "rogror.tryk.PR", &rogrorfelt<&Rorsektion::tryk, &Trykpass::PR>},
    {{86, 2}, Ror::rogror, Regel::sektion, "-", "Pa", "flue-pipe section: PR plus Po (section 1)", "rogror.tryk.PR_Po", &rogrorfelt<&Rorsektion::tryk, &Trykpass::PR_Po>},
    {{87, 1}, Ror::rogror, Regel::sektion, "-", "Pa", "flue-pipe section: net draught need, 86,2 − 81,1", "rogror.tryk.netto", &rogrorfelt<&Rorsektion::tryk, &Trykpass::netto>},
    {{88, 1}, Ror::rogror, Regel::sektion, "Pze", "Pa", "flue pipe: draught need up to and including the section", "rogror.tryk.P", &rogrorfelt<&Rorsektion::tryk, &Trykpass::P>},
    {{89, 1}, Ror::skorsten, Regel::sektion, "PH", "Pa", "chimney section: static draught", "skorsten.tryk.PH", &skorstensfelt<&Rorsektion::tryk, &Trykpass::PH>},
    {{90, 1}, Ror::skorsten, Regel::sektion, "ΔPdyn", "Pa", "chimney section: change of dynamic pressure into it", "skorsten.tryk.dPdyn", &skorstensfelt<&Rorsektion::tryk, &Trykpass::dPdyn>},
    {{91, 1}, Ror::skorsten, Regel::sektion, "S", "-", "chimney section: safety number applied to ΔPdyn", "skorsten.tryk.S", &skorstensfelt<&Rorsektion::tryk, &Trykpass::S>},
    {{92, 1}, Ror::skorsten, Regel::sektion, "ψ", "-", "chimney section: friction factor", "skorsten.tryk.psi", &skorstensfelt<&Rorsektion::tryk, &Trykpass::psi>},
    {{93, 7}, Ror::skorsten, Regel::sektion, "Σζ", "-", "chimney section: sum of single resistances", "skorsten.geometri.sum_zeta", &skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::sum_zeta>},
    {{94, 1}, Ror::skorsten, Regel::sektion, "PR", "Pa", "chimney section: pressure loss", "skorsten.tryk.PR", &skorstensfelt<&Rorsektion::tryk, &Trykpass::PR>},
    {{95, 1}, Ror::skorsten, Regel::sektion, "Pz", "Pa", "chimney: draught up to and including the section", "skorsten.tryk.P", &skorstensfelt<&Rorsektion::tryk, &Trykpass::P>},
    {{96, 1}, Ror::ingen, Regel::fast, "Pzmin", "Pa", "minimum draught of the whole chimney, ΣH·(te − tL)/175: the effective heights of the present chimney sections, te the first section's first-pass entry temperature", "slut.Pzmin", &fastfelt<&Regneresultat::slut, &Slutvaerdier::Pzmin>},
    {{97, 1}, Ror::ingen, Regel::fast, "wmin", "m/s", "minimum velocity, 0.5·(A/0.01)^0.25 with the top section's area", "slut.wmin", &fastfelt<&Regneresultat::slut, &Slutvaerdier::wmin>},
    {{98, 1}, Ror::ingen, Regel::fast, "(H/Dh)max", "-", "greatest slenderness, 212.5 − 12500·r with the top section's roughness", "slut.slankhed_max", &fastfelt<&Regneresultat::slut, &Slutvaerdier::slankhed_max>},
    {{99, 1}, Ror::ingen, Regel::fast, "Pz−Pze", "Pa", "check: draught against the draught needed", "slut.Pz_Pze", &fastfelt<&Regneresultat::slut, &Slutvaerdier::Pz_Pze>},
    {{100, 1}, Ror::ingen, Regel::fast, "Tiob−Tg", "K", "check: inner wall temperature at the top against its limit", "slut.Tiob_Tg", &fastfelt<&Regneresultat::slut, &Slutvaerdier::Tiob_Tg>},
    {{101, 1}, Ror::ingen, Regel::fast, "Pz−Pzmin", "Pa", "check: draught against the minimum draught", "slut.Pz_Pzmin", &fastfelt<&Regneresultat::slut, &Slutvaerdier::Pz_Pzmin>},
    {{102, 1}, Ror::ingen, Regel::fast, "wm−wmin", "m/s", "check: velocity at the top against the minimum velocity", "slut.wm_wmin", &fastfelt<&Regneresultat::slut, &Slutvaerdier::wm_wmin>},
    {{103, 1}, Ror::ingen, Regel::fast, "(H/Dh)max−H/Dh", "-", "check: slenderness of the whole chimney, (H/Dh)max − Σ H/Dh over the present chimney sections", "slut.slankhed", &fastfelt<&Regneresultat::slut, &Slutvaerdier::slankhed>},
};
// clang-format on

// The cell of a value; a value the list lacks does not compile where a
// constant is needed.
constexpr Regnecelle celle_af(Feltadgang felt) {
    for (const Raekkefelt& f : raekkefelter) {
        if (f.felt == felt && f.regel != Regel::sidste) {
            return f.celle;
        }
    }
    throw "no cell for this value";
}

// The cell of a report text by its name.
constexpr Regnecelle tekstcelle(std::string_view navn) {
    for (const Raekkefelt& f : raekkefelter) {
        if (f.regel == Regel::tekst && f.navn == navn) {
            return f.celle;
        }
    }
    throw "no cell of this name";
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
// of the list by its rule. The fuel values are left as they are.
void skriv_ark(Regnetabeller& tabeller);

// The cell that a value of the result stands in (for a message about it);
// {0, 0} when the list has none.
Regnecelle celle_for(const Regneresultat& resultat, const double* felt);

// The row table of docs/raekker.md, made from the list.
QString raekketabel_markdown();

} // namespace korvadis
