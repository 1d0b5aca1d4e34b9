/*
 * Installs the window rules and cursor handling, then delivers events under a catch for all
 * exceptions.
 */
#include "app/vinduer/applikation.h"

#include "app/fejlhaandtering.h"
#include "app/vinduer/vinduesregler.h"
#include "faelles/skaermmarkoer.h"

namespace korvadis {

Applikation::Applikation(int& argc, char** argv) : QApplication(argc, argv) {
    installer_vinduesregler();
    brug_skaermmarkoer();
}

bool Applikation::notify(QObject* modtager, QEvent* haendelse) {
    try {
        const bool svar = QApplication::notify(modtager, haendelse);
        // Runs after normal delivery, and not at all when the handler threw.
        vinduesregel_efter(modtager, haendelse);
        return svar;
    } catch (...) {
        haandter_fejl(std::current_exception());
        return false;
    }
}

} // namespace korvadis
