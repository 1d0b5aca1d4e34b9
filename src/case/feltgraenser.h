#pragma once

// The range each number field of the case accepts: the dialogs check a typed
// value against it and the case file's reader refuses a line outside it, so
// a file cannot bring a value into the calculation that no dialog lets
// through. One table, so the two cannot drift apart.

namespace korvadis {

struct Feltgraense {
    const char* lav;
    const char* hoej;
};

namespace graense {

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
