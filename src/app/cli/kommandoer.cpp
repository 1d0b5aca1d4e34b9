#include "app/cli/kommando.h"

namespace korvadis::cli {

using Art = Tilvalg::Art;

// One row a command. --workdir DIR is taken by every command.
const std::vector<Kommando>& kommandoer() {
    static const std::vector<Kommando> tabel = {
        {"calc",
         "calc CASE [--workdir DIR] [--lang CODE] [--json]",
         "loads CASE in the working folder DIR (default: the current one) as\n"
         "\"Hent sag\" does, calculates it and writes result.dat there; prints\n"
         "the DIN 4705 checks and the operating point handed to fan selection",
         {{"--lang", Art::tekst}, {"--json", Art::flag}},
         koer_calc,
         calc_ved_fejl},
        {"picture",
         "picture CASE --out FILE.png [--workdir DIR] [--lang CODE]",
         "the same, then writes the plant picture with its result lines",
         {{"--out", Art::fil, true}, {"--lang", Art::tekst}},
         koer_picture},
        {"new", "new OUT.sag [--workdir DIR]", "writes the case file of a new case", {}, koer_new},
    };
    return tabel;
}

} // namespace korvadis::cli
