// korvadis-tegning: the commands that draw are run here.

#include "app/cli/tegneprogram.h"

#include <QGuiApplication>

namespace korvadis::cli {

std::unique_ptr<QCoreApplication> tegneapplikation(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace korvadis::cli
