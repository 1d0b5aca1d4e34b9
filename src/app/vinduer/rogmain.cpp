#include "app/vinduer/rogmain.h"

#include "app/tekster.h"

namespace korvadis {

Rogmain::Rogmain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(hent_tekst(QStringLiteral("KORVADIS Røgsugerprogram"), 10));
    resize(800, 600);
}

} // namespace korvadis
