// The outlet position check: every rule at, just above and just below its
// limits, in both countries.

#include "calc/udmunding.h"
#include "faelles/tekster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace korvadis;
using namespace korvadis::udmunding;

namespace {

// A stove outlet that meets every rule of both countries: a 35° roof, 0.50 m
// above the ridge 0.30 m away, no opening near.
Inddata grundfald(Regelsaet r) {
    // The margins matter to the cases below. The outlet is 0.30 m from the ridge and 5.0 m from
    // the foot of the roof, so A < B holds; 0.50 m above the ridge exceeds both that 0.30 m and
    // the 0.40 m limit. Changing a number here shifts the meaning of the cases that leave it
    // alone.
    Inddata i;
    i.regelsaet = r;
    i.braendsel = Braendselsart::fast;
    // 8 kW input lies within the Danish 30 kW scope, and 7 kW output falls in the lowest German
    // class, where openings count within 15 m and need 1 m.
    i.indfyret = 8.0;
    i.ydelse = 7.0;
    // Steeper than 20°, so Denmark applies D2 and not D1, and Germany measures from the real ridge
    // and not a fictive one. Cases for the flatter rules must set the slope themselves.
    i.haeldning = 35.0;
    i.over_kip = 0.50;
    i.afstand_kip = 0.30;
    i.afstand_tagfod = 5.0;
    i.over_tagflade = 1.5;
    // This alone satisfies the 2.3 m alternative. A case meant to miss D2, or G4 on a steep roof,
    // must therefore lower this distance as well as over_kip; lowering only the height above the
    // ridge would still pass.
    i.afstand_tagflade = 3.0;
    i.over_terraen = 12.0;
    i.tilstand = Tilstand::ny;
    // Later than both starting dates, 26 January 2015 for Denmark and 1 January 2022 for Germany,
    // so a new installation falls under the current rules unless a case moves the date.
    i.dato = QDate(2024, 6, 1);
    return i;
}

// The vertical height above the roof that puts the outlet d square to it.
double lodret_for(double d, double alfa) {
    // The square distance is the vertical height times the cosine of the slope, so the height is d
    // divided by it. For 1.0 m on a 15° roof that gives about 1.035 m. The slope is in degrees and
    // is converted to radians for std::cos.
    return d / std::cos(alfa * std::numbers::pi / 180.0);
}

// Returns a pointer into r.regler, so the result must outlive its use. The id is compared whole:
// "D" finds the general advice and not "D1". A null pointer means the check did not produce the
// rule, which several cases expect.
const Regelresultat* find(const Resultat& r, const QString& id) {
    for (const Regelresultat& x : r.regler) {
        if (x.id == id) {
            return &x;
        }
    }
    return nullptr;
}

// One row of the table: start from grundfald(land), apply aendring, run the check and look at the
// single rule named in regel. The verdicts on other rules in the same result are not examined, so
// a row may miss those freely. Here land selects the country's rule set; the German federal state
// is the separate field Inddata::land.
struct Fald {
    const char* navn;
    Regelsaet land;
    std::function<void(Inddata&)> aendring;
    const char* regel;
    std::optional<Udfald> forventet; // nullopt: the rule is not there
};

// Short names so that a case fits on one table row.
constexpr auto DK = Regelsaet::danmark;
constexpr auto DE = Regelsaet::tyskland;
constexpr auto ok = Udfald::bestaaet;
constexpr auto fejl = Udfald::ikke_bestaaet;
constexpr auto bevis = Udfald::dokumentation_kraeves;
constexpr auto undtagelse = Udfald::kraever_dispensation;
constexpr auto raad = Udfald::vejledende;

// One opening d away whose top edge lies `under` below the outlet.
auto aabning(double d, double under) {
    // The top edge is stored relative to the outlet, with negative values below it, hence the
    // change of sign: aabning(15, 1.00) stores -1.00. A negative argument puts the edge above the
    // outlet, as aabning(8, -0.5) does with an edge 0.5 m higher.
    return [d, under](Inddata& i) { i.aabninger.push_back({d, -under}); };
}
// Heat output (Germany) with one opening at the radius, `under` below.
auto ydelse_aabning(double q, double d, double under) {
    // Captures by value because the returned function runs long after this call has ended and its
    // parameters are gone.
    return [=](Inddata& i) {
        i.ydelse = q;
        i.aabninger.push_back({d, -under});
    };
}
// Germany: a pre-2022 installation substantially changed in 2023.
auto aendret(std::function<void(Inddata&)> mere) {
    // The extra change runs last and can override the state and date set here; the case for 1
    // January 2022 relies on that to move the date. Calling it first would silently put 2023 back.
    return [mere](Inddata& i) {
        i.tilstand = Tilstand::vaesentligt_aendret;
        i.dato = QDate(2023, 3, 1);
        mere(i);
    };
}

// The table is built on the first call and lives to the end of the program, so the returned
// reference stays valid. The rows go by country and then by rule, mostly with a value at the
// limit, one just inside and one just outside. A new rule needs such a group and also a row with
// std::nullopt for where it must not appear.
const std::vector<Fald>& faldene() {
    // Where a limit comes from a sine or cosine calculation, 1e-9 is added so that rounding cannot
    // push a value meant to lie on the limit just below it. With the numbers behind G1 at 10°, the
    // outlet must be 0.40 + 0.9945 = 1.3945 m above the real ridge. For the G4 radius, 51 kW gives
    // 15 + 2 * 1 = 17 m, 101 kW gives 15 + 2 * 2 = 19 m, and 700 kW would give 41 m but is held at
    // 40 m.
    static const std::vector<Fald> f = {
        // Denmark, the roof up to 20°: 0.40 m above the ridge or 1 m from the roof.
        {"D1 C 0.40", DK, [](Inddata& i) { i.haeldning = 15; i.over_kip = 0.40; i.over_tagflade = 0.5; }, "D1", ok},
        {"D1 C 0.41", DK, [](Inddata& i) { i.haeldning = 15; i.over_kip = 0.41; i.over_tagflade = 0.5; }, "D1", ok},
        {"D1 C 0.39", DK, [](Inddata& i) { i.haeldning = 15; i.over_kip = 0.39; i.over_tagflade = 0.5; }, "D1", fejl},
        {"D1 C 0.30 (stove below the ridge limit)", DK, [](Inddata& i) { i.haeldning = 15; i.over_kip = 0.30; i.over_tagflade = 0.9; }, "D1", fejl},
        {"D1 1 m square to the roof", DK, [](Inddata& i) { i.haeldning = 15; i.over_kip = 0.1; i.over_tagflade = lodret_for(1.0, 15) + 1e-9; }, "D1", ok},
        {"D1 1.01 m", DK, [](Inddata& i) { i.haeldning = 15; i.over_kip = 0.1; i.over_tagflade = lodret_for(1.01, 15); }, "D1", ok},
        {"D1 0.99 m", DK, [](Inddata& i) { i.haeldning = 15; i.over_kip = 0.1; i.over_tagflade = lodret_for(0.99, 15); }, "D1", fejl},
        // 1.00 m vertically on a 15° roof is 0.966 m square to it: not enough.
        {"D1 1 m vertically is not 1 m from the roof", DK, [](Inddata& i) { i.haeldning = 15; i.over_kip = 0.1; i.over_tagflade = 1.0; }, "D1", fejl},
        {"D1 flat roof 1 m", DK, [](Inddata& i) { i.haeldning = 0; i.over_kip = 0; i.over_tagflade = 1.0; }, "D1", ok},
        // The 20° boundary: 20° is "up to 20°", above it the horizontal rule.
        {"DK 20° is D1", DK, [](Inddata& i) { i.haeldning = 20; i.over_kip = 0.1; i.over_tagflade = lodret_for(1.0, 20) + 1e-9; i.afstand_tagflade = 0; }, "D1", ok},
        {"DK 20° has no D2", DK, [](Inddata& i) { i.haeldning = 20; }, "D2", std::nullopt},
        {"DK 20.01° is D2", DK, [](Inddata& i) { i.haeldning = 20.01; i.over_kip = 0.1; i.over_tagflade = 5; i.afstand_tagflade = 2.0; }, "D2", fejl},
        {"DK 19.99° is D1", DK, [](Inddata& i) { i.haeldning = 19.99; i.over_kip = 0.1; i.over_tagflade = 5; i.afstand_tagflade = 0; }, "D1", ok},
        // Denmark, steeper: 0.40 m above the ridge or 2.3 m horizontally.
        {"D2 C 0.40", DK, [](Inddata& i) { i.over_kip = 0.40; i.afstand_tagflade = 0; }, "D2", ok},
        {"D2 C 0.39", DK, [](Inddata& i) { i.over_kip = 0.39; i.afstand_tagflade = 0; }, "D2", fejl},
        {"D2 2.30 m", DK, [](Inddata& i) { i.over_kip = 0; i.afstand_tagflade = 2.30; }, "D2", ok},
        {"D2 2.31 m", DK, [](Inddata& i) { i.over_kip = 0; i.afstand_tagflade = 2.31; }, "D2", ok},
        {"D2 2.29 m", DK, [](Inddata& i) { i.over_kip = 0; i.afstand_tagflade = 2.29; }, "D2", fejl},
        {"D1 absent above 20°", DK, [](Inddata&) {}, "D1", std::nullopt},
        // Denmark, openings: 1 m above every top edge within 15 m.
        {"D3 none", DK, [](Inddata&) {}, "D3", ok},
        {"D3 1.00 m at 15 m", DK, aabning(15, 1.00), "D3", ok},
        {"D3 1.01 m at 15 m", DK, aabning(15, 1.01), "D3", ok},
        {"D3 0.99 m at 15 m", DK, aabning(15, 0.99), "D3", fejl},
        {"D3 0.99 m at 15.01 m", DK, aabning(15.01, 0.99), "D3", ok},
        {"D3 0.99 m at 14.99 m", DK, aabning(14.99, 0.99), "D3", fejl},
        {"D3 edge above the outlet", DK, aabning(8, -0.5), "D3", fejl},
        // Both: roof and surroundings; a miss is never dispensed.
        {"D4 roof and openings", DK, aabning(5, 1.2), "D4", ok},
        {"D4 openings miss", DK, aabning(5, 0.5), "D4", fejl},
        {"D4 roof misses", DK, [](Inddata& i) { i.over_kip = 0.3; i.afstand_tagflade = 1; }, "D4", fejl},
        {"D5 on a miss", DK, [](Inddata& i) { i.over_kip = 0.3; i.afstand_tagflade = 1; }, "D5", fejl},
        {"D5 not when met", DK, [](Inddata&) {}, "D5", std::nullopt},
        // Denmark's scope: solid fuel, up to 30 kW input, from 26 Jan 2015.
        {"DK 30.0 kW in scope", DK, [](Inddata& i) { i.indfyret = 30.0; i.over_kip = 0.3; i.afstand_tagflade = 0; }, "D2", fejl},
        {"DK 30.1 kW out of scope", DK, [](Inddata& i) { i.indfyret = 30.1; i.over_kip = 0.3; }, "D2", std::nullopt},
        {"DK 30.1 kW advice", DK, [](Inddata& i) { i.indfyret = 30.1; }, "D", raad},
        {"DK 29.9 kW in scope", DK, [](Inddata& i) { i.indfyret = 29.9; }, "D2", ok},
        {"DK input not given: in scope", DK, [](Inddata& i) { i.indfyret.reset(); i.over_kip = 0.3; i.afstand_tagflade = 0; }, "D2", fejl},
        {"DK built 26 Jan 2015", DK, [](Inddata& i) { i.dato = QDate(2015, 1, 26); i.over_kip = 0.3; i.afstand_tagflade = 0; }, "D2", fejl},
        {"DK built 27 Jan 2015", DK, [](Inddata& i) { i.dato = QDate(2015, 1, 27); }, "D2", ok},
        {"DK built 25 Jan 2015", DK, [](Inddata& i) { i.dato = QDate(2015, 1, 25); i.over_kip = 0.3; }, "D2", std::nullopt},
        {"DK date not known: in scope", DK, [](Inddata& i) { i.dato.reset(); i.over_kip = 0.3; i.afstand_tagflade = 0; }, "D2", fejl},
        {"DK unchanged flue", DK, [](Inddata& i) { i.tilstand = Tilstand::uaendret; }, "D", raad},
        {"DK substantially changed 2020", DK, [](Inddata& i) { i.tilstand = Tilstand::vaesentligt_aendret; i.dato = QDate(2020, 1, 1); i.over_kip = 0.3; i.afstand_tagflade = 0; }, "D2", fejl},
        {"DK gas: no height rule", DK, [](Inddata& i) { i.braendsel = Braendselsart::gas; i.over_kip = 0.3; }, "D2", std::nullopt},
        {"D6 always", DK, [](Inddata&) {}, "D6", raad},
        {"D6 oil, out of scope", DK, [](Inddata& i) { i.braendsel = Braendselsart::olie; i.over_kip = -1; }, "D6", raad},
        {"D7 always", DK, [](Inddata&) {}, "D7", raad},
        {"D8 when in scope", DK, [](Inddata&) {}, "D8", raad},
        {"D8 not out of scope", DK, [](Inddata& i) { i.indfyret = 40; }, "D8", std::nullopt},
        {"DK has no German rule", DK, [](Inddata&) {}, "G1", std::nullopt},

        // Germany, new, 20° and steeper: A < B, C > A, C >= 0.40.
        {"G1 met", DE, [](Inddata&) {}, "G1", ok},
        {"G1 C 0.40", DE, [](Inddata& i) { i.over_kip = 0.40; }, "G1", ok},
        {"G1 C 0.39", DE, [](Inddata& i) { i.over_kip = 0.39; i.afstand_kip = 0.1; }, "G1", fejl},
        {"G1 C 0.41", DE, [](Inddata& i) { i.over_kip = 0.41; }, "G1", ok},
        {"G1 C = A", DE, [](Inddata& i) { i.over_kip = 0.6; i.afstand_kip = 0.6; }, "G1", fejl},
        {"G1 C just above A", DE, [](Inddata& i) { i.over_kip = 0.61; i.afstand_kip = 0.6; }, "G1", ok},
        {"G1 A = B", DE, [](Inddata& i) { i.over_kip = 5; i.afstand_kip = 4; i.afstand_tagfod = 4; }, "G1", fejl},
        {"G1 A just below B", DE, [](Inddata& i) { i.over_kip = 5; i.afstand_kip = 3.99; i.afstand_tagfod = 4; }, "G1", ok},
        {"G1 the horizontal rule does not help", DE, [](Inddata& i) { i.over_kip = 0.3; i.afstand_tagflade = 5; }, "G1", fejl},
        {"G1 deviation claimed: evidence", DE, [](Inddata& i) { i.over_kip = 0.3; i.vdi_afvigelse = true; }, "G1", bevis},
        {"G1 deviation claimed, met anyway", DE, [](Inddata& i) { i.vdi_afvigelse = true; }, "G1", ok},
        // Below 20°: 0.40 m above a fictive 20° ridge over the span A + B.
        // At 10° with A 0.3, B 5: the fictive ridge is 5.3 (tan 20 - tan 10)
        // = 0.9945 m above the real one.
        {"G1 10° fictive ridge met", DE, [](Inddata& i) { i.haeldning = 10; i.over_kip = 0.40 + 5.3 * (std::tan(20 * std::numbers::pi / 180) - std::tan(10 * std::numbers::pi / 180)) + 1e-9; }, "G1", ok},
        {"G1 10° fictive ridge missed by 0.01", DE, [](Inddata& i) { i.haeldning = 10; i.over_kip = 0.39 + 5.3 * (std::tan(20 * std::numbers::pi / 180) - std::tan(10 * std::numbers::pi / 180)); }, "G1", fejl},
        {"G1 10°: 0.40 above the real ridge fails", DE, [](Inddata& i) { i.haeldning = 10; i.over_kip = 0.40; }, "G1", fejl},
        {"G1 19.99° is fictive", DE, [](Inddata& i) { i.haeldning = 19.99; i.over_kip = 0.40; }, "G1", fejl},
        {"G1 20° is not fictive", DE, [](Inddata& i) { i.haeldning = 20; i.over_kip = 0.40; }, "G1", ok},
        {"G1 flat roof", DE, [](Inddata& i) { i.haeldning = 0; i.afstand_kip = 0; i.afstand_tagfod = 4; i.over_kip = 0.4 + 4 * std::tan(20 * std::numbers::pi / 180) + 0.01; }, "G1", ok},
        // Surroundings: radius and margin by heat output, the radius included.
        {"G2 50 kW 15 m 1.00", DE, ydelse_aabning(50, 15, 1.00), "G2", ok},
        {"G2 50 kW 15 m 0.99", DE, ydelse_aabning(50, 15, 0.99), "G2", fejl},
        {"G2 50 kW 15.01 m 0.5", DE, ydelse_aabning(50, 15.01, 0.5), "G2", ok},
        {"G2 50.1 kW 17 m 1.99", DE, ydelse_aabning(50.1, 17, 1.99), "G2", fejl},
        {"G2 50.1 kW 17 m 2.00", DE, ydelse_aabning(50.1, 17, 2.00), "G2", ok},
        {"G2 50.1 kW 17.01 m 0", DE, ydelse_aabning(50.1, 17.01, 0), "G2", ok},
        {"G2 100 kW 17 m 2.00", DE, ydelse_aabning(100, 17, 2.00), "G2", ok},
        {"G2 100 kW 17.01 m 0", DE, ydelse_aabning(100, 17.01, 0), "G2", ok},
        {"G2 100.1 kW 19 m 2.99", DE, ydelse_aabning(100.1, 19, 2.99), "G2", fejl},
        {"G2 100.1 kW 19 m 3.00", DE, ydelse_aabning(100.1, 19, 3.00), "G2", ok},
        {"G2 150 kW 19.01 m 0", DE, ydelse_aabning(150, 19.01, 0), "G2", ok},
        {"G2 150.1 kW 21 m 2.99", DE, ydelse_aabning(150.1, 21, 2.99), "G2", fejl},
        {"G2 200 kW 21 m 3.00", DE, ydelse_aabning(200, 21, 3.00), "G2", ok},
        {"G2 200 kW 21.01 m 0", DE, ydelse_aabning(200, 21.01, 0), "G2", ok},
        {"G2 200.1 kW: evidence", DE, ydelse_aabning(200.1, 30, 10), "G2", bevis},
        {"G2 output not given: 21 m, 3 m", DE, [](Inddata& i) { i.ydelse.reset(); i.aabninger.push_back({20.9, -2.9}); }, "G2", fejl},
        {"G3 advice with G1", DE, [](Inddata&) {}, "G3", raad},
        {"DE new has no G4", DE, [](Inddata&) {}, "G4", std::nullopt},
        // Changed from 2022: the old rule alone.
        {"G4 30°: C 0.40", DE, aendret([](Inddata& i) { i.over_kip = 0.40; i.afstand_tagflade = 0; }), "G4", ok},
        {"G4 30°: C 0.39", DE, aendret([](Inddata& i) { i.over_kip = 0.39; i.afstand_tagflade = 0; }), "G4", fejl},
        {"G4 30°: 2.30 m", DE, aendret([](Inddata& i) { i.over_kip = 0; i.afstand_tagflade = 2.30; }), "G4", ok},
        {"G4 30°: 2.29 m", DE, aendret([](Inddata& i) { i.over_kip = 0; i.afstand_tagflade = 2.29; }), "G4", fejl},
        {"G4 20°: 1 m from the roof", DE, aendret([](Inddata& i) { i.haeldning = 20; i.over_kip = 0; i.afstand_tagflade = 9; i.over_tagflade = lodret_for(1.0, 20) + 1e-9; }), "G4", ok},
        {"G4 20°: 0.99 m", DE, aendret([](Inddata& i) { i.haeldning = 20; i.over_kip = 0; i.afstand_tagflade = 9; i.over_tagflade = lodret_for(0.99, 20); }), "G4", fejl},
        {"G4 20.01°: horizontal rule", DE, aendret([](Inddata& i) { i.haeldning = 20.01; i.over_kip = 0; i.over_tagflade = 9; i.afstand_tagflade = 2.29; }), "G4", fejl},
        {"G4 not fictive: 10° C 0.40", DE, aendret([](Inddata& i) { i.haeldning = 10; i.over_kip = 0.40; }), "G4", ok},
        {"G4 has no G1", DE, aendret([](Inddata&) {}), "G1", std::nullopt},
        {"G4 50 kW 15 m 0.99", DE, aendret(ydelse_aabning(50, 15, 0.99)), "G4", fejl},
        {"G4 50 kW 15.01 m 0", DE, aendret(ydelse_aabning(50, 15.01, 0)), "G4", ok},
        // R = min(40, 15 + 2 ceil((Q - 50) / 50)), margin 1 m.
        {"G4 51 kW: 17 m", DE, aendret(ydelse_aabning(51, 17, 0.99)), "G4", fejl},
        {"G4 51 kW: 17.01 m", DE, aendret(ydelse_aabning(51, 17.01, 0)), "G4", ok},
        {"G4 100 kW: 17.01 m", DE, aendret(ydelse_aabning(100, 17.01, 0)), "G4", ok},
        {"G4 101 kW: 19 m", DE, aendret(ydelse_aabning(101, 19, 0.99)), "G4", fejl},
        {"G4 500 kW: 33 m", DE, aendret(ydelse_aabning(500, 33, 0.99)), "G4", fejl},
        {"G4 500 kW: 33.01 m", DE, aendret(ydelse_aabning(500, 33.01, 0)), "G4", ok},
        {"G4 650 kW: 39 m", DE, aendret(ydelse_aabning(650, 39, 0.99)), "G4", fejl},
        {"G4 700 kW: 40 m, not 41", DE, aendret(ydelse_aabning(700, 40.01, 0)), "G4", ok},
        {"G4 700 kW: 40 m", DE, aendret(ydelse_aabning(700, 40, 0.99)), "G4", fejl},
        {"G4 700 kW: 1 m margin", DE, aendret(ydelse_aabning(700, 40, 1.0)), "G4", ok},
        {"DE changed in 2021: not under § 19 now", DE, [](Inddata& i) { i.tilstand = Tilstand::vaesentligt_aendret; i.dato = QDate(2021, 12, 31); i.over_kip = 0; }, "G", raad},
        {"DE changed 1 Jan 2022", DE, aendret([](Inddata& i) { i.dato = QDate(2022, 1, 1); i.over_kip = 0.3; i.afstand_tagflade = 0; }), "G4", fejl},
        {"DE new 31 Dec 2021: not under § 19 now", DE, [](Inddata& i) { i.dato = QDate(2021, 12, 31); i.over_kip = 0; }, "G1", std::nullopt},
        {"DE new 1 Jan 2022", DE, [](Inddata& i) { i.dato = QDate(2022, 1, 1); i.over_kip = 0.3; }, "G1", fejl},
        {"DE unchanged", DE, [](Inddata& i) { i.tilstand = Tilstand::uaendret; }, "G", raad},
        // New in a building permitted before 2022: the old rule only by decision.
        {"G4 beside G1, G1 missed", DE, [](Inddata& i) { i.tilladt_foer_2022 = true; i.over_kip = 0.40; i.afstand_kip = 0.5; }, "G4", undtagelse},
        {"G1 still fails beside G4", DE, [](Inddata& i) { i.tilladt_foer_2022 = true; i.over_kip = 0.40; i.afstand_kip = 0.5; }, "G1", fejl},
        {"G4 beside G1, both missed", DE, [](Inddata& i) { i.tilladt_foer_2022 = true; i.over_kip = 0.3; i.afstand_tagflade = 0; }, "G4", fejl},
        {"G4 beside G1, G1 met", DE, [](Inddata& i) { i.tilladt_foer_2022 = true; }, "G4", raad},
        {"G5 on a miss", DE, [](Inddata& i) { i.over_kip = 0.3; }, "G5", undtagelse},
        {"G5 not when met", DE, [](Inddata&) {}, "G5", std::nullopt},
        // Liquid and gas fuels: 44. BImSchV from 1 MW.
        {"DE gas 999 kW: no G6", DE, [](Inddata& i) { i.braendsel = Braendselsart::gas; i.ydelse = 999; i.over_kip = 0; }, "G6", std::nullopt},
        {"DE gas: no § 19 rule", DE, [](Inddata& i) { i.braendsel = Braendselsart::gas; i.over_kip = 0; }, "G1", std::nullopt},
        {"G6 1000 kW 3.00 m, 10 m", DE, [](Inddata& i) { i.braendsel = Braendselsart::olie; i.ydelse = 1000; i.over_kip = 3.0; i.over_terraen = 10; }, "G6", ok},
        {"G6 2.99 m", DE, [](Inddata& i) { i.braendsel = Braendselsart::olie; i.ydelse = 1000; i.over_kip = 2.99; }, "G6", fejl},
        {"G6 9.99 m above ground", DE, [](Inddata& i) { i.braendsel = Braendselsart::gas; i.ydelse = 5000; i.over_kip = 3.5; i.over_terraen = 9.99; }, "G6", fejl},
        {"G6 10 MW", DE, [](Inddata& i) { i.braendsel = Braendselsart::gas; i.ydelse = 10000; i.over_kip = 3.01; }, "G6", ok},
        {"G6 10° fictive ridge", DE, [](Inddata& i) { i.braendsel = Braendselsart::gas; i.ydelse = 2000; i.haeldning = 10; i.over_kip = 3.01; }, "G6", fejl},
        {"G6 above 10 MW: TA Luft", DE, [](Inddata& i) { i.braendsel = Braendselsart::gas; i.ydelse = 10001; }, "G6", raad},
        {"DE solid 1 MW: outside the order", DE, [](Inddata& i) { i.ydelse = 1000; i.over_kip = 0; }, "G1", std::nullopt},
        {"DE solid 999 kW: evidence for G2", DE, [](Inddata& i) { i.ydelse = 999; }, "G2", bevis},
        // Building law of the Land: Niedersachsen read, others advice.
        {"G7 Land not chosen", DE, [](Inddata&) {}, "G7", raad},
        {"G7 Bayern", DE, [](Inddata& i) { i.land = 1; }, "G7", raad},
        {"G7.1 C 0.40", DE, [](Inddata& i) { i.land = niedersachsen; i.over_kip = 0.40; i.over_tagflade = 0; }, "G7.1", ok},
        {"G7.1 C 0.39", DE, [](Inddata& i) { i.land = niedersachsen; i.over_kip = 0.39; i.over_tagflade = lodret_for(0.99, 35); }, "G7.1", fejl},
        {"G7.1 1 m from the roof", DE, [](Inddata& i) { i.land = niedersachsen; i.over_kip = 0; i.over_tagflade = lodret_for(1.0, 35) + 1e-9; }, "G7.1", ok},
        {"G7.2 1.49 m 0.99", DE, [](Inddata& i) { i.land = niedersachsen; i.aabninger.push_back({1.49, -0.99}); }, "G7.2", fejl},
        {"G7.2 1.49 m 1.00", DE, [](Inddata& i) { i.land = niedersachsen; i.aabninger.push_back({1.49, -1.0}); }, "G7.2", ok},
        {"G7.2 1.50 m is not under 1.5", DE, [](Inddata& i) { i.land = niedersachsen; i.ydelse = 7; i.aabninger.push_back({1.50, -1.0}); i.aabninger.push_back({1.50, -0.5}); }, "G7.2", ok},
        {"G7.3 soft roof 0.80 m on the ridge", DE, [](Inddata& i) { i.land = niedersachsen; i.bloedt_tag = true; i.afstand_kip = 0; i.over_kip = 0.80; }, "G7.3", ok},
        {"G7.3 soft roof 0.79 m", DE, [](Inddata& i) { i.land = niedersachsen; i.bloedt_tag = true; i.afstand_kip = 0; i.over_kip = 0.79; }, "G7.3", fejl},
        {"G7.3 soft roof beside the ridge", DE, [](Inddata& i) { i.land = niedersachsen; i.bloedt_tag = true; i.afstand_kip = 0.01; i.over_kip = 1.0; }, "G7.3", fejl},
        {"G7.3 not for gas", DE, [](Inddata& i) { i.land = niedersachsen; i.bloedt_tag = true; i.braendsel = Braendselsart::gas; }, "G7.3", std::nullopt},
        {"G7.3 not without a soft roof", DE, [](Inddata& i) { i.land = niedersachsen; }, "G7.3", std::nullopt},
        {"DE has no Danish rule", DE, [](Inddata&) {}, "D1", std::nullopt},
    };
    return f;
}

// Runs the rows one by one and checks three things: that the named rule is present or absent as
// expected, that its verdict matches, and that what it tells the user agrees with that verdict.
TEST(Udmunding, HverRegelVedSineGraenser) {
    // The rules carry texts for the user, so the language is fixed before any check runs and does
    // not depend on which test ran earlier.
    saet_sprog(QStringLiteral("DK"));
    for (const Fald& f : faldene()) {
        // A fresh base for each row; openings are appended to a list, so a shared one would carry
        // them over into the next case.
        Inddata ind = grundfald(f.land);
        f.aendring(ind);
        const Resultat r = kontroller(ind);
        const Regelresultat* regel = find(r, QString::fromLatin1(f.regel));
        // A rule that does not apply must be missing altogether; present with a mild verdict is
        // still an error. There is nothing further to compare, so the loop moves on.
        if (!f.forventet) {
            EXPECT_EQ(regel, nullptr) << f.navn;
            continue;
        }
        // ASSERT, because the lines below dereference the pointer. It ends the whole test, so
        // later rows stay unchecked until the missing rule is back.
        ASSERT_NE(regel, nullptr) << f.navn;
        // Compared as int so that a failure prints the two enum values as numbers; the rule's own
        // text follows to show what it decided.
        EXPECT_EQ(int(regel->udfald), int(*f.forventet))
            << f.navn << ": " << regel->tekst.toStdString();
        // Each rule found must name its source and explain itself, advice included.
        EXPECT_FALSE(regel->kilde.isEmpty()) << f.navn;
        EXPECT_FALSE(regel->tekst.isEmpty()) << f.navn;
        // A rule that passes or fails says what it compared; each comparison
        // agrees with its own numbers.
        if (regel->udfald == Udfald::bestaaet || regel->udfald == Udfald::ikke_bestaaet) {
            // The listed rules may pass or fail without a comparison: D3 passes when there are no
            // openings, and D4 draws on the roof and the openings together. The id is looked up as
            // part of this one string, so the blanks between the ids must stay.
            EXPECT_TRUE(!regel->tal.empty() ||
                        QStringLiteral("D3 D4 D5 G2 G7.2").contains(regel->id))
                << f.navn;
        }
        // Advice and exceptions are included here too; whatever numbers they show must be
        // consistent.
        for (const Sammenligning& s : regel->tal) {
            // Works the comparison out again from the displayed value, operator and limit. With
            // 0.39, ">=" and 0.40 the result is false, and opfyldt must then be false as well. An
            // operator not named here is treated as "<=", so a new one needs its own branch. This
            // ok is a local bool that hides the constant of the same name.
            const bool ok = s.op == u">="  ? s.vaerdi >= s.graense
                            : s.op == u">" ? s.vaerdi > s.graense
                            : s.op == u"<" ? s.vaerdi < s.graense
                                           : s.vaerdi <= s.graense;
            EXPECT_EQ(ok, s.opfyldt) << f.navn << ": " << s.hvad.toStdString();
        }
    }
}

// The whole verdict: a miss of any rule fails, evidence or an exception waits,
// advice alone demands nothing, "none" checks nothing.
TEST(Udmunding, SamletUdfald) {
    // Set before the checks for the same reason as in the test above.
    saet_sprog(QStringLiteral("DK"));
    // Like Fald, but it looks at the result as a whole: the combined verdict, and whether
    // rogsuger_advarsel asks for its warning.
    struct S {
        const char* navn;
        Regelsaet land;
        std::function<void(Inddata&)> aendring;
        Samlet forventet;
        // Expected true just in the rows that fail outright. Waiting for evidence, having no
        // requirement or not being checked must not raise the warning.
        bool advarsel;
    };
    // The row "DE met" passes although the result also carries advice such as G3 and G7, so advice
    // must not pull a pass down. 250 kW lies above the 200 kW where G2 stops giving a radius and
    // asks for evidence, which makes the whole result wait. For "none" the outlet is put 5 m below
    // the ridge to show that even a gross miss goes unjudged.
    const std::vector<S> tabel = {
        {"DK met", DK, [](Inddata&) {}, Samlet::bestaaet, false},
        {"DK 0.30 above the ridge", DK,
         [](Inddata& i) {
             // Both values are needed for a miss, since either 0.40 m above the ridge or 2.3 m
             // horizontally would be enough to pass.
             i.over_kip = 0.30;
             i.afstand_tagflade = 1;
         },
         Samlet::ikke_bestaaet, true},
        {"DK 40 kW", DK, [](Inddata& i) { i.indfyret = 40; }, Samlet::ingen_krav, false},
        {"DE met", DE, [](Inddata&) {}, Samlet::bestaaet, false},
        {"DE deviation claimed", DE,
         [](Inddata& i) {
             i.over_kip = 0.3;
             // The claim turns the G1 miss into a demand for evidence. The row "DE G1 missed" has
             // the same height without the claim and fails.
             i.vdi_afvigelse = true;
         },
         Samlet::afventer, false},
        {"DE 250 kW", DE, [](Inddata& i) { i.ydelse = 250; }, Samlet::afventer, false},
        {"DE G1 missed", DE, [](Inddata& i) { i.over_kip = 0.3; }, Samlet::ikke_bestaaet, true},
        {"DE gas, Land not read", DE, [](Inddata& i) { i.braendsel = Braendselsart::gas; },
         Samlet::ingen_krav, false},
        {"none", Regelsaet::ingen, [](Inddata& i) { i.over_kip = -5; }, Samlet::ikke_kontrolleret,
         false},
    };
    for (const S& s : tabel) {
        // Each row starts from its own copy of the base case. With Regelsaet::ingen the base holds
        // the same numbers and differs just in the rule set.
        Inddata ind = grundfald(s.land);
        s.aendring(ind);
        const Resultat r = kontroller(ind);
        EXPECT_EQ(int(r.samlet), int(s.forventet)) << s.navn;
        EXPECT_EQ(rogsuger_advarsel(r), s.advarsel) << s.navn;
        // A result for a country must state its basis, even when it ends in no requirement, as
        // with 40 kW in Denmark. Without a rule set the list of rules must be empty, so nothing
        // can look as if it had been checked.
        if (s.land != Regelsaet::ingen) {
            EXPECT_FALSE(r.grundlag.isEmpty()) << s.navn;
        } else {
            EXPECT_TRUE(r.regler.empty()) << s.navn;
        }
    }
}

// The case gives the powers: a boiler its output and its nominal input (the
// input from output and efficiency when not derived yet), a stove those typed
// in the outlet dialog; the fuel group the fuel.
TEST(Udmunding, InddataFraSagen) {
    // The case keeps its numbers as text the way they were typed, and inddata turns them into
    // values, leaving an optional empty where there is nothing usable. One case is changed step by
    // step below, so later steps still carry what earlier ones set.
    Sag sag;
    sag.udmunding.regelsaet = regler_danmark;
    sag.varmegiverart = kedel;
    // For a boiler the group decides the fuel: 1 gives oil here.
    sag.braendselsgruppe = 1;
    sag.rogvarmegiver.varmeeffekt = QStringLiteral("20");
    sag.rogvarmegiver.vgrad = QStringLiteral("80");
    // "0" means not derived yet, so the input is worked out from output and efficiency: 20 / 0.80
    // = 25 kW.
    sag.rogvarmegiver.indfyret_effekt = QStringLiteral("0");
    // Filled in at index 2 with the slots before it left blank. Blank slots are skipped, so
    // exactly one opening comes out, and it lands at index 0.
    sag.udmunding.aabninger[2] = {QStringLiteral("4.5"), QStringLiteral("-1.2")};
    sag.udmunding.dato = QStringLiteral("2020-05-04");
    Inddata i = inddata(sag);
    EXPECT_EQ(i.regelsaet, Regelsaet::danmark);
    EXPECT_EQ(i.braendsel, Braendselsart::olie);
    // Both optionals are dereferenced next, so the test must stop here if either is empty. The
    // size check further down protects the access to aabninger[0] in the same way.
    ASSERT_TRUE(i.ydelse && i.indfyret);
    EXPECT_DOUBLE_EQ(*i.ydelse, 20.0);
    EXPECT_DOUBLE_EQ(*i.indfyret, 25.0);
    ASSERT_EQ(i.aabninger.size(), 1u);
    EXPECT_DOUBLE_EQ(i.aabninger[0].afstand, 4.5);
    EXPECT_DOUBLE_EQ(i.aabninger[0].overkant, -1.2);
    EXPECT_EQ(i.dato, QDate(2020, 5, 4));

    // A derived input takes precedence: 23.5 is used although output and efficiency would still
    // give 25.
    sag.rogvarmegiver.indfyret_effekt = QStringLiteral("23.5");
    EXPECT_DOUBLE_EQ(*inddata(sag).indfyret, 23.5);

    // The boiler's 20 and 23.5 remain in the case on purpose. Getting 9 for the input shows that a
    // stove takes its powers from the outlet dialog and not from the boiler's fields.
    sag.varmegiverart = braendeovn;
    sag.braendselsgruppe = 0;
    sag.udmunding.indfyret = QStringLiteral("9");
    // Must come out as not given, with no fallback to the boiler output of 20 that is still
    // stored.
    sag.udmunding.ydelse = QStringLiteral("0");
    // A filled-in date in another form than year-month-day. It yields no date at all, and the
    // 2020-05-04 read earlier does not linger.
    sag.udmunding.dato = QStringLiteral("31.12.2020");
    i = inddata(sag);
    EXPECT_EQ(i.braendsel, Braendselsart::fast);
    EXPECT_DOUBLE_EQ(*i.indfyret, 9.0);
    EXPECT_FALSE(i.ydelse) << "0 kW is not given";
    EXPECT_FALSE(i.dato) << "a date that does not read is not known";
    // A group other than 0 has no effect on a stove, unlike the boiler above, where the group
    // picked the fuel.
    sag.braendselsgruppe = 2;
    EXPECT_EQ(inddata(sag).braendsel, Braendselsart::fast) << "a stove burns solid fuel";
}

} // namespace
