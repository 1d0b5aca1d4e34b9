#pragma once

// The cells of the calculation's work table that are read outside the
// calculation, by name: the plant picture, the command line, the windows, the
// reports and the diagram read them here, never as a raw row and column. The
// calculation alone writes the table.

#include "calc/tabeller.h"

#include <array>

namespace korvadis::celle {

// Hand-over to the fan selection and the picture.
constexpr Regnecelle massestrom{4};    // flue-gas mass flow m [kg/s]
constexpr Regnecelle dugpunkt{44};     // dew point tp [°C]
constexpr Regnecelle tob{70};          // flue-gas temperature at the chimney top [°C]
constexpr Regnecelle Tiob{72};         // inner wall temperature at the top [°C]
constexpr Regnecelle densitet{77};     // mean flue-gas density in the chimney rho [kg/m3]
constexpr Regnecelle hastighed{78};    // mean velocity in the chimney w [m/s]
constexpr Regnecelle Pze{88};          // draught needed [Pa]
constexpr Regnecelle Pz{95};           // draught of the chimney [Pa]
constexpr Regnecelle Pzmin{96};        // minimum draught [Pa]
constexpr Regnecelle wmin{97};         // minimum velocity [m/s]
constexpr Regnecelle slankhed_max{98}; // greatest slenderness (H/Dh)max
// The five comparison values; each is greater than 0 when its condition is met.
constexpr Regnecelle Pz_Pze{99};
constexpr Regnecelle Tiob_Tg{100};
constexpr Regnecelle Pz_Pzmin{101};
constexpr Regnecelle wm_wmin{102};
constexpr Regnecelle slankhed{103};

// Cells the report texts show by rules of their own (a text of the case in
// place of the number, a section's length as the condition, the exit
// temperature of the flue pipe's last section).
constexpr Regnecelle braendselsnavn{1, 2};      // the chosen fuel's name
constexpr Regnecelle afgangsform{7, 1};         // shape of the heat producer's outlet
constexpr Regnecelle rogror_klasse{11};         // flue-pipe section: its class
constexpr Regnecelle rogror_laengde{12};        // flue-pipe section: length L [m]
constexpr Regnecelle rogror_form{14};           // flue-pipe section: cross-section shape
constexpr Regnecelle rogror_placering{17};      // flue-pipe section: 0 indoors, 1 outdoors
constexpr Regnecelle skorsten_klasse{21};       // chimney section: its class
constexpr Regnecelle skorsten_laengde{22};      // chimney section: length L [m]
constexpr Regnecelle skorsten_form{24};         // chimney section: cross-section shape
constexpr Regnecelle skorsten_placering{27};    // chimney section: 0 indoors, 1 outdoors
constexpr Regnecelle udetemperatur{37};         // tL [°C]
constexpr Regnecelle omgivelsestemperatur{38};  // tu [°C]
constexpr Regnecelle mundingstemperatur{39};    // tuo [°C]
constexpr Regnecelle rogror_udgang{54};         // flue pipe: exit temperature to [°C]
constexpr Regnecelle rogror_udgang_uden_sh{58}; // flue pipe: to1, second pass [°C]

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
