#pragma once

// The DIN 4705 calculation of one plant: input checks, the temperature passes
// over the flue-pipe and chimney sections, densities and velocities, the
// pressure passes, the five comparison values and "result.dat". Also the
// hand-over of the operating point to the fan selection and the calculate
// command as the plant description window runs it.

#include "calc/celler.h"
#include "calc/tabeller.h"
#include "case/sag.h"

#include <QString>

#include <array>
#include <exception>

namespace korvadis {

// A first-pass temperature iteration gives up after this many steps.
constexpr int maks_temperaturtrin = 1000;
// The iteration stops at the first step whose mean temperature differs from
// its estimate by less than this [K].
constexpr double temperaturtolerance = 1.0;

// Text numbers of the calculation's messages (caption: 99130 "Fejl").
namespace beregningstekst {
constexpr int fejl = 99130;
constexpr int intet_braendsel = 30000;
constexpr int kedelstuts_a = 30010;
constexpr int pejsstuts_a = 30011;
constexpr int rogror_a = 30020;
constexpr int skorsten_a = 30030;
constexpr int rogror_laengde = 30040;
constexpr int skorsten_laengde = 30050;
constexpr int massestrom = 30060;
constexpr int co2 = 30061;
constexpr int gaskonstant = 30062;
constexpr int negative_maal = 30063;
constexpr int konvergerer_ikke = 30064;
constexpr int navn_mangler = 30065;
} // namespace beregningstekst

// Runs the whole calculation of the case into the tables and writes "result.dat".
// Returns false, after showing its messages, when an input check or a refusal
// failed, when the fuel or a section's material is not in its table, or when a
// temperature iteration does not converge; no "result.dat" is written then.
// A value that is not finite throws RegneFejl, a data file that cannot be read
// IoFejl; both are left to the general error handler.
bool beregning(Sag& sag, Regnetabeller& tabeller);

// Thrown by a section read whose material is not in "matr.txt", after its
// message; beregning turns it into false.
class BeregningStoppet : public std::exception {
public:
    const char* what() const noexcept override { return "beregning stoppet"; }
};

// Section reads, s = 1..4: make the flue-pipe (chimney) dialog record show section s,
// and when the section is present (A-dimension and length both read other than
// 0) put its geometry, wall, position, roughness and ambient temperature into
// the tables and copy them to section s. Return whether the section is present;
// a section that is not present changes nothing in the tables.
bool laes_rogrorsektion(Sag& sag, Regnetabeller& tabeller, int s);
bool laes_skorstenssektion(Sag& sag, Regnetabeller& tabeller, int s);

// Limit temperature Tg of the chosen chimney location: the dew point tp when
// the location's Tg text contains "tp", otherwise the text as a number.
double graensetemperatur(const Forudsat& forudsat, double tp);

// Rows 96 to 103: minimum draught, minimum velocity, greatest slenderness and
// the five comparison values, from the tables as the passes left them (the
// last present chimney section).
void beregn_slutvaerdier(Regnetabeller& tabeller, const Forudsat& forudsat);

// Writes the operating point of the last calculation into the fan selection's
// fields: temperature at the chimney top, flue-gas volume flow [m3/h] and the
// draught the fan has to add ("0" when the chimney's draught suffices).
void overfoer_til_produktvalg(Sag& sag, const Regnetabeller& tabeller);

// Who started the calculate command: its button, the case-open dialog (after
// loading a case) or anything else.
enum class Afsender { beregnknap, aabendialog, andet };

// The calculate command of the plant description window without its window:
// sets or clears ny_beregning by the sender, runs beregning and, when it
// succeeds, sets beregning_gyldig and udskrift_mulig and hands the operating
// point to the fan selection. The window enables its buttons and redraws the
// plant picture after it. Returns what beregning returned.
bool beregn_kommando(Sag& sag, Regnetabeller& tabeller, Afsender afsender);

} // namespace korvadis
