#pragma once

// The cells of the calculation's work table that are read outside the
// calculation, by name: the plant picture, the command line, the windows, the
// reports and the diagram read them here, never as a raw row and column. Each
// is the cell the list of calc/raekker.h gives its value.

#include "calc/raekker.h"

#include <array>

namespace korvadis::celle {

using raekkekort::celle_af;
using raekkekort::fastfelt;
using raekkekort::rogrorfelt;
using raekkekort::skorstensfelt;
using raekkekort::tekstcelle;

// Hand-over to the fan selection and the picture.
constexpr Regnecelle massestrom =
    celle_af(&fastfelt<&Regneresultat::varmegiver, &Varmegiverdata::m>); // m [kg/s]
constexpr Regnecelle dugpunkt =
    celle_af(&fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::tp>); // tp [°C]
// Flue-gas temperature at the chimney top [°C].
constexpr Regnecelle tob = celle_af(&skorstensfelt<&Rorsektion::pass2, &Temperaturpass2::to1>);
// Inner wall temperature at the top [°C].
constexpr Regnecelle Tiob = celle_af(&skorstensfelt<&Rorsektion::pass2, &Temperaturpass2::Tiob>);
// Mean flue-gas density and velocity in the top chimney section [kg/m3], [m/s].
constexpr Regnecelle densitet = celle_af(&skorstensfelt<&Rorsektion::stroemning, &Stroemning::rho>);
constexpr Regnecelle hastighed = celle_af(&skorstensfelt<&Rorsektion::stroemning, &Stroemning::w>);
constexpr Regnecelle Pze = celle_af(&rogrorfelt<&Rorsektion::tryk, &Trykpass::P>);   // [Pa]
constexpr Regnecelle Pz = celle_af(&skorstensfelt<&Rorsektion::tryk, &Trykpass::P>); // [Pa]
constexpr Regnecelle Pzmin = celle_af(&fastfelt<&Regneresultat::slut, &Slutvaerdier::Pzmin>);
constexpr Regnecelle wmin = celle_af(&fastfelt<&Regneresultat::slut, &Slutvaerdier::wmin>);
constexpr Regnecelle slankhed_max =
    celle_af(&fastfelt<&Regneresultat::slut, &Slutvaerdier::slankhed_max>);
// The five comparison values; each is greater than 0 when its condition is met.
constexpr Regnecelle Pz_Pze = celle_af(&fastfelt<&Regneresultat::slut, &Slutvaerdier::Pz_Pze>);
constexpr Regnecelle Tiob_Tg = celle_af(&fastfelt<&Regneresultat::slut, &Slutvaerdier::Tiob_Tg>);
constexpr Regnecelle Pz_Pzmin = celle_af(&fastfelt<&Regneresultat::slut, &Slutvaerdier::Pz_Pzmin>);
constexpr Regnecelle wm_wmin = celle_af(&fastfelt<&Regneresultat::slut, &Slutvaerdier::wm_wmin>);
constexpr Regnecelle slankhed = celle_af(&fastfelt<&Regneresultat::slut, &Slutvaerdier::slankhed>);

// Cells the report texts show by rules of their own (a text of the case in
// place of the number, a section's length as the condition, the exit
// temperature of the flue pipe's last section).
constexpr Regnecelle braendselsnavn = tekstcelle("tekst.braendselsnavn");
constexpr Regnecelle afgangsform = tekstcelle("tekst.afgangsform");
constexpr Regnecelle rogror_klasse = tekstcelle("tekst.rogror_klasse");
constexpr Regnecelle rogror_laengde =
    celle_af(&rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::L>);
constexpr Regnecelle rogror_form = tekstcelle("tekst.rogror_form");
constexpr Regnecelle rogror_placering =
    celle_af(&rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::ude>);
constexpr Regnecelle skorsten_klasse = tekstcelle("tekst.skorsten_klasse");
constexpr Regnecelle skorsten_laengde =
    celle_af(&skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::L>);
constexpr Regnecelle skorsten_form = tekstcelle("tekst.skorsten_form");
constexpr Regnecelle skorsten_placering =
    celle_af(&skorstensfelt<&Rorsektion::geometri, &Sektionsgeometri::ude>);
constexpr Regnecelle udetemperatur =
    celle_af(&fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::tL>); // tL [°C]
constexpr Regnecelle omgivelsestemperatur =
    celle_af(&rogrorfelt<&Rorsektion::geometri, &Sektionsgeometri::tu>); // tu [°C]
constexpr Regnecelle mundingstemperatur =
    celle_af(&fastfelt<&Regneresultat::forudsat, &Forudsaetningsdata::tuo>); // tuo [°C]
// The flue pipe's exit temperatures to and to1 of its sections [°C].
constexpr Regnecelle rogror_udgang =
    celle_af(&rogrorfelt<&Rorsektion::pass1, &Temperaturpass1::to>);
constexpr Regnecelle rogror_udgang_uden_sh =
    celle_af(&rogrorfelt<&Rorsektion::pass2, &Temperaturpass2::to1>);

} // namespace korvadis::celle

namespace korvadis {

// The five comparison values: the label they are shown with and their row.
// Each is greater than 0 when its condition is met.
struct Kontrolvaerdi {
    const char* navn;
    int raekke;
    Regnecelle celle() const { return {raekke, 1}; }
};
constexpr std::array<Kontrolvaerdi, 5> kontrolvaerdier{{
    {"Pz-Pze", celle::Pz_Pze.raekke},
    {"Tiob-Tg", celle::Tiob_Tg.raekke},
    {"Pz-Pzmin", celle::Pz_Pzmin.raekke},
    {"wm-wmin", celle::wm_wmin.raekke},
    {"(H/Dh)-(H/Dh)max", celle::slankhed.raekke},
}};

} // namespace korvadis
