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
    // saves must load back: a case file is then held to lav only.
    bool hoej_kun_ved_indtastning = false;
    // A value a case file may hold outside the range, as files of earlier
    // versions or of a new case do.
    const char* ogsaa = nullptr;
};

namespace graense {

// The boiler (Rogvarmegiver). An output of 0 is no output given, which the
// calculation refuses by name; an efficiency of 0, which the field took
// before, it does not divide by. The DIN formulas keep the efficiency and
// the CO2 content within their ranges, but the mass flow grows with the
// output, and the underpressure of default code 3 reaches 107 Pa at 10000 kW.
inline constexpr Feltgraense varmeeffekt{.lav = "1", .hoej = "10000", .ogsaa = "0"};
inline constexpr Feltgraense vgrad{.lav = "1", .hoej = "100", .ogsaa = "0"};
inline constexpr Feltgraense kedel_co2{"0", "100"};
inline constexpr Feltgraense kedel_massestrom{"0", "1", true};
inline constexpr Feltgraense kedel_undertryk{"0", "100", true};
inline constexpr Feltgraense kedel_roggastemp{"0", "500"};
inline constexpr Feltgraense kedel_afgang{"0", "1"}; // A and B of the outlet
inline constexpr Feltgraense kedel_dp_luft{"0", "100"};

// The fireplace or stove (Pejsen). The mass flow, velocity and volume flow
// follow from one another and the opening, the underpressure from the collar:
// each may be computed beyond what may be typed.
inline constexpr Feltgraense pejs_aabning{"0", "2"}; // h, a and b; c has no range
inline constexpr Feltgraense pejs_co2{"0", "100"};
inline constexpr Feltgraense pejs_massestrom{"0", "100", true};
inline constexpr Feltgraense pejs_undertryk{"0", "100", true};
inline constexpr Feltgraense pejs_roggastemp{"0", "500"};
inline constexpr Feltgraense pejs_hastighed{"0", "100", true};
inline constexpr Feltgraense pejs_volumenstrom{"0", "10000", true};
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
