/*
 * Registers one factory for each of five windows; no dialog exists until its factory is called
 * with the program and an owner. Two dialog classes serve four of the entries, told apart by a
 * flag.
 */
#include "app/vinduer/sektionsvinduer.h"

#include "app/program.h"
#include "dialogs/vinduer/rogdef_vindue.h"
#include "dialogs/vinduer/rorzeta_vindue.h"
#include "dialogs/vinduer/sektion_vindue.h"
#include "faelles/vinduer/vinduer.h"

namespace korvadis {

void saet_sektionsvinduer() {
    // The flag is true for the flue pipe's variant and false for the chimney's, here and in the
    // section windows below; swapping it opens the other variant.
    saet_vinduesfabrik(Vindue::rorzeta, [](Program& program, QWidget* ejer) -> QDialog* {
        return new RorzetaVindue(program, true, ejer);
    });
    saet_vinduesfabrik(Vindue::skorzeta, [](Program& program, QWidget* ejer) -> QDialog* {
        return new RorzetaVindue(program, false, ejer);
    });
    saet_vinduesfabrik(Vindue::rogror, [](Program& program, QWidget* ejer) -> QDialog* {
        return new SektionsVindue(program, true, ejer);
    });
    saet_vinduesfabrik(Vindue::skorsten, [](Program& program, QWidget* ejer) -> QDialog* {
        return new SektionsVindue(program, false, ejer);
    });
    saet_vinduesfabrik(Vindue::materialer, [](Program& program, QWidget* ejer) -> QDialog* {
        return new RogdefVindue(program, ejer);
    });
}

} // namespace korvadis
