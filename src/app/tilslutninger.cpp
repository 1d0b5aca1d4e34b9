/*
 * Creates the shared command set on first use; later calls return the same object.
 */
#include "app/tilslutninger.h"

namespace korvadis {

Sagskommandoer& sagskommandoer() {
    static Sagskommandoer kommandoer;
    return kommandoer;
}

} // namespace korvadis
