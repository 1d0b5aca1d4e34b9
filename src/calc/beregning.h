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
#include <QStringList>

#include <array>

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

// What one calculation of a plant gives: whether it ran through, the messages
// that refused it (each one message box, in order; none when it ran through)
// and the tables it filled. A refused calculation's tables hold what was read
// before the checks refused it (section 1 of both pipes).
struct Beregningsresultat {
    bool ok = false;
    QStringList beskeder;
    Regnetabeller tabeller;
};

// The DIN 4705 calculation of the plant the case describes. It reads the case
// (the section records sag.rogror.sektion / sag.skorstenen.sektion, never the
// controls of a dialog) and the reference tables of the working folder, shows
// nothing and writes no file. Refused when an input check or a refusal of an
// unphysical input fails, when the fuel or a section's material is not in its
// table, or when a temperature iteration does not converge. A value that is
// not finite throws RegneFejl, a data file that cannot be read IoFejl; both are
// left to the general error handler.
// Without its basis (Grundlag::uden) the tables never count as a calculation
// of the case (beregning_gyldig): for a varied copy that no one asks that of.
enum class Grundlag { med, uden };
Beregningsresultat beregn(const Sag& sag, Grundlag grundlag = Grundlag::med);

// The same calculation onto tables a caller keeps for many (a sizing grid):
// tabeller.resultat and the fuel values become the calculation's, with no
// basis; the sheet (the cells of both tables) is neither cleared nor written
// and says nothing of this calculation. Refused as beregn refuses, its
// messages added to beskeder; throws as beregn throws.
bool beregn_vaerdier(const Sag& sag, Regnetabeller& tabeller, QStringList& beskeder);

// Shows a calculation's messages, caption "Fejl", with the normal arrow while
// each is read.
void vis_beregningsbeskeder(const QStringList& beskeder);

// beregn as the calculate command runs it: the tables take its result, its
// messages are shown, and when it ran through "result.dat" of the working
// folder is written. Returns whether it ran through.
bool beregning(const Sag& sag, Regnetabeller& tabeller);

// Limit temperature Tg of the chosen chimney location: the dew point tp when
// the location's Tg text contains "tp", otherwise the text as a number.
double graensetemperatur(const Forudsat& forudsat, double tp);

// The final values: minimum draught, minimum velocity, greatest slenderness
// and the five comparison values, from the sections the passes filled. The
// minimum draught is ΣH·(te − tL)/175 over the present chimney sections, te
// the first present section's entry temperature of the first pass; the
// slenderness check (H/Dh)max − Σ H/Dh; the minimum velocity and (H/Dh)max
// take the top section's area and roughness, the other values its own.
// Nothing when a pipe has no present section.
void beregn_slutvaerdier(Regneresultat& resultat, const Forudsat& forudsat);

// Writes the operating point of the last calculation into the fan selection's
// fields: temperature at the chimney top, flue-gas volume flow [m3/h] and the
// draught the fan has to add ("0" when the chimney's draught suffices).
void overfoer_til_produktvalg(Sag& sag, const Regnetabeller& tabeller);

// What a calculation reads of a case, as text: the lines of its case file
// without those of the fan selection and the project data, then the values of
// the lists whose positions the case holds (a class's wall thickness and
// insulance, a material's roughness, a placement's temperatures: an edited
// class is another basis, a change of language is not). Two cases of the same
// basis calculate the same.
QStringList beregningsgrundlag(const Sag& sag);

// Whether the tables hold a calculation of the case as it is now: a result
// belongs to the state of the case it read, so any change of a case value ends
// its validity and undoing the change restores it.
bool beregning_gyldig(const Sag& sag, const Regnetabeller& tabeller);

// What print, the results window and the fan selection run first: when the
// tables hold a calculation of an earlier state of the case, the case is
// calculated again as the calculate button does (with its messages, and the
// fan selection starts its choice again from the new operating point). True
// when the tables then hold a valid calculation; false without a calculation
// to renew, or when the new one was refused.
bool sikr_beregning(Sag& sag, Regnetabeller& tabeller);

// Who started the calculate command: its button, the case-open dialog (after
// loading a case) or anything else.
enum class Afsender { beregnknap, aabendialog, andet };

// The calculate command of the plant description window without its window:
// sets or clears ny_beregning by the sender, makes every never-stored section
// record of the two pipes a new case's section (as its dialog shows it), runs
// beregning and, when it succeeds (the tables then record what it read), sets
// udskrift_mulig and hands the operating point to the fan selection. The window enables its buttons
// and redraws the plant picture after it. Returns what beregning returned.
bool beregn_kommando(Sag& sag, Regnetabeller& tabeller, Afsender afsender);

} // namespace korvadis
