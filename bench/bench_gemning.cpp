// Cost of saving result.dat as every calculation does (no wait for the disk),
// beside the checked save with its sync: a fresh file each time, so that a
// reader that has the last one open keeps reading what it opened.

#include "faelles/tekstfil.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// About the size of a result.dat of four and four sections.
QByteArray resultat() {
    QByteArray b;
    for (int i = 0; i < 110 * 20 * 5; ++i) {
        b += "0.1234567\r\n";
    }
    return b;
}

void BM_result_dat_gemt_uden_synk(benchmark::State& state) {
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-XXXXXX"));
    const QString fil = QDir(dir.path()).filePath(QStringLiteral("result.dat"));
    const QByteArray indhold = resultat();
    for (auto _ : state) {
        korvadis::skriv_bytes_uden_synk(fil, indhold);
    }
    state.SetBytesProcessed(state.iterations() * indhold.size());
}
BENCHMARK(BM_result_dat_gemt_uden_synk)->Unit(benchmark::kMicrosecond);

void BM_gemt_med_synk(benchmark::State& state) {
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-XXXXXX"));
    const QString fil = QDir(dir.path()).filePath(QStringLiteral("t.sag"));
    const QByteArray indhold(8 * 1024, 'x');
    for (auto _ : state) {
        korvadis::skriv_bytes(fil, indhold);
    }
}
BENCHMARK(BM_gemt_med_synk)->Unit(benchmark::kMicrosecond);

} // namespace
