// Cost of saving result.dat as every calculation does (no wait for the disk),
// beside the checked save with its sync: a fresh file each time, so that a
// reader that has the last one open keeps reading what it opened.

#include "faelles/tekstfil.h"

#include <QDir>
#include <QStringList>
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

// What "calc ... --out DIR" of 1000 cases pays for its files alone: 1000
// results files of a case each (6 KB, as the largest plant's), each saved
// over the one of the round before, beside 1000 saves of one result.dat as
// 1000 calculations one after the other make them. Every save is a new file;
// an old one that has reached the disk is given back to it when replaced.
void BM_1000_resultatfiler(benchmark::State& state) {
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-XXXXXX"));
    const bool hver_sin = state.range(0) != 0;
    QStringList filer;
    for (int i = 0; i < 1000; ++i) {
        filer << QDir(dir.path())
                     .filePath(hver_sin ? QStringLiteral("s%1.dat").arg(i)
                                        : QStringLiteral("result.dat"));
    }
    const QByteArray indhold(6138, 'x');
    for (auto _ : state) {
        for (const QString& f : filer) {
            korvadis::skriv_bytes_uden_synk(f, indhold);
        }
    }
}
BENCHMARK(BM_1000_resultatfiler)
    ->ArgName("hver_sin_fil")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
