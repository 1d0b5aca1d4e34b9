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
