#pragma once

// The reference tables behind the input dialogs' choice lists: placements with
// their design temperatures ("plac.txt"), cross-section shapes ("form.txt"),
// flue pipe and chimney classes ("rogror.txt", "rogskor.txt") with the user's
// own classes ("matr1.txt"), pipe materials ("matr.txt") and insulation
// materials ("isol.txt"), besides the fuels ("fuel.txt").

#include <QString>

namespace korvadis {

class Indtastning;

// Refills every choice list from the tables in the current language, keeping
// each list's selected position (a position beyond a shorter new list is lost).
// Runs at start-up and after each change of language. Lists that have entries
// but no selection afterwards select their first entry. A table that cannot be
// read throws IoFejl; the lists filled until then keep their entries. A missing
// "matr1.txt" only means that there are no user classes.
void indlaes_referencetabeller(Indtastning& program);

} // namespace korvadis
