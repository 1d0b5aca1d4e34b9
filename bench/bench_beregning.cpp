// Cost of one calculation of a plant with four flue-pipe and four chimney
// sections, result.dat included, next to the cost of reading the files it
// reads once each. The calculation looks at each table once (one operation)
// and takes its lines from what was read before while the file is unchanged;
// the gap between the two is the calculation and its result file.

#include "app/program.h"
#include "calc/beregning.h"
#include "dialogs/referencetabeller.h"
#include "faelles/besked.h"
#include "faelles/filstatus.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include "../tests/calc/testanlaeg.h"
#include "benchmappe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

const QStringList inddatafiler = {
    QStringLiteral("fuel.txt"),   QStringLiteral("matr.txt"),    QStringLiteral("form.txt"),
    QStringLiteral("zeta.txt"),   QStringLiteral("rogtxt.DK"),   QStringLiteral("plac.txt"),
    QStringLiteral("rogror.txt"), QStringLiteral("rogskor.txt"), QStringLiteral("isol.txt"),
    QStringLiteral("matr1.txt"),
};

// A working folder with the shipped tables, made current.
struct Arbejdsmappe : korvadis::bench::Benchmappe {
    Arbejdsmappe() : Benchmappe(QStringLiteral(KORVADIS_DATA_DIR), inddatafiler) {}
};

void BM_beregning_fire_og_fire_sektioner(benchmark::State& state) {
    Arbejdsmappe mappe;
    korvadis::Program program;
    korvadis::indlaes_referencetabeller(program);
    korvadis::test::gaskedel_fire_sektioner(program);
    for (auto _ : state) {
        if (!korvadis::beregning(program.sag, program.tabeller)) {
            state.SkipWithError("the calculation refused");
            break;
        }
    }
}
BENCHMARK(BM_beregning_fire_og_fire_sektioner)->Unit(benchmark::kMillisecond);

// The same plant calculated in memory (no result file, no message), many in
// one operation as a grid of plants does it: each table file is looked at once.
void BM_beregn_i_hukommelsen(benchmark::State& state) {
    Arbejdsmappe mappe;
    korvadis::Program program;
    korvadis::indlaes_referencetabeller(program);
    korvadis::test::gaskedel_fire_sektioner(program);
    const korvadis::Operationsramme ramme;
    for (auto _ : state) {
        const korvadis::Beregningsresultat r = korvadis::beregn(program.sag);
        if (!r.ok) {
            state.SkipWithError("the calculation refused");
            break;
        }
        benchmark::DoNotOptimize(r.tabeller.resultat.slut.Pz_Pze);
    }
}
BENCHMARK(BM_beregn_i_hukommelsen)->Unit(benchmark::kMillisecond);

// The calculation's own files (fuel, materials, shapes, resistances, language
// table), each read once.
void BM_laes_beregningens_filer_en_gang(benchmark::State& state) {
    Arbejdsmappe mappe;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            benchmark::DoNotOptimize(korvadis::laes_alle_linjer(inddatafiler[i]));
        }
    }
}
BENCHMARK(BM_laes_beregningens_filer_en_gang)->Unit(benchmark::kMillisecond);

} // namespace
