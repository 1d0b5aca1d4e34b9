// korvadis-cli: the program without any window. It starts the program's state
// as the desktop program does and runs one command of the table in
// kommandoer.cpp; every message the program would show goes to standard error
// as "caption: text".

#include "app/cli/kommando.h"
#include "app/cli/tegneprogram.h"
#include "app/opstart.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace korvadis::cli;

namespace {

// Qt's own notes (a missing runtime folder and the like) are not the
// program's messages; only its serious errors get through.
void qt_beskeder(QtMsgType type, const QMessageLogContext&, const QString& tekst) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        skriv_ud(stderr, tekst + u'\n');
    }
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(qt_beskeder);
    korvadis::begraens_traadpuljen();
    QStringList arg;
    for (int i = 1; i < argc; ++i) {
        arg << QString::fromLocal8Bit(argv[i]);
    }
    // Only what draws needs Qt Gui (and its fonts); no display is needed even then.
    std::unique_ptr<QCoreApplication> app;
    if (tegner(arg)) {
        app = tegneapplikation(argc, argv);
        if (!app) {
            return fejl;
        }
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("korvadis"));

    if (!arg.isEmpty() && arg[0] == u"--version") {
        std::puts("korvadis-cli " KORVADIS_VERSION);
        return koert;
    }
    if (!arg.isEmpty() && (arg[0] == u"--help" || arg[0] == u"-h")) {
        skriv_ud(stdout, brugstekst());
        return koert;
    }
    const std::optional<Valg> valg = fortolk(arg);
    if (!valg) {
        skriv_ud(stderr, brugstekst());
        return fejl;
    }
    installer_beskeder();
    return koer(*valg);
}
