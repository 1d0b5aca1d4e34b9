// Cost of looking up texts in a language table: the table is parsed once into
// an index and read again only when it changes, so a lookup costs the same at
// the first, the middle and the last entry, in a table of 380 or 10 000 lines.

#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Tabel {
    QTemporaryDir dir;
    QString gammel = QDir::currentPath();
    explicit Tabel(int antal = 2000) {
        QDir::setCurrent(dir.path());
        QStringList linjer;
        for (int i = 0; i < antal; ++i) {
            linjer << QStringLiteral("%1 Tekst nummer %1 med æøå").arg(1000 + 10 * i);
        }
        korvadis::skriv_alle_linjer(QStringLiteral("rogtxt.DK"), linjer);
        korvadis::saet_sprog(QStringLiteral("DK"));
    }
    ~Tabel() { QDir::setCurrent(gammel); }
};

void BM_hent_tekst(benchmark::State& state) {
    Tabel t;
    const int nummer = 1000 + 10 * int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvadis::hent_tekst(QStringLiteral("x"), nummer));
    }
}
// First, middle and last entry of the table.
BENCHMARK(BM_hent_tekst)->Arg(0)->Arg(1000)->Arg(1999);

// The last text of a table of 380 lines (the shipped size) and of 10 000.
void BM_sidste_tekst(benchmark::State& state) {
    const int antal = int(state.range(0));
    Tabel t(antal);
    const int nummer = 1000 + 10 * (antal - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvadis::hent_tekst(QStringLiteral("x"), nummer));
    }
}
BENCHMARK(BM_sidste_tekst)->Arg(380)->Arg(10000);

// N different texts that the table lacks, each looked up and logged once, as a
// table full of untranslated names does: the cost must grow with N, not N².
void BM_manglende_tekster(benchmark::State& state) {
    Tabel t;
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(QStringLiteral("rogtxt.mgl"));
        state.ResumeTiming();
        // All below the table's first number: each lookup reads one line,
        // what is left is the log.
        for (int i = 0; i < n; ++i) {
            benchmark::DoNotOptimize(korvadis::hent_tekst(QStringLiteral("x"), i));
        }
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_manglende_tekster)->Arg(250)->Arg(500)->Arg(1000)->Complexity();

} // namespace
