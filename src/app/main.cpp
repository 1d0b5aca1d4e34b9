// korvadis: the desktop program.

#include "app/arbejdsmappe.h"
#include "app/fejlhaandtering.h"
#include "app/opstart.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "app/vinduer/applikation.h"
#include "app/vinduer/dialogtjenester.h"
#include "app/vinduer/inddatavinduer.h"
#include "app/vinduer/produktvalgsvinduer.h"
#include "app/vinduer/rapportvisning.h"
#include "app/vinduer/rogbesk_vindue.h"
#include "app/vinduer/rogmain.h"
#include "app/vinduer/sektionsvinduer.h"
#include "case/sagsfil.h"
#include "faelles/tekster.h"
#include "reports/resultatkilde.h"
#include "reports/vinduer/rapportvinduer.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QWindow>

#include <memory>

namespace {

// An argument ending in ".sag" is a case file (a double-click on it starts the
// program with it); the others are the language code and "NR".
QStringList sagsfiler(QStringList& argumenter) {
    QStringList filer;
    for (auto i = argumenter.begin(); i != argumenter.end();) {
        if (i->endsWith(QLatin1String(".sag"), Qt::CaseInsensitive)) {
            filer << QFileInfo(*i).absoluteFilePath();
            i = argumenter.erase(i);
        } else {
            ++i;
        }
    }
    return filer;
}

// KORVADIS_AFSLUT_NAAR_KLAR=1 (for timing start-up as a whole process): the
// message loop ends the first time it falls idle with the main window on the
// screen, every start-up window made. No exit sequence runs (no question, no
// settings written); the objects are torn down as at any return from main.
void afslut_naar_klar(QWidget& vindue) {
    if (qEnvironmentVariableIntValue("KORVADIS_AFSLUT_NAAR_KLAR") != 1) {
        return;
    }
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &vindue, [&vindue] {
                         if (vindue.windowHandle() != nullptr &&
                             vindue.windowHandle()->isExposed()) {
                             QCoreApplication::exit(0);
                         }
                     });
}

} // namespace

int main(int argc, char** argv) {
    korvadis::begraens_traadpuljen();
    korvadis::Applikation app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvadis"));
    QStringList argumenter = app.arguments();
    argumenter.removeFirst();
    const QStringList filer = sagsfiler(argumenter);
    // An installed copy makes or updates the user's working folder first.
    if (!korvadis::koer_beskyttet([] { korvadis::vaelg_arbejdsmappe(); })) {
        return 1;
    }
    korvadis::saet_argumenter(argumenter);
    korvadis::installer_dialogtjenester();
    // A failure a command goes on after (a report page's template) is logged
    // and shown as every other error.
    korvadis::saet_fejltjeneste(
        [](const korvadis::Fejl& f) { korvadis::haandter_fejl(f.besked()); });
    korvadis::tilslut_sagskommandoer();
    korvadis::saet_inddatavinduer();
    korvadis::saet_sektionsvinduer();
    korvadis::saet_beskrivelsesvindue();
    korvadis::saet_produktvalgsvinduer();
    korvadis::saet_rapportvinduer();
    korvadis::saet_rapportvisning();

    // The dialogs' logic reads tables as it is made; without it there is no
    // program to run, but the error still reaches the log and the user.
    std::unique_ptr<korvadis::Program> program;
    if (!korvadis::koer_beskyttet(
            [&program] { program = std::make_unique<korvadis::Program>(); })) {
        return 1;
    }
    korvadis::saet_fejlprogram(program.get());
    korvadis::saet_udskriftsvalg(program.get());

    korvadis::Rogmain vindue(*program, argumenter);
    vindue.show();
    const bool startet = korvadis::koer_beskyttet([&vindue] { vindue.opstart(); });
    // Said now that the window has chosen the language.
    korvadis::meld_om_arbejdsmappen();
    if (startet && !filer.isEmpty()) {
        korvadis::koer_beskyttet([&vindue, &filer] { vindue.aaben_sag(filer.first()); });
    }
    afslut_naar_klar(vindue);
    const int resultat = app.exec();
    korvadis::saet_udskriftsvalg(nullptr);
    korvadis::saet_fejlprogram(nullptr);
    return resultat;
}
