/*
 * Holds the one table that ties each command's name to its usage line, its help, its options and
 * the function that runs it, with a second function for some commands that still answers in JSON
 * after an error. Both korvadis-cli and korvadis-tegning use it, so each function named here must
 * exist in both programs. For commands that draw, korvadis-cli has functions that only point to
 * korvadis-tegning, since main hands such a command line on before it is parsed. A new drawing
 * command therefore needs its function in both places.
 */
#include "app/cli/kommando.h"

namespace korvadis::cli {

using Art = Tilvalg::Art;

// One row a command. --workdir DIR is taken by every command.
const std::vector<Kommando>& kommandoer() {
    // Rows are filled by position, so values must follow the order of Kommando's members; those
    // left out at the end take their defaults. The second flag after the functions is set for
    // picture, diagram and report, which draw; size leaves it false and names "--out" after it, as
    // it draws only with that option. In an option, the first true marks it as required and the
    // second, on --family alone, lets it be repeated. koer_search reads --temp, --flow and
    // --pressure without testing for them, so their required marks must stay.
    static const std::vector<Kommando> tabel = {
        {"calc",
         "calc CASE [CASE ...] [--workdir DIR] [--lang CODE] [--en] [--outlet] [--json]\n"
         "               [--out DIR]",
         "loads CASE in the working folder DIR (default: the current one) as\n"
         "\"Hent sag\" does, calculates it and writes result.dat there; prints\n"
         "the DIN 4705 checks and the operating point handed to fan selection;\n"
         "--en adds the EN 13384-1 check (nominal and lowest heat output),\n"
         "--outlet the check of where the chimney ends (Danish or German rules);\n"
         "--out DIR also writes the results file as DIR/NAME.dat. Several cases\n"
         "are calculated in turn, each as alone (--json: one object a line with\n"
         "its \"file\"); one that fails is named and the others go on; the exit\n"
         "status is the worst of theirs",
         {{"--lang", Art::tekst},
          {"--en", Art::flag},
          {"--outlet", Art::flag},
          {"--json", Art::flag},
          {"--out", Art::fil}},
         koer_calc,
         calc_ved_fejl,
         true,
         false,
         nullptr,
         true},
        {"picture",
         "picture CASE --out FILE.png [--workdir DIR] [--lang CODE]",
         "the same, then writes the plant picture with its result lines",
         {{"--out", Art::fil, true}, {"--lang", Art::tekst}},
         koer_picture,
         nullptr,
         true,
         true},
        {"new", "new OUT.sag [--workdir DIR]", "writes the case file of a new case", {}, koer_new},
        {"search",
         "search --flow Q --pressure P --temp T --family CODE [--family CODE] [--damper PA]\n"
         "                 [--workdir DIR] [--lang CODE] [--json]",
         "the fan search at an operating point (m3/h, Pa, degrees C) for one or\n"
         "two fan families, as the selection dialog runs it; --damper PA adds\n"
         "a damper's loss as the enabled damper field does; prints the fan list\n"
         "(exit status 1 when no fan is found, with the dialog's message)",
         {{"--flow", Art::tekst, true},
          {"--pressure", Art::tekst, true},
          {"--temp", Art::tekst, true},
          {"--family", Art::tekst, true, true},
          {"--damper", Art::tekst},
          {"--lang", Art::tekst},
          {"--json", Art::flag}},
         koer_search,
         search_ved_fejl,
         false},
        {"select",
         "select CASE --choose \"NAME=VALUE ...\" [--basis din|en] [--workdir DIR] [--lang CODE]\n"
         "         [--json]",
         "calculates CASE as \"calc\" does, shows the product selection and makes\n"
         "each choice in order as a user would: a list NAME takes entry VALUE\n"
         "(from 0), a number field the text VALUE; prints the criteria, the found\n"
         "fans and the pictures written; exit status 2 for a choice no user could make.\n"
         "--basis takes the operating point to DIN 4705 or EN 13384-1 (the worst\n"
         "requirement of the load that needs most); without it, the case's basis",
         {{"--choose", Art::tekst},
          {"--basis", Art::tekst},
          {"--lang", Art::tekst},
          {"--json", Art::flag}},
         koer_select},
        {"diagram",
         "diagram CASE --choose \"NAME=VALUE ...\" --out FILE.png [--basis din|en] [--workdir "
         "DIR]\n"
         "         [--lang CODE]",
         "the same choices, then writes the capacity diagram of the chosen fan\n"
         "(the first found when none is chosen)",
         {{"--choose", Art::tekst},
          {"--out", Art::fil, true},
          {"--basis", Art::tekst},
          {"--lang", Art::tekst}},
         koer_diagram,
         nullptr,
         true,
         true},
        {"report",
         "report CASE --choose \"NAME=VALUE ...\" [--project \"TEXT;INITIALS;DATE\"] --out DIR\n"
         "         [--basis din|en] [--workdir DIR] [--lang CODE] [--pdf FILE]",
         "loads and calculates CASE, makes the choices as select does, enters the\n"
         "project data and writes the pages the results window shows into DIR:\n"
         "report00.txt ... report05.txt, report06.txt (the outlet check, when the case\n"
         "has a rule set) and grafik.png; --pdf also prints them",
         {{"--choose", Art::tekst, true},
          {"--project", Art::tekst},
          {"--basis", Art::tekst},
          {"--out", Art::fil, true},
          {"--lang", Art::tekst},
          {"--pdf", Art::fil}},
         koer_report,
         nullptr,
         true,
         true},
        {"size",
         "size CASE [--diameters LIST] [--heights FROM:TO:STEP] [--top] [--out FILE.png]\n"
         "         [--workdir DIR] [--lang CODE] [--json]",
         "loads CASE and varies its chimney in memory: the inner size of every\n"
         "chimney section together (LIST in mm, default the standard series) against\n"
         "its effective height (in m, default 20 steps up to twice its own), all\n"
         "sections scaled or with --top the top section alone; each point to DIN\n"
         "4705 and EN 13384-1, one line a point, then the smallest size and lowest\n"
         "height that work; --out also writes the diagram; no other file is written",
         {{"--diameters", Art::tekst},
          {"--heights", Art::tekst},
          {"--top", Art::flag},
          {"--out", Art::fil},
          {"--lang", Art::tekst},
          {"--json", Art::flag}},
         koer_size,
         size_ved_fejl,
         true,
         false,
         "--out"},
    };
    // The table is built at the first call and lives until the program ends, so a reference or
    // pointer to a row stays valid and the rows cannot be changed by a caller. What a row cannot
    // express is checked by the command itself: koer_search refuses a third --family, and
    // vaelg_produkter accepts only din or en for --basis.
    return tabel;
}

} // namespace korvadis::cli
