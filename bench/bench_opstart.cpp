// Time from nothing to an idle main window: the program state with its dialog
// logic, every window, the progress bar run and the reference tables loaded;
// beside it the smallest main window, the baseline of the ratio.
// Run with QT_QPA_PLATFORM=offscreen (set here when unset).

#include "app/program.h"
#include "app/sagskommandoer.h"
#include "app/vinduer/applikation.h"
#include "app/vinduer/inddatavinduer.h"
#include "app/vinduer/rogbesk_vindue.h"
#include "app/vinduer/rogmain.h"
#include "app/vinduer/sektionsvinduer.h"
#include "case/sagsfil.h"
#include "faelles/tekster.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_opstart(benchmark::State& state) {
    QTemporaryDir mappe;
    QDirIterator it(QStringLiteral(KORVADIS_WORKDIR), QDir::Files);
    while (it.hasNext()) {
        it.next();
        QFile::copy(it.filePath(), mappe.filePath(it.fileName()));
    }
    const QString gammel = QDir::currentPath();
    QDir::setCurrent(mappe.path());
    for (auto _ : state) {
        korvadis::Program program;
        korvadis::Rogmain vindue(program, {});
        vindue.show();
        vindue.opstart();
        QApplication::processEvents();
        benchmark::DoNotOptimize(program.sag.forudsat.placering.valgt);
    }
    QDir::setCurrent(gammel);
}
BENCHMARK(BM_opstart)->Unit(benchmark::kMillisecond);

// The baseline: the smallest main window shown until it is idle.
void BM_minimalt_hovedvindue(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow vindue;
        vindue.setWindowTitle(QStringLiteral("KORVADIS"));
        vindue.resize(440, 320);
        vindue.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(vindue.isVisible());
    }
}
BENCHMARK(BM_minimalt_hovedvindue)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's own application object: its window rules and busy cursor.
    korvadis::Applikation app(argc, argv);
    korvadis::saet_argumenter({});
    korvadis::tilslut_sagskommandoer();
    korvadis::saet_inddatavinduer();
    korvadis::saet_sektionsvinduer();
    korvadis::saet_beskrivelsesvindue();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
