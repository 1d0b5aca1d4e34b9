#pragma once

// The range each number field of the case accepts: the dialogs check a typed
// value against it and the case file's reader refuses a line outside it, so
// a file cannot bring a value into the calculation that no dialog lets
// through. One table, so the two cannot drift apart.

namespace korvadis {

struct Feltgraense {
    const char* lav;
    const char* hoej;
    // The program itself may put a value above hoej into the field (a DIN
    // formula, or a value derived from the fields beside it), and what it
    // saves must load back: a case file is then held to this bound instead,
    // the most the program computes there. Typing still stops at hoej.
    const char* hoej_beregnet = nullptr;
    // A value a case file may hold outside the range, as files of earlier
    // versions or of a new case do.
    const char* ogsaa = nullptr;
};

namespace graense {

// The boiler (Rogvarmegiver). An output of 0 is no output given, which the
// calculation refuses by name; an efficiency of 0, which the field took
// before, it does not divide by. The DIN formulas keep the efficiency and
// the CO2 content within their ranges, but not the mass flow and the
// underpressure.
inline constexpr Feltgraense varmeeffekt{.lav = "1", .hoej = "10000", .ogsaa = "0"};
inline constexpr Feltgraense vgrad{.lav = "1", .hoej = "100", .ogsaa = "0"};
inline constexpr Feltgraense kedel_co2{"0", "100"};
// The mass flow Qf·(F6/CO2 + F7)/1000 has no bound as a typed CO2 content
// nears 0, so its bound is physical: at 10000 kW the DIN values give at most
// 8.5 kg/s (split wood), a typed efficiency of 1 % with the DIN CO2 650 kg/s,
// and 10 % efficiency at 1 % CO2 with the shipped fuel of the most flue gas
// (coke) 732 kg/s. Only an efficiency or a CO2 content below those computes
// more.
inline constexpr Feltgraense kedel_massestrom{.lav = "0", .hoej = "1", .hoej_beregnet = "1000"};
// The DIN underpressure grows with the output up to 38.5·lg 10000 − 47 = 107
// Pa (default code 3; code 1 stops at 80, code 2 at 60.1).
inline constexpr Feltgraense kedel_undertryk{.lav = "0", .hoej = "100", .hoej_beregnet = "107"};
inline constexpr Feltgraense kedel_roggastemp{"0", "500"};
inline constexpr Feltgraense kedel_afgang{"0", "1"}; // A and B of the outlet
inline constexpr Feltgraense kedel_dp_luft{"0", "100"};

// The fireplace or stove (Pejsen). The mass flow, velocity and volume flow
// follow from one another, the opening and the air's density, the
// underpressure from the collar: each may be computed beyond what may be
// typed. Over the ranges none has a bound (the density goes to 0 and to no
// end with the gas constant and the altitude, the c-dimension has no range,
// the collar's area goes to 0), so their bounds hold to physical air: a gas
// constant of 250 to 300 J/(kg K) (air's is 287) gives 0.163 to 1.74 kg/m³
// over the altitudes and temperatures; c as long as a and b may be. With it
// each bound lies well above the most that follows from a field typed at its
// limit (100 kg/s, 100 m/s, 10000 m³/h), the largest opening, 1.6·(2 + 2)·2 =
// 12.8 m², and the smallest its two decimals keep, 0.01 m².
inline constexpr Feltgraense pejs_aabning{"0", "2"}; // h, a and b; c has no range
inline constexpr Feltgraense pejs_co2{"0", "100"};
// 100 m/s through 12.8 m² of air at 1.74 kg/m³: 2226 kg/s.
inline constexpr Feltgraense pejs_massestrom{.lav = "0", .hoej = "100", .hoej_beregnet = "10000"};
// Unbounded as the collar narrows, so held to a hundred atmospheres, which no
// draught needs: the largest DIN mass flow (2.12 kg/s from 12.74 m²) through
// a 50 mm collar needs 7.4e5 Pa, 1932 kg/s through a 1 m collar 3.8e6 Pa.
inline constexpr Feltgraense pejs_undertryk{.lav = "0", .hoej = "100", .hoej_beregnet = "10000000"};
inline constexpr Feltgraense pejs_roggastemp{"0", "500"};
// 100 kg/s through 0.01 m² of air at 0.163 kg/m³: 61400 m/s.
inline constexpr Feltgraense pejs_hastighed{.lav = "0", .hoej = "100", .hoej_beregnet = "100000"};
// 100 m/s through 12.8 m²: 4.6e6 m³/h (100 kg/s of the thinnest air: 2.2e6).
inline constexpr Feltgraense pejs_volumenstrom{
    .lav = "0", .hoej = "10000", .hoej_beregnet = "10000000"};
inline constexpr Feltgraense pejs_stuts{"0", "1"}; // A and B of the collar
inline constexpr Feltgraense pejs_dp_luft{"0", "100"};

// A section of the flue pipe or the chimney. Its effective height runs from
// 0 to its length.
inline constexpr Feltgraense sektion_laengde{"0", "100"};
inline constexpr Feltgraense sektion_maal{"0", "2"}; // A and B
inline constexpr Feltgraense sektion_omg_temp{"-50", "50"};

// The design values (Forudsat).
inline constexpr Feltgraense geohojde{"0", "10000"};
inline constexpr Feltgraense temperatur{"-50", "50"}; // outside, around, at the outlet
inline constexpr Feltgraense gaskonst{"0", "300"};
inline constexpr Feltgraense sikkerhed{"0", "5"}; // SH and SE
inline constexpr Feltgraense forhold_luft_roggas{"0", "2"};

// EN 13384-1: the lowest load and PWmax.
inline constexpr Feltgraense qn_min{"0", "10000"};
inline constexpr Feltgraense massestrom_min{"0", "10"};
inline constexpr Feltgraense roggastemp_min{"0", "1000"};
inline constexpr Feltgraense co2_min{"0", "20"};
inline constexpr Feltgraense pw_min{"0", "200"};
inline constexpr Feltgraense pb_min{"0", "200"};
inline constexpr Feltgraense pw_max{"0", "500"};
// EN 13384-1: national temperatures (empty: the standard's), the air duct,
// the roof's slope.
inline constexpr Feltgraense national_temperatur{"-50", "50"};
inline constexpr Feltgraense kanal_laengde{"0", "100"};
inline constexpr Feltgraense kanal_diameter{"0", "2"};
inline constexpr Feltgraense kanal_ruhed{"0", "10"};
inline constexpr Feltgraense kanal_zeta{"0", "100"};
inline constexpr Feltgraense taghaeldning{"0", "90"};

// Where the outlet ends: the roof, the distances, the stove's powers.
inline constexpr Feltgraense tag_taghaeldning{"0", "90"};
inline constexpr Feltgraense over_kip{"-50", "100"};
inline constexpr Feltgraense afstand{"0", "100"}; // to the ridge, the eaves, the roof face
inline constexpr Feltgraense over_terraen{"0", "300"};
inline constexpr Feltgraense udmunding_effekt{"0", "100000"}; // fired and rated power

} // namespace graense

} // namespace korvadis
