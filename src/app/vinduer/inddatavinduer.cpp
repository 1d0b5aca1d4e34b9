/*
 * Fills the factory slots of five input windows. The fabrik template supplies the same kind of
 * factory for each type: a heap-allocated dialog built from the program and its owner widget. No
 * window is created here, only when a factory is called.
 */
#include "app/vinduer/inddatavinduer.h"

#include "app/program.h"
#include "dialogs/vinduer/pejsbillede_vindue.h"
#include "dialogs/vinduer/rogbrand_vindue.h"
#include "dialogs/vinduer/rogforud_vindue.h"
#include "dialogs/vinduer/rogkedel_vindue.h"
#include "dialogs/vinduer/rogpejs_vindue.h"
#include "faelles/vinduer/vinduer.h"

namespace korvadis {

namespace {

template <class V> Vinduesfabrik fabrik() {
    return [](Program& program, QWidget* ejer) -> QDialog* { return new V(program, ejer); };
}

} // namespace

void saet_inddatavinduer() {
    saet_vinduesfabrik(Vindue::braendsel, fabrik<RogbrandVindue>());
    saet_vinduesfabrik(Vindue::forudsaetninger, fabrik<RogforudVindue>());
    saet_vinduesfabrik(Vindue::kedel, fabrik<RogkedelVindue>());
    saet_vinduesfabrik(Vindue::pejs, fabrik<RogpejsVindue>());
    saet_vinduesfabrik(Vindue::pejsbillede, fabrik<PejsbilledeVindue>());
}

} // namespace korvadis
