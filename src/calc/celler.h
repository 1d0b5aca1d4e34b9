#pragma once

// The cells of the calculation's work table that are read outside the
// calculation, by name: the plant picture, the command line, the windows, the
// reports and the diagram read them here, never as a raw row and column. Each
// is the cell the list of calc/raekker.h gives its value.

#include "calc/raekker.h"

#include <array>

namespace korvadis::celle {

using raekkekort::celle_af;

// Hand-over to the fan selection and the picture.
constexpr Regnecelle massestrom = celle_af("varmegiver.m"); // m [kg/s]
constexpr Regnecelle dugpunkt = celle_af("forudsat.tp");    // tp [°C]
// Flue-gas temperature at the chimney top [°C].
constexpr Regnecelle tob = celle_af("skorsten.pass2.to1");
// Inner wall temperature at the top [°C].
constexpr Regnecelle Tiob = celle_af("skorsten.pass2.Tiob");
// Mean flue-gas density and velocity in the top chimney section [kg/m3], [m/s].
constexpr Regnecelle densitet = celle_af("skorsten.stroemning.rho");
constexpr Regnecelle hastighed = celle_af("skorsten.stroemning.w");
constexpr Regnecelle Pze = celle_af("rogror.tryk.P");  // [Pa]
constexpr Regnecelle Pz = celle_af("skorsten.tryk.P"); // [Pa]
constexpr Regnecelle Pzmin = celle_af("slut.Pzmin");
constexpr Regnecelle wmin = celle_af("slut.wmin");
constexpr Regnecelle slankhed_max = celle_af("slut.slankhed_max");
// The five comparison values; each is greater than 0 when its condition is met.
constexpr Regnecelle Pz_Pze = celle_af("slut.Pz_Pze");
constexpr Regnecelle Tiob_Tg = celle_af("slut.Tiob_Tg");
constexpr Regnecelle Pz_Pzmin = celle_af("slut.Pz_Pzmin");
constexpr Regnecelle wm_wmin = celle_af("slut.wm_wmin");
constexpr Regnecelle slankhed = celle_af("slut.slankhed");

// Cells the report texts show by rules of their own (a text of the case in
// place of the number, a section's length as the condition, the exit
// temperature of the flue pipe's last section).
constexpr Regnecelle braendselsnavn = celle_af("tekst.braendselsnavn");
constexpr Regnecelle afgangsform = celle_af("tekst.afgangsform");
constexpr Regnecelle rogror_klasse = celle_af("tekst.rogror_klasse");
constexpr Regnecelle rogror_laengde = celle_af("rogror.geometri.L");
constexpr Regnecelle rogror_form = celle_af("tekst.rogror_form");
constexpr Regnecelle rogror_placering = celle_af("rogror.geometri.ude");
constexpr Regnecelle skorsten_klasse = celle_af("tekst.skorsten_klasse");
constexpr Regnecelle skorsten_laengde = celle_af("skorsten.geometri.L");
constexpr Regnecelle skorsten_form = celle_af("tekst.skorsten_form");
constexpr Regnecelle skorsten_placering = celle_af("skorsten.geometri.ude");
constexpr Regnecelle udetemperatur = celle_af("forudsat.tL");               // tL [°C]
constexpr Regnecelle omgivelsestemperatur = celle_af("rogror.geometri.tu"); // tu [°C]
constexpr Regnecelle mundingstemperatur = celle_af("forudsat.tuo");         // tuo [°C]
// The flue pipe's exit temperatures to and to1 of its sections [°C].
constexpr Regnecelle rogror_udgang = celle_af("rogror.pass1.to");
constexpr Regnecelle rogror_udgang_uden_sh = celle_af("rogror.pass2.to1");

} // namespace korvadis::celle

namespace korvadis {

// The five comparison values: the label they are shown with and their row.
// Each is greater than 0 when its condition is met.
struct Kontrolvaerdi {
    const char* navn;
    int raekke;
    constexpr Regnecelle celle() const { return {raekke, 1}; }
};
constexpr std::array<Kontrolvaerdi, 5> kontrolvaerdier{{
    {"Pz-Pze", celle::Pz_Pze.raekke},
    {"Tiob-Tg", celle::Tiob_Tg.raekke},
    {"Pz-Pzmin", celle::Pz_Pzmin.raekke},
    {"wm-wmin", celle::wm_wmin.raekke},
    {"(H/Dh)-(H/Dh)max", celle::slankhed.raekke},
}};

} // namespace korvadis
