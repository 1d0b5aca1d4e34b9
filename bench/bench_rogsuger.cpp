// The fan search over a fan table of 10 000 lines beside reading that table
// once with the program's text reader: the search reads the table once and
// should cost little more than the read itself.

#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "fans/rogsugersoegning.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int linjer_i_tabellen = 10000;

// A working folder with the shipped text table and a fan table of the shipped
// lines repeated; every family occurs, so the search parses about a fifth of
// the lines and qualifies many of them.
struct Fantabel {
    QTemporaryDir dir;
    QString gammel = QDir::currentPath();
    Fantabel() {
        QFile::copy(QStringLiteral(KORVADIS_DATA_DIR "/rogtxt.DK"), dir.filePath("rogtxt.DK"));
        const QStringList rigtige =
            korvadis::laes_alle_linjer(QStringLiteral(KORVADIS_DATA_DIR "/rogsuger.txt"));
        QStringList linjer;
        for (int i = 0; i < linjer_i_tabellen; ++i) {
            linjer << rigtige[i % rigtige.size()];
        }
        QDir::setCurrent(dir.path());
        korvadis::skriv_alle_linjer(QStringLiteral("rogsuger.txt"), linjer);
        korvadis::saet_sprog(QStringLiteral("DK"));
    }
    ~Fantabel() { QDir::setCurrent(gammel); }
};

void BM_laes_fantabel(benchmark::State& state) {
    Fantabel t;
    for (auto _ : state) {
        korvadis::TekstLaeser fil(QStringLiteral("rogsuger.txt"));
        int n = 0;
        while (auto linje = fil.naeste()) {
            benchmark::DoNotOptimize(linje->size());
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_laes_fantabel)->Unit(benchmark::kMillisecond);

// A stove at 35 m3/h, 15 Pa, 175 degC searching the stove and boiler families.
void BM_soeg_rogsugere(benchmark::State& state) {
    Fantabel t;
    korvadis::Soegning s;
    std::size_t fundne = 0;
    for (auto _ : state) {
        korvadis::soeg_rogsugere({35, 15, 175}, 85400, 85430, s);
        fundne = s.fundne.size();
        benchmark::DoNotOptimize(fundne);
    }
    state.counters["fundne"] = double(fundne);
}
BENCHMARK(BM_soeg_rogsugere)->Unit(benchmark::kMillisecond);

} // namespace
