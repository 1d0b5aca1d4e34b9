#pragma once

// The EN 13384-1 check of the program's case: the plant as the last DIN 4705
// calculation read it (geometry, walls, roughness, resistances, the heat
// producer's values), with what the case holds for EN only (operation, wind,
// lowest load, PWmax, zones). The DIN calculation and its results file are
// not touched.

#include "calc/en13384.h"
#include "calc/tabeller.h"
#include "case/sag.h"

#include <QString>

#include <optional>

namespace korvadis {

// Text numbers of the check's messages (caption: 99130 "Fejl").
namespace en13384tekst {
constexpr int titel = 42000;
constexpr int massestrom_min = 42001;
constexpr int konvergerer_ikke = 42002;
constexpr int aaben_pejs = 42003;
constexpr int ingen_overfoersel = 42140;
constexpr int kilde = 42141;
constexpr int nominel = 42142;
constexpr int laveste = 42143;
} // namespace en13384tekst

// The plant for the EN check from a case and the tables of its successful DIN
// calculation. The lowest load is there when its heat output reads above 0;
// its mass flow is the given one or, for a boiler, the one of its heat input
// (at the nominal efficiency and the lowest load's CO2); its flue-gas
// temperature, when 0, two thirds of the nominal one; its CO2, PW and PB,
// when 0, the nominal ones. Returns nullopt for an open fireplace, and when the lowest
// load's mass flow can be found neither way (after showing why).
std::optional<en13384::Anlaeg> en13384_anlaeg(const Sag& sag, const Regnetabeller& tabeller);

// The check of a case as a value, showing nothing: the plant and its result,
// or in grund why there is none (the text en13384_anlaeg and en13384_kontrol
// show, or for an open fireplace that EN has no rule for it).
struct En13384udfald {
    std::optional<en13384::Anlaeg> anlaeg;
    std::optional<en13384::Resultat> resultat;
    QString grund;
};
En13384udfald en13384_udfald(const Sag& sag, const Regnetabeller& tabeller);
// Why an open fireplace has no EN check.
QString en13384_aaben_pejs_tekst();

// The check of a case after its DIN calculation filled the tables. nullopt for
// an open fireplace, and, after its message, when the plant cannot be checked.
std::optional<en13384::Resultat> en13384_kontrol(const Sag& sag, const Regnetabeller& tabeller);
// The check of a plant; nullopt after its message when it does not settle.
std::optional<en13384::Resultat> en13384_kontrol(const en13384::Anlaeg& anlaeg);

// Hands the operating point of the EN check (ventilatorpunkt) to the fan
// selection's transferred values, and says in en_kilde which load and
// requirement it comes from. When the check cannot be made (an open
// fireplace, a message shown), the DIN values stay and en_kilde says why.
void overfoer_en13384(Sag& sag, const Regnetabeller& tabeller);

} // namespace korvadis
